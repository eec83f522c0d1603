// The quarterly layouts: placeholders, RTF vocabulary, page words and the exact wordings.
#include "print/sections/QuarterlyLayouts.h"

#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/Error.h"
#include "platform/Codepage.h"
#include "platform/Format.h"
#include "support/Tools.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What a layout does to sections.
enum class Page { SectdClosed, Sectd, NewPortrait, None, NewLandscape, SectdLandscape, NewSection };

// How wide its tables are: portrait up to 10080 twips, landscape 14400, 14600 or 14621.
enum class Width { Portrait, Landscape };

// One row of the table that drives most tests here. The function is a std::function so that a
// plain layout function and a lambda that binds the year fit the same field.
struct LayoutCase {
    // The function's name without its "Layout" prefix, plus the year where the layout takes one.
    // EveryDeclaredLayoutHasTheCountItsCommentGives builds the same string from the header, so
    // LayoutQDeal_bcHead needs both QDeal_bcHead2009 and QDeal_bcHead2010 here.
    const char* name;
    std::function<void(QStringList&)> layout;
    // How many %s and %g the text holds together; NumbersGoWhereTheCallerPassesNumbers checks
    // which of the two stands where.
    int values;
    // Selects the branch of SectionWordsFollowThePageKind, and with it the section words the
    // layout must and must not contain.
    Page page;
    Width width = Width::Portrait;
};

// A landscape layout has to name its width: left at the portrait default, its right edge of 14400
// or more breaks the 10080 limit in CellBoundariesAscendAndEndAtThePageWidth.
constexpr Width Wide = Width::Landscape;

// The list is built on the first call and returned by reference. Callers rely on that: the
// std::find_if below takes begin() and end() from separate calls, which is valid because both
// belong to the same vector.
const std::vector<LayoutCase>& layouts()
{
    // Layouts with a year appear twice, bound to 2009 and 2010, the two sides of the wording
    // change. Names must be unique: joined() stops at the first match, whereas linesOf() appends
    // the lines of every match and would hand back two layouts run together.
    static const std::vector<LayoutCase> cases = {
        {"QTitlist72Page", vz::LayoutQTitlist72Page, 14, Page::SectdClosed},
        {"QTitlist854Page", vz::LayoutQTitlist854Page, 17, Page::SectdClosed},
        {"QZmistTable2009", [](QStringList& l) { vz::LayoutQZmistTable(l, 2009); }, 34, Page::Sectd},
        {"QZmistTable2010", [](QStringList& l) { vz::LayoutQZmistTable(l, 2010); }, 34, Page::Sectd},
        {"WrongsPage", vz::LayoutWrongsPage, 3, Page::SectdClosed},
        {"QMemoParagraph", vz::LayoutQMemoParagraph, 2, Page::None},
        {"QKonv_cpText", vz::LayoutQKonv_cpText, 1, Page::None},
        {"QKer_ipText", vz::LayoutQKer_ipText, 1, Page::None},
        {"QTrans_iaText", vz::LayoutQTrans_iaText, 1, Page::None},
        {"QZm_rzisText", vz::LayoutQZm_rzisText, 1, Page::None},
        {"QZam_ofuText", vz::LayoutQZam_ofuText, 1, Page::None},
        {"QManrepText", vz::LayoutQManrepText, 1, Page::NewPortrait},
        {"QRepconsText", vz::LayoutQRepconsText, 1, Page::NewPortrait},
        {"QPerson_pText2009", [](QStringList& l) { vz::LayoutQPerson_pText(l, 2009); }, 8, Page::None},
        {"QPerson_pText2010", [](QStringList& l) { vz::LayoutQPerson_pText(l, 2010); }, 8, Page::None},
        {"QPerson_p854Text", vz::LayoutQPerson_p854Text, 7, Page::None},
        {"QStv_uoText", vz::LayoutQStv_uoText, 5, Page::None},
        // Section tables: a header once, its row once per record.
        {"QUrosob_o72Table", vz::LayoutQUrosob_o72Table, 19, Page::Sectd},
        {"QUrosob_o72Row", vz::LayoutQUrosob_o72Row, 3, Page::None},
        {"QLicenceHead", vz::LayoutQLicenceHead, 0, Page::None},
        {"QLicenceRow", vz::LayoutQLicenceRow, 6, Page::None},
        {"QZobovyazHead", vz::LayoutQZobovyazHead, 1, Page::Sectd},
        {"QZobovyazRow", vz::LayoutQZobovyazRow, 5, Page::None},
        {"QZobovyazHead2", vz::LayoutQZobovyazHead2, 2, Page::None},
        {"QZobovyazRow2", vz::LayoutQZobovyazRow2, 2, Page::None},
        {"QZobovyazHead3", vz::LayoutQZobovyazHead3, 2, Page::None},
        {"QZobovyazRow3", vz::LayoutQZobovyazRow3, 4, Page::None},
        {"QZobovyazTotal", vz::LayoutQZobovyazTotal, 5, Page::None},
        {"QObs_prodHead", vz::LayoutQObs_prodHead, 0, Page::None, Wide},
        {"QObs_prodRow", vz::LayoutQObs_prodRow, 8, Page::None, Wide},
        {"QCvrpHead", vz::LayoutQCvrpHead, 0, Page::None},
        {"QCvrpRow", vz::LayoutQCvrpRow, 3, Page::None},
        {"QPapery_aHead", vz::LayoutQPapery_aHead, 0, Page::NewLandscape, Wide},
        {"QPapery_aRow", vz::LayoutQPapery_aRow, 11, Page::None, Wide},
        {"QObligHead", vz::LayoutQObligHead, 0, Page::None, Wide},
        {"QObligRow", vz::LayoutQObligRow, 14, Page::None, Wide},
        {"QPaper_dr72Head", vz::LayoutQPaper_dr72Head, 0, Page::None, Wide},
        {"QPaper_dr72Row", vz::LayoutQPaper_dr72Row, 8, Page::None, Wide},
        {"QPohid_cp72Head", vz::LayoutQPohid_cp72Head, 0, Page::None, Wide},
        {"QPohid_cp72Row", vz::LayoutQPohid_cp72Row, 13, Page::None, Wide},
        {"QKorp_secHead", vz::LayoutQKorp_secHead, 0, Page::None},
        {"QKorp_secRow", vz::LayoutQKorp_secRow, 4, Page::None},
        {"QDeal_bcHead2009", [](QStringList& l) { vz::LayoutQDeal_bcHead(l, 2009); }, 0, Page::NewLandscape, Wide},
        {"QDeal_bcHead2010", [](QStringList& l) { vz::LayoutQDeal_bcHead(l, 2010); }, 0, Page::NewLandscape, Wide},
        {"QDeal_bcRow", vz::LayoutQDeal_bcRow, 11, Page::None, Wide},
        {"QDeal_wiHead2009", [](QStringList& l) { vz::LayoutQDeal_wiHead(l, 2009); }, 0, Page::NewLandscape, Wide},
        {"QDeal_wiHead2010", [](QStringList& l) { vz::LayoutQDeal_wiHead(l, 2010); }, 0, Page::NewLandscape, Wide},
        {"QDeal_wiRow", vz::LayoutQDeal_wiRow, 11, Page::None, Wide},
        {"QVshqtyHead2009", [](QStringList& l) { vz::LayoutQVshqtyHead(l, 2009); }, 0, Page::None, Wide},
        {"QVshqtyHead2010", [](QStringList& l) { vz::LayoutQVshqtyHead(l, 2010); }, 0, Page::None, Wide},
        {"QVshqtyRow", vz::LayoutQVshqtyRow, 9, Page::None, Wide},
        {"QVshqty854SeclimHead", vz::LayoutQVshqty854SeclimHead, 0, Page::None, Wide},
        {"QVshqty854SeclimRow", vz::LayoutQVshqty854SeclimRow, 7, Page::None, Wide},
        {"QGar_toHead", vz::LayoutQGar_toHead, 0, Page::NewLandscape, Wide},
        {"QGar_toRow", vz::LayoutQGar_toRow, 9, Page::None, Wide},
        {"QZam_uprHead", vz::LayoutQZam_uprHead, 0, Page::NewLandscape, Wide},
        {"QZam_uprRow", vz::LayoutQZam_uprRow, 11, Page::None, Wide},
        {"QZam_iaHead", vz::LayoutQZam_iaHead, 0, Page::NewLandscape, Wide},
        {"QZam_iaRow", vz::LayoutQZam_iaRow, 8, Page::None, Wide},
        {"QRozm_ipHead", vz::LayoutQRozm_ipHead, 0, Page::SectdLandscape, Wide},
        {"QRozm_ipRow", vz::LayoutQRozm_ipRow, 7, Page::None, Wide},
        {"QZob_ipHead", vz::LayoutQZob_ipHead, 0, Page::SectdLandscape, Wide},
        {"QZob_ipRow", vz::LayoutQZob_ipRow, 7, Page::None, Wide},
        {"QZminy_iaHead", vz::LayoutQZminy_iaHead, 0, Page::SectdLandscape, Wide},
        {"QZminy_iaRow", vz::LayoutQZminy_iaRow, 9, Page::None, Wide},
        {"QAuditqTable", vz::LayoutQAuditqTable, 7, Page::NewPortrait},
        {"QAuditq854Table", vz::LayoutQAuditq854Table, 17, Page::NewSection},
    };
    return cases;
}

// Runs the layout on an empty list and joins its lines with CR LF, with none after the last one.
// The placeholders stay as %s and %g, so the expected texts below contain them literally. Tests
// that join several layouts add the CR LF between them themselves.
QString joined(const std::function<void(QStringList&)>& layout)
{
    QStringList list;
    layout(list);
    return list.join(u"\r\n"_s);
}

// A string literal selects this overload and a layout function the one above, since a literal
// cannot become a std::function. The names are compared by content with qstrcmp, not by pointer.
QString joined(const char* name)
{
    for (const LayoutCase& c : layouts())
        if (qstrcmp(c.name, name) == 0)
            return joined(c.layout);
    // The function returns a value, so an ASSERT macro, which leaves with a plain return, cannot
    // be used. The failure is recorded, and the caller goes on with an empty text.
    ADD_FAILURE() << "no layout " << name;
    return {};
}

// Control words in order of appearance, each with its number ("\\fs24", "\\cellx4140").
QStringList controlWords(const QString& rtf)
{
    // Takes a run of lower-case letters and an optional signed number, so \trleft-500 is one word
    // and \b and \b0 are two different ones. The letters are matched greedily, which keeps \sectd
    // from being counted as \sect. A backslash before anything else is not matched here;
    // UseOnlyTheFamilysControlWords looks for those with a pattern of its own.
    static const QRegularExpression word(uR"(\\([a-z]+)(-?\d+)?)"_s);
    QStringList words;
    for (const auto& m : word.globalMatch(rtf))
        words << m.captured(0);
    return words;
}

// What the RTF reads as: control words and their delimiting blank dropped, paragraph and row
// ends as line breaks, cell ends as "|", tabs as "\t".
QString readAs(const QString& rtf)
{
    QString out;
    // The header has no increment: each branch moves i on itself, by one for a character and to
    // the end of the word for a control word.
    for (qsizetype i = 0; i < rtf.size();) {
        const QChar ch = rtf[i];
        // Line ends in the RTF source are not text. They come from joining the list, so dropping
        // them makes the reading independent of how a layout splits its lines.
        if (ch == u'\r' || ch == u'\n') {
            ++i;
            continue;
        }
        if (ch != u'\\') {
            out += ch;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && rtf[j] >= u'a' && rtf[j] <= u'z')
            ++j;
        // The name excludes the number, so \b and \b0 both arrive as "b". The letter scan has
        // already taken the x of \cellx, which is why a cell boundary is not mistaken for the end
        // of a cell.
        const QString name = rtf.mid(i + 1, j - i - 1);
        while (j < rtf.size() && (rtf[j].isDigit() || rtf[j] == u'-'))
            ++j;
        // Just one blank belongs to the control word. A second one is text and stays in the
        // reading, so blanks at the start of a caption still have to match the expected strings.
        if (j < rtf.size() && rtf[j] == u' ')
            ++j;
        // Words not named in this chain leave no trace, among them \sect, \sectd, bold and sizes.
        // A matching reading therefore proves the wording but nothing about pages or fonts, which
        // other tests check on the raw text.
        if (name == u"par" || name == u"row")
            out += u'\n';
        else if (name == u"cell")
            out += u'|';
        else if (name == u"tab")
            out += u'\t';
        else if (name == u"rquote")
            out += u'\'';
        // j is at least i + 1 here, so the loop moves forward even when no letter follows the
        // backslash.
        i = j;
    }
    return out;
}

} // namespace

TEST(QuarterlyLayouts, PlaceholderCountEqualsTheValuesTheCallerPasses)
{
    // The captured character is optional, so a percent sign at the very end of the text is matched
    // too. It then captures an empty string and fails the check, just as "%\cell" does with its
    // backslash.
    static const QRegularExpression percent(u"%(.?)"_s);
    for (const LayoutCase& c : layouts()) {
        QStringList list;
        c.layout(list);
        for (const auto& m : percent.globalMatch(vz::layout::text(list)))
            EXPECT_TRUE(m.captured(1) == u"s" || m.captured(1) == u"g")
                << c.name << ": a percent sign that is no placeholder";
        EXPECT_EQ(vz::layout::placeholderCount(list), c.values) << c.name;
    }
}

// Every layout the headers declare has its row in the table above, with the count its
// declaration's comment gives ("// 6 values"; a header without one holds none), so a new layout
// cannot go untested and a comment cannot drift from the text.
TEST(QuarterlyLayouts, EveryDeclaredLayoutHasTheCountItsCommentGives)
{
    // Capture 1 is the function name, 2 the year parameter, 3 the count. MultilineOption lets ^
    // match at the start of each line. The blanks before the comment are [ \t] and not \s, so a
    // declaration without a comment cannot pick up the count from the line below it.
    static const QRegularExpression declaration(
        uR"(^void (Layout\w+)\(QStringList& list(, int year)?\);[ \t]*(?://[ \t]*(\d+) values?\b)?)"_s,
        QRegularExpression::MultilineOption);
    int declared = 0;
    // The headers are read as text from the source tree, because the counts stand in comments that
    // the compiled program no longer has. Layouts from both headers share the one table above.
    for (const char* header : {"src/print/sections/QuarterlyLayouts.h", "src/print/SharedLayouts.h"}) {
        QFile f(QStringLiteral(VZ_SOURCE_DIR "/") + QLatin1String(header));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << header;
        const QString text = QString::fromUtf8(f.readAll());
        for (const auto& m : declaration.globalMatch(text)) {
            ++declared;
            const QString name = m.captured(1);
            // A missing count is accepted just for names that end in "Head" and is taken as 0.
            // QZobovyazHead2 ends in a digit, so its declaration must state its 2 values.
            const bool head = name.endsWith(u"Head"_s);
            EXPECT_TRUE(m.hasCaptured(3) || head) << qPrintable(name) << ": no value count in its comment";
            const int count = m.hasCaptured(3) ? m.captured(3).toInt() : 0;
            const QString stem = name.mid(6); // without "Layout"
            // A year parameter stands for two rows of the table. For LayoutQVshqtyHead the stem is
            // QVshqtyHead, and QVshqtyHead2009 and QVshqtyHead2010 are both looked up; a layout
            // without a year is looked up under its stem alone.
            const QStringList variants =
                m.hasCaptured(2) ? QStringList{stem + u"2009"_s, stem + u"2010"_s} : QStringList{stem};
            for (const QString& v : variants) {
                const auto c = std::find_if(layouts().begin(), layouts().end(),
                                            [&](const LayoutCase& l) { return v == QLatin1String(l.name); });
                // The end iterator must not be dereferenced, so a layout that is not in the table
                // is reported and skipped, and the walk goes on to name further ones.
                if (c == layouts().end()) {
                    ADD_FAILURE() << qPrintable(v) << " is declared but not in the table";
                    continue;
                }
                EXPECT_EQ(c->values, count) << qPrintable(v);
                QStringList list;
                c->layout(list);
                // Together with the line above the loop body this ties three numbers to each
                // other: the one in the table, the one in the header's comment and the one counted
                // in the text itself.
                EXPECT_EQ(vz::layout::placeholderCount(list), count) << qPrintable(v);
            }
        }
    }
    EXPECT_GE(declared, 60); // the walk found the declarations at all
}

TEST(QuarterlyLayouts, ValuesLandInPlaceholderOrder)
{
    for (const LayoutCase& c : layouts()) {
        static const QRegularExpression placeholder(u"%[sg]"_s);
        QStringList list;
        c.layout(list);
        QVariantList values;
        QStringList printed;
        for (const auto& m : placeholder.globalMatch(vz::layout::text(list))) {
            // The number of the placeholder being handled, counted from 1: the list holds one
            // value fewer until this one is added.
            const int i = int(values.size()) + 1;
            // Every value carries its position, so a swapped pair shows. The third placeholder
            // gets 3000.25 if it is %g and "<3>" if it is %s. The text expected for a number comes
            // from FloatToStr, so the test does not depend on how the decimal sign is written.
            if (m.captured(0) == u"%g") {
                values << i * 1000 + 0.25;
                printed << vz::fmt::FloatToStr(i * 1000 + 0.25);
            } else {
                // The closing bracket keeps "<1>" from being found inside "<10>".
                values << u"<%1>"_s.arg(i);
                printed << u"<%1>"_s.arg(i);
            }
        }
        const QString filled = vz::layout::fill(list, values);
        qsizetype at = 0;
        for (int i = 1; i <= c.values; ++i) {
            // The search starts at the previous value's position, so a value printed too early is
            // not found. indexOf then gives -1, which is below at and fails the assertion. value()
            // returns an empty string when the index is out of range, where operator[] would be an
            // error.
            const qsizetype next = filled.indexOf(printed.value(i - 1), at);
            ASSERT_GE(next, at) << c.name << ": value " << i;
            at = next;
        }
        EXPECT_FALSE(filled.contains(u"%s"_s)) << c.name;
        // One value more or less than the layout holds is refused.
        values << u"<surplus>"_s;
        // The values list is reused for both wrong sizes. For a layout of 7 values it holds 8
        // here, and fill has to throw instead of dropping the surplus one.
        EXPECT_THROW(vz::layout::fill(list, values), vz::PlatformError) << c.name;
        if (c.values > 0) {
            // The first removal takes away the surplus value, the second a real one, which leaves
            // one fewer than the layout holds. A layout without values is left out of this half
            // because there is no real value to take.
            values.removeLast();
            values.removeLast();
            EXPECT_THROW(vz::layout::fill(list, values), vz::PlatformError) << c.name;
        }
    }
}

TEST(QuarterlyLayouts, FragmentsHaveNoGroupsNoHexEscapesAndOnly1251Text)
{
    // The finished document is one RTF group that the printout's head opens and a final brace
    // closes, so a brace in a fragment would open or end a group in the middle. The text is
    // checked by code point, not by UTF-16 unit, and has to fit Windows-1251, the encoding
    // writePrintout writes.
    for (const LayoutCase& c : layouts()) {
        const QString text = joined(c.layout);
        EXPECT_FALSE(text.contains(u'{')) << c.name;
        EXPECT_FALSE(text.contains(u'}')) << c.name;
        EXPECT_FALSE(text.contains(u"\\'"_s)) << c.name;
        for (const char32_t ch : text.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
    }
}

TEST(QuarterlyLayouts, UseOnlyTheFamilysControlWords)
{
    // The words are listed with their numbers, so \fs20, \fs22, \fs24 and \fs28 pass and \fs26
    // does not. A layout that needs another size, row height or gap has to be accompanied by an
    // entry here.
    static const QSet<QString> fixedWords = {
        u"\\sectd"_s, u"\\lndscpsxn"_s, u"\\pgwsxn16838"_s, u"\\pghsxn11906"_s, u"\\sect"_s,
        u"\\pard"_s, u"\\par"_s, u"\\tab"_s, u"\\qc"_s, u"\\ql"_s, u"\\qj"_s,
        u"\\b"_s, u"\\b0"_s, u"\\i"_s, u"\\i0"_s, u"\\f0"_s,
        u"\\fs20"_s, u"\\fs22"_s, u"\\fs24"_s, u"\\fs28"_s, u"\\slmult1"_s, u"\\nowidctlpar"_s,
        u"\\trowd"_s, u"\\trgaph108"_s, u"\\trgaph28"_s, u"\\trrh200"_s, u"\\trrh300"_s, u"\\trrh360"_s,
        u"\\trbrdrl"_s, u"\\trbrdrt"_s, u"\\trbrdrr"_s, u"\\trbrdrb"_s, u"\\brdrs"_s,
        u"\\clvertalc"_s, u"\\clvertalb"_s, u"\\clbrdrl"_s, u"\\clbrdrt"_s, u"\\clbrdrr"_s, u"\\clbrdrb"_s,
        u"\\clvmgf"_s, u"\\clvmrg"_s, u"\\clshdrawnil"_s, u"\\cltxbtlr"_s,
        u"\\intbl"_s, u"\\cell"_s, u"\\row"_s, u"\\rquote"_s};
    // Left edges and cell boundaries differ from table to table, so these two words are accepted
    // with any number. anchoredPattern demands that the whole word matches; their values are
    // checked by the geometry tests further down.
    static const QRegularExpression numbered(
        QRegularExpression::anchoredPattern(uR"(\\(trleft|cellx)-?\d+)"_s));
    // A backslash followed by anything but a lower-case letter. controlWords() does not return
    // such a sequence, so the loop over the words below could not notice it.
    static const QRegularExpression symbol(uR"(\\[^a-z])"_s);
    for (const LayoutCase& c : layouts()) {
        const QString text = joined(c.layout);
        EXPECT_FALSE(symbol.match(text).hasMatch()) << c.name << ": a control symbol";
        for (const QString& w : controlWords(text))
            EXPECT_TRUE(fixedWords.contains(w) || numbered.match(w).hasMatch()) << c.name << ": " << w.toStdString();
    }
}

TEST(QuarterlyLayouts, EveryRowDefinitionCarriesTheRowBorders)
{
    const QString borders = u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s;
    for (const LayoutCase& c : layouts()) {
        QStringList list;
        c.layout(list);
        // The border words must be the very next list entry after \trowd, the way gridRow writes
        // them. A row made with openRow has no such entry and fails, so the layouts in this table
        // are held to bordered rows.
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list[i].startsWith(u"\\trowd"_s)) {
                // Guards the access to the next entry: a \trowd as the last line of a layout stops
                // the test here instead of reading past the list.
                ASSERT_LT(i + 1, list.size());
                EXPECT_EQ(list[i + 1], borders) << c.name << " line " << i;
            }
    }
}

TEST(QuarterlyLayouts, SectionWordsFollowThePageKind)
{
    for (const LayoutCase& c : layouts()) {
        const QString text = joined(c.layout);
        const QStringList words = controlWords(text);
        // Compares whole words, so counting \sect does not include \sectd. A search in the raw
        // text would find the first inside the second.
        const auto count = [&words](const QString& w) { return words.count(w); };
        const bool landscape = c.page == Page::NewLandscape || c.page == Page::SectdLandscape;
        if (!landscape)
            EXPECT_EQ(count(u"\\lndscpsxn"_s), 0) << c.name << ": no landscape page of its own";
        // The A4 landscape page: 16838 by 11906 twips, that is 841.9 by 595.3 points at 20 twips
        // to the point.
        const QStringList landscapeLine = {u"\\sectd"_s, u"\\lndscpsxn"_s, u"\\pgwsxn16838"_s, u"\\pghsxn11906"_s};
        switch (c.page) {
        // The page opens its section and ends it as well, so the caller can put the next page
        // straight after it. The CR LF in the first check means that \sectd stands alone on its
        // line, without page words behind it.
        case Page::SectdClosed:
            EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s)) << c.name;
            EXPECT_TRUE(text.endsWith(u"\\pard\\sect"_s)) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 1) << c.name;
            break;
        case Page::Sectd:
            EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s)) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 0) << c.name << ": left open for the caller";
            break;
        // Ends the section before it and resets the section properties. Since no page size
        // follows, the page falls back to the document's own, which also brings a portrait page
        // back after a landscape table.
        case Page::NewPortrait:
            EXPECT_TRUE(text.startsWith(u"\\pard\\sect\\sectd"_s)) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 1) << c.name;
            break;
        // These parts go into whatever section is open, so a single section word in them would
        // split the caller's page.
        case Page::None:
            EXPECT_EQ(count(u"\\sectd"_s), 0) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 0) << c.name;
            break;
        case Page::NewLandscape: {
            // "\\pard\\sect" or a bare "\\sect", then the A4 landscape line.
            const qsizetype end = words.indexOf(u"\\sect"_s);
            // indexOf gives -1 when there is no \sect at all, which fails both halves of the
            // condition. The assertion must come first because end is used as an index in the next
            // check.
            ASSERT_TRUE(end == 0 || (end == 1 && words[0] == u"\\pard"_s)) << c.name;
            EXPECT_EQ(words.mid(end + 1, 4), landscapeLine) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\lndscpsxn"_s), 1) << c.name;
            break;
        }
        // Unlike NewLandscape, the layout does not close the section before it. The caller has to
        // have ended that section already, or these words would change the properties of the
        // section still open.
        case Page::SectdLandscape:
            EXPECT_EQ(words.mid(0, 4), landscapeLine) << c.name << ": no section end before it";
            EXPECT_EQ(count(u"\\sect"_s), 0) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            break;
        // Without \sectd the new section inherits the properties of the one before it, so the
        // table prints in the orientation that was in force.
        case Page::NewSection:
            EXPECT_TRUE(text.startsWith(u"\\pard\\sect\r\n"_s)) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 0) << c.name << ": keeps the previous page";
            break;
        }
    }
}

TEST(QuarterlyLayouts, AppendToTheCallersListWithoutReadingIt)
{
    for (const LayoutCase& c : layouts()) {
        // The entry already in the list shows whether a layout clears, overwrites or inspects what
        // the caller has collected: the lines after it must equal those written into an empty
        // list. The sizes are compared first, with ASSERT, so that a cleared list stops the test
        // before first() is called.
        QStringList list{u"before"_s};
        c.layout(list);
        QStringList alone;
        c.layout(alone);
        ASSERT_EQ(list.size(), alone.size() + 1) << c.name;
        EXPECT_EQ(list.first(), u"before"_s);
        EXPECT_EQ(list.mid(1), alone) << c.name;
    }
}

TEST(QuarterlyLayouts, TextSectionsReadAsHeadingsTextAndAnEmptyParagraph)
{
    struct Case {
        const char* name;
        QString reads;
        // The alignment word expected in the text paragraph. QKonv_cpText is the one case aligned
        // left; the others are justified.
        const char* textAlignment;
    };
    // Each reading ends in two line breaks, one for the text paragraph and one for the empty
    // paragraph after it. The first case also starts with an empty paragraph before its heading.
    const Case cases[] = {
        {"QKonv_cpText", u"\nІНФОРМАЦІЯ\nпро конвертацію цінних паперів\n%s\n\n"_s, "\\ql"},
        {"QKer_ipText", u"ІНФОРМАЦІЯ\nпро керуючого іпотекою\n%s\n\n"_s, "\\qj"},
        {"QTrans_iaText", u"ІНФОРМАЦІЯ\nпро трансформацію (перетворення) іпотечних активів\n%s\n\n"_s, "\\qj"},
        {"QZm_rzisText",
         u"ІНФОРМАЦІЯ\nпро зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим іпотечним боргом\n%s\n\n"_s,
         "\\qj"},
        {"QZam_ofuText",
         u"ІНФОРМАЦІЯ\nпро заміну фінансової установи, яка здійснює обслуговування іпотечних активів\n%s\n\n"_s, "\\qj"},
        // Cyrillic Х, Latin V; Cyrillic Х, Latin V, Cyrillic І.
        {"QManrepText", u"\u0425V. Проміжний звіт керівництва\n%s\n\n"_s, "\\qj"},
        {"QRepconsText", u"\u0425V\u0406. Твердження щодо проміжної інформації\n%s\n\n"_s, "\\qj"},
        {"QMemoParagraph", u"%s\n%s\n\n"_s, "\\qj"},
    };
    for (const Case& c : cases) {
        QStringList list;
        for (const LayoutCase& l : layouts())
            if (qstrcmp(l.name, c.name) == 0)
                l.layout(list);
        EXPECT_EQ(readAs(list.join(u"\r\n"_s)), c.reads) << c.name;
        // The headings are bold 14 pt; the text paragraph is 12 pt, not bold.
        for (const QString& line : list) {
            // A heading may be a placeholder itself, so a line that ends in %s\par is taken as the
            // text paragraph only if it has no \fs28. The 14 pt lines go to the branch below,
            // which wants them centred and bold.
            if (line.endsWith(u"%s\\par"_s) && !line.contains(u"\\fs28"_s)) {
                EXPECT_TRUE(line.contains(QLatin1String(c.textAlignment))) << c.name;
                EXPECT_TRUE(line.contains(u"\\b0"_s) && line.contains(u"\\fs24"_s)) << c.name;
            } else if (line.contains(u"\\fs28"_s)) {
                EXPECT_TRUE(line.contains(u"\\qc\\b"_s)) << c.name;
            }
        }
        // The blank paragraph must be a list entry of its own and the last one, which the reading
        // alone cannot tell.
        EXPECT_TRUE(list.last() == u"\\pard\\par"_s) << c.name;
    }
}

TEST(QuarterlyLayouts, ContentsPageWordsAndMarks)
{
    const QString page = readAs(joined("QZmistTable2010"));
    // Cyrillic Х in the instruction.
    EXPECT_TRUE(page.contains(u"\tВідмітьте (\u0425), якщо відповідна інформація міститься у проміжній інформації\n"_s));
    EXPECT_TRUE(page.startsWith(u"Зміст\n"_s));
    // A row with a mark reads as caption, bar, %s, bar. A group caption has an empty second cell
    // and so ends in two bars. Blanks before a bar are part of the caption and have to stay as
    // they are.
    const QStringList expectedLines = {
        u"1. Основні відомості про емітента|%s|"_s,
        u"4. Інформація про господарську та фінансову діяльність емітента:||"_s,
        u"    1) інформація про зобов'язання та забезпечення емітента|%s|"_s,
        u"5. Відомості про цінні папери емітента:||"_s,
        u"6. Відомості щодо участі емітента в юридичних особах |%s|"_s,
        u"17. Інформація про іпотечне покриття:||"_s,
        u"    4) інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття |%s|"_s,
        u"25. Твердження щодо проміжної інформації|%s|"_s,
        u"26. Примітки:\n%s|"_s,
    };
    // The line breaks on both sides make the match cover a full row, so a caption that is just the
    // tail of a longer one is not accepted.
    for (const QString& line : expectedLines)
        EXPECT_TRUE(page.contains(u'\n' + line + u'\n')) << line.toStdString();
    // Shows that no further row or paragraph follows the notes. The section words themselves are
    // dropped by readAs and are counted in SectionWordsFollowThePageKind.
    EXPECT_TRUE(page.endsWith(u"26. Примітки:\n%s|\n"_s)) << "the section is left open";

    // Line 10 is the one that depends on the year; each has one mark.
    const QString before = readAs(joined("QZmistTable2009"));
    EXPECT_TRUE(before.contains(
        u"\n10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі |%s|\n"_s));
    EXPECT_TRUE(page.contains(
        u"\n10. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів та інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі|%s|\n"_s));
    EXPECT_FALSE(page.contains(u"\n10. Інформація про загальну кількість"_s));
    EXPECT_FALSE(before.contains(u"\n10. Інформація про будь-які"_s));

    // 36 rows: 33 marked lines, three group lines, the notes.
    EXPECT_EQ(page.count(u"|%s|\n"_s), 33);
    EXPECT_EQ(page.count(u"||\n"_s), 3);
}

TEST(QuarterlyLayouts, TitlePageBefore2010Wording)
{
    const QString page = readAs(joined("QTitlist72Page"));
    // The parts hold fourteen placeholders between them, the number the table gives for this
    // layout. The doubled bars are empty cells, such as the one left for the signature between the
    // post and the name.
    const QStringList parts = {
        u"Титульний аркуш\n\n\tПідтверджую ідентичність та достовірність Інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів.\n\n"_s,
        u"%s||%s|\n"_s,
        u"\t\t(посада)\t\t\t\t   (підпис)\t\t(прізвище та ініціали керівника)\n\n\n"_s,
        u"%s|\n(дата)|\n\n\n\n\n\nПроміжна інформація емітента цінних паперів\nза %s квартал %s року\n\n"_s,
        u"I. Загальні відомості\n\n1. Повне найменування емітента\n\t%s\n2. Організаційно-правова форма\n\t%s\n"_s,
        u"3. Ідентифікаційний код юридичної особи\n\t%s\n4. Місцезнаходження\n\t%s\n5. Міжміський код, телефон та факс\n\t%s\n6. Адреса електронної пошти\n\t%s\n\n"_s,
        u"\u0406\u0406. Дані про дату та місце оприлюднення квартальної інформації\n\n"_s,
        u"1. Проміжна інформація розміщена у загальнодоступній інформаційній базі даних Комісії|%s|\n|(дата)|\n"_s,
        u"2. Проміжна інформація розміщена на сторінці|%s|власного веб-сайту|%s|\n|(адреса сторінки)||(дата)|\n"_s,
    };
    // The position after the last part found. Searching from there makes the order of the parts
    // count and not merely their presence, and keeps a phrase that occurs twice from serving two
    // parts.
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype next = page.indexOf(part, at);
        EXPECT_GE(next, at) << part.toStdString();
        // When a part is missing the position stays where it was, so the parts after it are still
        // looked for and one changed phrase does not bring a failure for each of them.
        if (next >= at)
            at = next + part.size();
    }
    // Latin I in the first heading, Cyrillic І in the second.
    EXPECT_TRUE(page.contains(u"\n\u0049. Загальні відомості\n"_s));
    EXPECT_TRUE(page.contains(u"\n\u0406\u0406. Дані про дату"_s));
    EXPECT_FALSE(page.contains(u"МП"_s));
}

TEST(QuarterlyLayouts, TitlePageOfTheCurrentEditionWording)
{
    const QString page = readAs(joined("QTitlist854Page"));
    // The placeholders in these parts add up to the layout's 17 values. Here the labels and their
    // values share a paragraph ("1. Повне найменування емітента: %s"), where the older page above
    // puts the value on a tabbed line of its own.
    const QStringList parts = {
        u"Титульний аркуш\n\n%s|\n(дата реєстрації емітентом електронного документа)|\n№ %s|\n(вихідний реєстраційний номер електронного документа)|\n\n"_s,
        u"\tПідтверджую ідентичність та достовірність інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів, затвердженого рішенням Національної комісії з цінних паперів та фондового ринку від 03 грудня 2013 року № 2826, зареєстрованого в Міністерстві юстиції України 24 грудня 2013 року за № 2180/24712 (із змінами) (далі - Положення).\n\n"_s,
        u"%s||||%s|\n(посада)|(підпис)|(прізвище та ініціали керівника або уповноваженої особи емітента)|\n\n\n"_s,
        u"%s емітента цінних паперів\nза %s квартал %s року\n\nI. Загальні відомості\n\n"_s,
        u"1. Повне найменування емітента: %s\n2. Організаційно-правова форма: %s\n3. Ідентифікаційний код юридичної особи: %s\n4. Місцезнаходження: %s\n5. Міжміський код, телефон та факс: %s\n6. Адреса електронної пошти: %s\n"_s,
        u"7. Найменування, ідентифікаційний код юридичної особи, країна реєстрації юридичної особи та номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює оприлюднення регульованої інформації від імені учасника фондового ринку (у разі здійснення оприлюднення): %s\n"_s,
        u"(у разі, якщо емітент не подає Інформацію до Національної комісії з цінних паперів та фондового ринку безпосередньо): %s\n\n"_s,
        u"II. Дані про дату та місце оприлюднення проміжної інформації\n\n"_s,
        u"Проміжну інформацію розміщено на власному веб-сайті учасника фондового ринку|%s|%s|\n|(URL-адреса сторінки)|(дата)|\n"_s,
    };
    // The same ordered search as on the older title page: a part counts only if it starts after
    // the end of the one found before it.
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype next = page.indexOf(part, at);
        EXPECT_GE(next, at) << part.toStdString();
        if (next >= at)
            at = next + part.size();
    }
    // An empty registration number leaves the sign alone in its box.
    QVariantList values;
    // Index 1 is the second placeholder, the one behind "№ ". The rest get a filler, because
    // Format is given a value for each of the 17 placeholders.
    for (int i = 0; i < 17; ++i)
        values << (i == 1 ? QString() : u"v"_s);
    EXPECT_TRUE(page.contains(u"\n\u0049. Загальні відомості\n"_s));
    EXPECT_TRUE(page.contains(u"\n\u0049\u0049. Дані про дату"_s));
    // The check is made on the raw RTF, where the blank after the sign remains although the value
    // is empty.
    EXPECT_TRUE(vz::fmt::Format(joined("QTitlist854Page"), values).contains(u"\\fs24 № \\cell\\row"_s));
}

TEST(QuarterlyLayouts, ErrorListPageReadsPeriodIssuerAndList)
{
    const QString text = joined("WrongsPage");
    EXPECT_EQ(readAs(text), u"%s емітента %s\nПерелік помилок\n%s\n"_s);
    // The list itself writes no size: it takes the 12 pt of the heading.
    QStringList list;
    // The lines are needed singly here to tell the paragraph of the list from the title line,
    // which also has placeholders but contains the word "емітента".
    vz::LayoutWrongsPage(list);
    for (const QString& line : list) {
        if (line.endsWith(u" %s\\par"_s) && !line.contains(u"емітента"_s)) {
            EXPECT_FALSE(line.contains(u"\\fs"_s));
        }
    }
}

TEST(QuarterlyLayouts, LabelListsByYear)
{
    struct Case {
        const char* name;
        QString reads;
    };
    // The 2009 and 2010 lists differ in item 7 alone. QPerson_p854Text has no identification code
    // item, so its numbering moves up by one from the year of birth on, and it takes 7 values
    // where the others take 8.
    const Case cases[] = {
        {"QPerson_pText2009",
         u"1. Посада\n\t%s\n2. Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи\n\t%s\n"
         u"3. Ідентифікаційний код юридичної особи\n\t%s\n4. Рік народження\n\t%s\n5. Освіта\n\t%s\n6. Стаж роботи (років)\n\t%s\n"
         u"7. Найменування підприємства та попередня посада, яку займав\n\t%s\n8. Опис\n\t%s\n\n"_s},
        {"QPerson_pText2010",
         u"1. Посада\n\t%s\n2. Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи\n\t%s\n"
         u"3. Ідентифікаційний код юридичної особи\n\t%s\n4. Рік народження\n\t%s\n5. Освіта\n\t%s\n6. Стаж роботи (років)\n\t%s\n"
         u"7. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав\n\t%s\n8. Опис\n\t%s\n\n"_s},
        {"QPerson_p854Text",
         u"1. Посада\n\t%s\n2. Прізвище, ім'я, по батькові\n\t%s\n3. Рік народження\n\t%s\n4. Освіта\n\t%s\n"
         u"5. Стаж роботи (років)\n\t%s\n6. Найменування підприємства, ідентифікаційний код юридичної особи та посада, яку займав\n\t%s\n"
         u"7. Опис\n\t%s\n\n"_s},
        {"QStv_uoText",
         u"1. Найменування\n\t%s\n2. Організаційно-правова форма\n\t%s\n3. Ідентифікаційний код юридичної особи\n\t%s\n"
         u"4. Місцезнаходження\n\t%s\n5. Опис\n\t%s\n"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAs(joined(c.name)), c.reads) << c.name;

    // The threshold year itself takes the current wording.
    QStringList at2010, at2011;
    // 2011 has no row in the table, so the layout is called directly. Equality with 2010 shows
    // that the later wording starts at 2010 itself and continues after it.
    vz::LayoutQPerson_pText(at2010, 2010);
    vz::LayoutQPerson_pText(at2011, 2011);
    EXPECT_EQ(at2010, at2011);
    // QStv_uoText ends with a bare \pard after its last paragraph instead of a blank one. readAs
    // drops that word, so the raw text is checked.
    EXPECT_TRUE(joined("QStv_uoText").endsWith(u"\\par\r\n\\pard"_s));
}

namespace {

// The horizontal shape of one table row, in twips.
struct RowGeometry {
    // Stays 0 when the row writes no \trleft, the edge the expectations below give for such
    // tables.
    int left = 0;
    QList<int> bounds;
};

// The rows a layout defines, in order: left edge and cell boundaries of each.
QList<RowGeometry> rowsOf(const QStringList& list)
{
    static const QRegularExpression left(uR"(\\trleft(-?\d+))"_s);
    static const QRegularExpression cellx(uR"(\\cellx(-?\d+))"_s);
    QList<RowGeometry> rows;
    // True from a \trowd line up to the next line that starts with \pard, where the contents of
    // the row begin. Boundaries are collected from the lines between them.
    bool inDefinition = false;
    for (const QString& line : list) {
        // Each \trowd starts a new entry, so a header of several rows yields several geometries in
        // the order they are printed. A row that repeats the definition before it is still
        // counted.
        if (line.startsWith(u"\\trowd"_s)) {
            RowGeometry row;
            if (const auto m = left.match(line); m.hasMatch())
                row.left = m.captured(1).toInt();
            rows << row;
            inDefinition = true;
        } else if (line.startsWith(u"\\pard"_s)) {
            inDefinition = false;
        }
        // The flag is set after a row has been added, so rows.last() exists whenever it is true.
        if (inDefinition)
            for (const auto& m : cellx.globalMatch(line))
                rows.last().bounds << m.captured(1).toInt();
    }
    return rows;
}

// Looks a layout up as joined() does but keeps its lines apart, because rowsOf() and the tests
// that chain several layouts work on list entries.
QStringList linesOf(const char* name)
{
    QStringList list;
    for (const LayoutCase& c : layouts())
        if (qstrcmp(c.name, name) == 0)
            c.layout(list);
    // An empty list means that no name matched, or that the layout wrote nothing; a failure is
    // reported either way and the caller receives the empty list.
    if (list.isEmpty())
        ADD_FAILURE() << "no layout " << name;
    return list;
}

// Size is in half-points, the unit of \fs, so 22 is 11 pt. The text still holds its placeholders,
// which is how HeaderTextsPrintBoldAndDataTextsNot tells data cells from captions.
struct CellText {
    QString text;
    bool bold;
    int size;
};

// Every table cell's text with the bold state and size it prints in (the state at its first
// character, or at its end when empty). Bold and size carry over as in RTF: \pard keeps them.
QList<CellText> cellsOf(const QString& rtf)
{
    QList<CellText> cells;
    // The state a document starts in: not bold, and 24 half-points, the RTF default size. Both
    // variables live outside the loop and are not reset at a cell or row, so a \b left on in one
    // row shows in the next.
    bool bold = false;
    int size = 24;
    QString text;
    std::optional<std::pair<bool, int>> first;
    for (qsizetype i = 0; i < rtf.size();) {
        const QChar ch = rtf[i];
        if (ch == u'\r' || ch == u'\n') {
            ++i;
            continue;
        }
        if (ch != u'\\') {
            // Just the first character of a cell fixes its state. If bold is switched off halfway
            // through a cell, the cell still counts as bold.
            if (!first)
                first = std::pair{bold, size};
            text += ch;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && rtf[j] >= u'a' && rtf[j] <= u'z')
            ++j;
        const QString name = rtf.mid(i + 1, j - i - 1);
        const qsizetype digits = j;
        while (j < rtf.size() && (rtf[j].isDigit() || rtf[j] == u'-'))
            ++j;
        // Unlike readAs, this scan keeps the number, because it decides the meaning: \b comes with
        // an empty number and turns bold on, \b0 turns it off, and \fs takes it as the size.
        const QString number = rtf.mid(digits, j - digits);
        if (j < rtf.size() && rtf[j] == u' ')
            ++j;
        if (name == u"b")
            bold = number != u"0";
        else if (name == u"fs")
            size = number.toInt();
        else if (name == u"rquote")
            text += u'\'';
        else if (name == u"cell") {
            // An empty cell has no first character, so it reports the state in force at its \cell.
            const auto [b, s] = first.value_or(std::pair{bold, size});
            cells << CellText{text, b, s};
        }
        // A paragraph or row end discards the text gathered so far. Without this, a heading above
        // a table would be glued to the text of the first cell and lend it its own bold state and
        // size.
        if (name == u"cell" || name == u"par" || name == u"row") {
            text.clear();
            first.reset();
        }
        i = j;
    }
    return cells;
}

} // namespace

TEST(QuarterlyLayouts, CellBoundariesAscendAndEndAtThePageWidth)
{
    for (const LayoutCase& c : layouts()) {
        QStringList list;
        c.layout(list);
        const QList<RowGeometry> rows = rowsOf(list);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const RowGeometry& row = rows[r];
            // A row without cells has no first or last boundary, and calling first() or last() on
            // an empty list is an error, so the test stops here.
            ASSERT_FALSE(row.bounds.isEmpty()) << c.name << " row " << r;
            // The first cell must have a positive width: with a left edge of -500 a first boundary
            // of 100 gives a cell of 600 twips.
            EXPECT_LT(row.left, row.bounds.first()) << c.name << " row " << r;
            for (qsizetype i = 1; i < row.bounds.size(); ++i)
                EXPECT_LT(row.bounds[i - 1], row.bounds[i]) << c.name << " row " << r;
            const int right = row.bounds.last();
            // A portrait table may end short of the limit, as the one ending at 9900 does. A
            // landscape row has to end exactly on one of the three known right edges, so a
            // mistyped last boundary is caught even when the boundaries still ascend.
            if (c.width == Width::Portrait)
                EXPECT_LE(right, 10080) << c.name << " row " << r;
            else
                EXPECT_TRUE(right == 14400 || right == 14600 || right == 14621) << c.name << " row " << r << ": " << right;
        }
    }
}

TEST(QuarterlyLayouts, DataRowsJoinTheHeadersTable)
{
    // A header layout and the row layout printed below it, with the geometry they must share. They
    // are written by separate functions, so nothing but this table keeps their columns under each
    // other when one of them is changed.
    struct Pair {
        const char* head;
        const char* row;
        int left;
        QList<int> bounds;    // of the header's last row and of the data row
        int descriptionRight; // where the description row (if any) ends
    };
    // A descriptionRight of 0 says that the data layout has a single row. Where it is set, the
    // data row is followed by one or more rows that must end there; these have their own inner
    // boundaries, which are not compared.
    const Pair pairs[] = {
        {"QUrosob_o72Table", "QUrosob_o72Row", 80, {4000, 8000, 10000}, 0},
        {"QLicenceHead", "QLicenceRow", 80, {3235, 4735, 5800, 8800, 10000}, 10000},
        {"QKorp_secHead", "QKorp_secRow", 80, {2000, 6000, 10000}, 10000},
        {"QObs_prodHead", "QObs_prodRow", -500, {100, 1500, 3680, 5860, 8050, 10230, 12410, 14600}, 0},
        {"QCvrpHead", "QCvrpRow", 80, {700, 4000, 9900}, 0},
        {"QPapery_aHead", "QPapery_aRow", -500, {720, 2050, 4500, 6140, 7550, 9150, 10600, 11800, 13200, 14600}, 14600},
        {"QObligHead", "QObligRow", -500,
         {720, 1600, 2800, 4000, 4900, 5950, 7050, 8450, 9550, 10860, 12050, 13400, 14600}, 14600},
        {"QPaper_dr72Head", "QPaper_dr72Row", 0, {1200, 2400, 3800, 5200, 6600, 8000, 14400}, 14400},
        // The description stops 200 twips inside the 14600 table.
        {"QPohid_cp72Head", "QPohid_cp72Row", -500,
         {720, 1800, 3000, 4200, 5450, 6600, 7850, 8950, 10300, 11560, 12650, 14600}, 14400},
        {"QDeal_bcHead2010", "QDeal_bcRow", -462, {300, 1600, 3100, 4500, 6000, 7500, 9000, 10500, 12500, 14621}, 14621},
        {"QDeal_wiHead2009", "QDeal_wiRow", -462, {300, 1600, 3100, 4500, 6000, 7500, 9000, 10500, 12500, 14621}, 14621},
        {"QVshqtyHead2010", "QVshqtyRow", -462, {300, 2300, 4300, 6300, 8300, 10300, 12300, 14621}, 14621},
        {"QVshqty854SeclimHead", "QVshqty854SeclimRow", -462, {1000, 3000, 5000, 7000, 9000, 12500, 14621}, 0},
        {"QGar_toHead", "QGar_toRow", 0, {1500, 3000, 4500, 6500, 8500, 10500, 12500, 14621}, 14621},
        {"QZam_uprHead", "QZam_uprRow", -500, {100, 1500, 3300, 4600, 6650, 8050, 9850, 11150, 13200, 14600}, 14600},
        {"QZam_iaHead", "QZam_iaRow", 0, {700, 2040, 5088, 7222, 9500, 10811, 13089, 14400}, 0},
        {"QRozm_ipHead", "QRozm_ipRow", 80, {700, 2000, 3500, 5000, 7000, 10060, 14400}, 0},
        {"QZob_ipHead", "QZob_ipRow", 80, {700, 2000, 3500, 5000, 8355, 10000, 14400}, 0},
        {"QZminy_iaHead", "QZminy_iaRow", -500, {20, 1260, 2600, 4050, 6400, 8800, 11200, 13000, 14600}, 0},
    };
    for (const Pair& p : pairs) {
        const QList<RowGeometry> head = rowsOf(linesOf(p.head));
        const QList<RowGeometry> row = rowsOf(linesOf(p.row));
        // Both lists are checked before last() and first() are called on them.
        ASSERT_FALSE(head.isEmpty()) << p.head;
        ASSERT_FALSE(row.isEmpty()) << p.row;
        // The founders table is the issuer page's only table.
        const RowGeometry& last = head.last();
        EXPECT_EQ(last.bounds, p.bounds) << p.head;
        EXPECT_EQ(last.left, p.left) << p.head;
        EXPECT_EQ(row.first().bounds, p.bounds) << p.row;
        EXPECT_EQ(row.first().left, p.left) << p.row;
        // Row 0 holds the columns. The rows after it carry the description and must start at the
        // table's left edge and end at descriptionRight, which for QPohid_cp72Row is 14400 under
        // columns that end at 14600.
        for (qsizetype r = 1; r < row.size(); ++r) {
            EXPECT_EQ(row[r].left, last.left) << p.row;
            EXPECT_EQ(row[r].bounds.last(), p.descriptionRight) << p.row;
        }
        // Without this check a description row added to such a layout would be reported just as a
        // boundary unequal to 0; this names the cause.
        if (p.descriptionRight == 0)
            EXPECT_EQ(row.size(), 1) << p.row << ": no description row";
    }

    // The liabilities table is one table of five- and two-cell rows.
    const QList<int> five = {3780, 5220, 6700, 8640, 9968};
    const QList<int> two = {3780, 9968};
    // The seven parts print as one table, so every row of every part is compared, not just the
    // last row of the header and the first of the data.
    for (const char* name : {"QZobovyazHead", "QZobovyazRow", "QZobovyazHead2", "QZobovyazRow2",
                             "QZobovyazHead3", "QZobovyazRow3", "QZobovyazTotal"})
        for (const RowGeometry& r : rowsOf(linesOf(name))) {
            EXPECT_TRUE(r.bounds == five || r.bounds == two) << name;
            EXPECT_EQ(r.left, 0) << name;
        }
}

TEST(QuarterlyLayouts, NumbersGoWhereTheCallerPassesNumbers)
{
    // s: a string value, g: a floating-point value, in placeholder order.
    const std::pair<const char*, const char*> cases[] = {
        {"QUrosob_o72Table", "sssssssssssssssssss"},
        {"QUrosob_o72Row", "sss"},
        {"QLicenceRow", "ssssss"},
        {"QKorp_secRow", "ssss"},
        {"QZobovyazHead", "g"},
        {"QZobovyazRow", "ssggs"},
        {"QZobovyazHead2", "gg"},
        {"QZobovyazRow2", "sg"},
        {"QZobovyazHead3", "gg"},
        {"QZobovyazRow3", "ssgs"},
        {"QZobovyazTotal", "ggggs"},
        {"QObs_prodRow", "sssggsgg"},
        {"QCvrpRow", "ssg"},
        {"QPapery_aRow", "ssssssggggs"},
        {"QObligRow", "sssssggsggsgss"},
        {"QPaper_dr72Row", "ssssggss"},
        {"QPohid_cp72Row", "sssssssssggss"},
        {"QDeal_bcRow", "sssssssssss"},
        {"QDeal_wiRow", "sssssssssss"},
        {"QVshqtyRow", "sssssssss"},
        {"QVshqty854SeclimRow", "sssssss"},
        {"QGar_toRow", "sssssssss"},
        {"QZam_uprRow", "sssssssssss"},
        {"QZam_iaRow", "sssgsgss"},
        {"QRozm_ipRow", "sssgggg"},
        {"QZob_ipRow", "ssssggg"},
        {"QZminy_iaRow", "sssssssgs"},
        {"QAuditqTable", "sssssss"},
        {"QAuditq854Table", "sssssssssssssssss"},
    };
    static const QRegularExpression placeholder(u"%([sg])"_s);
    for (const auto& [name, kinds] : cases) {
        // The kinds are gathered into one string, so a single comparison checks the number of
        // placeholders, their order and their type.
        QString found;
        for (const auto& m : placeholder.globalMatch(joined(name)))
            found += m.captured(1);
        EXPECT_EQ(found, QLatin1String(kinds)) << name;
    }
    // The header layouts hold no values, except those of the liabilities table.
    for (const LayoutCase& c : layouts())
        if (QByteArray(c.name).contains("Head") && !QByteArray(c.name).startsWith("QZobovyaz"))
            EXPECT_EQ(c.values, 0) << c.name;
}

TEST(QuarterlyLayouts, HeaderTextsPrintBoldAndDataTextsNot)
{
    // One table as it is printed, a header followed by its data rows, and the fonts its cells must
    // show.
    struct Case {
        const char* head;
        const char* row;
        int size;               // half-points of every cell of the table
        const char* boldCaption; // "Опис" / "Опис:" printed bold, or nullptr where not bold
        // Whether the row of column numbers (1, 2, 3 and so on) is printed bold. It is so in
        // QVshqty854SeclimHead alone; the other headers switch bold off before that row.
        bool boldNumbers;
    };
    // The 20 half-point tables are the deals, the voting shares and the restrictions; the rest
    // print at 22. The caption must match in full, so "Опис" and "Опис:" are different entries.
    const Case cases[] = {
        {"QLicenceHead", "QLicenceRow", 22, nullptr, false},
        {"QKorp_secHead", "QKorp_secRow", 22, "Опис", false},
        {"QObs_prodHead", "QObs_prodRow", 22, nullptr, false},
        {"QCvrpHead", "QCvrpRow", 22, nullptr, false},
        {"QPapery_aHead", "QPapery_aRow", 22, nullptr, false},
        {"QObligHead", "QObligRow", 22, nullptr, false},
        {"QPaper_dr72Head", "QPaper_dr72Row", 22, nullptr, false},
        {"QPohid_cp72Head", "QPohid_cp72Row", 22, nullptr, false},
        {"QDeal_bcHead2009", "QDeal_bcRow", 20, "Опис:", false},
        {"QDeal_wiHead2010", "QDeal_wiRow", 20, "Опис:", false},
        {"QVshqtyHead2009", "QVshqtyRow", 20, "Опис:", false},
        {"QVshqty854SeclimHead", "QVshqty854SeclimRow", 20, nullptr, true},
        {"QGar_toHead", "QGar_toRow", 22, nullptr, false},
        {"QZam_uprHead", "QZam_uprRow", 22, nullptr, false},
        {"QZam_iaHead", "QZam_iaRow", 22, nullptr, false},
        {"QRozm_ipHead", "QRozm_ipRow", 22, nullptr, false},
        {"QZob_ipHead", "QZob_ipRow", 22, nullptr, false},
        {"QZminy_iaHead", "QZminy_iaRow", 22, nullptr, false},
    };
    static const QRegularExpression number(u"^\\d+$"_s);
    for (const Case& c : cases) {
        // Production's header takes its bold from the caller's landscape heading.
        QStringList list{u"\\pard\\qc\\b\\fs28 Heading\\par"_s};
        // The data row is added twice because formatting carries over from one row to the next.
        // The second copy starts in the state the first one leaves, so a row that ends with bold
        // on fails there.
        list << linesOf(c.head) << linesOf(c.row) << linesOf(c.row);
        for (const CellText& cell : cellsOf(list.join(u"\r\n"_s))) {
            const std::string what = std::string(c.head) + ": " + cell.text.toStdString();
            EXPECT_EQ(cell.size, c.size) << what;
            // The size of an empty cell has been checked above. Its bold state is not compared,
            // since there is no text to show it.
            if (cell.text.isEmpty())
                continue;
            // The order of the branches matters: a placeholder marks data and must not be bold, a
            // cell of digits is a column number, "Опис" is the caption of the description row, and
            // whatever remains is a header caption, which must be bold.
            if (cell.text.contains(u'%'))
                EXPECT_FALSE(cell.bold) << what;
            else if (number.match(cell.text).hasMatch())
                EXPECT_EQ(cell.bold, c.boldNumbers) << what;
            else if (cell.text.startsWith(u"Опис"_s))
                EXPECT_EQ(cell.bold, c.boldCaption != nullptr && cell.text == QString::fromUtf8(c.boldCaption)) << what;
            else
                EXPECT_TRUE(cell.bold) << what;
        }
    }

    // The liabilities table: bold header, then every row at 11 pt and not bold.
    QStringList list;
    // The parts are chained in printing order and, unlike above, without a heading in front, so
    // the header has to set its bold and size itself.
    for (const char* name : {"QZobovyazHead", "QZobovyazRow", "QZobovyazHead2", "QZobovyazRow2",
                             "QZobovyazHead3", "QZobovyazRow3", "QZobovyazTotal"})
        list << linesOf(name);
    const QList<CellText> cells = cellsOf(list.join(u"\r\n"_s));
    ASSERT_GT(cells.size(), 5);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].size, 22) << cells[i].text.toStdString();
        // The first five cells are the column captions. From the sixth on all text is data or row
        // captions and must not be bold, which shows that the header's bold does not run on into
        // the rows.
        if (!cells[i].text.isEmpty())
            EXPECT_EQ(cells[i].bold, i < 5) << cells[i].text.toStdString();
    }

    // The review tables: number, bold label, value.
    for (const char* name : {"QAuditqTable", "QAuditq854Table"}) {
        const QList<CellText> review = cellsOf(joined(name));
        // Rows of three cells and one closing cell for the text of the conclusion: 6 rows give 19
        // cells in QAuditqTable, 13 rows give 40 in QAuditq854Table. The remainder of 1 makes i %
        // 3 a valid column index in the loop below.
        ASSERT_EQ(review.size() % 3, 1) << name;
        // Stops before the closing cell, which spans the table and belongs to no column; it is
        // checked after the loop.
        for (qsizetype i = 0; i + 1 < review.size(); ++i) {
            EXPECT_EQ(review[i].bold, i % 3 == 1) << name << ": " << review[i].text.toStdString();
            EXPECT_EQ(review[i].size, 24) << name;
        }
        EXPECT_EQ(review.last().text, u"%s"_s);
        EXPECT_FALSE(review.last().bold);
    }
}

TEST(QuarterlyLayouts, SectionTablesWording)
{
    // Ends with the row of column numbers, because readAs turns each table row into a line of its
    // own.
    const QString licenceHeader =
        u"Вид діяльності|Номер ліцензії|Дата видачі|Орган державної влади, що видав ліцензію|Дата закінчення дії ліцензії (за наявності)|\n1|2|3|4|5|\n"_s;
    // The columns that the two deal tables have in common. %1 is filled by arg() with the phrase
    // that depends on the year, "до вартості" or "з вартістю". The last two columns differ between
    // the tables and are added in their cases.
    const QString dealColumns =
        u"№ з/п|Дата прийняття рішення|Найменування уповноваженого органу, що прийняв рішення|"
        u"Ринкова вартість майна або послуг, що є предметом правочину (тис.грн)|"
        u"Вартість активів емітента за даними останньої річної фінансової звітності (тис.грн)|"
        u"Співвідношення ринкової вартості майна або послуг, що є предметом правочину, %1 активів емітента за даними останньої річної фінансової звітності (у відсотках)|"
        u"Предмет правочину|Дата вчинення правочину|"_s;
    // Starts with the blank that follows the section number. The number itself is put in front by
    // the two QVshqtyHead cases, since it is the part that changes with the year.
    const QString votingTitle =
        u" Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі\n\n"
        u"Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Міжнародний ідентифікаційний номер|Кількість акцій у випуску (шт.)|"
        u"Загальна номінальна вартість (грн)|Загальна кількість голосуючих акцій (шт.)|"
        u"Кількість голосуючих акцій, права голосу за якими обмежено (шт.)|"
        u"Кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі (шт.)|\n"
        u"1|2|3|4|5|6|7|8|\n"_s;
    // Thirteen numbered rows and the text of the conclusion. Rows 7 to 10 hold two values each and
    // row 13 none, which makes 6 + 8 + 2 + 1 = 17 values.
    const QString review854 =
        u"XIV. Висновок про огляд проміжної фінансової звітності\n"
        u"1|Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)|%s|\n"
        u"2|Розділ Реєстру аудиторів та суб'єктів аудиторської діяльності|%s|\n"
        u"3|Ідентифікаційний код юридичної особи (реєстраційний номер облікової картки платника податків - фізичної особи)|%s|\n"
        u"4|Місцезнаходження аудиторської фірми, аудитора|%s|\n"
        u"5|Номер реєстрації аудиторської фірми (аудитора) в Реєстрі аудиторів та суб'єктів аудиторської діяльності|%s|\n"
        u"6|Дата і номер рішення про проходження перевірки системи контролю якості аудиторських послуг (за наявності)|%s|\n"
        u"7|Звітний період, за який проведено огляд проміжної фінансової звітності|з %s по %s|\n"
        u"8|Думка аудитора (01 - немодифікована; 02 - із застереженням; 03 - негативна; 04 - відмова від висловлення думки)|%s - %s|\n"
        u"9|Номер та дата договору на проведення огляду|номер: %s, дата: %s|\n"
        u"10|Дата початку та дата закінчення огляду|дата початку: %s, дата закінчення: %s|\n"
        u"11|Дата звіту щодо огляду проміжної фінансової звітності|%s|\n"
        u"12|Розмір винагороди за проведення огляду проміжної фінансової звітності, грн|%s|\n"
        u"13|Текст висновку про огляд проміжної фінансової звітності||\n"
        u"%s|\n\n"_s;

    const std::pair<const char*, QString> cases[] = {
        {"QLicenceHead", u"IV. Інформація про одержані ліцензії на окремі види діяльності\n"_s + licenceHeader},
        {"QLicenceRow", u"%s|%s|%s|%s|%s|\nОпис|%s|\n"_s},
        {"QKorp_secHead",
         u"IX. Інформація щодо корпоративного секретаря\n(для акціонерних товариств)\n"
         u"Дата призначення особи на посаду корпоративного секретаря|"
         u"Прізвище, ім'я, по батькові  особи, призначеної на посаду корпоративного секретаря|"
         u"Контактні дані: телефон та адреса електронної пошти корпоративного секретаря|\n1|2|3|\n"_s},
        {"QKorp_secRow", u"%s|%s|%s|\nОпис|%s|\n"_s},
        {"QObs_prodHead",
         u"№ з/п|Основні види продукції|Обсяг виробництва|Обсяг реалізованої продукції|\n"
         u"||у натуральній формі (фізична одиниця виміру)|у грошовій формі (тис.грн)|у відсотках до всієї виробленої продукції|"
         u"у натуральній формі (фізична одиниця виміру)|у грошовій формі (тис.грн)|у відсотках до всієї реалізованої продукції|\n"
         u"1|2|3|4|5|6|7|8|\n"_s},
        {"QCvrpHead",
         u"№ з/п|Склад витрат|Відсоток від загальної собівартості реалізованої продукції (у відсотках)|\n1|2|3|\n"_s},
        {"QPapery_aHead",
         u"VII. Відомості про цінні папери емітента\n\n1. Інформація про випуски акцій емітента\n"
         u"Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Найменування органу, що зареєстрував випуск|"
         u"Міжнародний ідентифікаційний номер|Тип цінного папера|Форма існування та форма випуску|Номінальна вартість (грн)|"
         u"Кількість акцій (шт.)|Загальна номінальна вартість (грн)|Частка у статутному капіталі (у відсотках)|\n"
         u"1|2|3|4|5|6|7|8|9|10|\n"_s},
        {"QPapery_aRow", u"%s|%s|%s|%s|%s|%s|%g|%g|%g|%g|\nОпис|%s|\n"_s},
        {"QObligHead",
         u"2. Інформація про облігації емітента\n"
         u"Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Найменування органу, що зареєстрував випуск|"
         u"Міжнародний ідентифікаційний номер|Облігації (відсоткові, цільові, дисконтні)|Номінальна вартість (грн)|"
         u"Кількість у випуску (шт.)|Форма існування та форма випуску|Загальна номінальна вартість (грн)|"
         u"Процентна ставка (у відсотках)|Строк виплати процентів|Сума виплаченого процентного доходу у звітному періоді (грн)|"
         u"Дата погашення облігацій|\n1|2|3|4|5|6|7|8|9|10|11|12|13|\n"_s},
        {"QPaper_dr72Head",
         u"3. Інформація про інші цінні папери, випущені емітентом \n"
         u"Дата випуску|Вид цінних паперів|Найменування органу, що зареєстрував випуск|Міжнародний ідентифікаційний номер|"
         u"Обсяг випуску|Обсяг розміщених цінних паперів на звітну дату (грн)|Умови обігу та погашення|\n1|2|3|4|5|6|7|\n"_s},
        {"QPohid_cp72Head",
         u"Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Міжнародний ідентифікаційний номер|"
         u"Вид похідних цінних паперів|Різновид похідних цінних паперів|Серія|Строк розміщення|Строк дії|"
         u"Строк (термін) виконання|Кількість похідних цінних паперів у випуску (шт.)|Обсяг випуску (грн)|"
         u"Характеристика базового активу|\n1|2|3|4|5|6|7|8|9|10|11|12|\n"_s},
        {"QDeal_bcHead2009",
         u"X. Інформація про вчинення значних правочинів\n\n"_s + dealColumns.arg(u"до вартості"_s)
             + u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення значних правочинів у загальнодоступній інформаційній базі даних Національної комісії з цінних паперів та фондового ринку або через особу, яка провадить діяльність з оприлюднення регульованої інформації від імені учасників фондового ринку|"
               u"URL-адреса сторінки власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття рішення щодо надання згоди на вчинення значних правочинів|\n"
               u"1|2|3|4|5|6|7|8|9|10|\n"_s},
        {"QDeal_wiHead2010",
         u"\u0425\u0406. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість\n\n"_s
             + dealColumns.arg(u"з вартістю"_s)
             + u"Дата розміщення інформації про прийняття рішення щодо надання згоди на вчинення правочинів, щодо вчинення яких є заінтересованість, в загальнодоступній інформаційній базі даних Національної комісії з цінних паперів та фондового ринку або через особу, яка провадить діяльність з оприлюднення регульованої інформації від імені учасників фондового ринку|"
               u"URL-адреса  сторінки  власного веб-сайту товариства, на якій розміщена особлива інформація про прийняття рішення щодо вчинення правочинів із заінтересованістю|\n"
               u"1|2|3|4|5|6|7|8|9|10|\n"_s},
        {"QDeal_bcRow", u"%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|\nОпис:|\n%s|\n"_s},
        {"QVshqtyHead2009", u"\nX\u0406\u0406."_s + votingTitle},
        {"QVshqtyHead2010", u"\n2."_s + votingTitle},
        {"QVshqtyRow", u"%s|%s|%s|%s|%s|%s|%s|%s|\nОпис:|\n%s|\n"_s},
        {"QVshqty854SeclimHead",
         u"\n1. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів\n\n"
         u"Дата випуску|Найменування органу, що зареєстрував випуск|Вид цінних паперів|Міжнародний ідентифікаційний номер|"
         u"Найменування органу, що наклав обмеження|Характеристика обмеження|Строк обмеження|\n1|2|3|4|5|6|7|\n"_s},
        {"QVshqty854SeclimRow", u"%s|%s|%s|%s|%s|%s|%s|\n"_s},
        {"QGar_toHead",
         u"XIII. Інформація про забезпечення випуску боргових цінних паперів\n"
         u"Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Міжнародний ідентифікаційний номер|Обсяг випуску (грн)|"
         u"Вид забезпечення (порука/ страхування/ гарантія)|Найменування поручителя/ страховика/ гаранта|"
         u"Ідентифікаційний код юридичної особи|Сума забезпечення|\n1|2|3|4|5|6|7|8|\n"_s},
        {"QGar_toRow", u"%s|%s|%s|%s|%s|%s|%s|%s|\nОпис|%s|\n"_s},
        {"QZam_uprHead",
         u"ІНФОРМАЦІЯ\nпро заміну управителя\n"
         u"№ з/п|Дата укладення договору про управління|Управитель, з яким укладено договір|Управитель, з яким розірвано договір|\n"
         u"||найменування|код за ЄДРПОУ|місцезнаходження|номер та дата ліцензії (дозволу) управителя іпотечним покриттям|"
         u"найменування|код за ЄДРПОУ|місцезнаходження|номер та дата ліцензії (дозволу)|\n1|2|3|4|5|6|7|8|9|10|\n"_s},
        {"QZam_uprRow", u"%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|\nОпис|%s|\n"_s},
        {"QZam_iaHead",
         u"ІНФОРМАЦІЯ\nпро іпотечне покриття\n\nІнформація про заміну іпотечних активів у складі іпотечного покриття\n"
         u"№ з/п|Дата прийняття рішення емітентом|"
         u"Найменування органу емітента, яким прийнято рішення щодо зміни іпотечних активів у складі іпотечного покриття|"
         u"Частка іпотечних активів у складі іпотечного покриття,  щодо якого відбулись зміни (у відсотках)|"
         u"Іпотечні активи у складі іпотечного покриття, щодо яких прийнято рішення|\n"
         u"||||про виключення зі складу іпотечного покриття|про включення до складу іпотечного покриття|\n"
         u"||||найменування активу|вартість (тис.грн)|найменування активу|вартість (тис.грн)|\n"
         u"1|2|3|4|5|6|7|8|\n"_s},
        {"QRozm_ipHead",
         u"Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям\n"
         u"№ з/п|Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|"
         u"Розмір іпотечного покриття на дату реєстрації випуску іпотечних облігацій, грн|"
         u"Розмір іпотечного покриття на звітну  дату, грн|"
         u"Загальна сума зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, грн|"
         u"Співвідношення розміру іпотечного покриття і розміру зобов'язань за іпотечними облігаціями з цим іпотечним покриттям, у відсотках (коефіцієнт іпотечного покриття)|\n"
         u"1|2|3|4|5|6|7|\n"_s},
        {"QZob_ipHead",
         u"Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у складі іпотечного покриття, які відбувались протягом звітного періоду\n"
         u"№ з/п|Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Розмір іпотечного покриття, грн|"
         u"Загальна сума зобов'язань за іпотечними облігаціями, грн|"
         u"Співвідношення (у відсотках) розміру іпотечного покриття і розміру зобов'язань за іпотечними облігаціями   (коефіцієнт іпотечного покриття)|\n"
         u"|||дата|сума|||\n1|2|3|4|5|6|7|\n"_s},
        {"QZminy_iaHead",
         u"Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів до складу іпотечного покриття\n"
         u"№ з/п|Дата реєстрації випуску|Номер свідоцтва про реєстрацію випуску|Дата виникнення змін|"
         u"Іпотечні активи, щодо яких відбулась заміна *|Іпотечні активи, які додатково включені до складу іпотечного покриття|"
         u"Частка іпотечного активу у складі іпотечного покриття, щодо якого відбулась зміна або який був додатково включений  (у відсотках)|"
         u"Причини заміни або додаткового включення іпотечних активів до складу іпотечного покриття|\n"
         u"||||виключені зі складу іпотечного покриття|включені до складу іпотечного покриття||||\n"
         u"1|2|3|4|5|6|7|8|9|\n"_s},
        {"QAuditqTable",
         u"XIV. Висновок про огляд проміжної фінансової звітності\n"
         u"1|Найменування аудиторської фірми (П.І.Б. аудитора - фізичної особи - підприємця)|%s|\n"
         u"2|Ідентифікаційний код юридичної особи (реєстраційний номер облікової картки платника податків - фізичної особи)|%s|\n"
         u"3|Місцезнаходження аудиторської фірми, аудитора|%s|\n"
         u"4|Номер та дата видачі свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого Аудиторською палатою України|номер: %s, дата видачі: %s|\n"
         u"5|Реєстраційний номер, серія та номер, дата видачі та строк дії свідоцтва про внесення до Реєстру аудиторських фірм, які можуть проводити аудиторські перевірки професійних учасників ринку цінних паперів|%s|\n"
         u"6|Текст висновку про огляд проміжної фінансової звітності||\n"
         u"%s|\n\n"_s},
        {"QAuditq854Table", review854},
    };
    for (const auto& [name, reads] : cases)
        EXPECT_EQ(readAs(joined(name)), reads) << name;
}

TEST(QuarterlyLayouts, LiabilitiesTableWording)
{
    QStringList list;
    // The order is that of the printed table: each Head part writes fixed rows, and the Row part
    // after it is repeated for the records of that group. Here each is taken once.
    for (const char* name : {"QZobovyazHead", "QZobovyazRow", "QZobovyazHead2", "QZobovyazRow2",
                             "QZobovyazHead3", "QZobovyazRow3", "QZobovyazTotal"})
        list << linesOf(name);
    const QString text = list.join(u"\r\n"_s);
    EXPECT_EQ(readAs(text),
              u"VI. Інформація про господарську та фінансову діяльність емітента\n\n"
              u"1. Інформація про зобов'язання та забезпечення емітента\n"
              u"Види зобов'язань|Дата виникнення|Непогашена частина боргу (тис. грн)|Відсоток від користування коштами (відсоток річних)|Дата погашення|\n"
              u"Кредити банку|X|%g|X|X|\nу тому числі:||\n"
              u"%s|%s|%g|%g|%s|\n"
              u"Зобов'язання за цінними паперами|X|%g|X|X|\nу тому числі:||\n"
              u"за облігаціями (за кожним власним випуском):|X|%g|X|X|\n"
              u"%s|X|%g|X|X|\n"
              u"за векселями (усього)|X|%g|X|X|\n"
              u"за іншими цінними паперами (у тому числі за похідними цінними паперами) (за кожним видом):|X|%g|X|X|\n"
              u"%s|%s|%g|X|%s|\n"
              u"Податкові зобов'язання|X|%g|X|X|\nФінансова допомога на зворотній основі|X|%g|X|X|\n"
              u"Інші зобов'язання та забезпечення|X|%g|X|X|\nУсього зобов'язань та забезпечень|X|%g|X|X|\n"
              u"Опис|%s|\n"_s);
    // The apostrophe is \rquote in three places, the ASCII one elsewhere; the X is Latin.
    EXPECT_EQ(text.count(u"\\rquote"_s), 3);
    EXPECT_TRUE(text.contains(u"1. Інформація про зобов\\rquoteязання та забезпечення емітента"_s));
    EXPECT_TRUE(text.contains(u" Види зобов\\rquoteязань\\cell"_s));
    EXPECT_TRUE(text.contains(u" Зобов\\rquoteязання за цінними паперами\\cell"_s));
    EXPECT_TRUE(text.contains(u"Податкові зобов'язання"_s));
    EXPECT_FALSE(text.contains(QChar(0x0425))) << "a Cyrillic Х";
    // Ten rows have an X in three cells and the row with "%s|%s|%g|X|%s" has one: 10 * 3 + 1 = 31.
    // The blank in the pattern is the one that separates a control word from the text.
    EXPECT_EQ(text.count(u" X\\cell"_s), 31);
    // The closing \pard takes the text after the table out of the table's paragraph settings.
    // readAs does not show it.
    EXPECT_TRUE(text.endsWith(u"\\row\r\n\\pard"_s));
    for (const LayoutCase& c : layouts())
        if (!QByteArray(c.name).startsWith("QZobovyaz"))
            EXPECT_FALSE(joined(c.layout).contains(u"\\rquote"_s)) << c.name;
}

TEST(QuarterlyLayouts, YearChoosesTheWordingOfOneColumnOrHeading)
{
    for (const char* base : {"QDeal_bcHead", "QDeal_wiHead"}) {
        // The std::string made here lives until the end of the full expression, so the pointer
        // from c_str() is valid for the whole call to joined().
        const QString before = readAs(joined((std::string(base) + "2009").c_str()));
        const QString current = readAs(joined((std::string(base) + "2010").c_str()));
        EXPECT_TRUE(before.contains(u"що є предметом правочину, до вартості активів емітента"_s)) << base;
        EXPECT_TRUE(current.contains(u"що є предметом правочину, з вартістю активів емітента"_s)) << base;
        QString same = before;
        // Puts the later phrase into the earlier text. If the two are equal after that, the year
        // changes nothing else in the header, which the two contains() checks alone would not
        // show.
        same.replace(u", до вартості активів"_s, u", з вартістю активів"_s);
        EXPECT_EQ(same, current) << base << ": only column 6 changes";
    }
    // Years on both sides of the change and further away from it: 2010 must equal 2011, and 2009
    // must equal 2000, so the choice is a threshold and not a match on one year.
    QStringList at2010, at2011, at2009, at2000;
    vz::LayoutQVshqtyHead(at2010, 2010);
    vz::LayoutQVshqtyHead(at2011, 2011);
    vz::LayoutQVshqtyHead(at2009, 2009);
    vz::LayoutQVshqtyHead(at2000, 2000);
    EXPECT_EQ(at2010, at2011);
    EXPECT_EQ(at2009, at2000);
    QString numbered = readAs(at2009.join(u"\r\n"_s));
    // The older number is a Latin X followed by two Cyrillic І, hence the escapes; with Latin
    // letters nothing would be replaced and the comparison would fail. The line break in front
    // confines the change to the heading.
    numbered.replace(u"\nX\u0406\u0406. "_s, u"\n2. "_s);
    EXPECT_EQ(numbered, readAs(at2010.join(u"\r\n"_s))) << "the table does not change";
}

TEST(QuarterlyLayouts, IssuerPageHoldsTheFounderRowsAsOneValue)
{
    const QString page = joined("QUrosob_o72Table");
    const QString reads = readAs(page);
    EXPECT_TRUE(reads.startsWith(
        u"\u0406\u0406\u0406. Основні відомості про емітента\n1. Повне найменування\n\t%s\n2. Дата проведення державної реєстрації\n\t%s\n"
        u"3. Територія (область)\n\t%s\n4. Статутний капітал (грн) \n\t%s\n"_s))
        << reads.toStdString();
    // The founders heading and the caption row of its table. It ends in the line break of that
    // row, so a founder's row can follow directly.
    const QString founders =
        u"10. Засновники\n"
        u"Прізвище, ім'я, по батькові, якщо засновник - фізична особа; найменування, якщо засновник - юридична особа|"
        u"Місцезнаходження, якщо засновник - юридична особа|"
        u"Ідентифікаційний код юридичної особи, якщо засновник - юридична особа|\n"_s;
    const QString persons =
        u"Якщо кількість фізичних осіб - засновників емітента перевищує двадцять, зазначається загальна кількість фізичних осіб:\n\t%s\n"_s;
    // The placeholder stands between the caption row and the next paragraph with no line break in
    // the reading, since the CR LF around it is dropped. What is inserted there has to bring its
    // own row ends.
    EXPECT_TRUE(reads.contains(founders + u"%s"_s + persons));
    EXPECT_TRUE(reads.endsWith(
        u"11. Банки, що обслуговують емітента\n"
        u"1) найменування банку (філії, відділення банку), який обслуговує емітента за поточним рахунком у національній валюті\n\t%s, МФО %s\n"
        u"2) IBAN\n\t%s\n3) поточний рахунок\n\t%s\n"
        u"4) найменування банку (філії, відділення банку), який обслуговує емітента за поточним рахунком в іноземній валюті\n\t%s, МФО %s\n"
        u"5) IBAN\n\t%s\n6) поточний рахунок\n\t%s\n\n"_s));

    // Fills all 19 values. The tenth receives the finished founder rows, and the others are v1 to
    // v19 by position, so a text that lands in the wrong place can be recognised.
    const auto fill = [&page](const QString& rows) {
        QVariantList values;
        for (int i = 1; i <= 19; ++i)
            values << (i == 10 ? rows : u"v%1"_s.arg(i));
        return readAs(vz::fmt::Format(page, values));
    };
    // Without founders the header row is followed by the natural-person paragraph.
    EXPECT_TRUE(fill(QString()).contains(founders + QString(persons).replace(u"%s"_s, u"v11"_s)));

    // Three founders: each row formatted on its own, joined into value 10.
    const QString row = joined(vz::LayoutQUrosob_o72Row);
    // Starts empty, and each formatted row is followed by CR LF because joined() writes none after
    // its last line. The codes are 111, 222 and 333, so the order of the rows can be read from the
    // result.
    QString rows;
    for (int i = 1; i <= 3; ++i)
        rows += vz::fmt::Format(row, {u"Засновник %1"_s.arg(i), u"Адреса %1"_s.arg(i), u"%1"_s.arg(i * 111)}) + u"\r\n"_s;
    EXPECT_TRUE(fill(rows).contains(
        founders + u"Засновник 1|Адреса 1|111|\nЗасновник 2|Адреса 2|222|\nЗасновник 3|Адреса 3|333|\nЯкщо кількість"_s));
}

TEST(QuarterlyLayouts, EachReviewRecordPrintsItsOwnTable)
{
    for (const char* name : {"QAuditqTable", "QAuditq854Table"}) {
        const QString table = joined(name);
        // Counting %s alone gives the full number of values, because these two tables hold no %g;
        // that is 7 and 17.
        const int count = int(table.count(u"%s"_s));
        QVariantList first, second;
        for (int i = 0; i < count; ++i) {
            first << u"a%1"_s.arg(i + 1);
            second << u"b%1"_s.arg(i + 1);
        }
        // Two records printed one after the other, each formatted with its own values and with a
        // CR LF between them, as a caller would do.
        const QString two = vz::fmt::Format(table, first) + u"\r\n"_s + vz::fmt::Format(table, second);
        const QString reads = readAs(two);
        EXPECT_EQ(reads.count(u"XIV. Висновок про огляд проміжної фінансової звітності\n"_s), 2) << name;
        // The bars around the value keep a1 from being found in a10 to a17 of the longer table.
        // They also show that the first value fills a cell by itself.
        EXPECT_LT(reads.indexOf(u"|a1|"_s), reads.indexOf(u"|b1|"_s)) << name;
        const QStringList words = controlWords(two);
        // Each record brings its own section end, so two records give two. QAuditqTable also
        // resets the section each time, while QAuditq854Table keeps the page in force and has no
        // \sectd.
        EXPECT_EQ(words.count(u"\\sect"_s), 2) << name;
        EXPECT_EQ(words.count(u"\\sectd"_s), qstrcmp(name, "QAuditqTable") == 0 ? 2 : 0) << name;
    }
    const QString reads = readAs(joined("QAuditqTable"));
    EXPECT_TRUE(reads.contains(u"|номер: %s, дата видачі: %s|\n"_s));
}

namespace {

// Writes a printout as the driver does: the quarterly head, the body, the closing brace, in
// Windows-1251. Returns the file's path.
QString writePrintout(const QTemporaryDir& dir, const QString& name, const QString& body)
{
    QFile f(dir.filePath(name));
    // The failure is recorded and the function goes on, since ASSERT cannot be used where a value
    // is returned.
    if (!f.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << name.toStdString();
    // The body needs no brace of its own: the one added here closes the group that the head opens.
    // The conversion to bytes comes last, over the joined text, so the values filled in are
    // encoded together with the layout.
    f.write(vz::codepage::toCp1251(QString(vz::RtfQuarterlyHead) + body + u"}"_s));
    // The file is closed by the destructor of f when the function returns, so its contents are
    // complete before the converter opens it.
    return f.fileName();
}

// Converts the files with a headless LibreOffice on a profile of its own inside `dir`; the
// results go to dir/out.
::testing::AssertionResult convertWithLibreOffice(const QTemporaryDir& dir, const QString& target,
                                                  const QStringList& files)
{
    // The profile and the results lie inside the temporary directory, which QTemporaryDir removes
    // together with its contents at the end of the test.
    return vz::support::convertWithLibreOffice(dir.path(), target, dir.filePath(u"out"_s), files);
}

using vz::support::popplerOutput;

} // namespace

// LibreOffice renders a filled title page and contents page.
TEST(QuarterlyLayouts, FilledPagesRenderInLibreOffice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Seventeen values in placeholder order: the date and number of the document, the signatory's
    // post and name, then the kind of information, quarter and year that make up "за 2 квартал
    // 2016 року", the issuer's details and finally the place and date of publication.
    QVariantList title854 = {u"01.02.2016"_s, u"15"_s, u"Голова правління"_s, u"Петренко П.П."_s,
                             u"Проміжна інформація"_s, u"2"_s, u"2016"_s,
                             u"Публічне акціонерне товариство \"Сонячний ранок\""_s, u"Акціонерне товариство"_s,
                             u"12345678"_s, u"м. Київ, вул. Хрещатик, 1"_s, u"(044) 123-45-67"_s,
                             u"office@example.ua"_s, u"-"_s, u"-"_s, u"http://example.ua"_s, u"03.02.2016"_s};
    QVariantList contents;
    // The 33 marks alternate between empty and X, so that both kinds of cell pass through the
    // converter.
    for (int i = 0; i < 33; ++i)
        contents << (i % 2 ? u"X"_s : QString());
    // The 34th value, the notes. TextToRtf has to deal with the braces, which would otherwise act
    // as RTF groups: the test expects "{перша}" to come out as "(перша/".
    contents << vz::TextToRtf(u"Примітка {перша}\r\nдруга"_s);

    const QList<std::pair<QString, QString>> docs = {
        {u"title854.rtf"_s, vz::fmt::Format(joined("QTitlist854Page"), title854)},
        {u"contents.rtf"_s, vz::fmt::Format(joined("QZmistTable2010"), contents)},
    };
    QStringList files;
    for (const auto& [name, body] : docs)
        files << writePrintout(dir, name, body);
    // Stops the test when the conversion fails, since the checks below read the files it produces.
    ASSERT_TRUE(convertWithLibreOffice(dir, u"txt:Text (encoded):UTF8"_s, files));

    // A file that cannot be opened gives an empty string, so the first contains() check on it
    // fails and reports that.
    const auto read = [&dir](const QString& name) {
        QFile f(dir.filePath(u"out/"_s + name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString title = read(u"title854.txt"_s);
    EXPECT_TRUE(title.contains(u"Титульний аркуш"_s)) << title.toStdString();
    EXPECT_TRUE(title.contains(u"Публічне акціонерне товариство \"Сонячний ранок\""_s));
    EXPECT_TRUE(title.contains(u"1. Повне найменування емітента: "_s));
    EXPECT_TRUE(title.contains(u"за 2 квартал 2016 року"_s));
    EXPECT_TRUE(title.contains(u"Проміжна інформація емітента цінних паперів"_s));
    EXPECT_TRUE(title.contains(u"№ 15"_s));

    const QString page = read(u"contents.txt"_s);
    EXPECT_TRUE(page.contains(u"Зміст"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"26. Примітки:"_s));
    EXPECT_TRUE(page.contains(u"Примітка (перша/"_s));
    EXPECT_TRUE(page.contains(u"друга"_s));
}

// A portrait table, then a landscape share-issues table with two records, rendered to PDF.
TEST(QuarterlyLayouts, LandscapeTableRendersOnItsOwnA4LandscapePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // QKorp_secHead writes no section words, so the body opens the section itself; the page stays
    // the portrait one of the document. The landscape header then starts with its own \pard\sect,
    // which ends this section and moves the table to a new page.
    QString body = u"\\sectd\r\n"_s + joined(vz::LayoutQKorp_secHead) + u"\r\n"_s
        + vz::fmt::Format(joined(vz::LayoutQKorp_secRow),
                          {u"05.01.2012"_s, u"Коваль О.І."_s, u"(044) 000-00-00"_s, u"Секретар"_s})
        + u"\r\n"_s + joined(vz::LayoutQPapery_aHead);
    const QString row = joined(vz::LayoutQPapery_aRow);
    // Six strings, four numbers and the description, matching the kinds "ssssssggggs". The numbers
    // include a fraction, a million and a zero, to see them printed in plain notation.
    body += u"\r\n"_s + vz::fmt::Format(row, {u"12.03.2009"_s, u"45/1/09"_s, u"ДКЦПФР"_s, u"UA01"_s,
                                              u"Проста"_s, u"Іменні"_s, 0.25, 1000000.0, 250000.0, 100.0,
                                              vz::TextToRtf(u"Перший випуск"_s)});
    body += u"\r\n"_s + vz::fmt::Format(row, {u"01.07.2010"_s, u"77/1/10"_s, u"НКЦПФР"_s, u"UA02"_s,
                                              u"Привілейована"_s, u"Іменні"_s, 1234.5, 10.0, 12345.0, 0.0,
                                              vz::TextToRtf(u"Другий випуск"_s)});
    // A plain paragraph after the last row, so that the document does not end inside the table.
    body += u"\r\n\\pard\\par"_s;
    const QString rtf = writePrintout(dir, u"shares.rtf"_s, body);
    ASSERT_TRUE(convertWithLibreOffice(dir, u"pdf"_s, {rtf}));
    const QString pdf = dir.filePath(u"out/shares.pdf"_s);

    // Page 1 keeps the document's portrait page; page 2 is A4 landscape (842 x 595 pt).
    const QString info = popplerOutput(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, pdf});
    // Reads lines such as "Page    2 size: 841.9 x 595.3": the page number, then the width and
    // height in points.
    static const QRegularExpression size(uR"(Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+))"_s);
    QMap<int, std::pair<double, double>> pages;
    for (const auto& m : size.globalMatch(info))
        pages[m.captured(1).toInt()] = {m.captured(2).toDouble(), m.captured(3).toDouble()};
    ASSERT_EQ(pages.size(), 2) << info.toStdString();
    // Page 1 is merely compared by proportion, because its size is set by the document head. Page
    // 2 has its size written by the layout, so its numbers are checked: 16838 / 20 = 841.9 and
    // 11906 / 20 = 595.3.
    EXPECT_LT(pages[1].first, pages[1].second);
    EXPECT_NEAR(pages[2].first, 841.9, 1.0) << info.toStdString();
    EXPECT_NEAR(pages[2].second, 595.3, 1.0) << info.toStdString();

    // The final "-" makes pdftotext write to standard output, from where the helper takes it.
    // First and last page are both 1, so the absence of "VII." shows that the share table does not
    // begin on the portrait page.
    const QString first = popplerOutput(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    EXPECT_TRUE(first.contains(u"IX. Інформація щодо корпоративного секретаря"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Коваль О.І."_s));
    EXPECT_FALSE(first.contains(u"VII."_s));

    const QString second = popplerOutput(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf, u"-"_s});
    // Fractions appear with a decimal comma and whole numbers without decimals or an exponent:
    // 0.25 prints as 0,25 and 1000000.0 as 1000000. The texts of both records are listed, so a
    // second row that was lost or pushed to another page fails here.
    for (const QString& text : {u"VII. Відомості про цінні папери емітента"_s, u"1. Інформація про випуски акцій емітента"_s,
                                u"ДКЦПФР"_s, u"НКЦПФР"_s, u"0,25"_s, u"1000000"_s, u"250000"_s, u"1234,5"_s,
                                u"12345"_s, u"Перший випуск"_s, u"Другий випуск"_s, u"Опис"_s})
        EXPECT_TRUE(second.contains(text)) << text.toStdString() << "\n" << second.toStdString();
    // The column numbers 1-10 and nothing of the RTF itself.
    EXPECT_TRUE(second.contains(u"10"_s));
    // A percent sign would be a placeholder left unfilled, and a backslash or "cellx" a control
    // word printed as text.
    EXPECT_FALSE(second.contains(u'%'));
    EXPECT_FALSE(second.contains(u'\\'));
    EXPECT_FALSE(second.contains(u"cellx"_s));
}
