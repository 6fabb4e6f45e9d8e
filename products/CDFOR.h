#pragma once
// "Movimentação-Pagamento": the supplier instalment dialog. The caller fills the
// date, supplier, total and document number and shows it modally; the user lists
// the instalments (due date, amount, "CONTAS" or "CAIXA") and confirms with F1,
// which posts them as open payables or cash debits; F2 closes without posting.

#include "products/InstalmentDialog.h"

class CDFOR : public InstalmentDialog {
    Q_OBJECT
public:
    explicit CDFOR(QWidget *parent = nullptr);

    QString document() const override { return m_document; }

    QPushButton *Command14;  // "Lança"

protected:
    void setDocument(const QString &document) override { m_document = document; }

private:
    QString m_document;
};
