// The files the web shop sends back (compra.Mdb, osx.Mdb): the same bytes as
// each of them, listed and turned into drafts as the windows do.
#include "fuzz/FuzzSupport.h"
#include "platform/ProgramFolder.h"
#include "support/AnsweringDialogs.h"
#include "webshop/FetchedFiles.h"
#include "webshop/WebSales.h"
#include "webshop/WebServiceRequests.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Prepares the process before the inputs run. The temporary folder is static so that it outlives
// this call, since later runs write their files in it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    static QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());
    // Questions are answered No by the program, so a run does not wait for a user.
    Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const FetchedFiles::Layout *layout : {&FetchedFiles::sales(), &FetchedFiles::requests()}) {
        QFile file(QDir(ProgramFolder::path()).filePath(layout->fileName));
        // Truncation matters because the file is reused: a shorter input would otherwise keep the
        // tail of the previous one.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        file.close();
    }
    FetchedFiles::read(FetchedFiles::sales(), [](Db &compra) {
        // The very wide period keeps ordinary dates from being filtered out before row and draft
        // are tried on them.
        const WebSales::Listing listing = WebSales::list(compra, QDate(1900, 1, 1), QDate(2200, 12, 31));
        for (const WebSales::Sale &sale : listing.sales) {
            WebSales::row(sale);
            WebSales::draft(compra, sale);
        }
    });
    FetchedFiles::read(FetchedFiles::requests(), [](Db &osx) {
        for (const WebServiceRequests::Line &line : WebServiceRequests::list(osx)) WebServiceRequests::draft(line);
    });
    return 0;
}
