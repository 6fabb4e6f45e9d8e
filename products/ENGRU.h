#pragma once
// "Relatórios": entries and exits of one product group, or of all groups, in a
// period. The caption of TT chooses the report.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ENGRU : public QDialog {
    Q_OBJECT
public:
    explicit ENGRU(QWidget *parent = nullptr);

    QComboBox *A1;
    QLineEdit *A2, *A3;
    QLabel *TT, *Label1;
    QPushButton *SSCommand7, *SSCommand1, *SSCommand5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void printClicked();
};
