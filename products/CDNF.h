#pragma once
// "Movimentação-Recebimento": the instalment dialog of a sale. The user types the
// document number; the instalments (due date counted from today, amount, "CONTAS"
// or "CAIXA") are posted with F1 as open receivables or cash credits.

#include "products/InstalmentDialog.h"

class CDNF : public InstalmentDialog {
    Q_OBJECT
public:
    explicit CDNF(QWidget *parent = nullptr);

    QString document() const override;

    QLineEdit *ND;          // "NR.DOC."
    QPushButton *Command3;  // "< LANÇA"

protected:
    void setDocument(const QString &document) override;
};
