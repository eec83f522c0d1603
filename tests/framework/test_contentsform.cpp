// The contents-window base: the save's ending by report kind, the close query on every way of
// closing, and errors of a command shown in the program's words.
#include "framework/ContentsForm.h"

#include "framework/MessageBoxes.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using vz::ContentsForm;

namespace {

// Opens the protected parts of the base to the tests and puts their answers in its hooks. A save
// goes from saveTo through finishSave to saveReport, which runs the function in save; that must be
// set first, as calling an empty std::function throws. Closing asks mayClose and is counted in
// closed.
class Window final : public ContentsForm {
public:
    using ContentsForm::ContentsForm;

    std::function<bool()> save;
    bool mayClose = true;
    int closed = 0;

    void saveTo(const QString& folder) { finishSave(u"/work"_s, folder); }
    // Runs f under the base's error handling, so an exception ends as a message box and does not
    // reach the test.
    template <class F>
    void command(F f) { guarded(f); }

protected:
    bool saveReport(const QString&, const QString&) override { return save(); }
    bool FormCloseQuery() override { return mayClose; }
    void FormClose() override { ++closed; }
};

} // namespace

// The kind of report chooses the success text. A platform error is shown in its own words below
// the heading, while "disk" from a foreign exception is replaced by a general text. Neither an
// exception nor a false answer sets Saved.
TEST(ContentsForm, SaveEndsWithTheReportKindsMessageOnlyWhenItFinished)
{
    const struct {
        ContentsForm::Kind kind;
        std::function<bool()> save;
        QStringList messages;
        bool saved;
    } cases[] = {
        {ContentsForm::Kind::Quarterly, [] { return true; }, {u"Проміжну інформацію збережено"_s}, true},
        {ContentsForm::Kind::Annual, [] { return true; }, {u"Річну інформацію збережено"_s}, true},
        // A step that failed and told nothing to the sink: no success message.
        {ContentsForm::Kind::Annual, [] { return false; }, {}, false},
        {ContentsForm::Kind::Quarterly, []() -> bool { throw vz::PlatformError(u"Файл /r/Zmist.dbf не записано"_s); },
         {u"Звіт збережено не повністю:\nФайл /r/Zmist.dbf не записано"_s}, false},
        {ContentsForm::Kind::Quarterly, []() -> bool { throw std::runtime_error("disk"); },
         {u"Звіт збережено не повністю:\nВнутрішня помилка програми"_s}, false},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so texts() holds only what this save showed.
        vz::msg::Recorder boxes;
        Window w(c.kind);
        w.save = c.save;
        w.saveTo(u"/result"_s);
        EXPECT_EQ(boxes.texts(), c.messages);
        EXPECT_EQ(w.Saved(), c.saved);
    }
}

TEST(ContentsForm, EveryWayOfClosingPassesTheCloseQueryAndFreesOnce)
{
    vz::msg::Recorder boxes;
    Window w(ContentsForm::Kind::Annual);
    w.show();
    w.mayClose = false;
    // Both ways are tried while the query refuses: the window must stay visible and FormClose must
    // not run, so the later count of one belongs to the permitted close alone.
    w.reject();
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.closed, 0);
    w.mayClose = true;
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.closed, 1);
}

TEST(ContentsForm, ErrorOfACommandIsShownInTheProgramsWords)
{
    vz::msg::Recorder boxes;
    Window w(ContentsForm::Kind::Quarterly);
    w.command([] { throw vz::PlatformError(u"Таблиця Ker_ip.dbf пошкоджена"_s); });
    // A command that succeeds adds no box, so the count below stays at one.
    w.command([] {});
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, vz::msg::Kind::Error);
    EXPECT_EQ(boxes.requests[0].text, u"Таблиця Ker_ip.dbf пошкоджена"_s);
}
