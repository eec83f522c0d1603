// The printouts of items 2-8, 12 and 13 of the annual report from 2010, filled as a user fills
// them, in one LibreOffice run: each shows its values (reserved characters as their escaped
// text), the banks their two numbered tables under one heading, and no word runs beyond its
// page's right edge.
#include "test_annual_section_support.h"

#include "annual/current/uABanks854.h"
#include "annual/current/uACp_zab854.h"
#include "annual/current/uAOrgupr854.h"
#include "annual/current/uAOs.h"
#include "annual/current/uAOs_zab854.h"
#include "annual/current/uARa_info.h"
#include "annual/current/uAShtraf854.h"
#include "annual/current/uAStrvl.h"
#include "annual/current/uASudsprv854.h"
#include "platform/Codepage.h"
#include "print/RtfDocument.h"
#include "support/Files.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

using Values = QList<std::pair<QString, QVariant>>;

// One section to print: its rows in printing order and the texts its PDF has to contain. The texts
// are written as they look after escaping, so they can differ from the values in rows.
struct Printed {
    const section::SectionSpec& (*record)();
    QList<Values> rows;
    QStringList shown; // in the PDF's text
};

class IssuerSectionsPrint : public AnnualSectionTest {};

// Works in three passes: each section is filled and written as an RTF file, all files are
// converted in one run, and the PDFs are then examined. The class name links the passes, as it
// names both the RTF and the PDF of a section.
TEST_F(IssuerSectionsPrint, EachSectionShowsItsValuesWithinThePageInOneLibreOfficeRun)
{
    // A machine without these tools skips the test instead of failing it, since the layout can't
    // be measured there.
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QDate date(2024, 5, 10);
    // An opening brace is expected as a round bracket, and a closing brace or a backslash as a
    // slash: Стягнення {боргу} reads Стягнення (боргу/ in the PDF. Longer phrases can be broken
    // over lines in a table cell, and a broken phrase is no longer found by contains(); the
    // management body is therefore looked up by its first word.
    const QList<Printed> sections = {
        {TfACp_zab854::record,
         {{{u"NZP"_s, u"1"_s},
           {u"ISIN"_s, u"UA4000123456"_s},
           {u"NAM_ZBP"_s, u"ПАТ {Гарант}"_s},
           {u"EDR_ZBP"_s, u"00032129"_s},
           {u"VD_ZBP"_s, u"Порука \\ гарантiя"_s}}},
         {u"UA4000123456"_s, u"ПАТ (Гарант/"_s, u"00032129"_s, u"Порука / гарантiя"_s}},
        {TfAOs_zab854::record,
         {{{u"NZP"_s, u"1"_s},
           {u"NAM_ZBP"_s, u"ТОВ Поручитель"_s},
           {u"EDR_ZBP"_s, u"22222222"_s},
           {u"VD_ZBP"_s, u"Застава"_s}}},
         {u"ТОВ Поручитель"_s, u"22222222"_s, u"Застава"_s}},
        {TfABanks854::record,
         {{{u"VAL_BANK"_s, u"АТ Перший"_s},
           {u"VAL_COD"_s, u"14360570"_s},
           {u"VAL_RAH"_s, u"UA213223130000026007233566001"_s},
           {u"VAL_VAL"_s, u"UAH"_s}},
          {{u"VAL_BANK"_s, u"АТ Другий"_s},
           {u"VAL_COD"_s, u"00032129"_s},
           {u"VAL_RAH"_s, u"UA903052990000026006040000001"_s},
           {u"VAL_VAL"_s, u"USD"_s}}},
         {u"Банки, що обслуговують особу:"_s, u"1"_s, u"АТ Перший"_s, u"UA213223130000026007233566001"_s, u"2"_s,
          u"АТ Другий"_s, u"USD"_s}},
        {TfARa_info::record,
         {{{u"NZP"_s, u"1"_s},
           {u"RA_NAME"_s, u"Кредит-Рейтинг"_s},
           {u"KR_MSZ"_s, u"840"_s},
           {u"ADR_WWW"_s, u"https://rating.ua"_s},
           {u"RA_OZN"_s, u"2"_s},
           {u"DT_RO"_s, date},
           {u"KR_LEVEL"_s, u"uaAA"_s},
           {u"VZ_RO"_s, u"1"_s}}},
         {u"Кредит-Рейтинг"_s, u"США"_s, u"міжнародне"_s, u"10.05.2024"_s, u"uaAA"_s}},
        {TfASudsprv854::record,
         {{{u"NZP"_s, u"1"_s},
           {u"FL_NUM"_s, u"905/123/24"_s},
           {u"FL_DAT"_s, date},
           {u"FL_COURT"_s, u"Господарський суд"_s},
           {u"FL_PLTF"_s, u"ТОВ Позивач"_s},
           {u"FL_DFDT"_s, u"ПАТ Сонце"_s},
           {u"FL_STATE"_s, u"розглядається"_s},
           {u"FL_SUBJ"_s, u"Стягнення {боргу}"_s}}},
         {u"Судові справи:"_s, u"905/123/24"_s, u"10.05.2024"_s, u"ТОВ Позивач"_s, u"Стягнення (боргу/"_s,
          u"розглядається"_s}},
        {TfAShtraf854::record,
         {{{u"NZP"_s, u"1"_s},
           {u"SF_NUM"_s, u"15-ЦД"_s},
           {u"SF_DATE"_s, date},
           {u"SF_BODY"_s, u"НКЦПФР"_s},
           {u"SF_KIND"_s, u"Штраф 1700 грн"_s},
           {u"SF_NSC"_s, u"Стаття 11"_s},
           {u"SF_EXEC"_s, u"Сплачено"_s}}},
         {u"Штрафні санкції щодо особи:"_s, u"15-ЦД"_s, u"НКЦПФР"_s, u"Стаття 11"_s, u"Сплачено"_s}},
        {TfAOrgupr854::record,
         {{{u"NZP"_s, u"1"_s},
           {u"OU_BODY"_s, u"Наглядова рада"_s},
           {u"OU_STRU"_s, u"5 осiб"_s},
           {u"OU_PERS"_s, u"Петренко П.П."_s}}},
         {u"Органи управління"_s, u"Наглядова"_s, u"5 осiб"_s, u"Петренко П.П."_s}},
        {TfAOs::record,
         {{{u"URL_OSTR"_s, u"https://emitent.ua/org"_s}}},
         {u"2. Органи управління та посадові особи. Організаційна структура"_s, u"Організаційна структура"_s,
          u"https://emitent.ua/org"_s}},
        {TfAStrvl::record,
         {{{u"URL_STRV"_s, u"https://emitent.ua/own"_s}}},
         {u"3. Структура власності"_s, u"https://emitent.ua/own"_s}},
    };
    const QString rtfDir = tmp.filePath(u"rtf"_s);
    const QString pdfDir = tmp.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(rtfDir));
    ASSERT_TRUE(QDir().mkpath(pdfDir));
    QStringList files;
    for (const Printed& p : sections) {
        // Opening makes this section the current one, so its rows must be added and its
        // PrintFile() called before the next turn. The rows stay in memory; the report folder's
        // tables are not saved.
        open(p.record(), report);
        for (const Values& row : p.rows) {
            ds().append();
            for (const auto& [field, value] : row)
                ds().setValue(field, value);
            ds().post();
        }
        // A landscape section needs the page turned before its own text. The sizes are in twips,
        // twentieths of a point: 16837 by 11905 is about 842 by 595 points, A4 on its side.
        // Without this prefix the words would be measured against a portrait page's right edge.
        // Portrait sections keep the page set by the document head.
        const QString landscape =
            section->IsPortrait() ? QString() : u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905\r\n"_s;
        const QString file = rtfDir + u'/' + p.record().className + u".rtf"_s;
        // The document head leaves the RTF group open, so the closing brace is added after the
        // section's text. The whole text is turned into Windows-1251 bytes before it is written.
        support::writeFile(file,
                           codepage::toCp1251(print::documentHead(print::AnnualMargins) + landscape
                                              + section->PrintFile().join(u"\r\n"_s) + u"}"_s));
        files << file;
    }
    // The conversion is asserted because without the PDFs each later expectation would fail and
    // hide the cause.
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, pdfDir, files));
    // Failures in this loop carry the section's class name, as several sections share the same
    // expectations.
    for (const Printed& p : sections) {
        SCOPED_TRACE(p.record().className.toStdString());
        const QString pdf = pdfDir + u'/' + p.record().className + u".pdf"_s;
        const QString text = support::pdfText(pdf);
        for (const QString& shown : p.shown)
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        // The words found beyond the edge are printed with the failure, which shows which cell is
        // too wide.
        EXPECT_TRUE(support::wordsBeyondPage(pdf).isEmpty()) << support::wordsBeyondPage(pdf).join(u' ').toStdString();
        // Values typed with a brace must not show it in the PDF; its replacement is checked by the
        // shown texts.
        EXPECT_FALSE(text.contains(u'{'));
    }
    // The banks' heading once.
    EXPECT_EQ(support::pdfText(pdfDir + u"/TfABanks854.pdf"_s).count(u"Банки, що обслуговують особу:"_s), 1);
}

} // namespace
} // namespace vz::annualtest
