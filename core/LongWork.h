#pragma once
// The progress dialog of work that takes seconds (imports, price readjustments):
// it appears once the work has run for half a second, moves on between slices of
// the work so the windows keep drawing themselves, and, when the work can be
// stopped safely (everything it writes is one transaction that stopping rolls
// back), offers a cancel button.
//
//   LongWork work(this, QStringLiteral("Importando produtos..."), LongWork::Cancellable);
//   const ProductImport::Result result = ProductImport::importRows(db, sheet, work.progress());

#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// Told how far a piece of work is after each item; false asks the work to stop.
using WorkProgress = std::function<bool(int done, int total)>;

class LongWork {
public:
    enum Stop { NotCancellable, Cancellable };
    LongWork(QWidget *parent, const QString &text, Stop stop = NotCancellable);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Shows `done` of `total` (every 50 ms at most); false once the user cancelled.
    bool step(int done, int total);
    WorkProgress progress();
    bool cancelled() const;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    qint64 m_lastStep = 0;
    bool m_cancellable;
};
