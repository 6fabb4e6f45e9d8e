/*
 * Reads a customer workbook into a read-only grid and imports it in the same click. showSheet
 * returns the sheet it has just displayed, and importClicked passes that same copy to
 * CustomerImport, so the stored rows come from what the user sees. A sheet that cannot be read
 * stops the run before the database is used. While rows are stored, a callback updates the code
 * label, the hidden CNPJ field and the progress.
 */
#include "customers/importa2.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "core/LongWork.h"
#include "customers/CustomerImport.h"
#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

importa2::importa2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("importa2"));
    setWindowTitle(QStringLiteral("Importação de dados para clientes"));

    DBGrid1 = control<QTableWidget>(this, QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The captions follow the order of CustomerImport::columns(), the list showSheet also walks,
    // so each caption stays above its own data.
    QStringList captions;
    for (const CustomerImport::Column &column : CustomerImport::columns()) captions << column.caption;
    DBGrid1->setColumnCount(int(captions.size()));
    DBGrid1->setHorizontalHeaderLabels(captions);
    Grids::fitColumns(DBGrid1);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral(">> IMPORTAR CLIENTES"));
    CD = control<QLabel>(this, QStringLiteral("CD"));
    // CN stays hidden and outside the layout; it only receives the CNPJ of the row in progress.
    CN = control<QLineEdit>(this, QStringLiteral("CN"));
    CN->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addWidget(CD);
    bottom->addStretch();
    layout->addLayout(bottom);
    resize(900, 500);

    // The workbook is read when the import starts: a damaged one is reported
    // then, and the window opens whatever the file holds.
    connect(Command1, &QPushButton::clicked, this, &importa2::importClicked);
    CenterForm(this);
}

std::optional<Spreadsheet::Sheet> importa2::showSheet(QString *problem)
{
    // Emptied before reading, so a failed read leaves a blank grid instead of the rows of an
    // earlier import.
    DBGrid1->setRowCount(0);
    Spreadsheet::Sheet sheet;
    try {
        sheet = CustomerImport::readSheet();
    } catch (const SpreadsheetError &e) {
        if (problem) *problem = e.message();
        return std::nullopt;
    }
    const QList<CustomerImport::Column> &columns = CustomerImport::columns();
    // Repainting is held back while the cells are filled. Any exit added between here and the
    // matching call must turn it on again, or the grid stays frozen.
    DBGrid1->setUpdatesEnabled(false);
    DBGrid1->setRowCount(int(sheet.rows.size()));
    // c is the column in the grid and sheetColumn the one in the workbook; the two need not be
    // equal.
    for (int row = 0; row < sheet.rows.size(); ++row)
        for (int c = 0; c < columns.size(); ++c)
            DBGrid1->setItem(row, c, new QTableWidgetItem(sheet.cell(row, columns[c].sheetColumn)));
    DBGrid1->setUpdatesEnabled(true);
    return sheet;
}

void importa2::importClicked()
{
    CD->setText(QStringLiteral("0"));
    // Changes saved to the workbook since the window opened are taken.
    QString problem;
    const std::optional<Spreadsheet::Sheet> sheet = showSheet(&problem);
    // No value means the read failed. A sheet without rows is still a value and goes on to
    // importRows.
    if (!sheet) {
        // Passing both strings to one arg() call fills them in a single pass, so a percent sign
        // followed by a digit in the problem text is not taken for a placeholder.
        Dialogs::warn(QStringLiteral("Não foi possível abrir a planilha %1 (folha Plan1). Nenhum cliente foi "
                                     "importado.\n\n%2")
                          .arg(QStringLiteral("dados1.xls"), problem));
        return;
    }
    // A long sheet takes seconds: the window keeps painting and shows how far the
    // import is, between slices of rows; clicks wait until it ends.
    CustomerImport::Result result;
    {
        // The inner block ends the progress display before the closing message is shown.
        LongWork work(this, QStringLiteral("Importando clientes..."));
        try {
            // The callback holds references to locals of this method, so it may be used only while
            // importRows is running.
            result = CustomerImport::importRows(Db::main(), *sheet, [&](int row, int rows, const QString &code, const QString &cnpj) {
                CD->setText(code);
                CN->setText(cnpj);
                work.step(row, rows);
            });
        } catch (const DbError &e) {
            // This text counts on importRows keeping no rows when it throws.
            Dialogs::warn(QStringLiteral("Operação não realizada. Nenhum cliente foi importado.\n") + e.message());
            return;
        }
    }
    Dialogs::show(CustomerImport::message(result));
}
