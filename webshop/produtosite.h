#pragma once
// "Atualiza Produtos / Vitrine / Categorias no Site": the catalogue sent
// straight to the web shop's database.

#include "webshop/ProductPublishing.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class produtosite : public QDialog {
    Q_OBJECT
public:
    explicit produtosite(QWidget *parent = nullptr);
    QTableWidget *Grid1, *Grid2, *Grid3, *Grid4, *Grid5;
    QLineEdit *b[8];
    QLineEdit *ID, *SITE, *E8;
    QLabel *sstt;
    QPushButton *Command6, *Command3;

    // Gathers the catalogue; false (after the message) when a showcase slot
    // names a product that is not registered.
    bool fill();
    void Command6_Click();

    // The product form's site button: fills the window and shows it.
    static void publish();

private:
    ProductPublishing::Catalogue m_catalogue;
};
