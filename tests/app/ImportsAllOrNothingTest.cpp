/*
 * Imports forty customers and then forty products from workbooks while the database has too little
 * room, and checks that a failed import stores no row and gives the full-disk message. Each
 * importer is driven through its own window: the workbook is saved in the program folder, the room
 * is limited, an answer is queued and the start button is clicked. The same window then imports
 * again with plenty of room, so a failure must also leave it usable.
 */
#include "customers/importa2.h"
#include "data/DbFailure.h"
#include "products/importa.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/XlsWriter.h"

#include <QDir>
#include <QPushButton>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

class ImportsAllOrNothingTest : public AppTest {
protected:
    // The disk has room for `pages` more pages of the database.
    void room(int pages)
    {
        // SQLite's limit counts the whole file, so the present size is added: with 50 pages in
        // use, room(4) sets the limit to 54.
        const int used = db().scalar(QStringLiteral("PRAGMA page_count")).toInt();
        db().execute(QStringLiteral("PRAGMA max_page_count = %1").arg(used + pages));
    }
};

TEST_F(ImportsAllOrNothingTest, OnANearlyFullDiskAllRowsOrNoneAreStoredAndTheMessageSaysWhich)
{
    if (TestServer::active()) GTEST_SKIP() << "a full disk made with SQLite's page limit: the embedded database only";
    // Forty rows whose long texts fill several pages of the database.
    const QString longText(2000, QLatin1Char('x'));
    // The first row of each sheet holds the column titles; the forty data rows follow.
    QList<QVariantList> customers{{"NomeRazao", "observacoes"}};
    QList<QVariantList> products{{"CODIGO", "DESCRICAO", "MOEDA"}};
    for (int i = 1; i <= 40; ++i) {
        customers.append({QStringLiteral("CLIENTE %1").arg(i), longText});
        // Padded to six digits, so 1 becomes "000001" and 40 becomes "000040".
        products.append({QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), longText, "REAL"});
    }
    const struct {
        const char *workbook, *sheet;
        QList<QVariantList> rows;
        // A factory, so that each window is built only after its workbook is in the folder.
        std::function<std::unique_ptr<QWidget>()> window;
        QString table, refused, done;
    } imports[] = {
        {"dados1.xls", "Plan1", customers, [] { return std::make_unique<importa2>(); }, QStringLiteral("Cada_CADA"),
         QStringLiteral("Operação não realizada. Nenhum cliente foi importado.\n"),
         QStringLiteral("Importação realizada.\n\nClientes importados: 40")},
        {"dados.xls", "tabela", products, [] { return std::make_unique<importa>(); }, QStringLiteral("Esto_ESTO"),
         QStringLiteral("Operação não realizada. Nenhum produto foi importado.\n"),
         QStringLiteral("Importação realizada.\n\nProdutos importados: 40")},
    };
    for (const auto &import : imports) {
        SCOPED_TRACE(import.workbook);
        XlsWriter book;
        book.addSheet(QLatin1String(import.sheet), import.rows);
        ASSERT_TRUE(book.save(QDir(folder()).filePath(QLatin1String(import.workbook))));
        const std::unique_ptr<QWidget> window = import.window();
        auto *start = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(start, nullptr);
        // Forty texts of 2000 characters need over 19 pages of 4096 bytes, so even 15 fall short.
        // The smaller figures make the import fail earlier, the larger ones after more rows have
        // gone in.
        for (const int pages : {0, 1, 4, 9, 15}) {
            SCOPED_TRACE(pages);
            room(pages);
            dialogs->clear();
            // Queued before the click, because the click returns only after the message has been
            // answered.
            dialogs->answer(Dialogs::Answer::Ok);
            start->click();
            // Comparing the whole list also proves that a single message was shown.
            EXPECT_EQ(dialogs->messages(), QStringList{import.refused + DbFailure::sentence(SQLITE_FULL)});
            EXPECT_EQ(count(import.table), 0);
        }
        // Once there is room, every row goes in.
        room(100000);
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        start->click();
        EXPECT_EQ(dialogs->lastMessage(), import.done);
        EXPECT_EQ(count(import.table), 40);
    }
}

} // namespace
