#pragma once
// "Importação de dados para clientes": on ">> IMPORTAR CLIENTES" reads the sheet
// of dados1.xls, shows it and adds every row of it as a new customer, with a
// progress dialog while the rows are stored.

#include "platform/Spreadsheet.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class importa2 : public QWidget {
    Q_OBJECT
public:
    explicit importa2(QWidget *parent = nullptr);

    QTableWidget *DBGrid1;  // the sheet, in the import's columns
    QPushButton *Command1;  // ">> IMPORTAR CLIENTES"
    QLabel *CD;             // the code given to the row in progress
    QLineEdit *CN;          // hidden: the CNPJ of that row as it is stored

private:
    // Reads the workbook into the grid; nullopt (with the reason) when it cannot.
    std::optional<Spreadsheet::Sheet> showSheet(QString *problem);
    void importClicked();
};
