// The title page of the quarterly report before 2010: its window, the table it upgrades, saves
// and carries over, its check, its XML and its printout.
#include "quarterly/uQTitlist72.h"

#include "framework/data/DataModules.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/widgets/ValueEdits.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/RegisterSections.h"
#include "support/Files.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;
using vz::support::typeText;

namespace {

// The issuer code of the report. It goes into the form's key, is expected in the read-only box
// edtE_EDRPOU, and is the eighth value of the printed page in pageWith.
const QString Code = u"12345678"_s;
// The last year this title serves, as the registration test at the end confirms. Several
// expectations spell the year out as the text "2009", so a change here must be made there too.
constexpr int Year = 2009;

// Each field the check wants, in its order, with its finding.
const std::pair<const char*, const char*> Required[] = {
    {"POS_PODP", "Посада (особи, що підписує звіт)"},
    {"FIO_PODP", "Прізвище та ініціали керівника"},
    {"DAT_PODP", "Дата (підписання звіту)"},
    {"E_NAME", "Повне найменування емітента"},
    {"E_OPF", "Організаційно-правова форма емітента"},
    {"E_POST", "Індекс"},
    {"E_ADRES", "Населений пункт"},
    {"E_STREET", "Вулиця, будинок"},
    {"DAT_ROZM", "Дата розміщення в загальнодоступній інформаційній базі даних Комісії"},
    {"ADR_WWW", "Адреса сторінки власного веб-сайту, на якій розміщена Інформація"},
    {"DAT_WWW", "Дата розміщення на сторінці власного веб-сайту"},
    {"E_MAIL", "Адреса електронної пошти"},
};

// Builds the line the check writes for an empty field. The three leading spaces and the straight
// quotes belong to the compared text, so E_POST with the label Індекс gives `   Не заповнене поле
// "Індекс"`.
QString finding(const char* label)
{
    return u"   Не заповнене поле \""_s + QString::fromUtf8(label) + u'"';
}

// Looks a file up by its entry in the folder instead of joining the path, because the tests ask
// for the table both as Titlist.dbf and as titlist.dbf. A missing entry gives a null string, which
// callers read through isEmpty() as "no such file".
QString fileIn(const QString& dir, const QString& name)
{
    const auto p = files::findEntry(files::toPath(dir), name);
    return p ? files::fromPath(*p) : QString();
}

// A private user, the reference database, and a report folder of issuer 12345678, quarter 3 of 2009
// laid from the older templates.
class TfQTitlist72Test : public ::testing::Test {
protected:
    // Order matters here: the folders and the table are laid before the data modules open them,
    // and the findings window and the main window's choices are in place before the first form is
    // made. A fatal failure in here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));
        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Titlist"_s, files::toPath(report));
        // The folder tmp under the user's root is not among those made above. The private user has
        // to provide it, since QFile::copy creates no folders and answers false when the
        // destination folder is absent.
        const QString reference = tmp.filePath(u"tmp/Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));

        modules_ = std::make_unique<DataModules>();
        dmQuarter().openReportFolder(files::toPath(report));
        dmQuarter().pointReference(files::toPath(reference));
        setFWrongs(&wrongs);
        // Selection is one object for the whole process, so choices set by an earlier test would
        // otherwise still be there. It must be reset before makeForm, which takes the choices into
        // the form's context.
        Selection::instance().reset();
        makeForm();
    }

    // Taken down in the reverse order of use. The form works on the data modules' title set and
    // goes first, then the global pointer to wrongs is cleared before that member disappears, and
    // the modules go last.
    void TearDown() override
    {
        form.reset();
        setFWrongs(nullptr);
        modules_.reset();
    }

    // A fresh window over the report folder, as the contents building makes it, with the main
    // window's choices as they are now.
    void makeForm()
    {
        // The new window is built before the assignment destroys the previous one, so both exist
        // for a moment. A test that needs the old one gone first, as before replacing the table
        // file, calls form.reset() itself.
        form = std::make_unique<TfQTitlist72>();
        // The context is made from Selection at this moment. A test that changes Selection
        // therefore has to call makeForm again before its save can show the new choices.
        form->SetContext(std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly)));
        form->SetKey(Code, Year, 3);
        form->TargetDir = report;
        ASSERT_TRUE(form->ReadFromTable());
    }

    // The title set belongs to the data module and is shared by the form and the tests: what a
    // test posts here is what the form checks, prints and saves. It is fetched afresh at each
    // call, so no reference outlives modules_.
    data::DataSet& ds() { return *dmQuarter().adodsTitlist; }

    void set(const std::initializer_list<std::pair<QString, QVariant>> values)
    {
        // The template comes without a row, so the first call appends one and later calls edit it.
        // The set thus stays at a single row however often a test calls this.
        if (ds().isEmpty())
            ds().append();
        else
            ds().edit();
        for (const auto& [field, value] : values)
            ds().setValue(field, value);
        ds().post();
    }

    // An empty field reads as an empty text, so comparing with QString() cannot tell a null field
    // from a blank one.
    QString value(const QString& field) { return ds().fieldByName(field).displayText(); }

    // Fills the twelve fields of Required plus E_PHONE and E_FAX, which the check does not ask for
    // but the printed page shows. pageWith holds the same values in printed form, so the two must
    // be changed together.
    void fillRequired()
    {
        set({{u"POS_PODP"_s, u"Голова правлiння"_s},
             {u"FIO_PODP"_s, u"Петренко П.П."_s},
             {u"DAT_PODP"_s, QDate(2009, 10, 20)},
             {u"E_NAME"_s, u"ВАТ \"Світ\""_s},
             {u"E_OPF"_s, u"230"_s},
             {u"E_POST"_s, u"10001"_s},
             {u"E_ADRES"_s, u"Житомир"_s},
             {u"E_STREET"_s, u"вул. Київська, 5"_s},
             {u"E_PHONE"_s, u"(0412) 12-34-56"_s},
             {u"E_FAX"_s, u"(0412) 65-43-21"_s},
             {u"E_MAIL"_s, u"info@svit.ua"_s},
             {u"DAT_ROZM"_s, QDate(2009, 10, 25)},
             {u"ADR_WWW"_s, u"http://svit.ua/info"_s},
             {u"DAT_WWW"_s, QDate(2009, 10, 26)}});
    }

    template <class W>
    W* widget(const QString& name)
    {
        W* w = form->findChild<W*>(name);
        // An EXPECT is used because the ASSERT macros need a function returning void. A wrong name
        // is reported here with the name, and the caller receives null.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Follows the order of a real save: the empty template is laid over the table in the report
    // folder first, then the row is written from the data set, which still holds it. The answer is
    // 1 for the single title row.
    int save()
    {
        EXPECT_TRUE(form->CopyEmptyTable(QString(), report));
        return form->WriteToTable(report, target);
    }

    QJsonObject savedRow()
    {
        // Reads the copy in the target folder, not the table in the report folder. With no row the
        // count fails and an empty object is returned, so the field comparisons of the caller fail
        // too instead of indexing an empty array.
        const QJsonArray rows = support::dbfreadRows(fileIn(target, u"titlist.dbf"_s));
        EXPECT_EQ(rows.size(), 1);
        return rows.isEmpty() ? QJsonObject() : rows[0].toObject();
    }

    // Joined with the same line ends as pageWith uses, so that the two texts can be compared
    // whole.
    QString text() { return form->PrintFile().join(u"\r\n"_s); }

    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString report, target, old;
    TfWrongs wrongs;
    std::unique_ptr<TfQTitlist72> form;

private:
    // Declared last, so left to the destructor it would be destroyed before the form. TearDown
    // resets both explicitly to keep the form from outliving the data it works on.
    std::unique_ptr<DataModules> modules_;
};

// ---- the window ----

TEST_F(TfQTitlist72Test, TheWindowShowsTheTitlesControlsTheKeyAndTheLegalForms)
{
    EXPECT_EQ(form->windowTitle(), u"Титульний аркуш звіту"_s);
    // The controls are looked up after show(), and the date fields are asked for as DateEdit, so a
    // plain line edit under the same name would not satisfy the test.
    form->show();
    ASSERT_NE(form->view(), nullptr);
    for (const char* name : {"dbePOS_PODP", "dbeFIO_PODP", "dbeE_NAME", "dbeE_POST", "dbeE_ADRES", "dbeE_STREET",
                             "dbeE_PHONE", "dbeE_FAX", "dbeE_mail", "dbeADR_WWW"})
        EXPECT_NE(form->findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"dbeDAT_PODP", "dbeDAT_ROZM", "dbeDAT_WWW"})
        EXPECT_NE(form->findChild<DateEdit*>(QString::fromLatin1(name)), nullptr) << name;
    // A list of more than ten items that includes code 230 shows that the legal forms were read
    // from the copied reference database. Code 230 is the one the other tests store, and it prints
    // as "Акціонерне товариство".
    EXPECT_GT(widget<QComboBox>(u"dbcbeE_OPF"_s)->count(), 10);
    EXPECT_GE(widget<QComboBox>(u"dbcbeE_OPF"_s)->findData(u"230"_s), 0);
    for (const auto& [name, shown] : {std::pair{u"edtE_EDRPOU"_s, Code}, std::pair{u"edtZvit_kv"_s, u"3"_s},
                                      std::pair{u"edtZvit_god"_s, u"2009"_s}}) {
        EXPECT_EQ(widget<QLineEdit>(name)->text(), shown);
        EXPECT_TRUE(widget<QLineEdit>(name)->isReadOnly());
    }
    // Never disabled: the older title belongs to the ordinary report only.
    EXPECT_TRUE(widget<QCheckBox>(u"chkE_KONSFZ"_s)->isEnabled());

    auto* ok = widget<QPushButton>(u"btn1"_s);
    EXPECT_EQ(ok->text(), u"Ok"_s);
    // Clicking Ok must end the dialog as accepted, which is how the caller learns that the user
    // confirmed the title.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(TfQTitlist72Test, WhatIsTypedReachesTheTitleRow)
{
    form->show();
    typeText(widget<QLineEdit>(u"dbeE_NAME"_s), u"ВАТ Житло"_s);
    typeText(widget<QLineEdit>(u"dbeE_mail"_s), u"a@b.ua"_s);
    // The date is typed as eight digits without dots, and Return makes the box take it: 25102009
    // arrives in the row as 25 October 2009.
    QTest::keyClicks(widget<DateEdit>(u"dbeDAT_ROZM"_s), u"25102009"_s);
    QTest::keyClick(widget<DateEdit>(u"dbeDAT_ROZM"_s), Qt::Key_Return);
    auto* opf = widget<QComboBox>(u"dbcbeE_OPF"_s);
    opf->setCurrentIndex(opf->findData(u"230"_s));
    // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the user. The
    // test emits it so that the box behaves as after a pick from the list.
    emit opf->activated(opf->currentIndex());
    EXPECT_EQ(value(u"E_NAME"_s), u"ВАТ Житло"_s);
    EXPECT_EQ(value(u"E_MAIL"_s), u"a@b.ua"_s);
    EXPECT_EQ(ds().fieldByName(u"DAT_ROZM"_s).asDate(), QDate(2009, 10, 25));
    EXPECT_EQ(value(u"E_OPF"_s), u"230"_s);
}

// ---- the save ----

TEST_F(TfQTitlist72Test, EverySaveStoresTheMainWindowsChoicesEvenWhenNothingChanged)
{
    Selection& s = Selection::instance();
    // This is a list index, not the stored code: index 2 is saved in E_OZN as 3. The yes/no
    // choices are saved as 1 for true and 2 for false.
    s.qE_OZN = 2;
    s.qE_atdch = true;
    s.qRozm_io = true;
    s.e_CPINBR = true;
    // The context of the form made in SetUp holds the choices as they were after the reset.
    // Without a new form the save would still store those.
    makeForm();
    set({{u"E_NAME"_s, u"ВАТ"_s}, {u"E_ATDCH"_s, 2}, {u"ROZM_FON"_s, 1}});
    // The row was given the opposite of two choices on purpose: E_ATDCH 2 must become 1 and
    // ROZM_FON 1 must become 2. This proves that the save takes these flags from the main window,
    // not from the row.
    EXPECT_EQ(save(), 1);
    const QJsonObject row = savedRow();
    const std::pair<const char*, const char*> expected[] = {
        {"E_OZN", "3"},    {"E_ATDCH", "1"}, {"E_DAT", "2"},   {"E_HKDCH", "2"},  {"E_PIDPR", "2"},
        {"E_CPINBR", "1"}, {"ROZM_OP", "2"}, {"ROZM_IO", "1"}, {"ROZM_IS", "2"},  {"ROZM_FON", "2"},
        {"E_KONSFZ", "2"}, {"FST_OZN", "2"}, {"ZVIT_GOD", "2009"}, {"ZVIT_KV", "3"}, {"E_NAME", "ВАТ"},
    };
    for (const auto& [field, v] : expected)
        EXPECT_EQ(row[QString::fromLatin1(field)].toString(), QString::fromUtf8(v)) << field;

    // The main window changed, the title not: the next save follows the main window.
    s.qE_atdch = false;
    s.qRozm_is = true;
    makeForm();
    EXPECT_EQ(save(), 1);
    EXPECT_EQ(savedRow()[u"E_ATDCH"_s].toString(), u"2"_s);
    EXPECT_EQ(savedRow()[u"ROZM_IS"_s].toString(), u"1"_s);
}

TEST_F(TfQTitlist72Test, AReopenedReportShowsItsSubsidiariesFlagAndASaveWithoutAChangeKeepsIt)
{
    set({{u"E_KONSFZ"_s, 1}, {u"FST_OZN"_s, 1}});
    // E_KONSFZ and FST_OZN belong to the title itself and have no counterpart among the main
    // window's choices. After this save they have to come back from the stored table.
    save();

    // Reopened and saved without the window shown: kept.
    makeForm();
    save();
    EXPECT_EQ(savedRow()[u"E_KONSFZ"_s].toString(), u"1"_s);

    // Reopened and shown: the boxes say so, an unchanged save keeps it, an unticked box is stored.
    makeForm();
    form->show();
    EXPECT_TRUE(widget<QCheckBox>(u"chkE_KONSFZ"_s)->isChecked());
    EXPECT_TRUE(widget<QCheckBox>(u"chkFST_OZN"_s)->isChecked());
    save();
    EXPECT_EQ(savedRow()[u"E_KONSFZ"_s].toString(), u"1"_s);
    // The click unticks the box, so E_KONSFZ goes from 1 to 2 while FST_OZN stays 1. The saves
    // before it show that merely opening the window does not reset the flags.
    QTest::mouseClick(widget<QCheckBox>(u"chkE_KONSFZ"_s), Qt::LeftButton);
    save();
    EXPECT_EQ(savedRow()[u"E_KONSFZ"_s].toString(), u"2"_s);
    EXPECT_EQ(savedRow()[u"FST_OZN"_s].toString(), u"1"_s);
}

// ---- the upgrade ----

TEST_F(TfQTitlist72Test, ATableWithE_EMAILOpensUnchangedOneWithoutItIsRebuiltKeepingTheCommonFields)
{
    // The template has the field: a current table is not rebuilt on reading.
    set({{u"E_NAME"_s, u"ВАТ"_s}});
    save();
    // The whole file is compared byte by byte, so any rewriting of a current table during reading
    // that altered it would show, even if the row came through intact.
    const QByteArray current = support::fileBytes(fileIn(report, u"Titlist.dbf"_s));
    makeForm();
    EXPECT_EQ(support::fileBytes(fileIn(report, u"Titlist.dbf"_s)), current);

    // A table of the still older shape.
    form.reset();
    // The form is gone and the data set closed before the file is removed and replaced, so that
    // nothing still works on the old table.
    ds().close();
    ASSERT_TRUE(QFile::remove(fileIn(report, u"Titlist.dbf"_s)));
    // This shape lacks E_EMAIL, the field whose absence starts the rebuild. It does have E_MAIL,
    // which differs by one letter and is a separate field. OLD_FLD is not in the template and must
    // disappear, while the shared fields keep their values.
    dbf::Table::create(files::toPath(report) / "TITLIST.DBF",
                       {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZVIT_KV"_s, 'N', 1},
                        {u"E_NAME"_s, 'C', 100}, {u"E_POST"_s, 'C', 5}, {u"E_MAIL"_s, 'C', 50},
                        {u"E_KONSFZ"_s, 'N', 1}, {u"OLD_FLD"_s, 'C', 10}});
    {
        auto t = dbf::Table::open(files::toPath(report) / "TITLIST.DBF", true);
        // The values are given by position in the order of the fields above, with numeric fields
        // as doubles. The table is closed before makeForm reads it.
        t.appendRecord({u"12345678"_s, 2009.0, 3.0, u"ВАТ \"Старий\""_s, u"01001"_s, u"old@mail.ua"_s, 1.0, u"x"_s});
        t.close();
    }
    makeForm();
    const QString upgraded = fileIn(report, u"Titlist.dbf"_s);
    const QStringList fields = support::dbfreadFields(upgraded);
    EXPECT_TRUE(fields.contains(u"E_EMAIL"_s));
    EXPECT_TRUE(fields.contains(u"DAT_ROZM"_s));
    EXPECT_FALSE(fields.contains(u"OLD_FLD"_s));
    // The rebuild may leave no file with the underscored name beside the table.
    EXPECT_TRUE(fileIn(report, u"_Titlist.dbf"_s).isEmpty());
    const QJsonArray rows = support::dbfreadRows(upgraded);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[u"E_NAME"_s].toString(), u"ВАТ \"Старий\""_s);
    EXPECT_EQ(row[u"E_POST"_s].toString(), u"01001"_s);
    EXPECT_EQ(row[u"E_MAIL"_s].toString(), u"old@mail.ua"_s);
    EXPECT_EQ(row[u"E_KONSFZ"_s].toString(), u"1"_s);
    EXPECT_EQ(value(u"E_NAME"_s), u"ВАТ \"Старий\""_s);
    // No field receives a fixed value.
    EXPECT_EQ(value(u"E_OZN"_s), QString());
    EXPECT_EQ(value(u"E_EMAIL"_s), QString());
}

// The upgrade judges a table by whether it has E_EMAIL. A template without that field would
// produce tables that still look old straight after their rebuild, so both older templates are
// checked for it.
TEST(TitleTemplates, TheOlderTitleTemplatesCarryTheFieldTheirUpgradeLooksFor)
{
    for (const char* name : {"Titlist.dbf", "Titlist786.dbf"}) {
        const QStringList fields =
            support::dbfreadFields(QStringLiteral(VZ_PROGRAM_DIR "/db/Quarter/") + QString::fromLatin1(name));
        EXPECT_TRUE(fields.contains(u"E_EMAIL"_s)) << name;
        EXPECT_TRUE(fields.contains(u"E_MAIL"_s)) << name;
    }
}

// ---- the check ----

TEST_F(TfQTitlist72Test, TheCheckOfAnEmptyTitleListsTheTwelveFieldsInOrderInABoldBlockWithoutALeadingEmptyLine)
{
    // The heading line and the twelve findings make thirteen lines. Comparing the whole list also
    // fixes the order and rules out an empty line at the top.
    QStringList expected{u"Титульний аркуш звіту"_s};
    for (const auto& [field, label] : Required)
        expected << finding(label);
    wrongs.beginCheck();
    EXPECT_FALSE(form->Check());
    EXPECT_EQ(wrongs.lines(), expected);
    EXPECT_EQ(expected.size(), 13);
    // A block can hold several fragments with formats of their own, so the weight is tested
    // fragment by fragment rather than once per line.
    for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_GE(it.fragment().charFormat().fontWeight(), QFont::Bold) << b.text().toStdString();
}

TEST_F(TfQTitlist72Test, EachFieldLeftEmptyGivesItsOwnLineAlone)
{
    fillRequired();
    wrongs.beginCheck();
    EXPECT_TRUE(form->Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{u"Титульний аркуш звіту"_s, u"   Не містить критичних помилок"_s}));
    for (const auto& [field, label] : Required) {
        // Refilling the row puts back the field emptied in the previous round, so exactly one is
        // missing: in the second round POS_PODP is filled again and FIO_PODP is empty. beginCheck
        // then starts the findings afresh, so that earlier lines do not add up.
        fillRequired();
        set({{QString::fromLatin1(field), QVariant()}});
        wrongs.beginCheck();
        EXPECT_FALSE(form->Check()) << field;
        EXPECT_EQ(wrongs.lines(), (QStringList{u"Титульний аркуш звіту"_s, finding(label)})) << field;
    }
}

// ---- XML ----

TEST_F(TfQTitlist72Test, WriteToXMLWritesTheTitleRowUnderItsFieldNamesWithoutTheIssuersName)
{
    fillRequired();
    set({{u"E_KONSFZ"_s, 1}, {u"E_OZN"_s, 0}});
    xml::Document doc = xml::Document::create(u"root"_s);
    EXPECT_EQ(form->WriteToXML(doc.documentElement(), true), doc.documentElement());
    const xml::Element table = doc.documentElement().firstChild(u"z:DTSTITLIST"_s);
    ASSERT_FALSE(table.isNull());
    const QList<xml::Element> rows = table.children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 1);
    // E_NAME is filled by fillRequired and is still absent, so it is left out on purpose and not
    // for being empty. E_EMAIL has no value in this row, unlike E_MAIL, which is written.
    for (const char* skipped : {"E_NAME", "E_EDRPOU", "ZVIT_GOD", "ZVIT_KV", "E_EMAIL"})
        EXPECT_FALSE(rows[0].hasAttribute(QString::fromLatin1(skipped))) << skipped;
    EXPECT_EQ(rows[0].attributeValue(u"E_MAIL"_s), u"info@svit.ua"_s);
    EXPECT_EQ(rows[0].attributeValue(u"DAT_ROZM"_s), u"2009-10-25T00:00:00"_s);
    EXPECT_EQ(rows[0].attributeValue(u"E_KONSFZ"_s), u"1"_s);
    EXPECT_EQ(rows[0].attributeValue(u"E_OPF"_s), u"230"_s);
}

// ---- the printout ----

// The page of fillRequired's row with the address printed as given.
QString pageWith(const QString& address)
{
    // The expected page is built from the real layout, so these tests fix the values and their
    // order, not the wording of the layout.
    QStringList layout;
    LayoutQTitlist72Page(layout);
    const QVariantList values = {
        u"Голова правлiння"_s, u"Петренко П.П."_s, u"20.10.2009"_s, u"3"_s, u"2009"_s, u"ВАТ \"Світ\""_s,
        u"Акціонерне товариство"_s, Code, address, u"(0412) 12-34-56, (0412) 65-43-21"_s, u"info@svit.ua"_s,
        u"25.10.2009"_s, u"http://svit.ua/info"_s, u"26.10.2009"_s};
    // Guards the list itself: a value added or dropped here would shift the later ones into the
    // wrong places. The address is the ninth, and phone and fax share the tenth, joined by a
    // comma.
    EXPECT_EQ(values.size(), 14);
    return fmt::Format(layout.join(u"\r\n"_s), values);
}

TEST_F(TfQTitlist72Test, PrintFileFillsTheOlderTitlePageWithItsFourteenValuesInOrder)
{
    fillRequired();
    EXPECT_EQ(text(), pageWith(u"10001 Житомир, вул. Київська, 5"_s));
}

struct AddressCase {
    QString post, settlement, street;
    QString printed;
};

TEST_F(TfQTitlist72Test, TheAddressIsPostalCodeSettlementAndTheTrimmedStreetWhenThereIsOne)
{
    // Postal code and settlement are parted by a space, and the street follows after a comma once
    // its outer blanks are gone. A street of three blanks therefore adds nothing, not even the
    // comma, and three empty parts give an empty address.
    const AddressCase cases[] = {
        {u"01001"_s, u"Житомир"_s, u"   "_s, u"01001 Житомир"_s},
        {u"01001"_s, u"Житомир"_s, QString(), u"01001 Житомир"_s},
        {u"01001"_s, u"Житомир"_s, u"  вул. Мала, 2 "_s, u"01001 Житомир, вул. Мала, 2"_s},
        {QString(), u"Житомир"_s, u"вул. Мала, 2"_s, u"Житомир, вул. Мала, 2"_s},
        {QString(), QString(), QString(), QString()},
    };
    fillRequired();
    for (const AddressCase& c : cases) {
        set({{u"E_POST"_s, c.post}, {u"E_ADRES"_s, c.settlement}, {u"E_STREET"_s, c.street}});
        EXPECT_EQ(text(), pageWith(c.printed)) << c.printed.toStdString();
    }
}

TEST_F(TfQTitlist72Test, TypedValuesPrintEscapedAndAnUnknownLegalFormAsABlank)
{
    set({{u"E_NAME"_s, u"ТОВ {Світ} c:\\dir"_s}, {u"E_OPF"_s, u"999"_s}, {u"POS_PODP"_s, u"Голова {правління}"_s}});
    // Braces and backslashes steer RTF, so typed ones must not reach the page: `{` prints as `(`,
    // while `}` and `\` print as `/`. The name `ТОВ {Світ} c:\dir` comes out as `ТОВ (Світ/
    // c:/dir`.
    const QString t = text();
    EXPECT_TRUE(t.contains(u"ТОВ (Світ/ c:/dir"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"Голова (правління/"_s));
    EXPECT_FALSE(t.contains(u"{Світ}"_s));
    QStringList layout;
    LayoutQTitlist72Page(layout);
    EXPECT_EQ(fmt::PlaceholderCount(layout.join(u"\r\n"_s)), 14);
}

// ---- carry-over ----

TEST_F(TfQTitlist72Test, CarryOverBringsTheEarlierRowWithEveryFlagUnderThisReportsKey)
{
    // The earlier report gets a table of the same template, and its row is filled by field name.
    // Fields not listed stay null, among them E_POST, which the check below still has to report.
    catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter"_s, u"Titlist"_s, files::toPath(old));
    {
        auto t = dbf::Table::open(files::toPath(old) / "Titlist.dbf", true);
        QVariantList row(t.fields().size());
        const std::pair<const char*, QVariant> values[] = {
            {"E_EDRPOU", u"12345678"_s}, {"ZVIT_GOD", 2009.0},        {"ZVIT_KV", 2.0},
            {"E_NAME", u"ВАТ {Було}"_s}, {"E_MAIL", u"old@svit.ua"_s}, {"E_ATDCH", 1.0},
            {"E_KONSFZ", 1.0},           {"FST_OZN", 1.0},             {"DAT_ROZM", QDate(2009, 7, 20)},
        };
        for (const auto& [field, v] : values)
            row[t.fieldIndex(QString::fromLatin1(field))] = v;
        t.appendRecord(row);
        t.close();
    }
    // The earlier row replaces the current one, so the count stays 1. Its quarter 2 becomes 3,
    // since the key comes from the form and not from the old table.
    EXPECT_EQ(form->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(value(u"E_NAME"_s), u"ВАТ {Було}"_s);
    EXPECT_EQ(value(u"E_ATDCH"_s), u"1"_s); // the skip list is empty
    EXPECT_EQ(value(u"E_KONSFZ"_s), u"1"_s);
    EXPECT_EQ(value(u"ZVIT_KV"_s), u"3"_s);

    // What came over is what the check, the printout and the XML see.
    wrongs.beginCheck();
    EXPECT_FALSE(form->Check());
    const QStringList lines = wrongs.lines();
    EXPECT_FALSE(lines.contains(finding("Повне найменування емітента")));
    EXPECT_FALSE(lines.contains(finding("Адреса електронної пошти")));
    EXPECT_TRUE(lines.contains(finding("Індекс")));
    EXPECT_TRUE(text().contains(u"ВАТ (Було/"_s));
    EXPECT_TRUE(text().contains(u"20.07.2009"_s));
    xml::Document doc = xml::Document::create(u"root"_s);
    form->WriteToXML(doc.documentElement(), true);
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSTITLIST"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.attributeValue(u"E_MAIL"_s), u"old@svit.ua"_s);
    EXPECT_EQ(row.attributeValue(u"E_ATDCH"_s), u"1"_s);

    // An earlier folder without the table answers no and keeps the row.
    ASSERT_TRUE(QFile::remove(fileIn(old, u"Titlist.dbf"_s)));
    // With the old table removed the answer is 0, and the row carried over before must survive, so
    // a failed carry-over costs the user nothing already in the title.
    EXPECT_EQ(form->LoadOldTable(old, report), 0);
    EXPECT_EQ(value(u"E_NAME"_s), u"ВАТ {Було}"_s);
}

// ---- registration ----

TEST(QuarterlySections, TfQTitlist72IsRegisteredForTheYearsBefore2010)
{
    registerQuarterlySections();
    // The section is made by its class name, as text. qobject_cast gives null for an object of
    // another class, so this catches a name registered to the wrong section.
    std::unique_ptr<tBaseForm> f(createSection(u"TfQTitlist72"_s));
    EXPECT_NE(qobject_cast<TfQTitlist72*>(f.get()), nullptr);
    // The two years stand on either side of the boundary: 2009 is still served by this title and
    // 2010 no longer is.
    EXPECT_TRUE(TfQTitlist72::record().serves(2009));
    EXPECT_FALSE(TfQTitlist72::record().serves(2010));
}

} // namespace
