#pragma once
// Message boxes with the program's standard captions and button sets; tests answer them through a responder.

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace vz::msg {

enum class Kind { Warning, Error, Information, Confirm, Plain };
enum class Buttons { Yes, Ok, YesCancel, YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel, Ok };

// The caption of a plain box: the application's title.
inline const QString ApplicationTitle = QStringLiteral("Ведар:Звіт");

// "Warning", "Error", "Information", "Confirm", or the application title for a plain box.
QString caption(Kind kind);

// What a box asks: what a responder sees, and what a real box is made from.
struct MessageRequest {
    Kind kind = Kind::Plain;
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
};

// The buttons of a set, in the order shown; the first is the default button.
QList<Answer> answersOf(Buttons buttons);
// What closing the box with Escape answers: Cancel when offered, else No, else the only button.
Answer escapeAnswer(Buttons buttons);

// What an error says to the user, in the program's words: a platform error's own message; the
// reason of a system or file-system error with its file; the text of any other error when it is
// the program's own (Ukrainian), else "Внутрішня помилка програми".
QString errorText(const std::exception& e);

// Shows the box modally (or hands it to the responder) and returns the button chosen.
Answer ask(Kind kind, const QString& text, Buttons buttons = Buttons::Ok, QWidget* parent = nullptr);

Answer warning(const QString& text, Buttons buttons = Buttons::Ok, QWidget* parent = nullptr);
Answer error(const QString& text, Buttons buttons = Buttons::Ok, QWidget* parent = nullptr);
Answer information(const QString& text, Buttons buttons = Buttons::Ok, QWidget* parent = nullptr);
Answer confirm(const QString& text, Buttons buttons = Buttons::YesNo, QWidget* parent = nullptr);
Answer plain(const QString& text, Buttons buttons = Buttons::Ok, QWidget* parent = nullptr);

// The same with the parent window first, as window code reads best.
Answer warning(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok);
Answer error(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok);
Answer information(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok);
Answer confirm(QWidget* parent, const QString& text, Buttons buttons = Buttons::YesNo);
Answer plain(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok);

// The box that ask() would show, not yet shown: icon, caption, plain text, buttons, default
// and escape buttons.
std::unique_ptr<QMessageBox> makeBox(const MessageRequest& request, QWidget* parent = nullptr);

// While a responder is set, boxes are not shown: the responder gets each request and its
// answer is returned. Returns the previous responder; an empty one shows real boxes again.
using Responder = std::function<Answer(const MessageRequest&)>;
Responder setResponder(Responder responder);

// Sets a responder for a scope and puts the previous one back.
class ResponderGuard final {
public:
    explicit ResponderGuard(Responder responder);
    ~ResponderGuard();
    ResponderGuard(const ResponderGuard&) = delete;
    ResponderGuard& operator=(const ResponderGuard&) = delete;

private:
    Responder previous_;
};

// A responder for window tests: records every request and answers from `answers` in turn,
// then with the default (first) button of each box.
class Recorder final {
public:
    Recorder();
    QList<MessageRequest> requests;
    QList<Answer> answers;

    QStringList texts() const;

private:
    ResponderGuard guard_;
};

} // namespace vz::msg
