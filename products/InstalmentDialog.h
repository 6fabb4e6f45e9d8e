#pragma once
// The instalment dialog shared by "Movimentação-Pagamento" (CDFOR: payables and
// cash debits of a purchase) and "Movimentação-Recebimento" (CDNF: receivables
// and cash credits of a sale). The caller fills the date, the party, the total and
// the document number; the user lists the instalments (due date, amount, "CONTAS"
// or "CAIXA") and confirms with F1, which posts them all in one transaction; F2
// closes without posting.

#include "core/MoneyEdit.h"
#include "products/SupplierInstalments.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class InstalmentDialog : public QDialog {
    Q_OBJECT
public:
    // What the caller hands over: the document date, the party, the total and the
    // document number ("" when none).
    void fill(const QDate &date, const QString &party, Money total, const QString &document);
    virtual QString document() const = 0;

    QLineEdit *C1, *C2, *C4;
    MoneyEdit *C5;
    QLineEdit *C8, *C7;
    QLabel *C3;
    QComboBox *C6, *D8;
    QPushButton *Command1, *Command2;
    QTableWidget *Grid1;

protected:
    struct Texts {
        QString name, caption, party, costCentre;
    };
    InstalmentDialog(InstalmentSide side, const Texts &texts, QWidget *parent);
    // Builds the form; `documentBox` (the typed document number) goes beside the
    // party when given; `append` is the button that lists an instalment.
    void build(QLineEdit *documentBox, QPushButton *append);
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void setDocument(const QString &document) = 0;

private:
    void appendClicked();
    void confirmClicked();
    void entered(QObject *box);
    void left(QObject *box);

    InstalmentSide m_side;
    Texts m_texts;
    QPushButton *m_append = nullptr;
    Money m_total;                     // what C3 shows
    QList<InstalmentRow> m_rows;       // the rows of Grid1, in its order
};
