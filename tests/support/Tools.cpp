/*
 * Starts command-line tools and turns what they print into values a test can compare. The calls go
 * through run(), which reports a failed start, a timeout or a crash as exit code -1; the helpers
 * on top of it either hand that result on or turn a non-zero code into a test failure. The PDF
 * helpers build on popplerOutput(), and those that check words take their list from pdfWords(),
 * which runs pdftotext anew for each call.
 */
#include "support/Tools.h"

#include "platform/Settings.h"

#include <algorithm>

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz::support {

ProcessResult run(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {-1, {}, program + u" did not start"_s, {}};
    if (!input.isEmpty())
        p.write(input);
    // Gives the child its end of input. A tool that reads standard input to the end, as sqlcipher
    // does with its script, would otherwise wait until the timeout.
    p.closeWriteChannel();
    ProcessResult r;
    // QProcess keeps reading both output pipes while it waits, so a tool that prints a lot does
    // not block on a full pipe.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to go, so that p is not destroyed while it still runs.
        // exitCode keeps its -1, and what the tool had printed is not handed on.
        p.waitForFinished();
        r.err = program + u" did not finish"_s;
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.outBytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.outBytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

ProcessResult python(const QString& script, const QStringList& args)
{
    return run(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script} + args);
}

QJsonArray dbfreadRows(const QString& dbfFile, DbfValues values)
{
    // A number 5 comes over as the string "5" here and as the JSON number 5 from the other script.
    // json.dumps escapes non-ASCII characters by default, so Cyrillic values survive whatever
    // encoding python gives its standard output.
    static const QString text = uR"py(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict', ignorecase=True)
print(json.dumps([{k: (None if v is None else str(v)) for k, v in r.items()} for r in t]))
)py"_s;
    // Python's bool is a subclass of int, so booleans pass the isinstance test and stay JSON
    // booleans, while a date fails it and goes through str().
    static const QString asRead = uR"py(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict', ignorecase=True)
print(json.dumps([{k: (str(v) if v is not None and not isinstance(v, (int, float, str)) else v)
                   for k, v in r.items()} for r in t]))
)py"_s;
    const ProcessResult r = python(values == DbfValues::Text ? text : asRead, {dbfFile});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "dbfread failed on " << dbfFile.toStdString() << ": " << r.err.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(r.outBytes).array();
}

QStringList dbfreadFields(const QString& dbfFile)
{
    const ProcessResult r = python(uR"py(
import sys, dbfread
print(' '.join(dbfread.DBF(sys.argv[1], encoding='cp866', ignorecase=True).field_names))
)py"_s, {dbfFile});
    if (r.exitCode != 0)
        ADD_FAILURE() << "dbfread failed on " << dbfFile.toStdString() << ": " << r.err.toStdString();
    // Skipping empty parts makes empty output an empty list, not a list of one empty string.
    return r.out.trimmed().split(u' ', Qt::SkipEmptyParts);
}

ProcessResult xmllint(const QString& file)
{
    return run(u"xmllint"_s, {u"--noout"_s, u"--nonet"_s, file});
}

ProcessResult sqlcipher(const QString& file, const QString& password, const QString& script)
{
    QString key = password;
    key.replace(u'\'', u"''"_s);
    return run(u"sqlcipher"_s, {file}, (u"PRAGMA key = '"_s + key + u"';\n"_s + script + u"\n"_s).toUtf8());
}

QStringList sqlcipherLines(const QString& file, const QString& script)
{
    const ProcessResult r = sqlcipher(file, settings::databasePassword(), script);
    // Complaints stand after all of the output, whichever statement caused them, and the exit code
    // is not looked at.
    return (r.out + r.err).split(u'\n', Qt::SkipEmptyParts);
}

::testing::AssertionResult convertWithLibreOffice(const QString& profileParent, const QString& target,
                                                  const QString& outDir, const QStringList& files)
{
    const QStringList args = {u"--headless"_s, u"-env:UserInstallation=file://%1/lo-profile"_s.arg(profileParent),
                              u"--convert-to"_s, target, u"--outdir"_s, outDir};
    const ProcessResult r = run(u"soffice"_s, args + files, {}, 180000);
    if (r.exitCode != 0)
        return ::testing::AssertionFailure() << "LibreOffice: " << r.err.toStdString();
    return ::testing::AssertionSuccess();
}

QString popplerOutput(const QString& tool, const QStringList& args)
{
    const ProcessResult r = run(tool, args);
    if (r.exitCode != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << r.err.toStdString();
        return {};
    }
    return r.out;
}

QString pdfText(const QString& pdfFile)
{
    // The closing "-" sends the text to standard output instead of a file beside the PDF.
    return popplerOutput(u"pdftotext"_s, {u"-layout"_s, pdfFile, u"-"_s});
}

namespace {
// How far, in points, a word may stand past the cell it belongs in.
constexpr double Slack = 3;
} // namespace

QList<PdfWord> pdfWords(const QString& pdfFile)
{
    const QString boxes = popplerOutput(u"pdftotext"_s, {u"-bbox"_s, pdfFile, u"-"_s});
    static const QRegularExpression page(u"<page width=\"([\\d.]+)\""_s);
    static const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    QList<PdfWord> words;
    int pages = 0;
    double width = 0;
    // Relies on pdftotext writing each page tag and each word on a line of its own. A word takes
    // the number and width of the last page tag before it.
    for (const QString& line : boxes.split(u'\n')) {
        if (const auto p = page.match(line); p.hasMatch()) {
            ++pages;
            width = p.captured(1).toDouble();
        } else if (const auto w = word.match(line); w.hasMatch()) {
            QString text = w.captured(5);
            text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
            // The ampersand goes last: a literal "&lt;" arrives as "&amp;lt;", and decoding &amp;
            // first would turn it into "<".
            text.replace(u"&apos;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
            words.append(PdfWord{pages, width, w.captured(1).toDouble(), w.captured(2).toDouble(),
                                 w.captured(3).toDouble(), w.captured(4).toDouble(), text});
        }
    }
    return words;
}

QStringList wordsBeyondPage(const QString& pdfFile)
{
    QStringList beyond;
    // Compares with the bare page width; Slack is not applied here.
    for (const PdfWord& w : pdfWords(pdfFile))
        if (w.xMax > w.pageWidth)
            beyond << w.text;
    return beyond;
}

QStringList misplacedWords(const QString& pdfFile, const QList<CellPlacement>& placements)
{
    const QList<PdfWord> words = pdfWords(pdfFile);
    QStringList faults;
    for (const CellPlacement& p : placements) {
        // Twips to points; the box pdftotext gives a word may reach past its glyphs, and the reader
        // may set a cell's text a little off its edges.
        const double left = p.left / 20.0 - Slack;
        // A cell from 1440 to 2880 twips is 72 to 144 points, so a word may stand from 69 to 147.
        const double right = p.right / 20.0 + Slack;
        bool seen = false;
        // Every occurrence is checked, so a word that also stands elsewhere in the PDF gives a
        // fault for each place outside the cell. The match is exact, so the placement's word must
        // be a single one, without blanks.
        for (const PdfWord& w : words) {
            if (w.text != p.word)
                continue;
            seen = true;
            if (w.xMin < left || w.xMax > right)
                faults << u"%1 at %2-%3 on page %4, not within %5-%6"_s.arg(p.word)
                              .arg(w.xMin)
                              .arg(w.xMax)
                              .arg(w.page)
                              .arg(p.left / 20.0)
                              .arg(p.right / 20.0);
        }
        if (!seen)
            faults << p.word + u" not shown"_s;
    }
    return faults;
}

QStringList wordsOutsideCodesBoxes(const QString& pdfFile, const QStringList& words, int margin)
{
    const QList<PdfWord> all = pdfWords(pdfFile);
    QStringList faults;
    for (const QString& word : words) {
        bool seen = false;
        for (const PdfWord& w : all) {
            if (w.text != word)
                continue;
            seen = true;
            // A4 is about 595 points wide upright and 842 on its side, so 700 tells the two apart.
            const bool landscape = w.pageWidth > 700;
            // With a margin of 720 on a portrait page the column runs from 9000 / 20 - 3 = 447 to
            // 10720 / 20 + 3 = 539 points.
            const double left = (margin + (landscape ? 12600 : 8280)) / 20.0 - Slack;
            const double right = (margin + (landscape ? 14600 : 10000)) / 20.0 + Slack;
            if (w.xMin < left || w.xMax > right)
                faults << u"%1 at %2-%3 on page %4"_s.arg(word).arg(w.xMin).arg(w.xMax).arg(w.page);
        }
        if (!seen)
            faults << word + u" not shown"_s;
    }
    return faults;
}

QStringList pdfFontFaces(const QString& pdfFile)
{
    const QStringList lines = popplerOutput(u"pdffonts"_s, {pdfFile}).split(u'\n', Qt::SkipEmptyParts);
    QStringList faces;
    // Two lines of column heads, then one line per font, its name first.
    for (const QString& line : lines.mid(2)) {
        const QString name = line.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // ABCDEF+LiberationSerif becomes LiberationSerif. Without a plus sign indexOf() gives -1,
        // so mid(0) keeps the whole name.
        const QString face = name.mid(name.indexOf(u'+') + 1);
        if (!faces.contains(face))
            faces << face;
    }
    return faces;
}

QStringList valuesBrokenInWords(const QString& pdfFile, const QStringList& values)
{
    const QList<PdfWord> words = pdfWords(pdfFile);
    static const QRegularExpression blanks(u"\\s+"_s);
    QStringList broken;
    for (const QString& value : values) {
        // A no-break space counts as a blank, so "1 234,50" is looked up as "1" and "234,50"
        // either way. An empty value has no pieces and is never reported.
        for (const QString& piece : QString(value).replace(QChar(0x00A0), u' ').split(blanks, Qt::SkipEmptyParts)) {
            const bool whole =
                std::any_of(words.begin(), words.end(), [&piece](const PdfWord& w) { return w.text.contains(piece); });
            if (!whole) {
                // One missing piece is enough; stopping here lists the value once.
                broken << value;
                break;
            }
        }
    }
    return broken;
}

} // namespace vz::support
