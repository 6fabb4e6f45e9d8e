#pragma once
// "Configura campos": the captions of the 18 item fields of service contracts.

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class configura final : public QDialog {
    Q_OBJECT
public:
    explicit configura(QWidget *parent = nullptr);

    QList<QLineEdit *> L;  // L1..L18 (objectName "L1".."L18")
    QPushButton *Command16;
    QPushButton *Command7;

private:
    void saveClicked();
};
