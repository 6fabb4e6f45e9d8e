#pragma once
// The counter-sales movement of a period: sellers with commission, payment
// forms, sold lines with cost and result, the list of sales, the ranking of the
// products sold and the history of one serial number, with their reports.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class ResultGrid;

class VENDAtodas : public QWidget {
    Q_OBJECT
public:
    explicit VENDAtodas(QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QLineEdit *A1, *A2, *s1;
    ResultGrid *Grid1, *Grid2, *Grid3, *Grid4, *Grid10, *Grid11, *Grid12;
    QLabel *T1, *T2, *T3, *K1, *K2, *TD, *K3;
    QComboBox *Combo1, *R1;
    QPushButton *Command17, *Command1, *Command9, *Command12, *Command10, *Command6, *Command8, *Command5,
        *Command11, *Command13, *Command2, *Command14, *Command7, *Command3;

    void computePeriod();
    // Sold lines of the customer in Combo1 (`byCustomer`) or of the product in R1.
    void searchLines(bool byCustomer);
    void serialHistory();
    void printFormSummary();
    void periodReport();
    // The staged reports: sold lines (preview or spreadsheet), list of sales, ranking.
    void soldLinesReport(bool preview);
    void salesReport();
    void rankingReport();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDate from() const;
    QDate to() const;
    void pickDate(QLineEdit *box);
    void stage(const QTableView *grid, const QStringList &columns, const QList<QPair<QString, QString>> &extra = {});
};
