#pragma once
// What the layout tests of every family share: numbered dummy values and the check that a
// layout's placeholders (texts, and numbers in the general format) take them in order.

#include "framework/sections/LayoutValues.h"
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

// LibreOffice's PDF export with the document's structure tagged: each table it built from a
// printout stands in the PDF as one table element.
inline const QString TaggedPdf =
    QStringLiteral(R"(pdf:writer_pdf_Export:{"UseTaggedPDF":{"type":"boolean","value":"true"}})");

// The documents rendered as renderToPdf does them, into tagged PDF.
inline ::testing::AssertionResult renderToTaggedPdf(const QString& dir, const QString& out,
                                                    const QList<RenderedDoc>& docs)
{
    QStringList files;
    for (const RenderedDoc& d : docs)
        support::writeFile(files.emplaceBack(dir + u'/' + d.name + QStringLiteral(".rtf")),
                           codepage::toCp1251(print::document(d.margins, QString(), d.body)));
    return support::convertWithLibreOffice(dir, TaggedPdf, out, files);
}

// How many tables a tagged PDF of a rendered document holds.
inline int pdfTableCount(const QString& out, const QString& name)
{
    static const QRegularExpression table(QStringLiteral("/S\\s*/Table\\b"));
    const QString pdf = QString::fromLatin1(support::fileBytes(out + u'/' + name + QStringLiteral(".pdf")));
    return int(pdf.count(table));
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

// A layout's lines are flat RTF in Windows-1251 and every row definition carries the four-sided
// border line.
inline void expectFlatRtfOfGridRows(const QStringList& list, const char* name)
{
    expectFlatCp1251Rtf(list, name);
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].startsWith(QStringLiteral("\\trowd"))) {
            EXPECT_TRUE(list.value(i + 1).startsWith(QStringLiteral("\\trbrdrl\\brdrs\\trbrdrt")))
                << name << " line " << i;
        }
}

// A head ends in its column-number row: as many cells defined as it numbers, "1" .. `columns`.
inline void expectColumnNumberRowLast(const QStringList& list, int columns, const char* name)
{
    QString numbers;
    for (int i = 1; i <= columns; ++i)
        numbers += u' ' + QString::number(i) + QStringLiteral("\\cell");
    ASSERT_FALSE(list.isEmpty()) << name;
    EXPECT_TRUE(list.last().endsWith(numbers + QStringLiteral("\\row"))) << name << ": " << list.last().toStdString();
    qsizetype at = list.size() - 2;
    int defined = 0;
    while (at >= 0 && list[at].contains(QStringLiteral("\\cellx"))) {
        ++defined;
        --at;
    }
    EXPECT_EQ(defined, columns) << name;
}

// The PDF text of a rendered document as pdftotext -raw gives it (cell by cell, line by line),
// without its blanks: narrow cells break words anywhere.
inline QString pdfRawTextWithoutBlanks(const QString& out, const QString& name)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return support::popplerOutput(
               QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), out + u'/' + name + QStringLiteral(".pdf"), QStringLiteral("-")})
        .remove(space);
}

// Each fragment, compared without its blanks, stands in the text after the one before it.
inline void expectFragmentsInOrder(const QString& textWithoutBlanks, const QStringList& fragments, const QString& name)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    qsizetype at = 0;
    for (const QString& fragment : fragments) {
        const QString t = QString(fragment).remove(space);
        const qsizetype next = textWithoutBlanks.indexOf(t, at);
        EXPECT_GE(next, 0) << name.toStdString() << ": " << t.toStdString() << " after " << at << "\n"
                           << textWithoutBlanks.toStdString();
        if (next >= 0)
            at = next + t.size();
    }
}

// The texts stand in the rendered document's PDF text in order, read as it was written (a table's
// cells one after the other).
inline void expectShownInOrder(const QString& out, const QString& name, const QStringList& shown)
{
    expectFragmentsInOrder(pdfRawTextWithoutBlanks(out, name), shown, name);
}

} // namespace vz::test

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace vz::test {

// A printout of a layout test and what it shows, in order.
struct ShownDoc {
    QString name;
    QString body;
    QStringList shown;
};

// Whether LibreOffice and pdftotext are there to render and read back printouts.
inline bool canRenderPdf()
{
    return QFile::exists(QStringLiteral("/usr/bin/soffice")) && QFile::exists(QStringLiteral("/usr/bin/pdftotext"));
}

// The documents rendered in one LibreOffice run, each one's texts expected in order in its PDF text.
inline void expectRenderedInOrder(const QList<ShownDoc>& docs, print::Margins margins = print::QuarterlyMargins)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<RenderedDoc> rendered;
    for (const ShownDoc& d : docs)
        rendered.append({d.name, d.body, margins});
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(renderToPdf(dir.path(), out, rendered));
    for (const ShownDoc& d : docs)
        expectShownInOrder(out, d.name, d.shown);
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
