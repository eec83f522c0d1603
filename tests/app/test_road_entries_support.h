#pragma once
// A user's road with grid entries of the quarterly contents: a new report whose entries are ticked,
// opened and typed into (rows through the grid's editors, memos key by key), saved; its tables
// deleted and the report opened again from its Report.xml, each entry's window shown once more.
// A road test declares its entries; what it checks of the files is its own.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "app/uReportList.h"
#include "framework/widgets/FolderTreeDialog.h"
#include "platform/Codepage.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"
#include "support/Tools.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>

namespace vz::roadtest {

using namespace Qt::StringLiterals;

struct TypedEntry {
    int line; // the contents line
    QString className;
    QString okButton;                         // the window's OK button
    QList<QStringList> rows;                  // each cell's text, column by column; a null one is left alone
    QList<std::pair<QString, QString>> memos = {}; // memo (its field) and the text typed into it
    QList<TypedBox> boxes = {};               // typed after the rows and memos
    std::function<void(QWidget*)> fill = {};  // what else the user does in the window, last
};

// The rows of `element` of a saved Report.xml, each as its attributes by name.
inline QList<QMap<QString, QString>> xmlRows(const QString& folder, const QString& element)
{
    QList<QMap<QString, QString>> rows;
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    for (const xml::Element& e : doc.documentElement().children(element))
        for (const xml::Element& row : e.children()) {
            QMap<QString, QString> attributes;
            for (const QString& name : row.attributeNames())
                attributes[name] = row.attributeValue(name);
            rows << attributes;
        }
    return rows;
}

// The first row of a saved table as dbfread reads it, by field name.
inline QJsonObject firstDbfRow(const QString& file)
{
    const QJsonArray rows = support::dbfreadRows(file);
    return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
}

using FieldValues = QList<std::pair<QString, QString>>;

// The same text, or the same number however the file writes it ("200000" and "200000.0").
inline bool sameValue(const QString& shown, const QString& expected)
{
    bool a = false;
    bool b = false;
    const double x = shown.trimmed().toDouble(&a);
    const double y = expected.toDouble(&b);
    return a && b ? x == y : shown.trimmed() == expected;
}

// What a save wrote of one row: the table's first row as dbfread reads it holds `stored`, the
// Report.xml passes xmllint and its `element` has that one row with the attributes `attributes`.
inline void expectSaved(const QString& folder, const QString& table, const QString& element, const FieldValues& stored,
                        const FieldValues& attributes)
{
    const auto file = files::findEntry(files::toPath(folder), table);
    ASSERT_TRUE(file.has_value()) << table.toStdString();
    const QJsonObject row = firstDbfRow(files::fromPath(*file));
    for (const auto& [field, value] : stored)
        EXPECT_TRUE(sameValue(row[field].toString(), value))
            << field.toStdString() << ": " << row[field].toString().toStdString();

    const support::ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    EXPECT_TRUE(elementNames(folder).contains(element)) << element.toStdString();
    const auto rows = xmlRows(folder, element);
    ASSERT_EQ(rows.size(), 1) << element.toStdString();
    for (const auto& [name, value] : attributes) {
        EXPECT_TRUE(rows[0].contains(name)) << name.toStdString();
        EXPECT_TRUE(sameValue(rows[0].value(name), value))
            << name.toStdString() << ": " << rows[0].value(name).toStdString();
    }
}

// The text with every run of white space, the no-break thousands separator included, one blank:
// table cells wrap as the page lays them out.
inline QString flatText(const QString& text)
{
    static const QRegularExpression space(u"\\s+"_s);
    return QString(text).replace(QChar(0x00A0), u' ').replace(space, u" "_s);
}

// The printout `rtf` converted by LibreOffice into `root`/pdf: its text, flattened; empty when the
// conversion failed (the failure reported).
inline QString printedText(const QString& rtf, const QString& root)
{
    const QString out = root + u"/pdf"_s;
    EXPECT_TRUE(QDir().mkpath(out));
    EXPECT_TRUE(support::convertWithLibreOffice(root, u"pdf"_s, out, {rtf}));
    const QString pdf = out + u'/' + QFileInfo(rtf).completeBaseName() + u".pdf"_s;
    EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    return QFile::exists(pdf) ? flatText(support::pdfText(pdf)) : QString();
}

// How often each of `headings` stands in one printout's text, and what stands about each, for a
// count that fails.
struct HeadingCount {
    QList<int> counts;
    QString where;
};

// The printouts `rtfs` converted in one LibreOffice run into `root`/pdf: the headings counted in
// each one's text, in the order of `rtfs`, from the first `after` on where it is given (past a
// contents page that names the headings too); a printout that gave no text counts nothing.
inline QList<HeadingCount> countHeadings(const QStringList& rtfs, const QStringList& headings, const QString& root,
                                         const QString& after = {})
{
    const QString out = root + u"/pdf"_s;
    EXPECT_TRUE(QDir().mkpath(out));
    EXPECT_TRUE(support::convertWithLibreOffice(root, u"pdf"_s, out, rtfs));
    QList<HeadingCount> found;
    for (const QString& rtf : rtfs) {
        const QString pdf = out + u'/' + QFileInfo(rtf).completeBaseName() + u".pdf"_s;
        QString text = QFile::exists(pdf) ? flatText(support::pdfText(pdf)) : QString();
        EXPECT_FALSE(text.isEmpty()) << rtf.toStdString();
        if (!after.isEmpty()) {
            const qsizetype from = text.indexOf(flatText(after));
            EXPECT_GE(from, 0) << rtf.toStdString() << ": " << after.toStdString();
            text = text.mid(std::max<qsizetype>(0, from));
        }
        HeadingCount c;
        for (const QString& h : headings) {
            const QString flat = flatText(h);
            c.counts << int(text.count(flat));
            for (qsizetype at = text.indexOf(flat); at >= 0; at = text.indexOf(flat, at + 1))
                c.where += text.mid(std::max<qsizetype>(0, at - 120), 240) + u"\n"_s;
        }
        found << c;
    }
    return found;
}

// The landscape sections of a printout's RTF that run into the next section unclosed: each that
// opens ("\lndscpsxn") and holds text ends with "\sect" before another section opens ("\sectd";
// one opened again at once, with nothing in it, is the later one). The text before each one that
// does not, for the failure.
inline QStringList unclosedLandscapeSections(const QString& rtfFile)
{
    QFile f(rtfFile);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << rtfFile.toStdString();
    const QString source = codepage::fromCp1251(f.readAll());
    static const QRegularExpression sectionEnd(u"\\\\sect(?![a-z])"_s);
    QStringList unclosed;
    for (qsizetype at = source.indexOf(u"\\lndscpsxn"_s); at >= 0; at = source.indexOf(u"\\lndscpsxn"_s, at + 1)) {
        const qsizetype next = source.indexOf(u"\\sectd"_s, at);
        if (next < 0)
            continue; // the last section, which the document's end closes
        const QString inside = source.mid(at, next - at);
        const bool holdsText = inside.contains(u"\\par"_s) || inside.contains(u"\\cell"_s);
        const QRegularExpressionMatch end = sectionEnd.match(source, at);
        if (holdsText && (!end.hasMatch() || end.capturedStart() > next))
            unclosed << source.mid(std::max<qsizetype>(0, next - 200), 200);
    }
    return unclosed;
}

// Each of `values` (flattened) found in `text` in order from `at`, each failure named by `what`;
// where the last one was found.
inline qsizetype expectInOrder(const QString& text, qsizetype at, const QStringList& values, const std::string& what)
{
    for (const QString& value : values) {
        const qsizetype found = text.indexOf(flatText(value), at);
        EXPECT_GE(found, at) << what << ": " << value.toStdString() << "\n" << text.mid(at).toStdString();
        if (found >= at)
            at = found;
    }
    return at;
}

// An entry typed, and what the printout shows of its values in print order (values of cells wide
// enough not to wrap).
struct PrintedEntry {
    TypedEntry entry;
    QStringList shown;
};

class EntriesRoad : public guitest::RoadTest {
protected:
    QStringList memoNames(const TypedEntry& e) const
    {
        QStringList names;
        for (const auto& [memo, text] : e.memos)
            names << memo;
        return names;
    }

    // Opens the entry's contents line; `act` works in its window, closed then with its OK button.
    void inEntry(QWidget* contents, const TypedEntry& e, std::function<void(QWidget*)> act)
    {
        roadtest::inEntryWindow(contents, e.line, e.className, e.okButton, std::move(act));
    }

    // A new report of quarter 2 of 2024 of the registered issuer (registerIssuer) saved into
    // `folder`: the title's name typed, every entry
    // ticked, opened and typed into; `beforeSave` then works in the contents window. What each
    // window showed after the typing is kept in `typed` by contents line.
    void createWith(const QList<TypedEntry>& entries, const QString& folder,
                    std::function<void(QWidget*)> beforeSave = {})
    {
        responder_ = std::make_unique<msg::ResponderGuard>(guitest::answerNoToCloseQuery(texts));
        const QString parent = root.filePath(u"reports"_s);
        for (const QString& d : {parent, folder})
            ASSERT_TRUE(QDir().mkpath(d));
        main_ = showProgram();
        for (const QString& box : placed)
            apptest::click(childOf<QCheckBox>(main_, box));
        typePeriod(main_, u"2024"_s, u"2"_s);
        const bool created = createReport(main_, parent, folder, u"ПрАТ Сiтка"_s,
                                          [this, entries, beforeSave](QWidget* z, QListWidget* list) {
            for (const TypedEntry& e : entries) {
                SCOPED_TRACE(e.className.toStdString());
                tickLine(list, e.line);
                inEntry(z, e, [this, &e](QWidget* w) {
                    for (const QStringList& row : e.rows)
                        typeRow(w, row);
                    for (const auto& [memo, text] : e.memos) {
                        auto* box = childOf<QPlainTextEdit>(w, memo);
                        box->setFocus();
                        typeText(box, text);
                    }
                    typeBoxes(w, e.boxes);
                    if (e.fill)
                        e.fill(w);
                    if (w->findChild<QTableView*>(u"DBGrid1"_s))
                        typed[e.line] = shownRows(w, memoNames(e));
                });
            }
            if (beforeSave)
                beforeSave(z);
        });
        ASSERT_TRUE(created);
        ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    }

    // The folder's tables deleted, the report opened again ("Відкрити існуючий звіт" rebuilds them
    // from Report.xml) and each entry's window shown: what it shows, by contents line.
    QMap<int, QStringList> reopenShown(const QList<TypedEntry>& entries, const QString& folder)
    {
        support::removeTables(folder);
        EXPECT_TRUE(QDir(folder).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
        auto seen = std::make_shared<QMap<int, QStringList>>();
        texts.clear();
        const bool reopened = reopenReport(main_, [this, entries, seen](QWidget* z) {
            for (const TypedEntry& e : entries)
                inEntry(z, e, [this, &e, seen](QWidget* w) { (*seen)[e.line] = shownRows(w, memoNames(e)); });
        });
        EXPECT_TRUE(reopened) << texts.join(u" / "_s).toStdString();
        return *seen;
    }

    // A new report of the entries typed (createWith) and printed from its contents window after
    // `beforePrint` worked there: the printout's RTF file, empty when none was shown.
    QString printReport(const QList<PrintedEntry>& printed, std::function<void(QWidget*)> beforePrint = {})
    {
        keepOpened();
        registerIssuer();
        QList<TypedEntry> entries;
        for (const PrintedEntry& p : printed)
            entries << p.entry;
        createWith(entries, root.filePath(u"first"_s), [beforePrint](QWidget* z) {
            if (beforePrint)
                beforePrint(z);
            clickButton(z, u"bShowReport"_s);
        });
        EXPECT_EQ(opened.size(), 1);
        return opened.size() == 1 ? opened[0].toLocalFile() : QString();
    }

    // Each entry's values found in the printout's text in order, entry after entry.
    static void expectPrinted(const QString& text, const QList<PrintedEntry>& printed)
    {
        qsizetype at = 0;
        for (const PrintedEntry& p : printed)
            at = expectInOrder(text, at, p.shown, p.entry.className.toStdString());
    }

    QStringList texts;  // the message boxes' texts
    QStringList placed; // the main window's boxes of securities placed, ticked before the report is made
    QMap<int, QStringList> typed;

private:
    QWidget* main_ = nullptr;
    std::unique_ptr<msg::ResponderGuard> responder_;
};

} // namespace vz::roadtest
