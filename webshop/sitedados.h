#pragma once
// "Atualiza site": publishes company data, services, freight and products into
// the exchange file and hands it to the site by the chosen transfer mode.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class sitedados : public QDialog {
    Q_OBJECT
public:
    explicit sitedados(QWidget *parent = nullptr);

    QPushButton *Command5, *Command1, *Command2, *Command3, *Command6, *Command7, *Command4;
    QComboBox *Combo1;
    QLabel *sstt;
    MoneyEdit *dr;  // the dollar rate the published prices are converted at

    void Combo1_LostFocus();
    void Command5_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs a publishing step on site.MDB, then uploads it.
    void publish(void (*step)(class Db &, class Db &));
};
