#pragma once
// "Atualiza Produtos": the products, details, delivery lines, showcase and
// category pairs about to be published, and "Enviar".

#include "webshop/ProductPublishing.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class sitedados;

class produtosite2 : public QDialog {
    Q_OBJECT
public:
    explicit produtosite2(QWidget *parent = nullptr);

    QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5;
    QPushButton *Command6, *Command3;

    // Gathers the catalogue (the hub gives the dollar rate and transfer mode).
    bool fill(sitedados *hub);
    void Command6_Click();

private:
    ProductPublishing::Catalogue m_catalogue;
    QString m_mode;
};
