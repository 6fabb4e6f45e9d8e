#pragma once
// "Movimentação-Pagamento": the supplier instalment dialog. The caller fills the
// date, supplier, total and document number and shows it modally; the user lists
// the instalments (due date, amount, "CONTAS" or "CAIXA") and confirms with F1,
// which posts them as open payables or cash debits; F2 closes without posting.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CDFOR : public QDialog {
    Q_OBJECT
public:
    explicit CDFOR(QWidget *parent = nullptr);

    // What the caller hands over: the document date (dd/mm/yyyy), the supplier,
    // the total as an amount text, and the document number ("" when none).
    void fill(const QString &date, const QString &supplier, const QString &total, const QString &document);
    QString document() const { return m_document; }

    QLineEdit *C1, *C2, *C4, *C5, *C8, *C7;
    QLabel *C3;
    QComboBox *C6, *D8;
    QPushButton *Command14, *Command1, *Command2;
    QTableWidget *Grid1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void appendClicked();
    void confirmClicked();
    void entered(QObject *box);
    void left(QObject *box);

    QString m_document;
};
