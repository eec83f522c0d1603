// The officials of the annual report from 2010 as a user meets them: typed into the grid, saved,
// read back by dbfread and xmllint (with and without the personal numbers), the tables deleted and
// rebuilt from Report.xml, the same rows shown; their printout grouped by body; their check; an
// older table without the body brought to the template.
#include "annual/current/uAPerson_p854.h"

#include "test_annual_section_support.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace vz {
namespace {

using namespace annualtest;

// The grid's columns in order: number, body, position, name, tax number, register number, year of
// birth, education, experience, company, its code, date of taking office, term, conviction.
// Code page 866 has no "і": the Latin letter stands in.
const QList<QStringList> Typed = {
    {u"1"_s, u"Рада"_s, u"Голова ради"_s, u"Петренко Петро"_s, u"1234567890"_s, u"19700101-00011"_s, u"1970"_s,
     u"вища"_s, u"25"_s, u"ТОВ Мрiя"_s, u"11223344"_s, u"01.06.2020"_s, u"3 роки"_s, u"Ні"_s},
    {u"2"_s, u"Виконавчий орган"_s, u"Директор"_s, u"Коваль Олена"_s, u"2234567890"_s},
    {u"3"_s, u"Рада"_s, u"Член ради"_s, u"Шевчук Iван"_s, u"3234567890"_s},
    {u"4"_s, u"Інші посадові особи"_s, u"Головний бухгалтер"_s, u"Бондар Анна"_s, u"4234567890"_s},
    {u"5"_s, QString(), u"Ревiзор"_s, u"Ткач Марко"_s, u"5234567890"_s},
};
const QString Earlier = u"Заступник голови правлiння"_s;

class TfAPerson_p854Test : public AnnualSectionTest {};

TEST_F(TfAPerson_p854Test, OfficialsTypedIntoTheGridAreSavedWithoutPersonalNumbersInTheSecondFileAndComeBack)
{
    TfAPerson_p854 s;
    read(s);
    QStringList typed;
    inWindow(s, u"btn1"_s, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Інформація щодо посадових осіб"_s);
        EXPECT_EQ(support::childOf<QLabel>(w, u"lblHeading"_s)->text(), u"Інформація щодо посадових осіб*"_s);
        EXPECT_EQ(w->findChild<QWidget*>(u"sbHelp"_s), nullptr); // no help
        for (const char* name : {"btnUp", "btnDown", "nbEdit"})
            EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        // The navigator's insert puts a row above the current one: the last typed first.
        for (auto row = Typed.crbegin(); row != Typed.crend(); ++row)
            support::typeRow(w, *row);
        auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
        grid->setCurrentIndex(grid->model()->index(0, 2));
        auto* memo = support::childOf<QPlainTextEdit>(w, u"PO_POSAD"_s);
        memo->setFocus();
        support::typeText(memo, Earlier);
        grid->setFocus();
        typed = support::shownRows(w, {});
    });
    ASSERT_EQ(typed.size(), 5);
    EXPECT_TRUE(typed[0].startsWith(u"1|Рада|Голова ради|Петренко Петро|1234567890|19700101-00011|1970|вища|25|"_s))
        << typed[0].toStdString();
    EXPECT_TRUE(typed[4].startsWith(u"5||Ревiзор|"_s)) << typed[4].toStdString();

    save(s);
    const QJsonArray rows = support::dbfreadRows(target + u"/Person_p.dbf"_s);
    ASSERT_EQ(rows.size(), 5);
    QStringList bodies;
    for (const QJsonValue& r : rows)
        bodies << r.toObject()[u"OZN"_s].toString();
    EXPECT_EQ(bodies, (QStringList{u"1"_s, u"2"_s, u"1"_s, u"3"_s, QString()}));
    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(first[u"RNOKPP"_s].toString(), u"1234567890"_s);
    EXPECT_EQ(first[u"UNZR"_s].toString(), u"19700101-00011"_s);
    EXPECT_EQ(first[u"DAT_OBR"_s].toString(), u"2020-06-01"_s);
    EXPECT_EQ(first[u"NP_SUD"_s].toString(), u"0"_s);
    EXPECT_EQ(first[u"PO_POSAD"_s].toString(), Earlier);

    // Report.xml names the company's code as the regulator does and keeps the personal numbers;
    // the second file has neither personal number.
    const auto full = xmlRows(u"z:DTSPERSON_P"_s);
    ASSERT_EQ(full.size(), 5);
    EXPECT_EQ(full[0].value(u"RNOKPP"_s), u"1234567890"_s);
    EXPECT_EQ(full[0].value(u"UNZR"_s), u"19700101-00011"_s);
    EXPECT_EQ(full[0].value(u"PO_EDRPOU"_s), u"11223344"_s);
    EXPECT_FALSE(full[0].contains(u"PO_EDRPO"_s));
    EXPECT_EQ(full[0].value(u"P_I_B"_s), u"Петренко Петро"_s);
    const auto without = xmlRows(u"z:DTSPERSON_P"_s, u"ReportNoRNOKPP.xml"_s);
    ASSERT_EQ(without.size(), 5);
    for (const auto& row : without) {
        EXPECT_FALSE(row.contains(u"RNOKPP"_s));
        EXPECT_FALSE(row.contains(u"UNZR"_s));
        EXPECT_TRUE(row.contains(u"P_I_B"_s));
    }
    EXPECT_EQ(without[0].value(u"PO_EDRPOU"_s), u"11223344"_s);

    // The tables go; rebuilt from Report.xml, the window shows the same rows.
    rebuildTarget(s);
    TfAPerson_p854 again;
    read(again);
    QStringList shown;
    QString memoShown;
    inWindow(again, u"btn1"_s, [&](QWidget* w) {
        shown = support::shownRows(w, {});
        auto* grid = support::childOf<QTableView>(w, u"DBGrid1"_s);
        grid->setCurrentIndex(grid->model()->index(0, 2));
        memoShown = support::childOf<QPlainTextEdit>(w, u"PO_POSAD"_s)->toPlainText();
    });
    EXPECT_EQ(shown, typed);
    EXPECT_EQ(memoShown, Earlier);
}

// The record's rows straight into the dataset, body by body.
void addOfficials(data::DataSet& ds, const QStringList& bodies)
{
    int n = 0;
    for (const QString& body : bodies) {
        ds.append();
        ds.setValue(u"NZP"_s, QString::number(++n));
        if (!body.isEmpty())
            ds.setValue(u"OZN"_s, body);
        ds.setValue(u"POSADA"_s, u"Посада %1"_s.arg(n));
        ds.setValue(u"P_I_B"_s, u"Особа {%1}"_s.arg(n));
        ds.setValue(u"RNOKPP"_s, u"900000000%1"_s.arg(n));
        ds.setValue(u"UNZR"_s, u"19800101-0000%1"_s.arg(n));
        ds.setValue(u"NP_SUD"_s, n == 1 ? u"1"_s : u"0"_s);
        ds.post();
    }
}

TEST_F(TfAPerson_p854Test, ThePrintoutGroupsTheOfficialsByBodyEachNumberedFromOneWithEmptyPersonalNumberCells)
{
    TfAPerson_p854 s;
    read(s);
    EXPECT_TRUE(s.PrintFile().isEmpty()); // not even the landscape page
    addOfficials(s.dataSet(), {u"1"_s, u"2"_s, u"1"_s, u"3"_s, QString()});
    const QStringList list = s.PrintFile();
    ASSERT_GE(list.size(), 3);
    EXPECT_EQ(list[0], u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905"_s);
    EXPECT_TRUE(list[1].contains(u"2. Органи управління та посадові особи. Організаційна структура"_s));
    const QString text = list.join(u"\n"_s);
    // The groups in order, each with its head and rows: Рада 1, 3; Виконавчий орган 2; the others 4, 5.
    const qsizetype board = text.indexOf(u"\\pard\\b0\\fs24 Рада\\par"_s);
    const qsizetype executive = text.indexOf(u"\\pard\\b0\\fs24 Виконавчий орган\\par"_s);
    const qsizetype others = text.indexOf(u"\\pard\\b0\\fs24 Інші посадові особи\\par"_s);
    ASSERT_GE(board, 0);
    ASSERT_GT(executive, board);
    ASSERT_GT(others, executive);
    const auto at = [&](int n) { return text.indexOf(u"Посада %1"_s.arg(n)); };
    EXPECT_TRUE(board < at(1) && at(1) < at(3) && at(3) < executive);
    EXPECT_TRUE(executive < at(2) && at(2) < others);
    EXPECT_TRUE(others < at(4) && at(4) < at(5));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(text.contains(u"900000000%1"_s.arg(n))) << n;
        EXPECT_FALSE(text.contains(u"19800101-0000%1"_s.arg(n))) << n;
        EXPECT_TRUE(text.contains(u"Особа (%1/"_s.arg(n))) << n; // escaped
    }
    EXPECT_TRUE(text.contains(u"Так"_s));

    // With the governing bodies ticked their chapter heading is theirs.
    TfAPerson_p854 ticked;
    read(ticked, {u"ORGUPR"_s});
    EXPECT_FALSE(ticked.PrintFile().join(u"\n"_s).contains(u"2. Органи управління"_s));
    EXPECT_FALSE(s.IsPortrait());
}

TEST_F(TfAPerson_p854Test, TheCheckFindsEachEmptyFieldAndAFractionalExperienceUnindented)
{
    TfAPerson_p854 s;
    read(s);
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{u"2.2. Інформація щодо посадових осіб"_s, u"   Таблиця не заповнена"_s}));

    data::DataSet& ds = s.dataSet();
    ds.append();
    ds.setValue(u"STAGE"_s, 7.5);
    ds.post();
    wrongs.beginCheck();
    EXPECT_FALSE(s.Check());
    EXPECT_EQ(
        wrongs.lines(),
        (QStringList{u"2.2. Інформація щодо посадових осіб"_s, u"   Не заповнене поле \"№ з/п\""_s,
                     u"   Не заповнене поле \"Орган\""_s, u"   Не заповнене поле \"Посада\""_s,
                     u"   Не заповнене поле \"Ім'я\""_s,
                     u"   Не заповнене поле \"Рік народження\" (для фізичної особи)\""_s,
                     u"   Не заповнене поле \"Освіта\" (для фізичної особи)\""_s,
                     u"Поле \"Стаж роботи\" повинно містити ціле число"_s,
                     u"   Не заповнене поле \"Попередні посади: найменування підприємства\""_s,
                     u"   Не заповнене поле \"Попередні посади: ідентифікаційний код юридичної особи\""_s,
                     u"   Не заповнене поле \"Дата обрання\""_s, u"   Не заповнене поле \"Термін, на який обрано\""_s,
                     u"   Не заповнене поле \"Непогашена судимість за корисливі та посадові злочини\""_s}));
    ds.edit();
    ds.setValue(u"STAGE"_s, 7);
    ds.post();
    wrongs.beginCheck();
    s.Check();
    EXPECT_FALSE(wrongs.lines().join(u"\n"_s).contains(u"Стаж роботи"_s));
}

TEST_F(TfAPerson_p854Test, AnOfficialsTableWithoutTheBodyIsBroughtToTheTemplateKeepingItsRows)
{
    layTable(report, u"Person_p"_s,
             {{u"E_EDRPOU"_s, 'C', 10, 0},
              {u"ZVIT_GOD"_s, 'N', 4, 0},
              {u"POSADA"_s, 'C', 100, 0},
              {u"P_I_B"_s, 'C', 100, 0}},
             {{Code, 2023, u"Голова"_s, u"Петренко"_s}, {Code, 2023, u"Директор"_s, u"Коваль"_s}});
    TfAPerson_p854 s;
    read(s);
    EXPECT_EQ(s.dataSet().recordCount(), 2);
    const QStringList fields = support::dbfreadFields(report + u"/Person_p.dbf"_s);
    EXPECT_TRUE(fields.contains(u"OZN"_s) && fields.contains(u"RNOKPP"_s)) << fields.join(u',').toStdString();
    const QJsonArray rows = support::dbfreadRows(report + u"/Person_p.dbf"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toObject()[u"P_I_B"_s].toString(), u"Коваль"_s);
    EXPECT_TRUE(QDir(report).entryList({u"_Person_p.*"_s}, QDir::Files).isEmpty());
}

} // namespace
} // namespace vz
