// The twelve sections of the issuer's relations with risk-zone states as a user meets them: each
// grid typed into its window, saved, written to Report.xml under the regulator's names and opened
// again after a rebuild; the one amount in its box; the checks of empty tables and rows; the
// carry-over; and the group heading printed once, on landscape pages, as LibreOffice renders it.
#include "annual/current/partfour/uARiskZone.h"

#include "test_annual_section_support.h"

#include "platform/Codepage.h"
#include "platform/Format.h"
#include "print/RtfDocument.h"
#include "support/Files.h"

#include <QLineEdit>

namespace vz {
namespace {

using namespace annualtest;

// The same text is sought in the raw RTF lines and in the PDF's text, where whitespace is first
// folded to single spaces, so it has to hold single spaces itself.
const QString Heading = u"3) інформація щодо наявності у емітента відносин з іноземними державами зони ризику"_s;

// The order matters: index i is matched with RiskZone::records()[i] and with slot 82 + i. Moving a
// code here without moving its record fails the first test.
const QStringList Codes{u"VLA_CSHIP"_s, u"VLA_RES"_s,     u"ORG_CSHIP"_s, u"ORG_CSHIP_UR"_s,
                        u"VLA_REGISTR"_s, u"ORG_CONT"_s,  u"ORG_CONT_F"_s, u"ORG_FILIA"_s,
                        u"ORG_ZASN"_s,  u"ORG_ZASN_UR"_s, u"CORP_REGISTR"_s, u"CORP_CP"_s};

using RiskZoneSections = AnnualSectionTest;

// What a user types into a grid cell of the field.
QString typedValue(const QString& field)
{
    // VLA_CP is met both as a count (0 for ORG_CSHIP) and as words ("Право" for CORP_CP) in the
    // check test below; digits suit either.
    if (field == u"VLA_CP"_s || field == u"FND_CH"_s)
        return u"1500"_s;
    // Typed day first. The table gives the date back in another form, so the comparison of stored
    // cells passes over this field.
    if (field == u"DAT_STOP"_s)
        return u"10.05.2024"_s;
    // Eight digits and no words; in two of the grids this field also goes out under another name.
    if (field == u"FND_EDRP"_s)
        return u"87654321"_s;
    // The field's own name makes the value unlike its neighbours', so a value saved into the wrong
    // column is noticed: RUS_CZEN becomes "rus_czen Значення".
    return field.toLower() + u" Значення"_s;
}

// Ties three things together: the order of the records, their slots and the lookup by item code.
// The later tests rely on the lookup and on the order.
TEST_F(RiskZoneSections, TheFamilyFollowsTheContentsOnLandscapePages)
{
    const QList<section::SectionSpec>& records = RiskZone::records();
    // Fatal on purpose, since the loop indexes Codes by the record's position and would run past
    // its end with a thirteenth record.
    ASSERT_EQ(records.size(), 12);
    for (int i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].className.toStdString());
        // Twelve slots in a row, from 82 for VLA_CSHIP to 93 for CORP_CP.
        EXPECT_EQ(records[i].slot, 82 + i);
        EXPECT_EQ(records[i].itemCode, Codes[i]);
        EXPECT_TRUE(records[i].landscape);
        // Addresses are compared, not contents: the lookup has to hand out the very element of
        // records(), not a copy of it.
        EXPECT_EQ(&RiskZone::record(Codes[i]), &records[i]);
    }
}

// Every grid member typed into its window: its cells and memos saved, written under the
// regulator's names and shown again after the rebuild from Report.xml.
TEST_F(RiskZoneSections, EachGridTypedInItsWindowComesBackFromReportXmlUnderTheRegulatorsNames)
{
    // Table field first, attribute of Report.xml second. A code without an entry gets an empty
    // list from value(), so its loops over renamed fields do nothing. FND_EDRP is listed under the
    // two codes ending in _UR.
    const QMap<QString, QList<std::pair<QString, QString>>> renames{
        {u"VLA_CSHIP"_s, {{u"RUS_CZEN"_s, u"RUS_CITIZEN"_s}}},
        {u"VLA_RES"_s, {{u"RUS_CZEN"_s, u"RUS_CITIZEN"_s}}},
        {u"VLA_REGISTR"_s,
         {{u"RUS_CZEN"_s, u"RUS_CITIZEN"_s}, {u"RUSCITYT"_s, u"RUS_CITY_T"_s}, {u"RISHPOSP"_s, u"RISH_POSP"_s}}},
        {u"ORG_CONT"_s, {{u"OPYSKONT"_s, u"OPYS_KONT"_s}}},
        {u"ORG_CSHIP_UR"_s, {{u"FND_EDRP"_s, u"FND_EDRPOU"_s}}},
        {u"ORG_ZASN_UR"_s, {{u"FND_EDRP"_s, u"FND_EDRPOU"_s}}},
    };
    for (const QString& code : Codes) {
        // This member has one amount in a box in place of a grid; the next test types it.
        if (code == u"ORG_CONT_F"_s)
            continue;
        SCOPED_TRACE(code.toStdString());
        const section::SectionSpec& record = RiskZone::record(code);
        pointModules(report);
        open(record, report);
        // The row as typed: the grid's cells in column order, then the memos under the grid.
        TypedRow row;
        // Names the memos in the order in which the window holds them; typing and the later
        // reading of the window both use this list, so their results can be compared as a whole.
        QStringList memos;
        QMap<QString, QString> values;
        // The row is built from the record's own window description, so a column or memo added
        // there is typed and compared here without a change to the test.
        for (const form::Control& c : record.window.controls) {
            if (c.kind == form::Kind::Grid) {
                for (const form::GridColumn& col : c.columns) {
                    // Cells are typed by position, while the comparisons below go by field name;
                    // hence the value is kept twice.
                    row.cells << typedValue(col.field);
                    values.insert(col.field, typedValue(col.field));
                }
            } else if (c.kind == form::Kind::Memo) {
                // Braces are control characters in RTF. Here they have to pass unchanged through
                // the table, Report.xml and the window, as nothing is printed.
                row.memos << std::pair{c.field, c.field.toLower() + u" {опис}"_s};
                memos << c.field;
                values.insert(c.field, c.field.toLower() + u" {опис}"_s);
            }
        }
        const QStringList typed = typeInto({row}, memos);
        // The list is compared after the reopening; two empty lists would be equal and prove
        // nothing.
        ASSERT_FALSE(typed.isEmpty());
        save(*section);

        // The section is saved into the target folder, so the tables are read from there and not
        // from the report folder it was opened on.
        const QList<QJsonObject> rows = tableRows(target + u'/' + record.tables.first().table + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.key() == u"DAT_STOP"_s) // dbfread gives the date in its own form
                continue;
            EXPECT_EQ(rows[0][it.key()].toString(), it.value()) << it.key().toStdString();
        }

        // The element is the prefix z:DTS with the item code, such as z:DTSVLA_RES, one element
        // for the one row typed.
        const QList<QMap<QString, QString>> written = xmlRows(u"z:DTS"_s + code);
        ASSERT_EQ(written.size(), 1);
        // Both halves are needed: the value stands under the regulator's name, and the table's own
        // name is gone, not written beside it.
        for (const auto& [field, attribute] : renames.value(code)) {
            EXPECT_EQ(written[0].value(attribute), values.value(field)) << attribute.toStdString();
            EXPECT_FALSE(written[0].contains(field)) << field.toStdString();
        }
        // The table rows' E_EDRPOU is left out of the row elements.
        EXPECT_FALSE(written[0].contains(u"E_EDRPOU"_s));

        reopenFromReportXml(record);
        EXPECT_EQ(shownNow(memos), typed);
        // The way back: an attribute such as RUS_CITIZEN has to land in the table field RUS_CZEN
        // again, or the window would show an empty cell after a rebuild.
        for (const auto& [field, attribute] : renames.value(code))
            EXPECT_EQ(FieldText(ds(), field), values.value(field)) << field.toStdString();
    }
}

TEST_F(RiskZoneSections, TheOneAmountIsTypedInItsBoxAndPrintedAfterItsLabel)
{
    const section::SectionSpec& record = RiskZone::record(u"ORG_CONT_F"_s);
    open(record, report);
    // With neither a grid nor a row button to find, the window is shown to be a plain form over
    // one record.
    inWindow(*section, u"Button1"_s, [](QWidget* w) {
        EXPECT_EQ(w->findChild<QTableView*>(), nullptr);
        EXPECT_EQ(w->findChild<QToolButton*>(u"btnUp"_s), nullptr);
        auto* box = support::childOf<QLineEdit>(w, u"SUM_DOG"_s);
        // A fatal check inside the lambda leaves the lambda alone; the test goes on to save and
        // then fails on the missing amount.
        ASSERT_NE(box, nullptr);
        box->setFocus();
        support::typeText(box, u"250000"_s);
    });
    save(*section);
    const QList<QMap<QString, QString>> written = xmlRows(u"z:DTSORG_CONT_F"_s);
    ASSERT_EQ(written.size(), 1);
    // Compared as numbers, so that 250000 and 250000.00 would count as the same amount.
    EXPECT_EQ(written[0].value(u"SUM_DOG"_s).toDouble(), 250000.0);
    reopenFromReportXml(record);
    EXPECT_EQ(FieldText(ds(), u"SUM_DOG"_s).toDouble(), 250000.0);
    // Starts the list of findings afresh, which lets the later tests read lines() by index after
    // each check.
    wrongs.beginCheck();
    EXPECT_TRUE(section->Check());
    const QString printed = section->PrintFile().join(u'\n');
    EXPECT_TRUE(printed.contains(u"сумарно по всім договорам фізичним осіб клієнтів/контрагентів: 250000"_s));
}

// ---- the check ----

TEST_F(RiskZoneSections, AnEmptyTableIsFoundAndAnEmptyRowGivesOneFindingPerRequiredField)
{
    // Each member without rows: its header and the one finding, no empty line before them.
    for (const section::SectionSpec& record : RiskZone::records()) {
        SCOPED_TRACE(record.className.toStdString());
        // No rows at all, as against the empty row further down: a missing row yields one finding
        // for the table, an empty one yields findings for its fields.
        section = filled(record, {});
        wrongs.beginCheck();
        EXPECT_FALSE(section->Check());
        ASSERT_EQ(wrongs.lines().size(), 2);
        EXPECT_TRUE(wrongs.lines()[0].startsWith(u"IV.1.3."_s));
        EXPECT_EQ(wrongs.lines()[1], u"   Таблиця не заповнена"_s);
    }
    // The lines are those of the loop's last round, CORP_CP, the twelfth member; its number in the
    // heading follows its place in the list.
    EXPECT_EQ(wrongs.lines().first(),
              u"IV.1.3.12. Інформація щодо наявності у емітента цінних паперів (крім акцій) юридичної особи, яка "
              u"зареєстрована в іноземній державі зони ризику:"_s);

    // Seven findings per empty row of the management bodies, in the check's order (the temporary
    // residence never).
    const QStringList seven{u"   Не заповнене поле \"Ім'я\""_s,
                            u"   Не заповнене поле \"Громадянство\""_s,
                            u"   Не заповнене поле \"Країна та населений пункт місця проживання\""_s,
                            u"   Не заповнене поле \"Посада\""_s,
                            u"   Не заповнене поле \"Дата та номер рішення, яким особа була призначена/обрана на посаду\""_s,
                            u"   Не заповнене поле \"Основні функціональні обов'язки\""_s,
                            u"   Не заповнене поле \"Розмір річної винагороди\""_s};
    // One row exists, holding nothing but a null RUSCITYT, so the check goes through its fields
    // instead of reporting an empty table.
    section = filled(RiskZone::record(u"VLA_REGISTR"_s), {{{u"RUSCITYT"_s, QString()}}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // The first line is the section's header, hence mid(1).
    EXPECT_EQ(wrongs.lines().mid(1), seven);
    addRow(ds(), {{u"RUS_NAME"_s, QString()}});
    wrongs.beginCheck();
    section->Check();
    // Two empty rows give 14 findings, the same seven twice, with no line between the rows and no
    // second header.
    EXPECT_EQ(wrongs.lines().mid(1), seven + seven);

    // The corporate rights are checked under the words of the authorised capital; the LEI is never
    // required, a share count of 0 is given.
    section = filled(RiskZone::record(u"CORP_REGISTR"_s),
                     {{{u"RUS_NAME"_s, u"Ltd"_s}, {u"RUS_CITY"_s, u"Місто"_s}, {u"RUS_NUM"_s, u"1"_s},
                       {u"ST_CAP"_s, u"100"_s}, {u"VLA_CAP"_s, u"10"_s}}});
    wrongs.beginCheck();
    EXPECT_TRUE(section->Check());
    // A table without findings still gives two lines: the header and the statement that there are
    // no critical errors.
    EXPECT_EQ(wrongs.lines(),
              (QStringList{u"IV.1.3.11. Розмір статутного капіталу юридичної особи, зареєстрованої в іноземній "
                           u"державі зони ризику:"_s,
                           u"   Не містить критичних помилок"_s}));
    section = filled(RiskZone::record(u"ORG_CSHIP"_s),
                     {{{u"RUS_NAME"_s, u"Ltd"_s}, {u"RUS_CITY"_s, u"Місто"_s}, {u"RUS_NUM"_s, u"1"_s},
                       {u"RUS_ZASN"_s, u"ID1"_s}, {u"VLA_CP"_s, 0}}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // VLA_CP is 0 and brings no finding, which separates a zero from a null; the one thing
    // reported is the description left out of the row.
    EXPECT_EQ(wrongs.lines().mid(1),
              QStringList{u"   Не заповнене поле \"Опис наявних у особи відносин контролю над емітентом\""_s});
    section = filled(RiskZone::record(u"CORP_CP"_s),
                     {{{u"RUS_NAME"_s, u"Ltd"_s}, {u"RUS_CITY"_s, u"Місто"_s}, {u"VD_CP"_s, u"Облігації"_s},
                       {u"VLA_CP"_s, u"Право"_s}}});
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    // RUS_NUM is the value missing from the row, and the finding names it in the wording of this
    // member.
    EXPECT_EQ(wrongs.lines().mid(1),
              QStringList{u"   Не заповнене поле \"Ідентифікаційний код юридичної особи або код/номер з торговельного, "
                          u"банківського чи судового реєстру\""_s});
}

// ---- carry-over ----

TEST_F(RiskZoneSections, LastYearsRowsComeOverAndAnEmptyTableKeepsTheRows)
{
    // The tables have to exist in last year's folder before a row can be written to them.
    catalog::copyTemplates(VZ_PROGRAM_DIR, u"Annual/854"_s, files::toPath(old));
    pointModules(old);
    {
        // The inner scope ends this section before the data modules are pointed away from the
        // folder it works on.
        auto s = filled(RiskZone::record(u"ORG_FILIA"_s), {{{u"FIL_K"_s, u"Представництво 1"_s}, {u"FIL_URL"_s, u"https://x"_s}}});
        ASSERT_EQ(s->WriteToTable(old, target), 1);
    }
    pointModules(report);
    section = filled(RiskZone::record(u"ORG_FILIA"_s), {});
    // One row was written for last year and one comes over; the section itself started with none.
    EXPECT_EQ(section->LoadOldTable(old, report), 1);
    EXPECT_EQ(FieldText(ds(), u"FIL_K"_s), u"Представництво 1"_s);
    EXPECT_EQ(FieldText(ds(), u"FIL_URL"_s), u"https://x"_s);

    // Last year's CORP_CP table was copied from the templates and given no row. Loading it returns
    // 0 and must not clear the row already entered.
    section = filled(RiskZone::record(u"CORP_CP"_s), {{{u"RUS_NAME"_s, u"Наш рядок"_s}}});
    EXPECT_EQ(section->LoadOldTable(old, report), 0);
    EXPECT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(FieldText(ds(), u"RUS_NAME"_s), u"Наш рядок"_s);
}

// ---- the printout ----

TEST_F(RiskZoneSections, TheGroupHeadingStandsOnceBeforeTheFirstTickedMember)
{
    // Counts over the joined lines, so a heading printed twice by one section would show as 2.
    const auto headings = [](const QStringList& lines) { return lines.join(u'\n').count(Heading); };
    // The first member's head carries it; a later one prints it only when no earlier one is ticked.
    const QSet<QString> third{u"ORG_CSHIP"_s, u"VLA_REGISTR"_s};
    section = filled(RiskZone::record(u"ORG_CSHIP"_s), {}, third);
    EXPECT_EQ(headings(section->PrintFile()), 1);
    EXPECT_TRUE(section->PrintFile().first().startsWith(u"\\pard\\nowidctlpar\\b\\ql\\fs24 "_s + Heading
                                                        + u"\\b0\\par"_s));
    // ORG_CSHIP is ticked and stands before VLA_REGISTR in the contents, so the heading is left to
    // it.
    section = filled(RiskZone::record(u"VLA_REGISTR"_s), {}, third);
    EXPECT_EQ(headings(section->PrintFile()), 0);
    const QSet<QString> first{u"VLA_CSHIP"_s, u"ORG_CSHIP"_s};
    section = filled(RiskZone::record(u"VLA_CSHIP"_s), {}, first);
    EXPECT_EQ(headings(section->PrintFile()), 1);
    // Now VLA_CSHIP is ticked ahead of it, so the section that printed the heading above prints
    // none.
    section = filled(RiskZone::record(u"ORG_CSHIP"_s), {}, first);
    EXPECT_EQ(headings(section->PrintFile()), 0);
    // The amount asks the six members before it.
    section = filled(RiskZone::record(u"ORG_CONT_F"_s), {}, {u"ORG_CONT_F"_s, u"CORP_CP"_s});
    // CORP_CP is ticked too but comes after ORG_CONT_F, and a later member does not take the
    // heading away.
    EXPECT_EQ(headings(section->PrintFile()), 1);

    // Placed after the checks on the RTF lines, which thus run on machines without these programs
    // as well.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // Every member ticked and given a row, joined on landscape pages as the contents joins them.
    const QSet<QString> all(Codes.cbegin(), Codes.cend());
    // The page size is in twips: 16837 by 11905 is A4 laid on its side.
    QString body = u"\\pard\\sect\r\n\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905\r\n"_s;
    QStringList shown;
    for (const section::SectionSpec& record : RiskZone::records()) {
        Values row;
        for (const section::PrintField& f : record.print.fields)
            if (!f.field.isEmpty()) {
                // Text fields carry their own name, so that a column can be recognised in the PDF;
                // numbers get seven digits to bring out the thousands separators.
                const bool number = f.kind == section::ValueKind::Number;
                row << std::pair{f.field, number ? QVariant(1234567) : QVariant(f.field + u" {x}"_s)};
            }
        if (record.itemCode == u"ORG_CONT_F"_s)
            row << std::pair{u"SUM_DOG"_s, QVariant(98765)};
        // Ticking all twelve at once is what makes a single heading in the joined document the
        // right result.
        auto s = filled(record, {row}, all);
        body += s->PrintFile().join(u"\r\n"_s) + u"\r\n\\pard\\par \r\n"_s;
    }
    const QString rtfDir = user.root.filePath(u"rtf"_s);
    const QString pdfDir = user.root.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(rtfDir));
    const QString file = rtfDir + u"/risk.rtf"_s;
    // The last brace closes the group that the document head opens; the text is encoded in code
    // page 1251 before it is written.
    support::writeFile(file, codepage::toCp1251(print::documentHead(print::AnnualMargins) + body + u"}"_s));
    ASSERT_TRUE(support::convertWithLibreOffice(user.root.path(), u"pdf"_s, pdfDir, {file}));
    const QString pdf = pdfDir + u"/risk.pdf"_s;
    // Long cells and the heading wrap in the PDF; folding the whitespace lets them be found as one
    // run of text.
    const QString text = support::pdfText(pdf).simplified().replace(QChar(0x00A0), u' ');
    EXPECT_EQ(text.count(Heading), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(fmt::FormatFloat(u"#,##0"_s, 1234567).replace(QChar(0x00A0), u' ')));
    // The braces of {x} come out as "(" and "/" in print, so the search is for "(x/" after the
    // field name.
    for (const QString& value : {u"RUS_CZEN (x/"_s, u"OSN_FUNC (x/"_s, u"FND_EDRP (x/"_s, u"P_STOP (x/"_s,
                                 u"98765"_s})
        EXPECT_TRUE(text.contains(value)) << value.toStdString();
    // Wide tables are the risk of these grids: a column past the right edge would still be in the
    // PDF's text and pass the checks above.
    EXPECT_TRUE(support::wordsBeyondPage(pdf).isEmpty()) << support::wordsBeyondPage(pdf).join(u' ').toStdString();
}

} // namespace
} // namespace vz
