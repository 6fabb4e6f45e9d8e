#pragma once
// A Dialogs double that answers whatever comes without failing: every message box
// gets `answer` (Ok for a box with Ok only), an input box, a file, colour or
// printer dialog is cancelled. It records the texts, for runs that press buttons
// whose questions cannot be known in advance.

#include "platform/Dialogs.h"

#include <QStringList>

class AnsweringDialogs final : public Dialogs::Service {
public:
    explicit AnsweringDialogs(Dialogs::Answer answer = Dialogs::Answer::Yes) : m_answer(answer) {}

    QStringList messages;

    Dialogs::Answer message(const Dialogs::Message &message) override
    {
        messages << message.text;
        if (message.buttons == Dialogs::Buttons::Ok) return Dialogs::Answer::Ok;
        if (message.buttons == Dialogs::Buttons::OkCancel)
            return m_answer == Dialogs::Answer::Yes ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel;
        return m_answer;
    }
    std::optional<QString> input(const Dialogs::InputRequest &request) override
    {
        messages << request.prompt;
        return std::nullopt;
    }
    QString openFile(const Dialogs::OpenFileRequest &) override { return {}; }
    QString saveFile(const Dialogs::OpenFileRequest &) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return std::nullopt; }
    bool choosePrinter() override { return false; }

private:
    Dialogs::Answer m_answer;
};
