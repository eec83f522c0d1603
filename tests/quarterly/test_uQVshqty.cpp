// The voting-shares item of both editions: the older one checks an empty table and prints its
// head even then, carries nothing over; the later one holds the restrictions beside the voting
// shares in one check block, prints only the tables that have rows, writes the restrictions'
// element first and carries both tables over.
#include "test_uQZmist_support.h"

#include "framework/contents/ContentsSteps.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/Section.h"
#include "framework/widgets/uGetDir.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/uQFromOldZvit.h"
#include "quarterly/uQVshqty.h"
#include "quarterly/uQVshqty854.h"
#include "support/FolderTables.h"

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::qzmisttest;

namespace {

// The item's index both in QuarterForms and among the tick boxes of the contents window; the
// section placed and the box checked must share it.
constexpr int Slot = 17;

using Values = QList<std::pair<QString, QVariant>>;

// The heading of the older edition's check block. It follows an empty line and stands there
// whether or not anything was found.
const QString Older = u"10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права "
                      u"голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за "
                      u"результатами обмеження таких прав передано іншій особі"_s;
// Opens the part of the later edition's block that deals with the restrictions.
const QString Header1 = u"10.1. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі "
                        u"необхідність отримання від емітента або інших власників цінних паперів згоди на "
                        u"відчуження таких цінних паперів:"_s;
// Opens the voting-share part of the same block. It is expected even when neither part has
// findings.
const QString Header2 = u"10.2. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, "
                        u"права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими "
                        u"за результатами обмеження таких прав передано іншій особі:"_s;
// Closes a block without findings. In the later edition it appears once for both tables, not once
// under each header.
const QString Clean = u"   Не містить критичних помилок"_s;
const QString BadIsin = u"   Значення поля \"Міжнародний ідентифікаційний номер\" має невірний формат"_s;
// Builds the finding for an unfilled field from the label shown to the user, not from the field's
// name.
QString gap(const char* label)
{
    return u"   Не заповнене поле \"%1\""_s.arg(QString::fromUtf8(label));
}

// A voting-share row with every field the check asks for.
Values votingRow(const QString& isin = u"UA4000123456"_s)
{
    // The numbers serve the printout as well: 1234.567 must come out with two decimals, 1500 with
    // a thousands separator, and the 0 in nv_cp_vr must count as filled. The braces in OPYS show
    // whether the text is escaped for RTF.
    return {{u"dt_v_cp"_s, u"15.03.2009"_s}, {u"ns_v_cp"_s, u"12/1/2009"_s}, {u"isin"_s, isin},
            {u"kilk_cp"_s, 1500},           {u"nv_cp"_s, 1234.567},         {u"nv_cp_v"_s, 1500},
            {u"nv_cp_vr"_s, 0},             {u"nv_cp_vt"_s, 7},             {u"OPYS"_s, u"Опис {акцій}"_s}};
}

Values restrictionRow(const QString& isin = u"UA4000123456"_s, const QString& kind = u"1110100"_s)
{
    // The default kind is known to the classifier and prints as a name; passing 9990999 gives one
    // that is not. The OPYS text is there to prove that it never reaches the printout.
    return {{u"DT_PAP"_s, u"01.02.2024"_s},   {u"ORG_PAP"_s, u"НКЦПФР"_s},   {u"VYD_PAP"_s, kind},
            {u"ISIN"_s, isin},                {u"LIMINST"_s, u"Суд"_s},      {u"LIMTERM"_s, u"до 2026"_s},
            {u"LIMSUBJ"_s, u"Арешт {акцій}"_s}, {u"OPYS"_s, u"Не для друку"_s}};
}

Values without(Values row, const QStringList& fields)
{
    // The comparison is case-sensitive, so a field must be spelled as in the row: "ns_v_cp", but
    // "OPYS". A name that matches nothing would leave the row whole and the expected gap would not
    // arise.
    row.removeIf([&](const auto& v) { return fields.contains(v.first); });
    return row;
}

void addRow(data::DataSet& ds, const Values& values)
{
    // Adds a new record on each call. The values are set in list order, so when a field occurs
    // twice the later value wins.
    ds.append();
    for (const auto& [f, v] : values)
        ds.setValue(f, v);
    ds.post();
}

// Places one edition's section, described by its record, in the contents and lets the tests drive
// it through the module's two datasets. Both editions use the voting-share table; the restrictions
// belong to the later one.
class VshqtyTest : public QZmistTest {
protected:
    // The contents of a report of `year` with the edition's section (its record) in the item's line.
    Section* place(const section::SectionSpec& record, int year)
    {
        build(year, 2);
        // The contents already have a section in this slot. It is deleted first, so that the one
        // made from the given record takes its place.
        delete QuarterForms[Slot].data();
        auto* s = new Section(record);
        s->SetKey(Code, year, 2);
        s->TargetDir = work;
        s->ReadFromTable();
        // What an earlier case left in the module's datasets goes.
        for (const QString& name : {u"adodsSeclim"_s, u"adodsVshqty"_s})
            if (data::DataSet* ds = dmQuarter().ds(name); ds && ds->isActive())
                ds->refresh();
        QuarterForms[Slot] = s;
        return s;
    }

    static data::DataSet& restrictions() { return *dmQuarter().ds(u"adodsSeclim"_s); }
    static data::DataSet& votingShares() { return *dmQuarter().ds(u"adodsVshqty"_s); }

    // The two tables hold these rows and no others.
    static void fill(const QList<Values>& restricted, const QList<Values>& voting)
    {
        // Both datasets are refreshed before rows are added, which needs both to be open; this is
        // why only tests of the later edition call fill(). The older edition's tests handle the
        // voting shares alone.
        restrictions().refresh();
        votingShares().refresh();
        for (const Values& row : restricted)
            addRow(restrictions(), row);
        for (const Values& row : voting)
            addRow(votingShares(), row);
    }

    static QStringList checked(tBaseForm& s, bool& passed)
    {
        // Starts a new list, so the lines returned belong to this one check and not to the case
        // before.
        fWrongs()->beginCheck();
        passed = s.Check();
        return fWrongs()->lines();
    }

    // A row layout filled as the section must fill it.
    static QString filled(section::LayoutFn row, const QVariantList& values)
    {
        // Runs the layout function to get its lines and fills them with the values in the order
        // given, independently of the section under test.
        QStringList lines;
        row(lines);
        return layout::fill(lines, values);
    }
};

TEST_F(VshqtyTest, TheOlderEditionFindsAnEmptyTableAndEachRowsGapsBeforeItsIsin)
{
    struct Case {
        const char* name;
        QList<Values> rows;
        QStringList findings;
    };
    // In the last case the first row lacks two fields and has the ISIN "UA123". Its two gaps come
    // first, then its format error, and only then the gap of the second row: findings are grouped
    // by row, with the ISIN last in each.
    const QList<Case> cases = {
        {"no row", {}, {u"   Таблиця не заповнена"_s}},
        {"a whole row, a count of 0 is filled", {votingRow()}, {}},
        {"an empty ISIN is accepted", {votingRow(QString())}, {}},
        {"gaps, then the ISIN, row by row",
         {without(votingRow(u"UA123"_s), {u"ns_v_cp"_s, u"nv_cp_vt"_s}), without(votingRow(), {u"kilk_cp"_s})},
         {gap("Номер свідоцтва про реєстрацію випуску"),
          gap("Кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано "
              "іншій особі"),
          BadIsin, gap("Кількість акцій у випуску")}},
    };
    auto* s = place(TfQVshqty::record(), 2009);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        votingShares().refresh();
        for (const Values& row : c.rows)
            addRow(votingShares(), row);
        bool passed = false;
        const QStringList lines = checked(*s, passed);
        // The expected block is an empty line, the heading, and then either the findings or the
        // single clean line, never both.
        EXPECT_EQ(lines, QStringList({QString(), Older}) + (c.findings.isEmpty() ? QStringList{Clean} : c.findings));
        EXPECT_EQ(passed, c.findings.isEmpty());
    }
}

TEST_F(VshqtyTest, TheLaterEditionChecksBothTablesInOneBlockUnderTwoHeadersAndPassesEmptyTables)
{
    struct Case {
        const char* name;
        QList<Values> restricted, voting;
        QStringList findings1, findings2;
    };
    // Unlike the older edition, the restrictions report the ISIN in its place among the fields:
    // the third case gives the gap of ORG_PAP, the format error of the eleven-character code, then
    // the gap of LIMSUBJ. An empty ISIN brings no finding, as the last case shows.
    const QList<Case> cases = {
        {"both empty", {}, {}, {}, {}},
        {"whole rows; the restriction's OPYS is free", {without(restrictionRow(), {u"OPYS"_s})}, {votingRow()}, {}, {}},
        {"an ISIN of eleven characters, gaps in both tables",
         {without(restrictionRow(u"UA400012345"_s), {u"ORG_PAP"_s, u"LIMSUBJ"_s})},
         {without(votingRow(), {u"dt_v_cp"_s})},
         {gap("Найменування органу, що зареєстрував випуск"), BadIsin, gap("Характеристика обмеження")},
         {gap("Дата реєстрації випуску")}},
        {"no kind, term or body",
         {without(restrictionRow(QString()), {u"VYD_PAP"_s, u"LIMINST"_s, u"LIMTERM"_s})},
         {},
         {gap("Вид цінних паперів"), gap("Найменування органу, що наклав обмеження"), gap("Строк обмеження")},
         {}},
    };
    auto* s = place(TfQVshqty854::record(), 2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.restricted, c.voting);
        bool passed = false;
        const QStringList lines = checked(*s, passed);
        const bool clean = c.findings1.isEmpty() && c.findings2.isEmpty();
        // Both headers stand in the list even without findings, so two empty tables give the empty
        // line, Header1, Header2 and the clean line.
        QStringList expected = QStringList{QString(), Header1} + c.findings1 + QStringList{Header2} + c.findings2;
        if (clean)
            expected << Clean;
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(passed, clean);
    }
}

TEST_F(VshqtyTest, TheOlderEditionPrintsItsHeadEvenEmptyAndItsCountsByTheirMasks)
{
    auto* s = place(TfQVshqty::record(), 2009);
    QStringList head;
    LayoutQVshqtyHead(head, 2009);
    // With no rows the printout is the head followed directly by the line that closes the section.
    EXPECT_EQ(s->PrintFile(), head + QStringList{u"\\pard\\sect\\sectd"_s});

    Values row = votingRow();
    // nv_cp_vr is now in the list twice, first as 0 and then as 2.6. The later value is the one
    // stored, and it must print as "3".
    row << std::pair{u"nv_cp_vr"_s, QVariant(2.6)}; // a fraction of a count is rounded
    addRow(votingShares(), row);
    const QString text = s->PrintFile().join(u"\r\n"_s);
    // The program's own grouping: a no-break space between thousands, a decimal comma.
    const QString row1 = filled(LayoutQVshqtyRow, {u"15.03.2009"_s, u"12/1/2009"_s, u"UA4000123456"_s, u"1\u00A0500"_s,
                                                   u"1\u00A0234,57"_s, u"1\u00A0500"_s, u"3"_s, u"7"_s,
                                                   TextToRtf(u"Опис {акцій}"_s)});
    // Looks for the whole filled row, so the order of the columns is checked along with their
    // masks: 1234.567 has to appear as 1 234,57 and the plain 0 to 7 counts without decimals.
    EXPECT_TRUE(text.contains(row1)) << text.toStdString();
    EXPECT_TRUE(text.startsWith(head.join(u"\r\n"_s)));
    EXPECT_TRUE(text.endsWith(u"\\pard\\sect\\sectd"_s));
}

TEST_F(VshqtyTest, TheLaterEditionPrintsItsOpeningOnlyTheTablesWithRowsAndItsClosing)
{
    // These three lines come first in the later edition's printout regardless of the tables: they
    // end the previous section, turn the page to landscape and print the item's title.
    const QStringList opening = {
        u"\\pard\\sect "_s, u"\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "_s,
        u"\\pard\\nowidctlpar\\qc\\b\\fs28 XII. Інформація про будь-які обмеження щодо обігу цінних паперів "
        u"емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на "
        u"відчуження таких цінних паперів / Інформація про загальну кількість голосуючих акцій та кількість "
        u"голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за "
        u"якими за результатами обмеження таких прав передано іншій особі\\par"_s};
    const QString closing = u"\\pard\\sect\\sectd"_s;
    QStringList restrictionsHead, votingHead;
    LayoutQVshqty854SeclimHead(restrictionsHead);
    LayoutQVshqtyHead(votingHead, 2024);
    // The values follow the layout's columns, not the order of the row: the characteristic of the
    // restriction comes before its term. The kind is expected as the classifier's text for
    // 1110100.
    const QString restricted = filled(LayoutQVshqty854SeclimRow,
                                      {u"01.02.2024"_s, u"НКЦПФР"_s, u"Акція проста бездокументарна іменна"_s,
                                       u"UA4000123456"_s, u"Суд"_s, TextToRtf(u"Арешт {акцій}"_s), u"до 2026"_s});
    // A kind the classifier lacks prints as its code.
    const QString unknownKind = filled(LayoutQVshqty854SeclimRow, {u"01.02.2024"_s, u"НКЦПФР"_s, u"9990999"_s,
                                                                    u"UA4000123456"_s, u"Суд"_s,
                                                                    TextToRtf(u"Арешт {акцій}"_s), u"до 2026"_s});
    struct Case {
        const char* name;
        QList<Values> restricted, voting;
        bool restrictionsShown, votingShown;
    };
    // Only the third case has a second restriction row, the one with the unknown kind; the check
    // for its printed code below relies on that by asking for more than one row.
    const QList<Case> cases = {
        {"both empty", {}, {}, false, false},
        {"voting shares only", {}, {votingRow()}, false, true},
        {"restrictions only", {restrictionRow(), restrictionRow(u"UA4000123456"_s, u"9990999"_s)}, {}, true, false},
        {"both", {restrictionRow()}, {votingRow()}, true, true},
    };
    auto* s = place(TfQVshqty854::record(), 2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.restricted, c.voting);
        const QStringList list = s->PrintFile();
        // Three opening lines and one closing line are the least there can be. The assertion stops
        // the test before the list is taken apart if it is shorter.
        ASSERT_GE(list.size(), 4);
        EXPECT_EQ(list.mid(0, 3), opening);
        EXPECT_EQ(list.last(), closing);
        const QString text = list.join(u"\r\n"_s);
        EXPECT_EQ(text.contains(restrictionsHead.join(u"\r\n"_s)), c.restrictionsShown);
        EXPECT_EQ(text.contains(votingHead.join(u"\r\n"_s)), c.votingShown);
        EXPECT_EQ(text.contains(restricted), c.restrictionsShown);
        EXPECT_EQ(text.contains(unknownKind), c.restricted.size() > 1);
        // This amount occurs in the voting-share row alone, so it tells whether that row was
        // printed.
        EXPECT_EQ(text.contains(u"1\u00A0234,57"_s), c.votingShown);
        EXPECT_FALSE(text.contains(u"Не для друку"_s)); // the restriction's description is not printed
        if (c.restricted.isEmpty() && c.voting.isEmpty()) {
            EXPECT_EQ(list, opening + QStringList{closing});
        }
        if (c.restrictionsShown && c.votingShown) {
            // The restrictions' row must stand before the voting shares' head, which means that
            // the first table is complete before the second begins.
            EXPECT_LT(text.indexOf(restricted), text.indexOf(votingHead.join(u"\r\n"_s)));
        }
    }
}

TEST_F(VshqtyTest, ReportXmlHoldsTheRestrictionsFirstAndTheRenamedCountWhichTheReaderTakesBack)
{
    auto* s = place(TfQVshqty854::record(), 2024);
    addRow(restrictions(), restrictionRow());
    addRow(votingShares(), votingRow());

    const QString dir = folder(u"xml"_s);
    xml::Document doc = xml::Document::create(u"z:root"_s);
    xml::Element root = doc.documentElement();
    // The document element gets the header by hand: the namespace that the z: prefix refers to,
    // and the issuer's code, which is the same one handed to the reader below.
    root.setAttribute(u"xmlns:z"_s, settings::regulatorNamespace());
    root.setAttribute(u"D_EDRPOU"_s, Code);
    root.setAttribute(u"STD"_s, u"2024-04-01T00:00:00"_s);
    s->WriteToXML(root, true);
    SaveReportXml(doc, dir);
    // An independent parser must accept the saved file, which the program's own reader alone would
    // not prove.
    const ProcessResult lint = support::xmllint(dir + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    const xml::Document saved = xml::Document::load(files::toPath(dir + u"/Report.xml"_s));
    QStringList elements;
    for (const xml::Element& e : saved.documentElement().children())
        elements << e.qualifiedName();
    // Compares the whole list, so the order counts, and an additional element would fail as well.
    EXPECT_EQ(elements, (QStringList{u"z:DTSSECLIM"_s, u"z:DTSVSHQTY"_s}));
    const xml::Element voting = saved.documentElement().firstChild(u"z:DTSVSHQTY"_s).firstChild(u"z:row"_s);
    // The field NV_CP_VT is written as the attribute NV_CP_VRT, and the field's own name must not
    // appear beside it.
    EXPECT_EQ(voting.attributeValue(u"NV_CP_VRT"_s), u"7"_s);
    EXPECT_FALSE(voting.attributeNames().contains(u"NV_CP_VT"_s));

    // The reader puts the count back into its field.
    support::layQuarterTemplates(dir);
    {
        // Collects the messages shown while reading, so that a failed load reports their text.
        msg::Recorder rec;
        ASSERT_TRUE(QFromOldZvit::LoadOldQZvitFromXML(dir, Code)) << rec.texts().join(u" / "_s).toStdString();
    }
    const QJsonArray rows = support::dbfreadRows(dir + u"/Vshqty.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    // toString() gives an empty string for a JSON number, so the comparison relies on the table
    // reader delivering this field as text.
    EXPECT_EQ(rows[0].toObject()[u"NV_CP_VT"_s].toString(), u"7"_s);
    EXPECT_EQ(support::dbfreadRows(dir + u"/Seclim.dbf"_s).size(), 1);

    // The older edition writes the voting shares alone.
    delete QuarterForms[Slot].data();
    // Only the section in the slot is exchanged here. The contents are not built again as place()
    // would do.
    auto* older = new Section(TfQVshqty::record());
    older->SetKey(Code, 2009, 2);
    older->ReadFromTable();
    QuarterForms[Slot] = older;
    xml::Document olderDoc = xml::Document::create(u"z:root"_s);
    older->WriteToXML(olderDoc.documentElement(), true);
    QStringList olderElements;
    for (const xml::Element& e : olderDoc.documentElement().children())
        olderElements << e.qualifiedName();
    EXPECT_EQ(olderElements, QStringList{u"z:DTSVSHQTY"_s});
}

TEST_F(VshqtyTest, ACarryOverBringsBothTablesIntoALaterReportAndNothingIntoAnOlderOne)
{
    // A table file and its row are separate flags, because an earlier report may lack the table or
    // hold it empty. The field ticked is the state of the item's box after the carry-over.
    struct Case {
        const char* name;
        int year;
        bool restrictedFile, restrictedRow, votingFile, votingRow;
        bool ticked;
    };
    // One table with a row is enough to tick the item, whichever of the two it is. In the last
    // case both tables have rows, but the report of 2009 takes neither and the box ends up clear.
    const QList<Case> cases = {
        {"both tables with rows", 2024, true, true, true, true, true},
        {"only the restrictions, no voting-share file", 2024, true, true, false, false, true},
        {"only voting shares", 2024, true, false, true, true, true},
        {"both tables empty", 2024, true, false, true, false, false},
        {"an older report takes nothing", 2009, true, true, true, true, false},
    };
    // Sets the handler behind the window's carry-over button. It is not tied to this window, so
    // the end of the test removes it again.
    QFromOldZvit::install();
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier report: a title with its placement flags, the contents and the item's tables.
        const QString old = folder(u"old%1"_s.arg(++run));
        support::layQuarterTemplates(old);
        // Writes a table with a single row under quarter 1 of the case's year. The field names are
        // put in upper case, so that the mixed spelling of votingRow() matches the table's
        // columns.
        const auto write = [&](const QString& table, const Values& values) {
            support::Row row{{u"E_EDRPOU"_s, Code}, {u"ZVIT_GOD"_s, c.year}, {u"ZVIT_KV"_s, 1}};
            for (const auto& [field, value] : values)
                row.insert(field.toUpper(), value);
            support::writeRows(old, table, {row});
        };
        write(u"Titlist"_s, {{u"e_name"_s, u"ПрАТ \"Попередній\""_s}, {u"Rozm_op"_s, 2}, {u"Rozm_io"_s, 2},
                             {u"Rozm_is"_s, 2}, {u"Rozm_fon"_s, 2}, {u"e_ozn"_s, 0}});
        write(u"Zmist"_s, {});
        if (c.restrictedRow)
            write(u"Seclim"_s, restrictionRow());
        if (c.votingRow)
            write(u"Vshqty"_s, votingRow());
        // The templates have laid both tables already, so "no file" is made by deleting the table
        // together with its memo. A table that is kept without a row simply stays empty.
        for (const auto& [table, keep] : {std::pair{u"Seclim"_s, c.restrictedFile}, std::pair{u"Vshqty"_s, c.votingFile}})
            if (!keep) {
                for (const QString& ext : {u".dbf"_s, u".dbt"_s})
                    QFile::remove(old + u'/' + table + ext);
            }

        support::layQuarterTemplates(work); // what the case before carried over goes
        // The year alone decides the edition: below NewEditionYear2 the older record is placed,
        // from it on the later one.
        if (c.year < NewEditionYear2)
            place(TfQVshqty::record(), c.year);
        else
            place(TfQVshqty854::record(), c.year);
        Selection::instance().WorkDir = work;
        // The current report holds a voting-share row of its own, which only carried rows replace.
        addRow(votingShares(), {{u"ns_v_cp"_s, u"поточний"_s}});
        // The box starts in the opposite state, so a carry-over that leaves it alone fails in both
        // directions.
        window->setTicked(Slot, !c.ticked);
        // The click below opens the folder dialog and does not return until it is closed, so the
        // answer has to be arranged beforehand. The folder is captured by value for use at that
        // later moment.
        support::whenModal<TfGetDir>([old](TfGetDir* d) {
            d->setSelectedFolder(old);
            QTest::mouseClick(d->bOk, Qt::LeftButton);
        });
        {
            msg::Recorder rec;
            QTest::mouseClick(window->bFromOldZvit, Qt::LeftButton);
        }
        EXPECT_EQ(window->isTicked(Slot), c.ticked);
        if (c.year >= NewEditionYear2) {
            // The template's tables were laid afresh for this case, so a count of 1 can only come
            // from the earlier report.
            EXPECT_EQ(restrictions().recordCount(), c.restrictedRow ? 1 : 0);
            if (c.restrictedRow) {
                restrictions().first();
                EXPECT_EQ(restrictions().value(u"ISIN"_s).toString().trimmed(), u"UA4000123456"_s);
                // The earlier row was written for quarter 1; finding 2 shows that the key was
                // replaced on the way.
                EXPECT_EQ(restrictions().value(u"ZVIT_KV"_s).toInt(), 2); // the new report's key
            }
        }
        // An earlier table without rows leaves the current rows.
        votingShares().first();
        // Both conditions are needed: in the 2009 case the earlier table has a row, yet the
        // current report's own row must remain.
        const bool carried = c.year >= NewEditionYear2 && c.votingRow;
        // One row in either outcome, since a carried row replaces the current one instead of
        // joining it.
        ASSERT_EQ(votingShares().recordCount(), 1);
        EXPECT_EQ(votingShares().value(u"ns_v_cp"_s).toString().trimmed(), carried ? u"12/1/2009"_s : u"поточний"_s);
        // The window and all placed sections go before the next case, whose place() builds the
        // contents anew, possibly for another edition.
        delete window.data();
        for (auto& slot : QuarterForms) {
            delete slot.data();
            slot = nullptr;
        }
    }
    TfQZmist::setFromOldZvitHandler({});
}

} // namespace
