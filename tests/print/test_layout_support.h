#pragma once
// What the layout tests of every family share: numbered dummy values and the check that a
// layout's placeholders (texts, and numbers in the general format) take them in order.

#include "framework/LayoutValues.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "print/RtfDocument.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

namespace vz::test {

// Values "<1>", "<2>" ... one per placeholder.
inline QVariantList numberedValues(int count)
{
    QVariantList values;
    for (int i = 1; i <= count; ++i)
        values << QStringLiteral("<%1>").arg(i);
    return values;
}

// The layout's lines hold `count` text placeholders and no other percent sign; filled with
// numbered values they stand in order, and one value more is refused.
inline void expectTextPlaceholdersInOrder(const QStringList& list, int count, const char* name)
{
    static const QRegularExpression percent(QStringLiteral("%(.?)"));
    for (const auto& m : percent.globalMatch(layout::text(list)))
        EXPECT_EQ(m.captured(1), QStringLiteral("s")) << name << ": a percent sign that is no text placeholder";
    ASSERT_EQ(layout::placeholderCount(list), count) << name;

    const QString filled = layout::fill(list, numberedValues(count));
    qsizetype at = 0;
    for (int i = 1; i <= count; ++i) {
        const qsizetype next = filled.indexOf(QStringLiteral("<%1>").arg(i), at);
        ASSERT_GE(next, at) << name << ": value " << i;
        at = next;
    }
    EXPECT_THROW(layout::fill(list, numberedValues(count + 1)), PlatformError) << name;
}

// The kinds of the layout's placeholders in order, one letter each ("ssgs..."): 's' a text, 'g' a
// number in the general format.
inline QString placeholderKinds(const QStringList& list)
{
    static const QRegularExpression placeholder(QStringLiteral("%([sg])"));
    QString kinds;
    for (const auto& m : placeholder.globalMatch(layout::text(list)))
        kinds += m.captured(1);
    return kinds;
}

// Numbered values for a layout whose placeholders are of the given kinds: "<n>" for a text and
// n + 0.5 (printed "n,5") for a number.
inline QVariantList numberedValues(const QString& kinds)
{
    QVariantList values;
    for (qsizetype i = 0; i < kinds.size(); ++i)
        if (kinds[i] == u'g')
            values << double(i + 1) + 0.5;
        else
            values << QStringLiteral("<%1>").arg(i + 1);
    return values;
}

// The layout's placeholders are exactly of the given kinds, in order, with no other percent sign;
// filled with numbered values they stand in order, and one value more is refused.
inline void expectPlaceholdersInOrder(const QStringList& list, const QString& kinds, const char* name)
{
    static const QRegularExpression percent(QStringLiteral("%(.?)"));
    for (const auto& m : percent.globalMatch(layout::text(list)))
        EXPECT_TRUE(m.captured(1) == u's' || m.captured(1) == u'g') << name << ": a percent sign that is no placeholder";
    ASSERT_EQ(placeholderKinds(list), kinds) << name;
    ASSERT_EQ(layout::placeholderCount(list), kinds.size()) << name;

    const QString filled = layout::fill(list, numberedValues(kinds));
    qsizetype at = 0;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const QString shown = kinds[i] == u'g' ? QStringLiteral("%1,5").arg(i + 1) : QStringLiteral("<%1>").arg(i + 1);
        const qsizetype next = filled.indexOf(shown, at);
        ASSERT_GE(next, at) << name << ": value " << i + 1;
        at = next;
    }
    EXPECT_THROW(layout::fill(list, numberedValues(kinds + u's')), PlatformError) << name;
}

// One printout of a layout test: its file name without ".rtf" and its body.
struct RenderedDoc {
    QString name;
    QString body;
    print::Margins margins = print::QuarterlyMargins;
};

// The documents wrapped in the document header, written in Windows-1251 into `dir` and converted to
// PDF in one LibreOffice run (it takes seconds to start) into `out`.
inline ::testing::AssertionResult renderToPdf(const QString& dir, const QString& out, const QList<RenderedDoc>& docs)
{
    QStringList files;
    for (const RenderedDoc& d : docs) {
        const QString file = dir + u'/' + d.name + QStringLiteral(".rtf");
        support::writeFile(file, codepage::toCp1251(print::document(d.margins, QString(), d.body)));
        files << file;
    }
    return support::convertWithLibreOffice(dir, QStringLiteral("pdf"), out, files);
}

// The PDF text of a rendered document.
inline QString pdfText(const QString& out, const QString& name)
{
    return support::popplerOutput(QStringLiteral("pdftotext"), {out + u'/' + name + QStringLiteral(".pdf"), QStringLiteral("-")});
}

// The layout is flat RTF: no group braces, no hexadecimal escapes, every character in
// Windows-1251, no line break inside a line, and every row it defines is ended.
inline void expectFlatCp1251Rtf(const QStringList& list, const char* name)
{
    const QString all = layout::text(list);
    EXPECT_FALSE(all.contains(u'{') || all.contains(u'}')) << name;
    EXPECT_FALSE(all.contains(QStringLiteral("\\'"))) << name << ": a hexadecimal escape";
    for (const char32_t ch : all.toUcs4())
        EXPECT_TRUE(codepage::inCp1251(ch)) << name << ": U+" << std::hex << unsigned(ch);
    for (qsizetype i = 0; i < list.size(); ++i)
        EXPECT_FALSE(list[i].contains(u'\n') || list[i].contains(u'\r')) << name << " line " << i;
    EXPECT_EQ(all.count(QStringLiteral("\\trowd")), all.count(QStringLiteral("\\row"))) << name;
}

// The rendered document's PDF text (in the order it was written) shows the fragments in order.
// Narrow cells break words anywhere: the text is compared without its blanks.
inline void expectPdfShowsInOrder(const QString& out, const QString& name, const QStringList& shown)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString pdf = support::popplerOutput(
                            QStringLiteral("pdftotext"),
                            {QStringLiteral("-raw"), out + u'/' + name + QStringLiteral(".pdf"), QStringLiteral("-")})
                            .remove(space);
    qsizetype at = 0;
    for (const QString& s : shown) {
        const QString t = QString(s).remove(space);
        const qsizetype next = pdf.indexOf(t, at);
        EXPECT_GE(next, 0) << name.toStdString() << ": " << t.toStdString() << " after " << at << "\n"
                           << pdf.toStdString();
        if (next >= 0)
            at = next + t.size();
    }
}

// The lines a layout appends to an empty list.
inline QStringList layoutLines(void (*layout)(QStringList&))
{
    QStringList list;
    layout(list);
    return list;
}

// The entry of a test's table of layouts that bears the name.
template <typename Case>
const Case& caseNamed(const QList<Case>& cases, const char* name)
{
    for (const Case& c : cases)
        if (qstrcmp(c.name, name) == 0)
            return c;
    throw std::invalid_argument(name);
}

// The layout clears nothing: on a list that holds a line, called twice, it keeps the line and
// appends its lines twice.
inline void expectAppendsWithoutClearing(void (*layout)(QStringList&), const char* name)
{
    const QStringList once = layoutLines(layout);
    QStringList list{QStringLiteral("kept")};
    layout(list);
    layout(list);
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")} + once + once) << name;
}

} // namespace vz::test
