#pragma once
// A Dialogs double: records every box and answers from a queue. A box that
// arrives with no answer queued fails the test (and answers Cancel/No).

#include "platform/Dialogs.h"

#include <QList>
#include <deque>
#include <functional>
#include <variant>

struct RecordedBox {
    enum class Type { Message, Input, OpenFile, SaveFile, Color, Printer } type;
    Dialogs::Message message;        // Message
    Dialogs::InputRequest input;     // Input
    Dialogs::OpenFileRequest file;   // OpenFile / SaveFile
    QColor color{};                  // Color: the colour the dialog opened on
};

class ScriptedDialogs final : public Dialogs::Service {
public:
    using Reply = std::variant<Dialogs::Answer, std::optional<QString>, QString, std::optional<QColor>, bool>;

    // Queues the answer to the next box. For messages an Answer; for input boxes
    // an optional text (nullopt: cancel); for file dialogs a path ("" : cancel);
    // for the colour dialog an optional colour; for the printer dialog a bool.
    void answer(Dialogs::Answer a) { m_queue.push_back(a); }
    void answerInput(std::optional<QString> text) { m_queue.push_back(std::move(text)); }
    void answerFile(const QString &path) { m_queue.push_back(path); }
    void answerColor(std::optional<QColor> color) { m_queue.push_back(std::move(color)); }
    void answerPrinter(bool ok) { m_queue.push_back(ok); }
    // Runs `action` when the next box shows (before it is answered), e.g. to look at the screen.
    void onNext(std::function<void(const RecordedBox &)> action) { m_onNext = std::move(action); }

    const QList<RecordedBox> &boxes() const { return m_boxes; }
    // The texts of every message box shown so far.
    QStringList messages() const;
    QString lastMessage() const;
    bool pending() const { return !m_queue.empty(); }
    void clear() { m_boxes.clear(); m_queue.clear(); }

    Dialogs::Answer message(const Dialogs::Message &message) override;
    std::optional<QString> input(const Dialogs::InputRequest &request) override;
    QString openFile(const Dialogs::OpenFileRequest &request) override;
    QString saveFile(const Dialogs::OpenFileRequest &request) override;
    std::optional<QColor> color(const QColor &initial) override;
    bool choosePrinter() override;

private:
    template <typename T> std::optional<T> take(const QString &what);
    void record(RecordedBox box);

    QList<RecordedBox> m_boxes;
    std::deque<Reply> m_queue;
    std::function<void(const RecordedBox &)> m_onNext;
};
