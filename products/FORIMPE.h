#pragma once
// "Fornecedores -> Relatórios": the supplier reports, printed from the live
// supplier table. The address sheet and the list by product line act on the
// supplier shown on the registry form that opened this one.

#include <QDialog>

class FORNE;
class QLabel;
class QPushButton;
class QRadioButton;

class FORIMPE : public QDialog {
    Q_OBJECT
public:
    FORIMPE(const FORNE &registry, QWidget *parent = nullptr);

    QLabel *Label1;
    QRadioButton *Option1, *Option3, *Option2, *Option5;
    QPushButton *SSCommand7, *SSCommand5;

private:
    void printClicked();
    const FORNE &m_registry;
};
