#pragma once
// The print menu of the order on the opening form ("Impressão Ordem de
// Serviço") and its equipment label ("Impressão de etiqueta"). Both read the
// order from the opening form as it stands when a button is pressed.

#include "service/OpeningPrint.h"
#include "service/ServiceOrderOutputs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class IMPEOS final : public QDialog {
    Q_OBJECT
public:
    explicit IMPEOS(QWidget *parent = nullptr);

    // The term document (key F1): stages the order and opens TERMO.doc.
    void ordi();

    QPushButton *SSCommand2, *SSCommand7, *Command2, *Command1, *Command6, *Command3, *Command5;
    QPushButton *Command4, *SSCommand4;
    // The opening date of the order, copied from the opening form when the menu opens.
    QLineEdit *A3;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void graphic(OpeningPrint::Layout layout);
    void backPage();
    void ticket();
    ServiceOrderRow shown() const;

    ServicePrintHeader m_header;  // the company and the document texts, read once
};

class etix final : public QDialog {
    Q_OBJECT
public:
    explicit etix(QWidget *parent = nullptr);
    QPushButton *Command1, *Command2;

private:
    void graphicClicked();
    void matrixClicked();
};
