#pragma once
// A printer double: keeps the pages of every print job and answers `succeed`.

#include "platform/ReportOutput.h"

#include <QList>
#include <QStringList>

class RecordingPrinter final : public ReportPrinter::Service {
public:
    QList<PageModel> jobs;
    QStringList titles;
    bool succeed = true;

    bool print(const PageModel &pages, const QString &title) override
    {
        if (!succeed) return false;
        jobs << pages;
        titles << title;
        return true;
    }
};
