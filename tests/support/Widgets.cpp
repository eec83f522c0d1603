#include "support/Widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace vz::support {

void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        const Qt::Key key = ch.isDigit() ? Qt::Key(Qt::Key_0 + ch.digitValue()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, QString(ch), Qt::NoModifier);
    }
}

void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    const bool indicator = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    const QPoint at = indicator ? QPoint(8, qMin(10, button->height() / 2)) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void clickButton(QWidget* window, const QString& name)
{
    if (auto* b = childOf<QAbstractButton>(window, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

QPointer<QObject>& answerContext()
{
    static QPointer<QObject> context;
    return context;
}

AnswerScope::AnswerScope() : context_(new QObject)
{
    answerContext() = context_.get();
}

AnswerScope::~AnswerScope()
{
    answerContext() = nullptr;
}

namespace {

void answerModalOn(QPointer<QObject> context, std::function<bool(QWidget*)> match,
                   std::function<void(QWidget*)> act, std::shared_ptr<bool> seen, int tries)
{
    if (!context)
        return;
    QTimer::singleShot(10, context.data(), [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && match(w)) {
            if (seen)
                *seen = true;
            act(w);
        } else if (tries > 0) {
            answerModalOn(context, match, act, seen, tries - 1);
        }
    });
}

} // namespace

void answerModal(std::function<bool(QWidget*)> match, std::function<void(QWidget*)> act,
                 std::shared_ptr<bool> seen, int tries)
{
    answerModalOn(answerContext() ? answerContext() : QPointer<QObject>(qApp), std::move(match), std::move(act),
                  std::move(seen), tries);
}

std::function<bool(QWidget*)> named(const QString& objectName)
{
    return [objectName](QWidget* w) { return w->objectName() == objectName; };
}

QStringList pickFile(QWidget* window, const QString& button, const QString& file)
{
    QStringList filters;
    whenModal<QFileDialog>([&filters, file](QFileDialog* d) {
        filters = d->nameFilters();
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "no file name box";
            d->reject();
            return;
        }
        edit->setText(file);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    clickButton(window, button);
    return filters;
}

} // namespace vz::support
