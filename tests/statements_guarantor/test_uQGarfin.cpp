// The guarantors' statements section over a quarterly folder laid from the templates: the files
// recreated from the report's Report.xml (only under a code that is a plain run of digits, and
// only where the report holds the guarantor's statements), the rows written to Report.xml with
// copies of the statements, the check of every row and the printout.
#include "statements/guarantor/uQGarfin.h"
#include "statements_guarantor/test_garfin_support.h"

#include "framework/data/ErrorSink.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Settings.h"
#include "support/FolderTables.h"
#include "support/Files.h"

#include <QDirIterator>

namespace vz::garfin {
namespace {

using namespace Qt::StringLiterals;

// The same code as the default D_EDRPOU of test::reportFile, so a file built without root
// attributes of its own belongs to this guarantor. It is a plain run of digits, which lets it
// serve as a folder name under the report.
const QString Guarantor = u"87654321"_s;

// The statements of a guarantor as the report's Report.xml holds them under its row.
const QString SmallStatements = u"<z:Fin-small>"_s + test::table(u"BM48_A"_s, u"BM1300_04=\"1234.56\""_s)
                                + u"</z:Fin-small>"_s;

// Lays a quarterly report folder under the base's temporary folder and runs the section on it. A
// test first writes Report.xml or the guarantors' files, then calls read(), which fills the tables
// and has the section read them. What the section reports arrives in three separate places that
// the tests check apart: `wrongs` for the check, `sink` for faults and notes, and `boxes` for
// message boxes.
class GarfinSection : public test::GarfinFiles {
protected:
    // The base comes first because it sets the program folder and creates the data modules that
    // the later steps and read() work with.
    void SetUp() override
    {
        GarfinFiles::SetUp();
        report = dir.filePath(u"report"_s);
        QDir().mkpath(report);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter"_s, files::toPath(report));
        // The check writes its lines through this global pointer, so it has to point at the
        // fixture's own object before a test calls Check(), and it is cleared in TearDown before
        // that object goes.
        setFWrongs(&wrongs);
        // A message box is answered at once with the first of its buttons, so no test waits for a
        // user. Its text is kept in `boxes`, which lets a test prove that nothing was shown.
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            boxes << r.text;
            return msg::answersOf(r.buttons).first();
        });
    }
    void TearDown() override
    {
        // The order matters. The responder's callback captures this fixture, so it goes while the
        // fixture is whole, and the section goes before the base drops the data modules whose
        // tables it works on.
        responder.reset();
        setFWrongs(nullptr);
        section.reset();
        GarfinFiles::TearDown();
    }

    // The report's Report.xml: its title table and the guarantors' rows (`rows`, as written).
    void layReportXml(const QString& rows)
    {
        // The root carries the issuer's code, 12345678, which differs from the guarantors' codes
        // in the rows. `rows` is put in as raw markup, so a row can hold nested statements, but
        // the caller has to keep it well formed.
        support::writeFile(report + u"/Report.xml"_s,
                           test::reportFile(test::table(u"TITLIST"_s, u"E_NAME=\"ПрАТ Емітент\""_s)
                                                + u"<z:DTSGARFIN>"_s + rows + u"</z:DTSGARFIN>"_s,
                                            u" D_EDRPOU=\"12345678\""_s));
    }

    // The section keyed for quarter 2 of 2024 and read over the folder with the guarantors' rows
    // (code, path) and the security table's rows (code, name).
    TfQGarfin& read(const QList<std::pair<QString, QString>>& rows,
                    const QList<std::pair<QString, QString>>& security = {})
    {
        // A test may call this several times. The earlier section is dropped before its tables are
        // replaced, which also means that a reference returned by an earlier call is no longer
        // valid.
        section.reset();
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"garfin"_s, files::toPath(report));
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Gar_to"_s, files::toPath(report));
        QList<support::Row> guarantors;
        for (const auto& [code, path] : rows)
            guarantors << support::Row{{u"G_EDRPOU"_s, code}, {u"G_PATH"_s, path}};
        support::writeRows(report, u"garfin"_s, guarantors);
        QList<support::Row> names;
        for (const auto& [code, name] : security)
            names << support::Row{{u"G_EDRPOU"_s, code}, {u"G_NAME"_s, name}};
        support::writeRows(report, u"Gar_to"_s, names);
        // Both data sets are closed so that OpenReportFolders opens the tables just written and
        // not rows held from an earlier call.
        for (const QString& set : {u"adodsGarfin"_s, u"adodsGar_to"_s})
            dmQuarter().ds(set)->close();
        OpenReportFolders(dmQuarter(), report, false);
        section = std::make_unique<TfQGarfin>();
        // The context has to be set before ReadFromTable, because reading looks in the report
        // folder for files to recreate. Year 2024 with quarter 2 gives the period from 2024-04-01
        // to 2024-06-30 that a recreated file states in STD and FID.
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly));
        context->edrpou = u"12345678"_s;
        context->year = 2024;
        context->quarter = 2;
        context->workDir = report;
        context->errors = &sink;
        section->SetContext(context);
        EXPECT_TRUE(section->ReadFromTable());
        return *section;
    }

    // Every file and folder under the test's folder, relative to it.
    QStringList entries() const
    {
        // Waits for pending file work first, since a file still being written could otherwise make
        // two listings differ. The list is sorted because the iterator promises no order and the
        // tests compare lists as they stand.
        support::waitForFileWork();
        QStringList out;
        for (QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            out << QDir(dir.path()).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    // This is the data set the section itself works on, so moving the cursor or deleting a record
    // here changes what the section writes next.
    data::DataSet& rows() { return *dmQuarter().ds(u"adodsGarfin"_s); }

    QString report;
    TfWrongs wrongs;
    ErrorSink sink;
    QStringList boxes;
    std::unique_ptr<msg::ResponderGuard> responder;
    std::unique_ptr<TfQGarfin> section;
};

TEST_F(GarfinSection, RecreatesAGuarantorsFileFromTheReportWithItsHeaderTitleAndStatements)
{
    layReportXml(u"<z:row G_EDRPOU=\"87654321\">"_s + SmallStatements + u"</z:row><z:row G_EDRPOU=\"11111111\"/>"_s);
    // The security table lists the code twice under different names, to settle which one goes into
    // D_NAME. The table of guarantors stays empty, since the recreation takes the statements from
    // Report.xml and needs no row there.
    TfQGarfin& s = read({}, {{Guarantor, u"ТОВ Інший"_s}, {Guarantor, u"ТОВ Поручитель"_s}});

    const QString file = s.ExtractGuarantorReport(Guarantor, report);
    EXPECT_EQ(file, report + u"/87654321/Report.xml"_s);
    const support::ProcessResult lint = support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(file));
    const xml::Element root = doc.documentElement();
    // The namespace declarations stand first, as the XML layer writes them.
    EXPECT_EQ(root.attributeNames(), (QStringList{u"xmlns:xsi"_s, u"xmlns:z"_s, u"D_EDRPOU"_s, u"D_NAME"_s, u"STD"_s,
                                                  u"FID"_s, u"NREG"_s, u"TTYPE"_s, u"xsi:schemaLocation"_s}));
    EXPECT_EQ(root.attributeValue(u"D_NAME"_s), u"ТОВ Поручитель"_s); // the last row of the code
    EXPECT_EQ(root.attributeValue(u"STD"_s), u"2024-04-01T00:00:00"_s);
    EXPECT_EQ(root.attributeValue(u"FID"_s), u"2024-06-30T00:00:00"_s);
    EXPECT_EQ(root.attributeValue(u"xmlns:z"_s), test::Namespace);
    EXPECT_EQ(root.attributeValue(u"xsi:schemaLocation"_s),
              settings::schemaNamespace(u"QwartEmEs"_s) + u" QwartEmEs.xsd"_s);
    QStringList children;
    for (const xml::Element& c : root.children())
        children << c.qualifiedName();
    // The title table is written anew for the guarantor's file, and the statements that stood
    // inside the guarantor's row now stand directly under the root, where the wrapper looks for
    // them.
    EXPECT_EQ(children, (QStringList{u"z:DTSTITLIST"_s, u"z:Fin-small"_s}));
    EXPECT_EQ(root.firstChild(u"z:Fin-small"_s).firstChild(u"z:DTSBM48_A"_s).firstChild(u"z:row"_s)
                  .attributeValue(u"BM1300_04"_s),
              u"1234.56"_s);
    // The recreated file reads as the guarantor's statements.
    const TGarfinWrapper wrapper;
    EXPECT_EQ(wrapper.GetFinType(wrapper.LoadXML(file)), u"Fin-small"_s);
}

TEST_F(GarfinSection, NeverWritesAFileForACodeThatIsNoFolderNameOrAGuarantorTheReportDoesNotList)
{
    // Both bad codes get a row with statements, so when no file is made for them the reason can
    // only be the code and not an absent row.
    layReportXml(u"<z:row G_EDRPOU=\"../x\">"_s + SmallStatements + u"</z:row><z:row G_EDRPOU=\"1/2\">"_s
                 + SmallStatements + u"</z:row>"_s);
    TfQGarfin& s = read({});
    // Taken after read(), because read() itself writes tables into the folder. The listing starts
    // at the parent of the report folder, so a file written for "../x" would show up in it as
    // well.
    const QStringList before = entries();
    // Codes that would lead out of the report folder, and a guarantor the report has no row of.
    const std::pair<QString, bool> codes[] = {{u"../x"_s, false}, {u"1/2"_s, false},    {QString(), false},
                                              {u"12a"_s, false},  {u"22222222"_s, true}};
    for (const auto& [code, folderName] : codes) {
        SCOPED_TRACE(code.toStdString());
        // The two conditions are told apart here: "22222222" is a good folder name and fails only
        // because the report has no row for it, while the other four codes already fail as names.
        EXPECT_EQ(IsGuarantorFolderCode(code), folderName);
        EXPECT_TRUE(s.ExtractGuarantorReport(code, report).isEmpty());
    }
    EXPECT_EQ(entries(), before);
    // A refusal is reported by the empty path alone and leaves nothing among the faults.
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
}

TEST_F(GarfinSection, AGuarantorSavedWithoutItsStatementsGetsAFileOfTheTitleAlone)
{
    // The row is there but has no statements inside. That is enough for a file, unlike a code with
    // no row at all, for which nothing is written.
    layReportXml(u"<z:row G_EDRPOU=\"11111111\"/>"_s);
    TfQGarfin& s = read({}, {{u"11111111"_s, u"ТОВ Гарант"_s}});
    const QString file = s.ExtractGuarantorReport(u"11111111"_s, report);
    EXPECT_EQ(file, report + u"/11111111/Report.xml"_s);
    const support::ProcessResult lint = support::xmllint(file);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(file));
    const xml::Element root = doc.documentElement();
    EXPECT_EQ(root.attributeValue(u"D_NAME"_s), u"ТОВ Гарант"_s);
    EXPECT_EQ(root.attributeValue(u"xmlns:z"_s), test::Namespace);
    QStringList children;
    for (const xml::Element& c : root.children())
        children << c.qualifiedName();
    EXPECT_EQ(children, QStringList{u"z:DTSTITLIST"_s});
    // Read again, the row without a file points at it.
    read({{u"11111111"_s, QString()}});
    EXPECT_EQ(FieldText(rows(), u"G_PATH"_s), file);
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
}

TEST_F(GarfinSection, ReadingTheTablePointsARowWhoseFileIsGoneAtItsRecreatedFile)
{
    layReportXml(u"<z:row G_EDRPOU=\"87654321\">"_s + SmallStatements + u"</z:row>"_s);
    const QString kept = file(u"kept.xml"_s, test::reportFile(SmallStatements, u" D_EDRPOU=\"33333333\""_s));
    // Three outcomes in one reading: the first file is gone but the report holds its statements,
    // so the path is replaced; the second file exists, so its path stays; the third has neither a
    // path nor a row in Report.xml, so its path stays empty.
    read({{Guarantor, dir.filePath(u"gone.xml"_s)}, {u"33333333"_s, kept}, {u"11111111"_s, QString()}});
    QStringList paths;
    rows().first();
    for (; !rows().eof(); rows().next())
        paths << FieldText(rows(), u"G_PATH"_s);
    EXPECT_EQ(paths, (QStringList{report + u"/87654321/Report.xml"_s, kept, QString()}));
    // After the walk past the end the record number is still that of the last row, so the reading
    // neither added nor dropped a row.
    EXPECT_EQ(rows().recNo(), 3);
}

TEST_F(GarfinSection, WritesEachGuarantorsCodeWithACopyOfItsStatementsAndNotesRowsWithoutAFile)
{
    // The file has an empty Fin-general before the filled Fin-small. Only the one with tables may
    // be copied, so the position in the file does not decide which statements are taken.
    const QString own = file(u"own.xml"_s, test::reportFile(u"<z:Fin-general/>"_s + SmallStatements));
    // No guarantors are laid in a Report.xml here, so the missing gone.xml cannot be recreated and
    // its row still lacks a file when the section writes.
    TfQGarfin& s = read({{Guarantor, own},
                         {u"22222222"_s, QString()},
                         {u"33333333"_s, dir.filePath(u"gone.xml"_s)},
                         {u"44444444"_s, QString()}});
    xml::Document doc = xml::Document::create(u"root"_s);
    s.WriteToXML(doc.documentElement(), true);
    // The tree is flattened to one line per element so that a single comparison covers order,
    // attributes and nesting. A row with statements becomes "  z:row G_EDRPOU=87654321 >
    // z:Fin-small > z:DTSBM48_A". It also shows that the path of the file is not written as an
    // attribute.
    QStringList lines;
    for (const xml::Element& e : doc.documentElement().children()) {
        lines << e.qualifiedName();
        for (const xml::Element& row : e.children()) {
            QString line = u"  "_s + row.qualifiedName();
            for (const QString& a : row.attributeNames())
                line += u' ' + a + u'=' + row.attributeValue(a);
            for (const xml::Element& c : row.children())
                line += u" > "_s + c.qualifiedName() + u" > "_s + c.children().value(0).qualifiedName();
            lines << line;
        }
    }
    EXPECT_EQ(lines, (QStringList{u"z:DTSGARFIN"_s, u"  z:row G_EDRPOU=87654321 > z:Fin-small > z:DTSBM48_A"_s,
                                  u"  z:row G_EDRPOU=22222222"_s, u"  z:row G_EDRPOU=33333333"_s,
                                  u"  z:row G_EDRPOU=44444444"_s}));
    const QString tail = u" Фінансову звітність поручителя (страховика/гаранта) не буде збережено в report.xml!"_s;
    // Each row without its file is noted, by its row and code, for the window to tell when the
    // save is over; the data code shows nothing itself, and the report is still saved, so nothing
    // reaches the save's faults.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u" / "_s).toStdString();
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QString noPath = u"Проміжна фінансова звітність поручителя (страховика/гаранта)...: не зазначено шлях до "
                           u"файлу з фінансовою звітністю!"_s
        + tail;
    const QString noFile = u"Проміжна фінансова звітність поручителя (страховика/гаранта)...: не знайдено файл з "
                           u"фінансовою звітністю!"_s
        + tail;
    // The row number in a note is the row's place in the table, counted from 1, so the first note
    // says 2 because row 1 has its file. An empty path and a path to a missing file give different
    // texts.
    EXPECT_EQ(sink.takeNotes(), (QStringList{noPath + u" (рядок 2, код за ЄДРПОУ 22222222)"_s,
                                             noFile + u" (рядок 3, код за ЄДРПОУ 33333333)"_s,
                                             noPath + u" (рядок 4, код за ЄДРПОУ 44444444)"_s}));

    // Without guarantors the element is still written, empty.
    rows().first();
    // The rows are deleted from the shared data set without reading again, so the same section now
    // writes from an empty table.
    while (!rows().isEmpty())
        rows().deleteRecord();
    xml::Document empty = xml::Document::create(u"root"_s);
    s.WriteToXML(empty.documentElement(), true);
    ASSERT_EQ(empty.documentElement().children().size(), 1);
    EXPECT_EQ(empty.documentElement().children()[0].qualifiedName(), u"z:DTSGARFIN"_s);
    EXPECT_TRUE(empty.documentElement().children()[0].children().isEmpty());
}

TEST_F(GarfinSection, TheCheckNamesEveryRowWithoutItsStatements)
{
    const QString own = file(u"own.xml"_s, test::reportFile(SmallStatements));
    // An empty Fin-general does not count as statements, so this file exists and loads but still
    // gives a finding.
    const QString none = file(u"none.xml"_s, test::reportFile(u"<z:Fin-general/>"_s, u" D_EDRPOU=\"44444444\""_s));
    const QString foreign = file(u"foreign.xml"_s, test::reportFile(u"<z:Fin-small xmlns:z=\"http://other.example\">"_s
                                                                         + test::table(u"BM48_A"_s, u"BM1300_04=\"1\""_s)
                                                                         + u"</z:Fin-small>"_s,
                                                                     u" D_EDRPOU=\"55555555\""_s));
    const QString head = u"19. Проміжна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення "
                         u"випуску боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s;
    // The code and the path of a row are judged separately, so one row can give two findings, the
    // code's first. An empty table is itself a finding.
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> rows;
        QStringList findings; // empty: the block passes
    } cases[] = {
        {"a file with statements", {{Guarantor, own}}, {}},
        {"no rows", {}, {u"   Таблиця не заповнена"_s}},
        {"no code, no path",
         {{QString(), QString()}},
         {u"   Не заповнене поле \"Код за ЄДРПОУ\""_s,
          u"   Проміжна фінансова звітність поручителя (страховика/гаранта)...: не зазначено шлях до файлу з "
          u"фінансовою звітністю!"_s}},
        {"a code that is no folder name and a missing file",
         {{u"../x"_s, dir.filePath(u"gone.xml"_s)}},
         {u"   Значення поля \"Код за ЄДРПОУ\" має невірний формат"_s,
          u"   Проміжна фінансова звітність поручителя (страховика/гаранта)...: не знайдено файл з фінансовою "
          u"звітністю!"_s}},
        {"a file without statements",
         {{u"44444444"_s, none}},
         {u"   Проміжна фінансова звітність поручителя (страховика/гаранта) 44444444: файл \""_s + none
          + u"\" не містить фінансової звітності!"_s}},
        // Its statements are read in the namespace of its document element, not by their prefix.
        {"a file whose statements are of another namespace",
         {{u"55555555"_s, foreign}},
         {u"   Проміжна фінансова звітність поручителя (страховика/гаранта) 55555555: файл \""_s + foreign
          + u"\" не містить фінансової звітності!"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the list of findings afresh for the case. The comparison below takes in all the
        // lines, so those of the case before would break it.
        wrongs.beginCheck();
        TfQGarfin& s = read(c.rows);
        EXPECT_EQ(s.Check(), c.findings.isEmpty());
        const QStringList expected = c.findings.isEmpty() ? QStringList{u"   Не містить критичних помилок"_s} : c.findings;
        // A block is an empty line, the item's heading and then the findings, or the single line
        // that says there are no critical errors when the check passes.
        EXPECT_EQ(wrongs.lines(), QStringList{QString()} + QStringList{head} + expected);
    }
}

TEST_F(GarfinSection, PrintsEachGuarantorsStatementsUnderTheItemsHeading)
{
    // Without rows nothing is printed, not even the heading.
    EXPECT_TRUE(read({}).PrintFile().isEmpty());

    const QString own = file(u"own.xml"_s, test::reportFile(SmallStatements));
    const QStringList list = read({{Guarantor, own}, {u"22222222"_s, QString()}}).PrintFile();
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), u"\\sect\\sectd\\qc\\b\\fs28 Проміжна фінансова звітність поручителя (страховика/гаранта), "
                            u"що здійснює забезпечення випуску боргових цінних паперів (за кожним суб'єктом "
                            u"забезпечення окремо)\\par\\par"_s);
    EXPECT_EQ(list.count(u"\\pard\\par\\sectd"_s), 2);
    EXPECT_EQ(list.last(), u"\\pard\\par\\sectd"_s);
    // The first guarantor's small-enterprise balance; the second has no file and prints nothing.
    const QString text = list.join(u"\r\n"_s);
    EXPECT_TRUE(text.contains(u"малого підприємництва"_s));
    EXPECT_TRUE(text.contains(u"1801006"_s));
    // The two closing lines are the last two of the printout: in a list of 50 lines the first
    // would be at index 48 and the other at 49. So the guarantor without a file adds no text
    // between them.
    EXPECT_EQ(list.indexOf(u"\\pard\\par\\sectd"_s) + 1, list.size() - 1);
}

TEST_F(GarfinSection, AValueThePrintCannotReadIsNotedOnceForTheWindowAndNoBoxIsShown)
{
    // BM_CHISP holds a word where the print expects a number, which makes the value unreadable
    // without spoiling the file as XML.
    const QString odd = file(
        u"odd.xml"_s,
        test::reportFile(u"<z:Fin-small>"_s + test::table(u"BM48"_s, u"BM_CHISP=\"багато\""_s) + u"</z:Fin-small>"_s));
    TfQGarfin& s = read({{Guarantor, odd}});
    EXPECT_FALSE(s.PrintFile().isEmpty());
    EXPECT_FALSE(s.PrintFile().isEmpty()); // printed again: the file's values are read afresh
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u" / "_s).toStdString();
    // Notes are kept apart from faults: the sink counts as empty although a note is waiting in it.
    EXPECT_TRUE(sink.isEmpty()) << sink.lines().join(u'\n').toStdString();
    const QStringList notes = sink.takeNotes();
    // Two printouts met the same value, yet one note remains. It has to name both the file and the
    // value, so that the user can find the place.
    ASSERT_EQ(notes.size(), 1) << notes.join(u" / "_s).toStdString();
    EXPECT_TRUE(notes[0].contains(odd)) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(u"багато"_s)) << notes[0].toStdString();
}

} // namespace
} // namespace vz::garfin
