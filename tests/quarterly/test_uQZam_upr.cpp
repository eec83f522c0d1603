// Item 13, the change of manager: its check of every row with the program's own lines, its
// landscape printout joining each manager's address and licence, and the carry-over of the rows.
#include "quarterly/uQZam_upr.h"

#include "test_uQOneSection_support.h"

#include "framework/sections/LayoutValues.h"
#include "print/sections/QuarterlyLayouts.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::onesection;

namespace {

// The heading that expectBlock is given along with each case's findings; an item that passes is
// checked with the same heading and an empty list.
const QString Header = u"13. Інформація про заміну управителя"_s;

using Values = QList<std::pair<QString, QVariant>>;

// A row with all 17 fields filled. The braces in nu_name and the backslash in OPYS are there for
// the printout, which has to turn them into other characters: "{У}" prints as "(У/" and the
// backslash as "/".
const Values Full = {
    {u"nzp"_s, u"1"_s},          {u"dt_dog"_s, u"01.04.2024"_s}, {u"nu_name"_s, u"ТОВ Новий {У}"_s},
    {u"nuedrpou"_s, u"11111111"_s}, {u"nu_post"_s, u"01001"_s},  {u"nu_adres"_s, u"Київ"_s},
    {u"nustreet"_s, u"Хрещатик, 1"_s}, {u"nu_l_num"_s, u"АВ 123"_s}, {u"nu_l_dat"_s, u"02.03.2020"_s},
    {u"su_name"_s, u"ТОВ Старий"_s}, {u"suedrpou"_s, u"22222222"_s}, {u"su_post"_s, u"61001"_s},
    {u"su_adres"_s, u"Харків"_s},  {u"sustreet"_s, u"Сумська, 2"_s}, {u"su_l_num"_s, u"ВГ 9"_s},
    {u"su_l_dat"_s, u"03.04.2019"_s}, {u"OPYS"_s, u"Заміна\\управителя"_s}};

// Copies Full in its own order and drops the named fields, so those cells are never set in the
// row. A name that matches nothing is ignored, and a misspelt one would leave the row full.
Values without(const QStringList& fields)
{
    Values v;
    for (const auto& p : Full)
        if (!fields.contains(p.first))
            v << p;
    return v;
}

// The wording must match to the character, so the labels passed in keep their double blanks and
// the odd first letters of "ІВулиця" just as the program writes them.
QString line(const char* label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(QString::fromUtf8(label));
}

class TfQZam_uprTest : public OneSectionTest<Section, TfQZam_upr::record> {};

TEST_F(TfQZam_uprTest, TheGridShowsEveryColumnUnderItsManagersTitle)
{
    section->show();
    QTest::qWait(0);
    ASSERT_NE(section->view(), nullptr);
    EXPECT_EQ(section->view()->headingLabel()->text(), u"Інформація про заміну управителя"_s);
    auto* grid = section->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    // Full has 17 fields: 16 of them are the grid's columns, and OPYS is looked up below as a
    // widget of its own.
    EXPECT_EQ(grid->model()->columnCount(), 16);
    EXPECT_NE(section->view()->widget(u"OPYS"_s), nullptr);
}

TEST_F(TfQZam_uprTest, TheCheckWantsEveryRowFilledButItsLicencesWithTheProgramsOwnLines)
{
    // A row of nothing gives 13 lines: the 17 fields less the four licence fields, which may stay
    // empty. An empty table gives a single line instead of one for each field.
    const struct {
        const char* name;
        QList<Values> rows;
        QStringList findings;
    } cases[] = {
        {"no row", {}, {EmptyTable}},
        {"a full row", {Full}, {}},
        {"only the licences empty",
         {without({u"nu_l_num"_s, u"nu_l_dat"_s, u"su_l_num"_s, u"su_l_dat"_s})},
         {}},
        {"a row of nothing",
         {Values{}},
         {line("Номер за порядком"), line("Дата укладання договору про управління"),
          line("Найменування управителя, з яким укладено договір"),
          line("Ідентифікаційний код за ЄДРПОУ управителя, з яким укладено договір"),
          line("Поштовий індекс управителя, з яким укладено договір"),
          line("Населений пункт управителя, з яким укладено договір"),
          line("ІВулиця, будинок управителя, з яким укладено договір"),
          line("Найменування управителя, з яким розірвано договір"),
          line("Ідентифікаційний код за ЄДРПОУ управителя, з яким розірвано договір"),
          line("Поштовий індекс управителя,  з яким розірвано договір"),
          line("Населений пункт  управителя,  з яким розірвано договір"),
          line("Вулиця, будинок управителя,  з яким розірвано договір"), line("Опис")}},
        {"two rows, each short of one field, in table order",
         {without({u"sustreet"_s}), without({u"nzp"_s})},
         {line("Вулиця, будинок управителя,  з яким розірвано договір"), line("Номер за порядком")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case counts on the rows of the one before being gone: the last expects exactly two
        // lines, which the 13 of the blank row would spoil.
        ds().refresh();
        for (const Values& row : c.rows)
            addRow(row);
        expectBlock(Header, c.findings);
    }
}

// The head, a row filled with each of `rows`, the closing line.
QString printed(const QList<QVariantList>& rows)
{
    // Head and row pattern come from the layout functions, so the comparison pins the values,
    // their order and the line joins, not the wording of the layout itself.
    QStringList head, row;
    LayoutQZam_uprHead(head);
    LayoutQZam_uprRow(row);
    QString text = head.join(u"\r\n"_s);
    for (const QVariantList& values : rows)
        text += u"\r\n"_s + layout::fill(row, values);
    return text + u"\r\n\\pard\\sect\\sectd"_s;
}

TEST_F(TfQZam_uprTest, ThePrintoutJoinsEachAddressAndLicenceWithSingleBlanksEmptyPartsIncluded)
{
    // The 17 fields become 11 values: postcode, town and street form one address, and licence
    // number and date one licence. The blanks between parts stay even when parts are missing, so
    // without a postcode the address starts with a blank, without all three parts it is two
    // blanks, and "ВГ 9" without its date ends in one.
    const struct {
        const char* name;
        QList<Values> rows;
        QList<QVariantList> values;
    } cases[] = {
        {"no row: the heading and the header only", {}, {}},
        {"a full row",
         {Full},
         {{u"1"_s, u"01.04.2024"_s, u"ТОВ Новий (У/"_s, u"11111111"_s, u"01001 Київ Хрещатик, 1"_s,
           u"АВ 123 02.03.2020"_s, u"ТОВ Старий"_s, u"22222222"_s, u"61001 Харків Сумська, 2"_s, u"ВГ 9 03.04.2019"_s,
           u"Заміна/управителя"_s}}},
        {"empty parts: an address of nothing is two blanks",
         {without({u"nu_post"_s, u"su_post"_s, u"su_adres"_s, u"sustreet"_s, u"nu_l_num"_s, u"su_l_dat"_s})},
         {{u"1"_s, u"01.04.2024"_s, u"ТОВ Новий (У/"_s, u"11111111"_s, u" Київ Хрещатик, 1"_s, u" 02.03.2020"_s,
           u"ТОВ Старий"_s, u"22222222"_s, u"  "_s, u"ВГ 9 "_s, u"Заміна/управителя"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ds().refresh();
        for (const Values& row : c.rows)
            addRow(row);
        EXPECT_EQ(section->PrintFile().join(u"\r\n"_s), printed(c.values));
    }
}

TEST_F(TfQZam_uprTest, AnEarlierFolderWithoutTheTableKeepsTheRowsAndUnticksTheItem)
{
    addRow(Full);
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    ASSERT_EQ(ds().recordCount(), 1);
    // The braces are still there in the table; only the printout replaces them.
    EXPECT_EQ(ds().value(u"nu_name"_s).toString().trimmed(), u"ТОВ Новий {У}"_s);

    // The earlier row is laid by position: three values of the report's key, then the 17 fields
    // starting with nzp, which makes 20. Fields not given here are padded with nulls.
    QVariantList earlier{u"87654321"_s, 2024, 1, u"7"_s, u"01.01.2024"_s, u"ТОВ Інший"_s};
    while (earlier.size() < 20)
        earlier << QVariant();
    layOld(u"Zam_upr"_s, {earlier});
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    // One record, and it is number 7: the earlier row has taken the place of the one added above
    // instead of joining it.
    ASSERT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(ds().value(u"nzp"_s).toString().trimmed(), u"7"_s);
    // The key is rewritten on the way in: the old row came with 87654321 and quarter 1, but has to
    // belong to the current report.
    EXPECT_EQ(ds().value(u"E_EDRPOU"_s).toString().trimmed(), Code);
    EXPECT_EQ(ds().value(u"ZVIT_KV"_s).toInt(), 2);
}

} // namespace
