#pragma once
// "Importação de dados para estoque": when the user starts the import, reads the
// sheet "tabela$" of dados.xls, shows it and adds every row of it as a new
// product; then offers to lay the product codes out as six digits. Also deletes
// every product.

#include "platform/Spreadsheet.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class importa : public QWidget {
    Q_OBJECT
public:
    explicit importa(QWidget *parent = nullptr);

    QTableWidget *DBGrid1;  // the sheet, in the import's columns
    QPushButton *Command1;  // ">> IMPORTAR PRODUTOS"
    QPushButton *Command2;  // six-digit codes, shown after an import
    QPushButton *Command3;  // delete every product
    QLabel *CD;             // rows imported
    QComboBox *A10;         // "Selecione o Grupo:", which no action reads

private:
    // Re-reads the workbook into the grid; nullopt (with the reason) when it cannot.
    std::optional<Spreadsheet::Sheet> showSheet(QString *problem = nullptr);
    void importClicked();
    void padCodesClicked();
    void deleteAllClicked();
};
