/*
 * Answers the program's dialogs without showing a window. Each dialog override first records the
 * box, which also runs a waiting onNext action, and then takes the front of the answer queue, so
 * the action can still queue the answer for the box it is looking at. Boxes and answers meet
 * purely by order: a test must queue answers in the order the dialogs come.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const RecordedBox &b : m_boxes)
        if (b.type == RecordedBox::Type::Message) out << b.message.text;
    return out;
}

QString ScriptedDialogs::lastMessage() const
{
    const QStringList all = messages();
    return all.isEmpty() ? QString() : all.last();
}

void ScriptedDialogs::record(RecordedBox box)
{
    m_boxes.append(box);
    if (m_onNext) {
        // Moved out and cleared before it runs, so the action can set a new onNext for the box
        // after this one.
        auto action = std::move(m_onNext);
        m_onNext = nullptr;
        action(box);
    }
}

template <typename T> std::optional<T> ScriptedDialogs::take(const QString &what)
{
    if (m_queue.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
        return std::nullopt;
    }
    Reply reply = m_queue.front();
    m_queue.pop_front();
    // The type must match exactly: a path queued with answerFile is a QString and does not fit
    // input(), which takes an optional one. The misfit answer is already off the queue.
    if (!std::holds_alternative<T>(reply)) {
        ADD_FAILURE() << "queued answer does not fit the dialog: " << what.toStdString();
        return std::nullopt;
    }
    return std::get<T>(reply);
}

Dialogs::Answer ScriptedDialogs::message(const Dialogs::Message &message)
{
    RecordedBox box{RecordedBox::Type::Message, message, {}, {}};
    record(box);
    auto a = take<Dialogs::Answer>(QStringLiteral("message \"%1\"").arg(message.text));
    if (a) return *a;
    return message.buttons == Dialogs::Buttons::Ok ? Dialogs::Answer::Ok
         : message.buttons == Dialogs::Buttons::YesNo ? Dialogs::Answer::No
                                                      : Dialogs::Answer::Cancel;
}

std::optional<QString> ScriptedDialogs::input(const Dialogs::InputRequest &request)
{
    record(RecordedBox{RecordedBox::Type::Input, {}, request, {}});
    auto a = take<std::optional<QString>>(QStringLiteral("input \"%1\"").arg(request.prompt));
    // The outer optional is empty when no fitting answer was queued, the inner one when the test
    // queued a cancel; the caller gets nullopt for both.
    return a ? *a : std::nullopt;
}

QString ScriptedDialogs::openFile(const Dialogs::OpenFileRequest &request)
{
    record(RecordedBox{RecordedBox::Type::OpenFile, {}, {}, request});
    return take<QString>(QStringLiteral("open file")).value_or(QString());
}

QString ScriptedDialogs::saveFile(const Dialogs::OpenFileRequest &request)
{
    record(RecordedBox{RecordedBox::Type::SaveFile, {}, {}, request});
    return take<QString>(QStringLiteral("save file")).value_or(QString());
}

std::optional<QColor> ScriptedDialogs::color(const QColor &initial)
{
    record(RecordedBox{RecordedBox::Type::Color, {}, {}, {}, initial});
    auto a = take<std::optional<QColor>>(QStringLiteral("colour"));
    return a ? *a : std::nullopt;
}

bool ScriptedDialogs::choosePrinter()
{
    record(RecordedBox{RecordedBox::Type::Printer, {}, {}, {}});
    return take<bool>(QStringLiteral("printer")).value_or(false);
}
