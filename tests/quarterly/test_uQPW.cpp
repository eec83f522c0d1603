// The quarterly layouts: placeholders, RTF vocabulary, page words and the exact wordings.
#include "quarterly/uQPW.h"

#include "framework/RtfText.h"
#include "platform/Codepage.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What a layout does to sections.
enum class Page { SectdClosed, Sectd, NewPortrait, None };

// Ties a layout to the facts the tests hold it to: how many values it takes and what it does to
// sections. The name serves both as the key for joined and as the label in failure messages. Most
// tests loop over the whole table, so a layout added there is covered by them at once.
struct LayoutCase {
    const char* name;
    // A std::function, because the table holds plain functions as well as lambdas that fix the
    // year.
    std::function<void(QStringList&)> layout;
    // Counts %s and %g together.
    int values;
    Page page;
};

// Layouts that depend on the year are entered twice, for 2009 and 2010, the last year of the
// earlier wording and the first of the later one.
const std::vector<LayoutCase>& layouts()
{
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
    };
    return cases;
}

// Joins the lines with CR LF; the expectations on page starts, such as \sectd followed by \r\n,
// count on that separator.
QString joined(const std::function<void(QStringList&)>& layout)
{
    QStringList list;
    layout(list);
    return list.join(u"\r\n"_s);
}

// Finds a layout by its name in the table. The names are compared by content with qstrcmp, since
// comparing the pointers would depend on how the literals are stored.
QString joined(const char* name)
{
    for (const LayoutCase& c : layouts())
        if (qstrcmp(c.name, name) == 0)
            return joined(c.layout);
    // Records the failure without stopping the test; the empty text returned then fails the
    // caller's comparisons too.
    ADD_FAILURE() << "no layout " << name;
    return {};
}

// Control words in order of appearance, each with its number ("\\fs24", "\\cellx4140").
QStringList controlWords(const QString& rtf)
{
    // Takes the letters together with an optional signed number, so \b and \b0 come out as
    // different words. A backslash before anything but a lower-case letter is not matched and has
    // to be looked for separately.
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
    // The index is moved by hand in each branch, because a control word takes up a varying number
    // of characters.
    QString out;
    for (qsizetype i = 0; i < rtf.size();) {
        const QChar ch = rtf[i];
        // Line ends in the RTF source are not text; a visible break comes from \par or \row.
        if (ch == u'\r' || ch == u'\n') {
            ++i;
            continue;
        }
        if (ch != u'\\') {
            out += ch;
            ++i;
            continue;
        }
        // Traced on "\fs24 №": the letters give the name fs, the digits 24 are skipped, one blank
        // is dropped, and reading goes on at №.
        qsizetype j = i + 1;
        while (j < rtf.size() && rtf[j] >= u'a' && rtf[j] <= u'z')
            ++j;
        const QString name = rtf.mid(i + 1, j - i - 1);
        while (j < rtf.size() && (rtf[j].isDigit() || rtf[j] == u'-'))
            ++j;
        // Just one blank belongs to the control word. A second one is text and stays in the
        // result, which matters for labels that are indented.
        if (j < rtf.size() && rtf[j] == u' ')
            ++j;
        // The name is compared whole and without its number, so \cellx4140 has the name cellx and
        // adds no bar, and \trowd adds no line break. Words not named here leave no trace.
        if (name == u"par" || name == u"row")
            out += u'\n';
        else if (name == u"cell")
            out += u'|';
        else if (name == u"tab")
            out += u'\t';
        else if (name == u"rquote")
            out += u'\'';
        // j is at least i + 1, so the loop moves on even when no letter follows the backslash.
        i = j;
    }
    return out;
}

} // namespace

TEST(QuarterlyLayouts, PlaceholderCountEqualsTheValuesTheCallerPasses)
{
    // Captures the character after the percent sign, or nothing at the end of the text. A doubled
    // %% is therefore one match with % captured, and it is reported as no placeholder.
    static const QRegularExpression percent(u"%(.?)"_s);
    for (const LayoutCase& c : layouts()) {
        const QString text = joined(c.layout);
        int placeholders = 0;
        for (const auto& m : percent.globalMatch(text)) {
            EXPECT_TRUE(m.captured(1) == u"s" || m.captured(1) == u"g")
                << c.name << ": a percent sign that is no placeholder";
            ++placeholders;
        }
        // Guards the callers, which pass values by position: a placeholder added to a layout
        // without its value, or the reverse, shows up here.
        EXPECT_EQ(placeholders, c.values) << c.name;
    }
}

// Fills every layout with values numbered by position and looks for them in ascending order in the
// result.
TEST(QuarterlyLayouts, ValuesLandInPlaceholderOrder)
{
    for (const LayoutCase& c : layouts()) {
        static const QRegularExpression placeholder(u"%[sg]"_s);
        const QString text = joined(c.layout);
        QVariantList values;
        QStringList printed;
        for (const auto& m : placeholder.globalMatch(text)) {
            // Numbered from 1 over both kinds of placeholder, so a %g in third place gets 3000.25
            // and a %s there gets <3>.
            const int i = int(values.size()) + 1;
            if (m.captured(0) == u"%g") {
                values << i * 1000 + 0.25;
                // The expected text goes through FloatToStr, so that it has the same form and
                // decimal sign as the program's own numbers.
                printed << vz::fmt::FloatToStr(i * 1000 + 0.25);
            } else {
                values << u"<%1>"_s.arg(i);
                printed << u"<%1>"_s.arg(i);
            }
        }
        // One value more than there are placeholders; it must not appear in the result, or the
        // formatting would have used up more than were found.
        values << u"<surplus>"_s;
        const QString filled = vz::fmt::Format(text, values);
        qsizetype at = 0;
        for (int i = 1; i <= c.values; ++i) {
            // The search starts at the previous hit. A value that stands earlier, or not at all,
            // gives -1, which is below at even in the first round, where at is 0.
            const qsizetype next = filled.indexOf(printed.value(i - 1), at);
            ASSERT_GE(next, at) << c.name << ": value " << i;
            at = next;
        }
        EXPECT_FALSE(filled.contains(u"<surplus>"_s)) << c.name;
        EXPECT_FALSE(filled.contains(u"%s"_s)) << c.name;
    }
}

// The fragments go inside a document group that the caller opens and closes, as the LibreOffice
// test does, so a brace of their own could upset the nesting. Text is written as plain characters,
// which works for those that code page 1251 has.
TEST(QuarterlyLayouts, FragmentsHaveNoGroupsNoHexEscapesAndOnly1251Text)
{
    for (const LayoutCase& c : layouts()) {
        const QString text = joined(c.layout);
        EXPECT_FALSE(text.contains(u'{')) << c.name;
        EXPECT_FALSE(text.contains(u'}')) << c.name;
        EXPECT_FALSE(text.contains(u"\\'"_s)) << c.name;
        // Goes through whole code points, so a character outside the basic plane is tested once
        // and not as two surrogates.
        for (const char32_t ch : text.toUcs4())
            EXPECT_TRUE(vz::codepage::inCp1251(ch)) << c.name << ": U+" << std::hex << unsigned(ch);
    }
}

TEST(QuarterlyLayouts, UseOnlyTheFamilysControlWords)
{
    // Sizes and row heights are listed with their numbers, so a new one such as \fs26 fails until
    // it is added here.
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
    // Just the row's left edge and the cell edges may have any number. The pattern is anchored so
    // that the whole word has to match, not a part of it.
    static const QRegularExpression numbered(
        QRegularExpression::anchoredPattern(uR"(\\(trleft|cellx)-?\d+)"_s));
    // Needed besides the loop below, because controlWords does not return a backslash followed by
    // something other than a lower-case letter.
    static const QRegularExpression symbol(uR"(\\[^a-z])"_s);
    for (const LayoutCase& c : layouts()) {
        const QString text = joined(c.layout);
        EXPECT_FALSE(symbol.match(text).hasMatch()) << c.name << ": a control symbol";
        for (const QString& w : controlWords(text))
            EXPECT_TRUE(fixedWords.contains(w) || numbered.match(w).hasMatch()) << c.name << ": " << w.toStdString();
    }
}

// Works on the list and not on the joined text, because the borders have to be the very next entry
// after the one that starts with \trowd.
TEST(QuarterlyLayouts, EveryRowDefinitionCarriesTheRowBorders)
{
    const QString borders = u"\\trbrdrl\\brdrs\\trbrdrt\\brdrs\\trbrdrr\\brdrs\\trbrdrb\\brdrs"_s;
    for (const LayoutCase& c : layouts()) {
        QStringList list;
        c.layout(list);
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list[i].startsWith(u"\\trowd"_s)) {
                // Ends the test before the next entry is read if a row definition is the last one.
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
        // Counts whole words of the list. A search in the text would also find \sect inside
        // \sectd.
        const auto count = [&words](const QString& w) { return words.count(w); };
        EXPECT_EQ(count(u"\\lndscpsxn"_s), 0) << c.name << ": every page of these is portrait";
        switch (c.page) {
        case Page::SectdClosed:
            // This kind opens its section and closes it, so whatever follows has to start a
            // section of its own.
            EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s)) << c.name;
            EXPECT_TRUE(text.endsWith(u"\\pard\\sect"_s)) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 1) << c.name;
            break;
        case Page::Sectd:
            // Opens a section without ending it; the caller has to write the \sect.
            EXPECT_TRUE(text.startsWith(u"\\sectd\r\n"_s)) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 0) << c.name << ": left open for the caller";
            break;
        case Page::NewPortrait:
            // First ends the section before it, then resets the section settings with \sectd,
            // which drops a landscape page left by the preceding fragment. The one \sect is used
            // up by that, so the new section stays open.
            EXPECT_TRUE(text.startsWith(u"\\pard\\sect\\sectd"_s)) << c.name;
            EXPECT_EQ(count(u"\\sectd"_s), 1) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 1) << c.name;
            break;
        case Page::None:
            // These flow on in whatever section is current and must not touch its page settings.
            EXPECT_EQ(count(u"\\sectd"_s), 0) << c.name;
            EXPECT_EQ(count(u"\\sect"_s), 0) << c.name;
            break;
        }
    }
}

// Runs each layout on a filled list and on an empty one. The added lines must be equal, and the
// entry that was there must stay first, since a printout is gathered by several calls on one list.
TEST(QuarterlyLayouts, AppendToTheCallersListWithoutReadingIt)
{
    for (const LayoutCase& c : layouts()) {
        QStringList list{u"before"_s};
        c.layout(list);
        QStringList alone;
        c.layout(alone);
        // Stops here if the sizes differ, before the contents are compared.
        ASSERT_EQ(list.size(), alone.size() + 1) << c.name;
        EXPECT_EQ(list.first(), u"before"_s);
        EXPECT_EQ(list.mid(1), alone) << c.name;
    }
}

// Compares the visible text of the short text layouts as a whole, then the formatting line by
// line.
TEST(QuarterlyLayouts, TextSectionsReadAsHeadingsTextAndAnEmptyParagraph)
{
    struct Case {
        const char* name;
        QString reads;
        const char* textAlignment;
    };
    // QKonv_cpText stands out from the others: it starts with an empty line and its text is
    // aligned left instead of justified.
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
        // Kept as separate lines, because alignment, weight and size are checked per paragraph.
        QStringList list;
        for (const LayoutCase& l : layouts())
            if (qstrcmp(l.name, c.name) == 0)
                l.layout(list);
        EXPECT_EQ(readAs(list.join(u"\r\n"_s)), c.reads) << c.name;
        // The headings are bold 14 pt; the text paragraph is 12 pt, not bold.
        for (const QString& line : list) {
            // A line ending in %s\par is taken for the text paragraph only when it lacks \fs28.
            // That sends a heading that is itself a placeholder, as in QMemoParagraph, to the
            // other branch.
            if (line.endsWith(u"%s\\par"_s) && !line.contains(u"\\fs28"_s)) {
                EXPECT_TRUE(line.contains(QLatin1String(c.textAlignment))) << c.name;
                EXPECT_TRUE(line.contains(u"\\b0"_s) && line.contains(u"\\fs24"_s)) << c.name;
            } else if (line.contains(u"\\fs28"_s)) {
                EXPECT_TRUE(line.contains(u"\\qc\\b"_s)) << c.name;
            }
        }
        // The closing empty paragraph is the second line break at the end of each expected text;
        // \pard keeps it free of the formatting above.
        EXPECT_TRUE(list.last() == u"\\pard\\par"_s) << c.name;
    }
}

TEST(QuarterlyLayouts, ContentsPageWordsAndMarks)
{
    const QString page = readAs(joined("QZmistTable2010"));
    // Cyrillic Х in the instruction.
    EXPECT_TRUE(page.contains(u"\tВідмітьте (\u0425), якщо відповідна інформація міститься у проміжній інформації\n"_s));
    // Nothing may come before the title, not even an empty paragraph.
    EXPECT_TRUE(page.startsWith(u"Зміст\n"_s));
    // Each line is written as readAs gives a table row: the label, a bar, the mark and a bar.
    // Group lines have nothing between their bars, and the notes share one cell with their
    // caption.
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
    // The line breaks on both sides make the match a whole row, so a label with something added
    // before or after it fails.
    for (const QString& line : expectedLines)
        EXPECT_TRUE(page.contains(u'\n' + line + u'\n')) << line.toStdString();
    EXPECT_TRUE(page.endsWith(u"26. Примітки:\n%s|\n"_s)) << "the section is left open";

    // Line 10 is the one that depends on the year; each has one mark.
    const QString before = readAs(joined("QZmistTable2009"));
    EXPECT_TRUE(before.contains(
        u"\n10. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі |%s|\n"_s));
    EXPECT_TRUE(page.contains(
        u"\n10. Інформація про будь-які обмеження щодо обігу цінних паперів емітента, в тому числі необхідність отримання від емітента або інших власників цінних паперів згоди на відчуження таких цінних паперів та інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав передано іншій особі|%s|\n"_s));
    // Each year's page is also tested for the absence of the other year's line, so a layout that
    // printed both would fail.
    EXPECT_FALSE(page.contains(u"\n10. Інформація про загальну кількість"_s));
    EXPECT_FALSE(before.contains(u"\n10. Інформація про будь-які"_s));

    // 36 rows: 33 marked lines, three group lines, the notes.
    EXPECT_EQ(page.count(u"|%s|\n"_s), 33);
    // The lines with an empty mark cell are 4, 5 and 17. The notes have a line break before their
    // %s and so are not among the 33 marks, which together with them make the 34 values given in
    // the table.
    EXPECT_EQ(page.count(u"||\n"_s), 3);
}

// The page is compared in parts that must follow one another, so a failure names the part that
// differs and not the whole page.
TEST(QuarterlyLayouts, TitlePageBefore2010Wording)
{
    const QString page = readAs(joined("QTitlist72Page"));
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
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype next = page.indexOf(part, at);
        EXPECT_GE(next, at) << part.toStdString();
        // Moves past the part just found. When a part is not found, the position stays where it
        // was, so the remaining parts can still be tested.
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
    // The next part is searched for from the end of the last one found, so the parts have to be in
    // order and cannot overlap.
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype next = page.indexOf(part, at);
        EXPECT_GE(next, at) << part.toStdString();
        if (next >= at)
            at = next + part.size();
    }
    // An empty registration number leaves the sign alone in its box.
    QVariantList values;
    // Index 1 is the second placeholder, the one after the № sign; the other sixteen get a dummy
    // text.
    for (int i = 0; i < 17; ++i)
        values << (i == 1 ? QString() : u"v"_s);
    EXPECT_TRUE(page.contains(u"\n\u0049. Загальні відомості\n"_s));
    // Both headings of this page use the Latin I, unlike the earlier title page, whose second
    // heading is written with Cyrillic letters. The two look alike, so the code points are spelled
    // out.
    EXPECT_TRUE(page.contains(u"\n\u0049\u0049. Дані про дату"_s));
    // The blank after the sign is part of the layout and remains when the value is empty.
    EXPECT_TRUE(vz::fmt::Format(joined("QTitlist854Page"), values).contains(u"\\fs24 № \\cell\\row"_s));
}

// Checks the text of the error page as a whole and then that its list sets no font size.
TEST(QuarterlyLayouts, ErrorListPageReadsPeriodIssuerAndList)
{
    const QString text = joined("WrongsPage");
    EXPECT_EQ(readAs(text), u"%s емітента %s\nПерелік помилок\n%s\n"_s);
    // The list itself writes no size: it takes the 12 pt of the heading.
    QStringList list;
    vz::LayoutWrongsPage(list);
    for (const QString& line : list) {
        // The heading line also ends in a placeholder and \par, so the word in its middle is used
        // to leave it out.
        if (line.endsWith(u" %s\\par"_s) && !line.contains(u"емітента"_s)) {
            EXPECT_FALSE(line.contains(u"\\fs"_s));
        }
    }
}

// Label and value alternate, with the value on a tabbed line below. The two editions of
// QPerson_pText differ in label 7 alone, and QPerson_p854Text has no line for the identification
// code and so has seven values, not eight.
TEST(QuarterlyLayouts, LabelListsByYear)
{
    struct Case {
        const char* name;
        QString reads;
    };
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
    vz::LayoutQPerson_pText(at2010, 2010);
    vz::LayoutQPerson_pText(at2011, 2011);
    // With the 2009 text compared above, this places the change of wording exactly between 2009
    // and 2010.
    EXPECT_EQ(at2010, at2011);
    // This layout ends by resetting the paragraph and adds no empty one, so its expected text has
    // a single line break at the end where the others have two.
    EXPECT_TRUE(joined("QStv_uoText").endsWith(u"\\par\r\n\\pard"_s));
}

// LibreOffice renders a filled title page and contents page.
TEST(QuarterlyLayouts, FilledPagesRenderInLibreOffice)
{
    // Holds the RTF files, the LibreOffice profile and the converted texts, and removes them when
    // the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // The seventeen values stand in the order of the placeholders, so the date and the number of
    // the document come first and the page address and its date last.
    QVariantList title854 = {u"01.02.2016"_s, u"15"_s, u"Голова правління"_s, u"Петренко П.П."_s,
                             u"Проміжна інформація"_s, u"2"_s, u"2016"_s,
                             u"Публічне акціонерне товариство \"Сонячний ранок\""_s, u"Акціонерне товариство"_s,
                             u"12345678"_s, u"м. Київ, вул. Хрещатик, 1"_s, u"(044) 123-45-67"_s,
                             u"office@example.ua"_s, u"-"_s, u"-"_s, u"http://example.ua"_s, u"03.02.2016"_s};
    QVariantList contents;
    // Marks every second line, so that both empty and filled mark cells are rendered.
    for (int i = 0; i < 33; ++i)
        contents << (i % 2 ? u"X"_s : QString());
    // The notes are the 34th value and the only free text here. They pass through TextToRtf, since
    // their braces would otherwise open and close groups in the document.
    contents << vz::TextToRtf(u"Примітка {перша}\r\nдруга"_s);

    const QList<std::pair<QString, QString>> docs = {
        {u"title854.rtf"_s, vz::fmt::Format(joined("QTitlist854Page"), title854)},
        {u"contents.rtf"_s, vz::fmt::Format(joined("QZmistTable2010"), contents)},
    };
    // The profile folder of its own keeps this run apart from a LibreOffice that is already open,
    // which would otherwise take over the command. The export is fixed to UTF-8, which is what the
    // reading function below expects.
    QStringList args = {u"--headless"_s,
                        u"-env:UserInstallation=file://%1/profile"_s.arg(dir.path()),
                        u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s,
                        u"--outdir"_s, dir.filePath(u"out"_s)};
    for (const auto& [name, body] : docs) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The layouts are fragments, so they need the head in front and the closing brace of the
        // document group behind. The bytes are written in code page 1251.
        f.write(vz::codepage::toCp1251(QString(vz::RtfQuarterlyHead) + body + u"}"_s));
        // Closed before the conversion starts, so that LibreOffice finds the complete text on
        // disk.
        f.close();
        // Both files go to a single run, so LibreOffice starts just once.
        args << f.fileName();
    }
    QProcess lo;
    lo.start(u"soffice"_s, args);
    // Waits up to 90 seconds, because a first start also has to create the new profile. The wait
    // also fails when soffice cannot be started.
    ASSERT_TRUE(lo.waitForFinished(90000)) << "LibreOffice did not finish";
    ASSERT_EQ(lo.exitCode(), 0) << lo.readAllStandardError().toStdString();

    // A file that cannot be opened reads as an empty string, so the expectations below fail and no
    // separate test for the file is needed.
    const auto read = [&dir](const QString& name) {
        QFile f(dir.filePath(u"out/"_s + name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString title = read(u"title854.txt"_s);
    EXPECT_TRUE(title.contains(u"Титульний аркуш"_s)) << title.toStdString();
    EXPECT_TRUE(title.contains(u"Публічне акціонерне товариство \"Сонячний ранок\""_s));
    EXPECT_TRUE(title.contains(u"1. Повне найменування емітента: "_s));
    // Quarter and year fill neighbouring placeholders of one line; swapped values would give a
    // different sentence.
    EXPECT_TRUE(title.contains(u"за 2 квартал 2016 року"_s));
    EXPECT_TRUE(title.contains(u"Проміжна інформація емітента цінних паперів"_s));
    EXPECT_TRUE(title.contains(u"№ 15"_s));

    const QString page = read(u"contents.txt"_s);
    EXPECT_TRUE(page.contains(u"Зміст"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"26. Примітки:"_s));
    // In the notes { turns into ( and } into /, as TextToRtf writes them. The second line is
    // looked for by itself, because the break between the two becomes a paragraph.
    EXPECT_TRUE(page.contains(u"Примітка (перша/"_s));
    EXPECT_TRUE(page.contains(u"друга"_s));
}
