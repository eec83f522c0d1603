// The printouts of the officials, the secretary, the shareholdings, the business and the licences,
// each filled as a user fills them, converted by LibreOffice in one run: each shows its values in
// order with the characters RTF reserves as text, the officials in their groups, no personal
// number anywhere, and no word beyond its page's right edge.
#include "annual/current/uAGospfin.h"
#include "annual/current/uAKorp_sec.h"
#include "annual/current/uALicence.h"
#include "annual/current/uAOwner_po854.h"
#include "annual/current/uAPerson_p854.h"

#include "test_annual_section_support.h"

#include "platform/Codepage.h"
#include "print/RtfDocument.h"
#include "support/Files.h"

namespace vz {
namespace {

using namespace annualtest;

// Owns its section, so an element can be moved but not copied; the list of them is a std::vector
// filled with temporaries.
struct Printed {
    // Also the base name of the RTF and PDF files, so two printouts with the same name would
    // overwrite each other.
    QString name;
    std::unique_ptr<Section> section;
    QList<Values> rows;
    QStringList shown; // in order in the PDF's text
    // The officials' rows are tables of their own side by side on the page, which pdftotext reads
    // across: their values are looked for anywhere, their order in the RTF.
    bool ordered = true;
};

// Adds nothing to the fixture; it gives the test a suite name of its own, with the default
// templates and year.
class AnnualSectionsPrint : public AnnualSectionTest {};

TEST_F(AnnualSectionsPrint, EachPrintoutShowsItsValuesInOrderWithoutPersonalNumbersWithinThePage)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // The same two strings are typed into RNOKPP and UNZR below and then searched for in each
    // printout, so the check looks for values that really are in the rows.
    const QStringList personal = {u"1234567890"_s, u"19700101-00011"_s};
    // Local to the test body, so the sections are destroyed before TearDown drops the data modules
    // they were read over.
    std::vector<Printed> printed;
    printed.push_back({u"officials"_s,
                       std::make_unique<TfAPerson_p854>(),
                       {{{u"OZN"_s, u"1"_s},
                         {u"POSADA"_s, u"Голова ради"_s},
                         {u"P_I_B"_s, u"Петренко {П}"_s},
                         {u"RNOKPP"_s, personal[0]},
                         {u"UNZR"_s, personal[1]},
                         {u"RIK"_s, 1970},
                         {u"PO_NAME"_s, u"ТОВ Мрія"_s},
                         {u"PO_POSAD"_s, u"директор \\ голова"_s}},
                        {{u"OZN"_s, u"2"_s}, {u"POSADA"_s, u"Директор"_s}, {u"P_I_B"_s, u"Коваль"_s}},
                        {{u"OZN"_s, u"1"_s}, {u"POSADA"_s, u"Член ради"_s}, {u"P_I_B"_s, u"Шевчук"_s}},
                        {{u"OZN"_s, u"3"_s}, {u"POSADA"_s, u"Бухгалтер"_s}, {u"P_I_B"_s, u"Бондар"_s}},
                        {{u"POSADA"_s, u"Ревізор"_s}, {u"P_I_B"_s, u"Ткач"_s}}},
                       {u"Рада"_s, u"Петренко (П/"_s, u"директор / голова"_s, u"Шевчук"_s, u"Виконавчий орган"_s,
                        u"Коваль"_s, u"Інші посадові особи"_s, u"Бондар"_s, u"Ткач"_s},
                       false});
    // N_SUD is stored as "1" but has to print as the word "Так".
    printed.push_back({u"secretary"_s,
                       std::make_unique<TfAKorp_sec>(),
                       {{{u"PIB_SECR"_s, u"Олена {С}"_s},
                         {u"RNOKPP"_s, personal[0]},
                         {u"UNZR"_s, personal[1]},
                         {u"P_NAME"_s, u"ТОВ Мрія, юрист"_s},
                         {u"N_SUD"_s, u"1"_s},
                         {u"E_MAIL"_s, u"sec@firma.ua"_s}}},
                       {u"Олена (С/"_s, u"ТОВ Мрія, юрист"_s, u"Так"_s, u"sec@firma.ua"_s}});
    // The numbers are expected in their printed form: 1500 as "1 500" and 1.25 as "1,25".
    printed.push_back({u"holdings"_s,
                       std::make_unique<TfAOwner_po854>(),
                       {{{u"NZP"_s, u"1"_s},
                         {u"O_POSADA"_s, u"Голова {ради}"_s},
                         {u"O_PIB"_s, u"Петренко"_s},
                         {u"RNOKPP"_s, personal[0]},
                         {u"UNZR"_s, personal[1]},
                         {u"O_SHARES"_s, 1500},
                         {u"O_SHARE"_s, 1.25}}},
                       {u"Голова (ради/"_s, u"Петренко"_s, u"1 500"_s, u"1,25"_s}});
    // The heading comes from the printout, not from the row; listed first, it must stand before
    // the text.
    printed.push_back({u"business"_s,
                       std::make_unique<Section>(TfAGospfin::record()),
                       {{{u"ZMIST"_s, u"Виробництво {меблів} \\ торгівля"_s}}},
                       {u"4. Опис господарської та фінансової діяльності"_s, u"Виробництво (меблів/ / торгівля"_s}});
    printed.push_back({u"licences"_s,
                       std::make_unique<Section>(TfALicence::record()),
                       {{{u"L_DIYAL"_s, u"Страхування {життя}"_s},
                         {u"L_NUMBER"_s, u"АЕ 77"_s},
                         {u"L_DATE"_s, QDate(2020, 1, 31)},
                         {u"L_ORGAN"_s, u"Нацкомфінпослуг"_s},
                         {u"L_DATE3"_s, QDate(2030, 1, 31)},
                         {u"OPYS"_s, u"Безстрокова \\ {1}"_s}}},
                       {u"Інформація щодо отриманих особою ліцензій"_s, u"Страхування (життя/"_s, u"АЕ 77"_s,
                        u"31.01.2020"_s, u"31.01.2030"_s, u"Безстрокова / (1/"_s}});

    const QString rtfDir = user.root.filePath(u"rtf"_s);
    const QString pdfDir = user.root.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(rtfDir));
    QStringList files;
    for (Printed& p : printed) {
        // Reading comes before the rows are added; they stay in the dataset, as nothing here saves
        // them to the tables.
        read(*p.section);
        for (const Values& row : p.rows)
            addRow(p.section->dataSet(), row);
        // A landscape section starts its page as the contents' printout does.
        const QString page =
            p.section->IsPortrait() ? QString() : u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905\r\n"_s;
        const QString body = p.section->PrintFile().join(u"\r\n"_s);
        // Checked in the RTF source too, where a number would be found even if the PDF did not
        // show it.
        for (const QString& number : personal)
            EXPECT_FALSE(body.contains(number)) << p.name.toStdString();
        const QString file = rtfDir + u'/' + p.name + u".rtf"_s;
        // The closing brace ends the RTF group that the document head opens.
        support::writeFile(file, codepage::toCp1251(print::documentHead(print::AnnualMargins) + page + body + u"}"_s));
        files << file;
    }
    ASSERT_TRUE(support::convertWithLibreOffice(user.root.path(), u"pdf"_s, pdfDir, files));
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.name.toStdString());
        const QString pdf = pdfDir + u'/' + p.name + u".pdf"_s;
        // Line breaks and no-break spaces become single plain spaces, so a value wrapped in a cell
        // or a "1 500" with a no-break space still matches.
        const QString text = support::pdfText(pdf).simplified().replace(QChar(0x00A0), u' ');
        qsizetype at = 0;
        for (const QString& value : p.shown) {
            // An ordered search starts after the end of the previous match, so "31.01.2030" is
            // found only behind "31.01.2020". A missing value leaves the position alone and does
            // not make the later ones fail.
            const qsizetype found = text.indexOf(value, p.ordered ? at : 0);
            EXPECT_GE(found, 0) << value.toStdString() << "\n" << text.toStdString();
            if (found >= 0 && p.ordered)
                at = found + value.size();
        }
        for (const QString& number : personal)
            EXPECT_FALSE(text.contains(number));
        // Compared with an empty list rather than by size, so a failure prints the words
        // themselves.
        EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList{});
    }
}

} // namespace
} // namespace vz
