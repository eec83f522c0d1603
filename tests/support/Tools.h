#pragma once
// The other programs that check what the program wrote: python3 with dbfread for tables, xmllint
// for XML, the sqlcipher tool for databases, LibreOffice and poppler for printouts.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vz::support {

struct ProcessResult {
    int exitCode = -1; // -1 when it did not start, did not finish in time or crashed
    QString out;
    QString err;
    QByteArray outBytes;
};

// Runs a program with `input` on its standard input and waits for it (killed after the timeout).
ProcessResult run(const QString& program, const QStringList& args, const QByteArray& input = {},
                  int timeoutMs = 60000);

// /usr/bin/python3 -c script args...
ProcessResult python(const QString& script, const QStringList& args);

// How dbfread's values come over: as text (null stays null), or as read (numbers and booleans as
// JSON numbers and booleans, dates and other values as text).
enum class DbfValues { Text, AsRead };

// The rows of a table as dbfread reads it (code page 866, strict decoding; the memo file found
// whatever its letter case): field name as stored -> value.
QJsonArray dbfreadRows(const QString& dbfFile, DbfValues values = DbfValues::Text);

// The field names of a table as dbfread reads them.
QStringList dbfreadFields(const QString& dbfFile);

// xmllint --noout --nonet: exit code 0 for well-formed XML, its complaints in `err`.
ProcessResult xmllint(const QString& file);

// What the sqlcipher tool prints running `script` on the keyed database file.
ProcessResult sqlcipher(const QString& file, const QString& password, const QString& script);

// The same with the program's database password, its output and complaints one line each.
QStringList sqlcipherLines(const QString& file, const QString& script);

// Converts the files with a headless LibreOffice on a profile of its own in `profileParent`
// (one run for all of them: it takes seconds to start); `target` is "pdf", "txt:Text (encoded):UTF8" ...
::testing::AssertionResult convertWithLibreOffice(const QString& profileParent, const QString& target,
                                                  const QString& outDir, const QStringList& files);

// What a poppler tool (pdftotext, pdfinfo) prints for `args`; a failure is a test failure.
QString popplerOutput(const QString& tool, const QStringList& args);

// The text of a PDF as pdftotext lays it out.
QString pdfText(const QString& pdfFile);

// A word of a PDF as `pdftotext -bbox` places it: its page (from 1), the page's width, and the
// word's box in points from the page's top left corner.
struct PdfWord {
    int page = 0;
    double pageWidth = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};
QList<PdfWord> pdfWords(const QString& pdfFile);

// The words of a PDF that stand, wholly or partly, beyond the right edge of their page: a table
// the reader moved out of the page loses them from the printout.
QStringList wordsBeyondPage(const QString& pdfFile);

// Where a word of a printout belongs across its page: within a cell that spans `left` to `right`
// twips from the left edge of the page (the margin included).
struct CellPlacement {
    QString word;
    int left;
    int right;
};

// Each placement whose word the PDF never shows, or shows somewhere outside its cell, described
// with where it stands.
QStringList misplacedWords(const QString& pdfFile, const QList<CellPlacement>& placements);

// Each word of `words` that the PDF never shows, or shows outside the column of a statement page's
// codes boxes: from 8280 to 10000 twips right of the left margin of `margin` twips on a portrait
// page, from 12600 to 14600 on a landscape one.
QStringList wordsOutsideCodesBoxes(const QString& pdfFile, const QStringList& words, int margin);

// The faces a PDF's text is set in, as pdffonts names them without the subset's prefix
// ("LiberationSerif", "LiberationSans-Bold").
QStringList pdfFontFaces(const QString& pdfFile);

// Each of `values` of which some piece between blanks no word of the PDF holds whole: a value
// broken inside a word by a cell too narrow for its face.
QStringList valuesBrokenInWords(const QString& pdfFile, const QStringList& values);

} // namespace vz::support
