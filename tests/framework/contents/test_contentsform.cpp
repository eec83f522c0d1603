// The contents-window base: the save's ending by report kind, the close query on every way of
// closing, and errors of a command shown in the program's words.
#include "framework/contents/ContentsForm.h"

#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using vz::ContentsForm;

namespace {

class Window final : public ContentsForm {
public:
    using ContentsForm::ContentsForm;

    std::function<bool(Window&)> save;
    bool replace = false; // the save says it put its files in place before what it does
    bool mayClose = true;
    int closed = 0;

    void saveTo(const QString& folder) { finishSave(u"/work"_s, folder); }
    template <class F>
    void command(F f) { guarded(f); }

protected:
    bool saveReport(const QString&, const QString&) override
    {
        replaced_ = replace;
        return save(*this);
    }
    bool FormCloseQuery() override { return mayClose; }
    void FormClose() override { ++closed; }
};

} // namespace

TEST(ContentsForm, SaveEndsWithTheReportKindsMessageOnlyWhenItFinished)
{
    const struct {
        ContentsForm::Kind kind;
        std::function<bool(Window&)> save;
        bool replace;
        QStringList messages;
        bool saved;
    } cases[] = {
        {ContentsForm::Kind::Quarterly, [](Window&) { return true; }, true, {u"Проміжну інформацію збережено"_s}, true},
        {ContentsForm::Kind::Annual, [](Window&) { return true; }, true, {u"Річну інформацію збережено"_s}, true},
        // What the save left out without failing comes with its closing message, each text once.
        {ContentsForm::Kind::Quarterly,
         [](Window& w) {
             w.errors().note(u"Звітність поручителя не буде збережено"_s);
             w.errors().note(u"Звітність поручителя не буде збережено"_s);
             return true;
         },
         true,
         {u"Проміжну інформацію збережено\nЗвітність поручителя не буде збережено"_s},
         true},
        // A step that failed and told nothing to the sink: no success message.
        {ContentsForm::Kind::Annual, [](Window&) { return false; }, false, {}, false},
        // A fault before the report was put in place: nothing of it was saved.
        {ContentsForm::Kind::Quarterly,
         [](Window&) -> bool { throw vz::PlatformError(u"Файл /r/Zmist.dbf не записано"_s); },
         false,
         {u"Звіт не збережено:\nФайл /r/Zmist.dbf не записано"_s},
         false},
        {ContentsForm::Kind::Quarterly,
         [](Window&) -> bool { throw std::runtime_error("disk"); },
         false,
         {u"Звіт не збережено:\nВнутрішня помилка програми"_s},
         false},
        // After it (the registers): the report is in its folder, the rest is not done.
        {ContentsForm::Kind::Quarterly,
         [](Window& w) {
             w.errors().report(QString(), u"Реєстр звітів не оновлено"_s);
             return false;
         },
         true,
         {u"Звіт збережено не повністю:\nРеєстр звітів не оновлено"_s},
         false},
    };
    for (const auto& c : cases) {
        vz::msg::Recorder boxes;
        Window w(c.kind);
        w.save = c.save;
        w.replace = c.replace;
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
    w.command([] {});
    ASSERT_EQ(boxes.requests.size(), 1);
    EXPECT_EQ(boxes.requests[0].kind, vz::msg::Kind::Error);
    EXPECT_EQ(boxes.requests[0].text, u"Таблиця Ker_ip.dbf пошкоджена"_s);
}
