// The three interim text items (the real-estate object's state, the management report, the
// statement on the interim information): each window's memo, the check of its text, the printout
// of the text under its heading, and a carry-over that ticks the management report and the
// statement always and the real-estate report when its table holds a row afterwards.
#include "quarterly/uQManrep.h"
#include "quarterly/uQRepcons.h"
#include "quarterly/uQZv_son.h"

#include "test_uQOneSection_support.h"

#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/QuarterlyLayouts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

const QString RealEstate = u"Звіт про стан об'єкта нерухомості (у разі емісії цільових облігацій підприємств, "
                           u"виконання зобов'язань за якими здійснюється шляхом передання об'єкта (частини об'єкта) "
                           u"житлового будівництва)"_s;

// What each item is: its table and memo, window, check and printout.
struct ZvSon {
    static constexpr bool alwaysCarried = false; // ticked after every carry-over
    static constexpr auto record = TfQZv_son::record;
    static inline const QString table = u"Zv_son"_s, memo = u"ZMIST"_s;
    static inline const QString heading = RealEstate, ok = u"Button1"_s, help = QString();
    static constexpr int topic = 0;
    static inline const QString header = u"20. "_s + RealEstate, finding = u"   Заповніть інформацію"_s;
    static constexpr void (*layout)(QStringList&) = LayoutQMemoParagraph;
    static inline const QString title = RealEstate; // printed over the text
};
struct Manrep {
    static constexpr bool alwaysCarried = true; // ticked after every carry-over
    static constexpr auto record = TfQManrep::record;
    static inline const QString table = u"Manrep"_s, memo = u"MANREP"_s;
    static inline const QString heading = u"ХV. Проміжний звіт керівництва"_s, ok = u"btn1"_s, help = u"btnHelp"_s;
    static constexpr int topic = 52;
    static inline const QString header = u"24. Проміжний звіт керівництва"_s,
                                finding = u"   Не заповнене поле \"Проміжний звіт керівництва\""_s;
    static constexpr void (*layout)(QStringList&) = LayoutQManrepText;
    static inline const QString title = QString();
};
struct Repcons {
    static constexpr bool alwaysCarried = true; // ticked after every carry-over
    static constexpr auto record = TfQRepcons::record;
    static inline const QString table = u"Repcons"_s, memo = u"REPCONS"_s;
    static inline const QString heading = u"ХVІ. Твердження щодо проміжної інформації"_s, ok = u"Button1"_s,
                                help = u"btnHelp"_s;
    static constexpr int topic = 53;
    static inline const QString header = u"25. Твердження щодо проміжної інформації"_s,
                                finding = u"   Не заповнене поле \"Твердження щодо проміжної інформації\""_s;
    static constexpr void (*layout)(QStringList&) = LayoutQRepconsText;
    static inline const QString title = QString();
};

template <class Item>
class InterimText : public OneSectionTest<Section, Item::record> {
protected:
    void setMemo(const QVariant& text)
    {
        this->ds().refresh();
        this->addRow({{Item::memo, text}});
    }
    // The item's layout filled with its title, where it has one, and the text.
    static QString printed(const QString& memo)
    {
        QStringList l;
        Item::layout(l);
        return layout::fill(l, Item::title.isEmpty() ? QVariantList{memo} : QVariantList{Item::title, memo});
    }
    // The earlier report's table with one record of this text, or none.
    void layOldText(const std::optional<QString>& text)
    {
        QList<QVariantList> records;
        if (text)
            records << QVariantList{u"87654321"_s, 2024, 1, *text};
        this->layOld(Item::table, records);
    }
};

using Items = ::testing::Types<ZvSon, Manrep, Repcons>;
TYPED_TEST_SUITE(InterimText, Items);

TYPED_TEST(InterimText, TheWindowShowsItsHeadingItsMemoAndItsButtons)
{
    auto& form = *this->section;
    form.show();
    QTest::qWait(0);
    ASSERT_NE(form.view(), nullptr);
    EXPECT_EQ(form.view()->headingLabel()->text(), TypeParam::heading);
    EXPECT_NE(form.template findChild<QPlainTextEdit*>(TypeParam::memo), nullptr);
    auto* ok = form.template findChild<QPushButton*>(TypeParam::ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), u"&Ok"_s);
    auto* help = form.view()->helpButton();
    if (TypeParam::topic == 0) {
        EXPECT_EQ(help, nullptr);
        return;
    }
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), TypeParam::help);
    int topic = 0;
    const auto previous = form::setSectionHelpHandler([&](int t, QWidget*) { topic = t; });
    QTest::mouseClick(help, Qt::LeftButton);
    form::setSectionHelpHandler(previous);
    EXPECT_EQ(topic, TypeParam::topic);
}

TYPED_TEST(InterimText, TheCheckWantsATextAndTakesLineBreaksForOne)
{
    const struct {
        const char* name;
        std::optional<QString> memo;
        bool passes;
    } cases[] = {
        {"no record", std::nullopt, false},
        {"an empty text", u""_s, false},
        {"only line breaks", u"\r\n\r\n"_s, true},
        {"a text", u"Текст"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->ds().refresh();
        if (c.memo)
            this->setMemo(*c.memo);
        this->expectBlock(TypeParam::header, c.passes ? QStringList{} : QStringList{TypeParam::finding});
    }
}

TYPED_TEST(InterimText, ThePrintoutIsTheLayoutWithTheTextMadeSafeForRtf)
{
    this->setMemo(u"Рядок {1}\r\nc:\\dir"_s);
    const QString text = this->section->PrintFile().join(u"\r\n"_s);
    EXPECT_EQ(text, this->printed(TextToRtf(u"Рядок {1}\r\nc:\\dir"_s)));
    EXPECT_TRUE(text.contains(u"Рядок (1/\\par \\par c:/dir"_s)) << text.toStdString();
}

TYPED_TEST(InterimText, TheCarryOverTicksTheTextsAlwaysAndTheRealEstateReportWhenItHoldsARow)
{
    this->setMemo(u"Поточний текст"_s);
    this->ds().applyUpdates(); // the report's own table holds it
    // No such table there: the text of this report stays, and the item is ticked.
    EXPECT_EQ(this->section->LoadOldTable(this->old, this->report), 1);
    EXPECT_EQ(this->ds().value(TypeParam::memo).toString(), u"Поточний текст"_s);

    const struct {
        const char* name;
        std::optional<QString> earlier;
    } cases[] = {
        {"an earlier table without a record", std::nullopt},
        {"an earlier record without a text", u""_s},
        {"an earlier text", u"Текст минулого кварталу"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->layOldText(c.earlier);
        const int rows = c.earlier ? 1 : 0;
        EXPECT_EQ(this->section->LoadOldTable(this->old, this->report), TypeParam::alwaysCarried ? 1 : rows);
        EXPECT_EQ(this->ds().recordCount(), rows);
    }
    EXPECT_EQ(this->ds().value(TypeParam::memo).toString(), u"Текст минулого кварталу"_s);
}

} // namespace
