#pragma once
// "Tabela de Preços - Email": writes the price list as an unsent e-mail draft to
// the customers listed and hands it to the mail client. A double-click takes a
// customer or a product off its list.

#include "products/PriceListMail.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableWidget;

class TABEMAL : public QDialog {
    Q_OBJECT
public:
    explicit TABEMAL(QWidget *parent = nullptr);

    QComboBox *NOME, *A1;
    QTableWidget *Grid1, *Grid2;
    QPushButton *Command20, *SSCommand4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sendClicked();
    QString m_shopEmail;
    QList<PriceListMail::Product> m_products;  // the lines of Grid2, in its order
};
