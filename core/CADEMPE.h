#pragma once
// "Cadastro da Empresa": the shop's own record, its web-shop data and settings,
// the theme of the main window, the export to the web shop and the database wipe.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class CADEMPE : public QDialog {
    Q_OBJECT
public:
    explicit CADEMPE(QWidget *parent = nullptr);

    QTabWidget *tabs;
    // "Empresa"
    QLineEdit *A1, *A4, *A6, *A23, *IE, *A9, *A11, *A12, *A13, *A14, *A15, *A10, *Text6;
    // "Configuração"
    QComboBox *X2, *Combo1, *Combo2;
    QGroupBox *apaga;
    QLineEdit *Text7;
    QPushButton *Command2;
    // Outside the tabs
    QLineEdit *C1, *C2, *C3, *C4, *C5;
    QComboBox *COR;
    QLineEdit *Text1;
    QPushButton *Command1;
    QLineEdit *Text2, *Text3, *Text4, *F6;
    QComboBox *f7;
    MoneyEdit *vr;  // the software price
    QLineEdit *ID, *Text5;
    QPushButton *SSCommand1, *SSCommand8, *Command6;

    void load();
    void SSCommand1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void COR_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
