#pragma once
// The print menu of the closing form and the forms it opens: the individual
// closing printout, the period reports and the e-mail draft of the order.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class IMPEOSF final : public QDialog {
    Q_OBJECT
public:
    explicit IMPEOSF(QWidget *parent = nullptr);
    QRadioButton *option(int n) const;
    QPushButton *SSCommand2, *SSCommand4;

private:
    void advanceClicked();
    void report(const QString &title, bool customers, bool positions, bool technicians, bool callTypes);
};

class Impeos2 final : public QDialog {
    Q_OBJECT
public:
    explicit Impeos2(QWidget *parent = nullptr);
    // Matrix text instead of the graphic template.
    void setMatrix(bool matrix);
    QLineEdit *TT;
    QPushButton *Command1, *Command2, *SSCommand4;

private:
    void printClicked();
    bool m_matrix = false;
};

class IMPEOS3 final : public QDialog {
    Q_OBJECT
public:
    explicit IMPEOS3(QWidget *parent = nullptr);
    // The opener's hand-over: the report title and the lists of the two choices
    // (an empty list leaves the box disabled).
    void prepare(const QString &title, const QStringList &people, const QStringList &positions);
    // Makes A1 a box that offers the customers as the user types.
    void offerCustomers();
    QLabel *X;
    QComboBox *Combo1, *A1, *A4;
    QLineEdit *A2, *A3;
    QPushButton *Command1, *Command2, *SSCommand4;

private:
    void printClicked();
};

class OSEMAIL final : public QDialog {
    Q_OBJECT
public:
    explicit OSEMAIL(QWidget *parent = nullptr);
    QLineEdit *TT, *CAMI;
    QPushButton *Command1, *Command9, *SSCommand4;

private:
    void sendClicked();
    QString m_name, m_email;
};
