#pragma once
// A list of payment-form names of its own (PG_PG), each padded with blanks to 16
// characters. No other screen reads it.

#include <QDialog>

class QComboBox;
class QPushButton;

class PG final : public QDialog {
    Q_OBJECT
public:
    explicit PG(QWidget *parent = nullptr);

    QComboBox *C1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;

private:
    void load();
    void addClicked();
    void deleteClicked();
};

namespace PaymentFormNames {
constexpr int Width = 16;
// The name as stored: padded with blanks to 16 characters.
QString padded(const QString &name);
} // namespace PaymentFormNames
