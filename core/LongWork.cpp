/*
 * Shows progress for work that runs in the window thread, by handling pending events from inside
 * step. Slots and timers can therefore run in the middle of the work.
 */
#include "core/LongWork.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProgressDialog>

LongWork::LongWork(QWidget *parent, const QString &text, Stop stop)
    : m_dialog(std::make_unique<QProgressDialog>(text, stop == Cancellable ? QStringLiteral("Cancelar") : QString(), 0, 0,
                                                 parent)),
      m_cancellable(stop == Cancellable)
{
    m_dialog->setObjectName(QStringLiteral("progress"));
    if (parent) m_dialog->setWindowTitle(parent->windowTitle());
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoClose(false);
    // Otherwise reaching the maximum would reset the dialog while the work may still be going on.
    m_dialog->setAutoReset(false);
    // Only a dialog with a cancel button takes clicks while the work runs; it keeps
    // them from the window that started the work.
    if (m_cancellable) m_dialog->setWindowModality(Qt::WindowModal);
}

LongWork::~LongWork() { m_dialog->reset(); }

bool LongWork::step(int done, int total)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Calls at 1000, 1030 and 1060 ms redraw at the first and third only; the cancel state is
    // still returned each time.
    if (now - m_lastStep >= 50) {
        m_lastStep = now;
        if (m_dialog->maximum() != total) m_dialog->setMaximum(total);
        m_dialog->setValue(done);
        QCoreApplication::processEvents(m_cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    return !cancelled();
}

WorkProgress LongWork::progress()
{
    // The returned function holds this object's pointer and must not outlive it.
    return [this](int done, int total) { return step(done, total); };
}

bool LongWork::cancelled() const { return m_cancellable && m_dialog->wasCanceled(); }
