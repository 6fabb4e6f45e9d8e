#pragma once
// "Impressão de Orçamento": prints the quote shown on the quote form (full sheet,
// half sheet, or the third layout on F1) from the staging table IMPEDI_PEDIDO, or
// hands it to the e-mail draft. Every value comes from the quote form's boxes, so
// the quote prints as it stands on the screen; the quote must be stored.

#include <QDialog>

class ORCA;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DocumentMail;

class IMPEOR final : public QDialog {
    Q_OBJECT
public:
    explicit IMPEOR(ORCA *quote);

    // The print button: e-mail or print by the chosen option.
    void print();
    // F1: the third layout, in the preview window.
    void NOVO();
    // The "&E-mail" button: asks first, then opens the draft.
    void emailAfterConfirmation();
    // The quote as the e-mail draft writes it.
    DocumentMail mailValues() const;

    QRadioButton *A1, *a2, *Option1;
    QLineEdit *TT, *A3;
    QLineEdit *TEXT1, *A4, *A23, *A6, *A9, *A10, *A11, *A12, *A13, *A14, *A15, *IE;
    QPushButton *SSCommand2, *SSCommand3, *SSCommand4, *Command20;

private:
    enum class Layout { Sheet, ThirdLayout };
    // Empties the staging table and stages the quote's lines; false (after its
    // message) when the quote is not stored or the database refused.
    bool stage(Layout layout);
    void openMail();

    ORCA *m_quote;
    QString m_companyEmail;  // the sender of the e-mail draft
};
