// The application-level error handler and the conversion error of the year boxes.

#include "app/ErrorHandler.h"

#include "test_fixture.h"

#include "platform/Error.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// Throws errors of several types through app::Guarded and reads from msg::Recorder the box a user
// would get. The recorder has to exist before the guarded call, because the requests are read from
// it afterwards. The StrToInt tests then fix which texts convert and the exact wording of the
// refusal, and the last test sends a failing event through Qt to see the same kind of box appear.
struct ThrownCase {
    const char* what;
    std::function<void()> thrower;
    QString shown;
};

TEST(HandleException, ShowsEveryUncaughtErrorInOneErrorBox)
{
    const ThrownCase cases[] = {
        {"platform error", [] { throw PlatformError(u"У базі даних немає таблиці Emitent"_s); },
         u"У базі даних немає таблиці Emitent"_s},
        {"standard error", [] { throw std::runtime_error("Помилка читання"); }, u"Помилка читання"_s},
        {"conversion", [] { app::StrToInt(u"20x5"_s); }, u"'20x5' не є правильним цілим числом"_s},
        {"file-system error",
         [] {
             // The expected text takes the path and the error code from the exception; its "cannot
             // copy" wording does not appear in the box.
             throw std::filesystem::filesystem_error("cannot copy", std::filesystem::path("/звіти/Titlist.dbf"),
                                                     std::make_error_code(std::errc::permission_denied));
         },
         u"Не вдалося виконати дію з файлом \"/звіти/Titlist.dbf\": Немає доступу до файлу"_s},
        {"system error", [] { throw std::system_error(std::make_error_code(std::errc::no_space_on_device)); },
         u"Бракує місця на диску"_s},
        {"English text of the library", [] { throw std::out_of_range("vector::_M_range_check"); },
         u"Внутрішня помилка програми"_s},
        {"anything else", [] { throw 42; }, u"Невідома помилка"_s},
    };
    for (const ThrownCase& c : cases) {
        // A new recorder for each case keeps the count of one from including boxes of earlier
        // cases.
        msg::Recorder recorder;
        app::Guarded(c.thrower);
        // Stops the test here if nothing was recorded, since the next lines index the first
        // request.
        ASSERT_EQ(recorder.requests.size(), 1) << c.what;
        EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Error) << c.what;
        EXPECT_EQ(recorder.requests[0].caption, u"Error"_s) << c.what;
        EXPECT_EQ(recorder.requests[0].text, c.shown) << c.what;
    }
}

TEST(HandleException, ShowsNothingWhenNothingWasThrown)
{
    msg::Recorder recorder;
    bool ran = false;
    app::Guarded([&] { ran = true; });
    // A null argument stands for no error, so it must add no box either.
    app::HandleException(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(recorder.requests.isEmpty());
}

TEST(StrToInt, ReadsWholeNumbersWithSurroundingBlanks)
{
    const std::pair<QString, int> cases[] = {
        {u"2015"_s, 2015}, {u" 2009 "_s, 2009}, {u"-3"_s, -3}, {u"+4"_s, 4}, {u"0"_s, 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(app::StrToInt(text), value) << text.toStdString();
}

TEST(StrToInt, RaisesTheConversionErrorForAnythingElse)
{
    // The last text has only digits but exceeds a 32-bit int, so overflow must raise the same
    // error as a stray letter.
    for (const QString& text : {u""_s, u" "_s, u"x"_s, u"20 15"_s, u"2015.0"_s, u"2015р"_s, u"99999999999"_s}) {
        try {
            app::StrToInt(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const std::invalid_argument& e) {
            // The message quotes the input untrimmed: a single blank gives "' '" before the
            // wording.
            EXPECT_EQ(QString::fromUtf8(e.what()), u"'"_s + text + u"' не є правильним цілим числом"_s);
        }
    }
}

} // namespace

namespace {

// An object whose event handling fails the way a window's handler can.
class Failing final : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw vz::PlatformError(u"Не вдалося відкрити базу даних \"Reference.mdb\""_s);
        return QObject::event(e);
    }
};

TEST(ApplicationNotify, AnErrorThrownWhileHandlingAnEventIsShownAndTheLoopGoesOn)
{
    msg::Recorder recorder;
    Failing target;
    QEvent event(QEvent::User);
    // sendEvent delivers synchronously through the application object's notify, so the request can
    // be checked right after it returns.
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&target, &event));
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, msg::Kind::Error);
    EXPECT_EQ(recorder.requests[0].text, u"Не вдалося відкрити базу даних \"Reference.mdb\""_s);
}

} // namespace
