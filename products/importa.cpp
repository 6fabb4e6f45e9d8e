/*
 * Imports products from a workbook: the sheet is read into a grid and then added to the database.
 * An import goes through showSheet(), which reads the file again and returns the same sheet that
 * importRows() takes, so the lines shown are those handed to the import. Once an import has run to
 * its end, a button appears that reworks the product codes and then closes the window. Deleting
 * the products is a separate path behind a permission check and two questions.
 */
#include "products/importa.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "core/LongWork.h"
#include "core/Maintenance.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "products/ProductImport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

importa::importa(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("importa"));
    setWindowTitle(QStringLiteral("Importação de dados para estoque"));

    DBGrid1 = control<QTableWidget>(this, QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The captions come from ProductImport::columns(), the list by which showSheet() fills the
    // cells, so a column added there gets both its header and its data.
    QStringList captions;
    for (const ProductImport::Column &column : ProductImport::columns()) captions << column.caption;
    DBGrid1->setColumnCount(int(captions.size()));
    DBGrid1->setHorizontalHeaderLabels(captions);
    Grids::fitColumns(DBGrid1);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral(">> IMPORTAR PRODUTOS"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("CLIQUE AQUI PARA COLOCAR CÓDIGO AUTOMÁTICO"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("APAGAR TODOS OS PRODUTOS DO CADASTRO"));
    CD = control<QLabel>(this, QStringLiteral("CD"), QStringLiteral("0"));
    A10 = control<QComboBox>(this, QStringLiteral("A10"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("O campo código deve estar preenchido."), this));
    layout->addWidget(new QLabel(QStringLiteral("O campo moeda deve estar preenchido com REAL ou DÓLAR"), this));
    auto *group = new QHBoxLayout;
    group->addWidget(new QLabel(QStringLiteral("Selecione o Grupo:"), this));
    group->addWidget(A10);
    group->addStretch();
    layout->addLayout(group);
    layout->addWidget(DBGrid1, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addWidget(CD);
    bottom->addWidget(Command2);
    bottom->addStretch();
    bottom->addWidget(Command3);
    layout->addLayout(bottom);
    resize(1000, 520);

    connect(Command1, &QPushButton::clicked, this, &importa::importClicked);
    connect(Command2, &QPushButton::clicked, this, &importa::padCodesClicked);
    connect(Command3, &QPushButton::clicked, this, &importa::deleteAllClicked);
    // The workbook is read when the user starts the import, so a damaged file never
    // stops the window from opening.
    Command2->hide();
    CenterForm(this);
}

// The grid is emptied before reading, so a file that cannot be read leaves no old rows on screen.
// The problem pointer may be null and is written on failure alone.
std::optional<Spreadsheet::Sheet> importa::showSheet(QString *problem)
{
    DBGrid1->setRowCount(0);
    Spreadsheet::Sheet sheet;
    try {
        sheet = ProductImport::readSheet();
    } catch (const SpreadsheetError &e) {
        if (problem) *problem = e.message();
        return std::nullopt;
    }
    const QList<ProductImport::Column> &columns = ProductImport::columns();
    // The row count comes first, because setItem needs the cell to exist; the table then owns the
    // items. Grid column c takes its text from that column's sheetColumn, which can be another
    // place in the sheet.
    DBGrid1->setRowCount(int(sheet.rows.size()));
    for (int row = 0; row < sheet.rows.size(); ++row)
        for (int c = 0; c < columns.size(); ++c)
            DBGrid1->setItem(row, c, new QTableWidgetItem(sheet.cell(row, columns[c].sheetColumn)));
    return sheet;
}

void importa::importClicked()
{
    // Back to 0 before anything can fail, so a failed or cancelled import does not show an earlier
    // total.
    CD->setText(QStringLiteral("0"));
    // Changes saved to the workbook since the window opened are taken.
    QString problem;
    const std::optional<Spreadsheet::Sheet> sheet = showSheet(&problem);
    if (!sheet) {
        Dialogs::warn(QStringLiteral("Não foi possível abrir a planilha dados.xls (folha tabela). Nenhum produto foi "
                                     "importado.\n\n%1")
                          .arg(problem));
        return;
    }
    ProductImport::Result result;
    {
        // The enclosing block destroys this object before the cancelled or finished message is
        // shown.
        LongWork work(this, QStringLiteral("Importando produtos..."), LongWork::Cancellable);
        try {
            result = ProductImport::importRows(Db::main(), *sheet, work.progress());
        } catch (const DbError &e) {
            Dialogs::warn(QStringLiteral("Operação não realizada. Nenhum produto foi importado.\n") + e.message());
            return;
        }
    }
    // A cancelled run comes back as a normal result with this flag, not as an exception, so it is
    // checked before the count is used.
    if (result.cancelled) {
        Dialogs::show(QStringLiteral("Importação cancelada. Nenhum produto foi importado."));
        return;
    }
    CD->setText(QString::number(result.imported));
    Dialogs::show(ProductImport::message(result));
    // Reaching this line is enough: the button appears even when the count is 0.
    Command2->show();
}

void importa::padCodesClicked()
{
    QStringList kept;
    // On failure the window stays open and the button can be tried again. Codes that had to be
    // kept are no failure: they are listed, and the window closes as usual.
    if (!attempt([&] { kept = ProductImport::padCodes(Db::main()); })) return;
    if (!kept.isEmpty())
        Dialogs::warn(QStringLiteral("Os códigos a seguir não foram alterados, pois o código com seis dígitos "
                                     "já pertence a outro produto: %1.")
                          .arg(kept.join(QStringLiteral(", "))));
    close();
}

void importa::deleteAllClicked()
{
    // Permission is checked before the questions, and a No to either one ends the action. The grid
    // and the counter are left alone, as they show the sheet and the last import, not the stored
    // products.
    if (!Maintenance::allowed()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma a exclusão de todos os produtos do cadastro de produtos?"))) return;
    if (!Dialogs::yes(QStringLiteral("Tem certeza?"))) return;
    attempt([] { ProductImport::deleteAll(Db::main()); });
}
