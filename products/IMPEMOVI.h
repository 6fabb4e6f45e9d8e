#pragma once
// "Movimento -> Relatórios": the reports of the stock entry and exit documents,
// over a period. Three kinds take their subject (document, supplier, product)
// from the stock-document form that opens this one.

#include "products/StockMovementReports.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class IMPEMOVI : public QDialog {
    Q_OBJECT
public:
    // `focus` puts the focus on a box of the stock-document form by its name (A2, A7).
    IMPEMOVI(const StockDocumentShown &shown, std::function<void(const QString &box)> focus = {},
             QWidget *parent = nullptr);

    QComboBox *Combo1;
    QLineEdit *A2, *A3;
    QPushButton *SSCommand7, *SSCommand1, *SSCommand5;
    QLabel *Label2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void printClicked();

    StockDocumentShown m_shown;
    std::function<void(const QString &)> m_focus;
};
