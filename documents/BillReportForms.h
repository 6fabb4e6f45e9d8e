#pragma once
// The bill reports: the menu "Contas - Relatórios" and its three report forms
// (by period, by cost centre, by customer or supplier). The menu writes the
// report's title into the form's TT and shows it modally.

#include "documents/BillReports.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Impecon final : public QDialog {
    Q_OBJECT
public:
    explicit Impecon(QWidget *parent = nullptr);

    QRadioButton *Option[14] = {};  // Option1 .. Option13 (index 0 unused)
    QPushButton *SSCommand7, *SSCommand1, *Command1;

private:
    void printClicked();
};

// What the three report forms share: the title TT, the period A2..A3, the
// buttons and the run.
class BillReportForm : public QDialog {
    Q_OBJECT
public:
    BillReportForm(BillReports::Form form, const QString &instruction, QWidget *parent);
    void setTitle(const QString &title);

    QLabel *TT;
    QLineEdit *A2, *A3;
    QComboBox *A1 = nullptr;
    QPushButton *SSCommand7, *Seleciona, *SSCommand5;

protected:
    virtual BillReports::Order order() const { return BillReports::Order::Due; }
    void printClicked();
    BillReports::Form m_form;
    QLayout *m_extra;
};

class IMPECON2 final : public BillReportForm {
    Q_OBJECT
public:
    explicit IMPECON2(QWidget *parent = nullptr);
    QRadioButton *T1, *T2, *T3, *T4;

protected:
    BillReports::Order order() const override;
};

class IMPECON3 final : public BillReportForm {
    Q_OBJECT
public:
    explicit IMPECON3(QWidget *parent = nullptr);
    QRadioButton *T1, *T2, *T3;

protected:
    BillReports::Order order() const override;
};

class IMPECON4 final : public BillReportForm {
    Q_OBJECT
public:
    explicit IMPECON4(QWidget *parent = nullptr);
};
