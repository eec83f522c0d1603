/*
 * Puts questions and notices to the user and turns the button pressed into an Answer. The wrappers
 * for each kind lead to ask(), which builds a MessageRequest and hands it to the responder if one
 * is set, else runs a modal box made by makeBox(). answersOf() is the one source of a set's
 * buttons and their order, on which the default button, the Escape answer and the Recorder's
 * fallback rest. errorText() stands apart and words an exception for the user.
 */
#include "framework/widgets/MessageBoxes.h"

#include "platform/Error.h"
#include "platform/Faults.h"
#include "platform/FileLookup.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

namespace vz::msg {

namespace {

Responder& currentResponder()
{
    static Responder responder;
    return responder;
}

QMessageBox::StandardButton standardOf(Answer a)
{
    switch (a) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QMessageBox::Warning;
    case Kind::Error:
        return QMessageBox::Critical;
    case Kind::Information:
        return QMessageBox::Information;
    case Kind::Confirm:
        return QMessageBox::Question;
    case Kind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString caption(Kind kind)
{
    switch (kind) {
    case Kind::Warning:
        return QStringLiteral("Warning");
    case Kind::Error:
        return QStringLiteral("Error");
    case Kind::Information:
        return QStringLiteral("Information");
    case Kind::Confirm:
        return QStringLiteral("Confirm");
    case Kind::Plain:
        break;
    }
    return ApplicationTitle;
}

QList<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Yes:
        return {Answer::Yes};
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::YesCancel:
        return {Answer::Yes, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    }
    return {Answer::Ok};
}

Answer escapeAnswer(Buttons buttons)
{
    // YesNoCancel gives Cancel, YesNo gives No, and a set with one button gives that button.
    const QList<Answer> offered = answersOf(buttons);
    if (offered.contains(Answer::Cancel))
        return Answer::Cancel;
    if (offered.contains(Answer::No))
        return Answer::No;
    return offered.first();
}

std::unique_ptr<QMessageBox> makeBox(const MessageRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(iconOf(request.kind), request.caption, request.text,
                                             QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText); // messages carry file names and user text, never markup
    for (Answer a : answersOf(request.buttons))
        box->addButton(standardOf(a));
    box->setDefaultButton(standardOf(answersOf(request.buttons).first()));
    // button() finds only buttons already added, so the loop above must come first.
    box->setEscapeButton(box->button(standardOf(escapeAnswer(request.buttons))));
    return box;
}

QString errorText(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const PlatformError*>(&e))
        return p->message();
    // filesystem_error derives from system_error, so it is tested first; in the test below its
    // file name would be lost.
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        const QString file = files::fromPath(f->path1());
        if (file.isEmpty())
            return faults::reason(f->code());
        return faults::fileFault(QStringLiteral("Не вдалося виконати дію з файлом"), file, faults::reason(f->code()));
    }
    if (const auto* s = dynamic_cast<const std::system_error*>(&e))
        return faults::reason(s->code());
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Бракує пам'яті");
    const QString text = QString::fromUtf8(e.what());
    // One letter of the Cyrillic block, U+0400 to U+04FF, is enough to pass the text on; a
    // library's English what() gives the general sentence instead.
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return text; // the program's own words
    return QStringLiteral("Внутрішня помилка програми");
}

Answer ask(Kind kind, const QString& text, Buttons buttons, QWidget* parent)
{
    const MessageRequest request{kind, caption(kind), text, buttons};
    // The responder answers before a widget is made, so parent plays no part here.
    if (const Responder& responder = currentResponder())
        return responder(request);

    auto owned = makeBox(request, parent);
    // exec() runs an event loop in which the parent may be destroyed and take the box with it. The
    // QPointer then turns null, and release() keeps the unique_ptr from deleting the box a second
    // time.
    const QPointer<QMessageBox> box = owned.get();
    box->exec();
    if (!box) { // freed with its parent while it was shown
        (void)owned.release();
        return escapeAnswer(buttons);
    }
    const QAbstractButton* clicked = box->clickedButton();
    for (Answer a : answersOf(buttons)) {
        if (clicked && clicked == box->button(standardOf(a)))
            return a;
    }
    return escapeAnswer(buttons); // closed by the window manager
}

Answer warning(const QString& text, Buttons buttons, QWidget* parent)
{
    return ask(Kind::Warning, text, buttons, parent);
}

Answer error(const QString& text, Buttons buttons, QWidget* parent)
{
    return ask(Kind::Error, text, buttons, parent);
}

Answer information(const QString& text, Buttons buttons, QWidget* parent)
{
    return ask(Kind::Information, text, buttons, parent);
}

Answer confirm(const QString& text, Buttons buttons, QWidget* parent)
{
    return ask(Kind::Confirm, text, buttons, parent);
}

Answer plain(const QString& text, Buttons buttons, QWidget* parent)
{
    return ask(Kind::Plain, text, buttons, parent);
}

Answer warning(QWidget* parent, const QString& text, Buttons buttons)
{
    return ask(Kind::Warning, text, buttons, parent);
}

Answer error(QWidget* parent, const QString& text, Buttons buttons)
{
    return ask(Kind::Error, text, buttons, parent);
}

Answer information(QWidget* parent, const QString& text, Buttons buttons)
{
    return ask(Kind::Information, text, buttons, parent);
}

Answer confirm(QWidget* parent, const QString& text, Buttons buttons)
{
    return ask(Kind::Confirm, text, buttons, parent);
}

Answer plain(QWidget* parent, const QString& text, Buttons buttons)
{
    return ask(Kind::Plain, text, buttons, parent);
}

Responder setResponder(Responder responder)
{
    return std::exchange(currentResponder(), std::move(responder));
}

// Nested guards must end in the reverse order of their start, or an older responder is put back
// over a newer one.
ResponderGuard::ResponderGuard(Responder responder) : previous_(setResponder(std::move(responder))) {}

ResponderGuard::~ResponderGuard()
{
    setResponder(std::move(previous_));
}

// guard_ is declared after the two lists, so they exist before the responder is set and outlive
// it. The lambda holds this, so a Recorder must stay at its address; the uncopyable guard sees to
// that.
Recorder::Recorder()
    : guard_([this](const MessageRequest& request) {
          requests.append(request);
          // With answers holding just No, a first YesNo box gets No and the next gets Yes. A
          // queued answer is not checked against the buttons offered.
          return answers.isEmpty() ? answersOf(request.buttons).first() : answers.takeFirst();
      })
{
}

QStringList Recorder::texts() const
{
    QStringList list;
    for (const MessageRequest& r : requests)
        list << r.text;
    return list;
}

} // namespace vz::msg
