// The title page of the annual report from 2010: its window as a user meets it, its check, the
// upgrade of an older title table, the save with the main window's choices, the carry-over, its
// Report.xml element and its printout.
#include "annual/current/uATitlist854.h"

#include "test_annual_section_support.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/rules/InformationAgent.h"
#include "framework/sections/ReportContext.h"
#include "framework/files/Selection.h"
#include "framework/widgets/ValueEdits.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "support/Files.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

using annualtest::Code;
using annualtest::Year;

// The expected findings in the order the check reports them, compared as whole lines, so the three
// leading spaces and the quotes count. The order also carries meaning: the first eight concern the
// issuer's own fields and the last four the submitting agent's APA_ fields, and the check test
// cuts the list at eight with mid(0, 8). A new finding has to go on its proper side of that cut.
const QStringList AllFindings = {
    u"   Не заповнене поле \"Вихідний номер електронного документа\""_s,
    u"   Не заповнене поле \"Дата реєстрації електронного документа\""_s,
    u"   Не заповнене поле \"Посада (особи емітента, яка підписує Інформацію)\""_s,
    u"   Не заповнене поле \"Прізвище та ініціали керівника\""_s,
    u"   Не заповнене поле \"Повне найменування емітента\""_s,
    u"   Не заповнене поле \"Організаційно-правова форма емітента\""_s,
    u"   Не заповнене поле \"URL-адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація\""_s,
    u"   Не заповнене поле \"Дата розміщення на власному веб-сайті\""_s,
    u"   Не заповнене поле \"Найменування особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР\""_s,
    u"   Не заповнене поле \"Ідентифікаційний код юридичної особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР\""_s,
    u"   Не заповнене поле \"Країна реєстрації юридичної особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР\""_s,
    u"   Не заповнене поле \"Номер свідоцтва про включення до Реєстру осіб, уповноважених надавати інформаційні послуги на фондовому ринку, особи, яка здійснює подання звітності та/або адміністративних даних до НКЦПФР\""_s,
};

const QStringList Agency = {u"ARM"_s, u"APA"_s};

// Drives one title window at a time. The row under test lives in the shared data module rather
// than in the window, so set() and value() work without showing anything, while widget() needs a
// window built by makeForm(). Tests put values into the row or a table on disk, run one operation
// of the form, then look at the row, the written file or the text.
class TfATitlist854Test : public annualtest::AnnualSectionTest {
protected:
    void TearDown() override
    {
        // The window goes before the base class tears its own things down. The Selection is a
        // singleton, so choices made by the save test would otherwise carry into whichever test
        // runs next in the same process.
        form.reset();
        Selection::instance().aE_OZN = 0;
        Selection::instance().aRozm_io = Selection::instance().aRozm_is = Selection::instance().aRozm_fon = false;
        AnnualSectionTest::TearDown();
    }

    // A fresh window over the report folder, keyed and read as the contents building does it,
    // with the main window's choices as they are now.
    void makeForm()
    {
        // The new window is constructed before the assignment destroys the previous one, so on a
        // second call in one test both exist for a moment over the same dataset.
        form = std::make_unique<TfATitlist854>();
        auto context = std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Annual));
        context->edrpou = Code;
        context->year = Year;
        context->workDir = report;
        form->SetContext(context);
        // Reading does more than load the row: it upgrades an older table and fills the submitting
        // agent's fields, and several tests rely on that. A failed assertion here returns from
        // makeForm() only; the calling test goes on, marked as failed.
        ASSERT_TRUE(form->ReadFromTable());
    }

    data::DataSet& ds() { return *dmAnnual().adodsTitlist; }

    // Changes several fields of the current row within one edit and post, so the form sees them
    // together. Fields that are not named keep their values from earlier calls, and an invalid
    // QVariant empties a field, which is how the tests clear one.
    void set(const QList<std::pair<QString, QVariant>>& values)
    {
        ds().edit();
        for (const auto& [field, value] : values)
            ds().setValue(field, value);
        ds().post();
    }

    // Gives the display text, so numbers and codes are compared as strings: the year is "2024", a
    // ticked option "1", a country its stored code such as "804".
    QString value(const QString& field) { return ds().fieldByName(field).displayText(); }

    template <class W>
    W* widget(const QString& name)
    {
        return support::childOf<W>(form.get(), name);
    }

    // A title table with the given fields and one row of values, in `dir`.
    static void layTable(const QString& dir, const QList<dbf::FieldDef>& fields,
                         const QList<std::pair<QString, QVariant>>& values)
    {
        // The file name is fixed, so a directory holds one title table at a time. Tests that
        // replace a table remove the existing file first.
        const auto file = files::toPath(dir) / "Titlist.dbf";
        dbf::Table::create(file, fields);
        auto t = dbf::Table::open(file, true);
        // The row starts with one invalid value per field, so whatever the caller does not name
        // stays empty. Names given in the values must exist in the chosen field list.
        QVariantList row(t.fields().size());
        // The key is fixed and its year is 2023, while the reports under test are for 2024. That
        // lets the carry-over test see whether the key was replaced or merely copied.
        row[t.fieldIndex(u"E_EDRPOU"_s)] = u"87654321"_s;
        row[t.fieldIndex(u"ZVIT_GOD"_s)] = 2023.0;
        for (const auto& [field, v] : values)
            row[t.fieldIndex(field)] = v;
        t.appendRecord(row);
        t.close();
    }

    // The current template's fields, or only those the older title tables had.
    static QList<dbf::FieldDef> templateFields(bool older)
    {
        // Builds the field list from the installed template, so the tables laid here follow the
        // template when it changes. The older shape is the same list less four fields, two of
        // which steer the code under test: without DAT_ED the table is upgraded on reading, and
        // without E_BANK the options are not carried over.
        QList<dbf::FieldDef> out;
        const dbf::Table t =
            dbf::Table::open(files::toPath(Folders::GetTemplatesPath(u"Annual/854"_s)) / "Titlist.dbf");
        for (const dbf::FieldDef& f : t.fields()) {
            // Upper case makes the comparison independent of how the template spells its field
            // names.
            const QString name = f.name.toUpper();
            if (older && (name == u"DAT_ED" || name == u"NUM_ED" || name == u"MBS_KIND" || name == u"E_BANK"))
                continue;
            out << f;
        }
        return out;
    }

    // The printed lines joined into one string, so a test can look for a fragment without knowing
    // which line it falls on.
    QString text() { return form->PrintFile().join(u"\r\n"_s); }

    std::unique_ptr<TfATitlist854> form;
};

// ---- the window ----

TEST_F(TfATitlist854Test, TheWindowShowsThreePagesTheKeyAndTheSubmittingAgentAndClosesWithOk)
{
    makeForm();
    EXPECT_EQ(form->windowTitle(), u"Титульний аркуш"_s);
    // The callback runs only once exec() further down has opened the window, so its checks take
    // place during that call. It has to end by pressing the button, since exec() returns only when
    // the window closes.
    support::whenModal<TfATitlist854>([&](TfATitlist854* w) {
        auto* pages = widget<QTabWidget>(u"PageControl1"_s);
        ASSERT_EQ(pages->count(), 3);
        EXPECT_EQ(pages->tabText(0), u"Сторінка 1"_s);
        EXPECT_EQ(pages->tabText(1), u"Сторінка 2"_s);
        EXPECT_EQ(pages->tabText(2), u"Сторінка 3"_s);
        // Page index against the widgets expected on that page. The index is that of the tab, so 0
        // is "Сторінка 1".
        const QList<std::pair<int, QStringList>> onPage = {
            {0,
             {u"dbedtPOS_PODP"_s, u"dbedtFIO_PODP"_s, u"edtZvit_god"_s, u"dbedtE_NAME"_s, u"cbbe_opf"_s,
              u"edtE_EDRPOU"_s, u"dbedtnum_ed"_s, u"edtdat_ed"_s}},
            {1,
             {u"dbedtADR_WWW"_s, u"edtDAT_WWW"_s, u"cbbmbs_kind"_s, u"edtmbs_date"_s, u"dbedtmbs_num"_s, u"chkArm"_s,
              u"dbedtarm_name"_s, u"dbedtapa_name"_s, u"cbbapa_cont"_s, u"dbedtapa_licn"_s}},
            {2, {u"chkE_BANK"_s, u"chkE_ATTYPE"_s}},
        };
        for (const auto& [page, names] : onPage)
            for (const QString& name : names) {
                // A name with no widget behind it is passed over: the loop checks where a widget
                // sits, not that it exists.
                if (QWidget* c = widget<QWidget>(name)) {
                    EXPECT_TRUE(pages->widget(page)->isAncestorOf(c)) << name.toStdString();
                }
            }
        EXPECT_NE(qobject_cast<DateEdit*>(widget<QWidget>(u"edtdat_ed"_s)), nullptr);
        EXPECT_EQ(widget<QGroupBox>(u"grpReg"_s)->title(), u"Реєстрація електронного документа"_s);
        EXPECT_EQ(widget<QGroupBox>(u"grp7"_s)->title(), u"7. Рішення, яким затверджено річну інформацію"_s);
        EXPECT_EQ(widget<QLabel>(u"lblADR_WWW"_s)->text(), u"(URL-адреса сторінки)"_s);
        // Ties the first option caption to E_BANK, so the captions must keep the order of the
        // check boxes. The tool tip repeats the full caption.
        EXPECT_EQ(widget<QCheckBox>(u"chkE_BANK"_s)->text(), TfATitlist854::OptionCaptions().first());
        EXPECT_EQ(widget<QCheckBox>(u"chkE_BANK"_s)->toolTip(), TfATitlist854::OptionCaptions().first());

        // The key, read-only; the submitting agent; the publishing one left empty and disabled.
        EXPECT_EQ(widget<QLineEdit>(u"edtE_EDRPOU"_s)->text(), Code);
        EXPECT_TRUE(widget<QLineEdit>(u"edtE_EDRPOU"_s)->isReadOnly());
        EXPECT_EQ(widget<QLineEdit>(u"edtZvit_god"_s)->text(), u"2024"_s);
        EXPECT_EQ(widget<QLineEdit>(u"dbedtapa_name"_s)->text(), agent::Name);
        EXPECT_EQ(widget<QLineEdit>(u"dbedtapa_edrp"_s)->text(), u"21676262"_s);
        EXPECT_EQ(widget<QLineEdit>(u"dbedtapa_licn"_s)->text(), u"DR/00002/ARM"_s);
        EXPECT_EQ(widget<QComboBox>(u"cbbapa_cont"_s)->currentText(), u"Україна"_s);
        // With no publishing agent in the row the box starts unticked, and its name field is both
        // empty and disabled.
        EXPECT_FALSE(widget<QCheckBox>(u"chkArm"_s)->isChecked());
        EXPECT_FALSE(widget<QLineEdit>(u"dbedtarm_name"_s)->isEnabled());
        EXPECT_TRUE(widget<QLineEdit>(u"dbedtarm_name"_s)->text().isEmpty());
        EXPECT_GT(widget<QComboBox>(u"cbbe_opf"_s)->count(), 10);

        // What the user types and ticks reaches the row.
        pages->setCurrentIndex(0);
        support::typeText(widget<QLineEdit>(u"dbedtnum_ed"_s), u"15/2"_s);
        pages->setCurrentIndex(1);
        // Ticking does two things at once: it enables the publisher's fields and fills them with
        // the agency's data. The licence differs from the submitting agent's: DR/00001/APA here,
        // DR/00002/ARM there.
        support::click(widget<QCheckBox>(u"chkArm"_s));
        EXPECT_TRUE(widget<QLineEdit>(u"dbedtarm_name"_s)->isEnabled());
        EXPECT_EQ(widget<QLineEdit>(u"dbedtarm_licn"_s)->text(), u"DR/00001/APA"_s);
        pages->setCurrentIndex(2);
        support::click(widget<QCheckBox>(u"chkE_STRAH"_s));
        support::clickButton(w, u"Button1"_s);
    });
    // From here on the row is read instead of the widgets, which shows that the typed number and
    // the ticks were stored by the time the window closed.
    EXPECT_EQ(form->exec(), QDialog::Accepted);
    EXPECT_EQ(value(u"NUM_ED"_s), u"15/2"_s);
    EXPECT_EQ(value(u"ARM_NAME"_s), agent::Name);
    EXPECT_EQ(value(u"ARM_EDRP"_s), u"21676262"_s);
    // The row holds the country's code, whereas the combo box on the page shows a name, as the
    // submitting agent's does with "Україна".
    EXPECT_EQ(value(u"ARM_CONT"_s), u"804"_s);
    EXPECT_EQ(value(u"E_STRAH"_s), u"1"_s);

    // Shown again with the publisher named: its four fields are the agency's again; untick clears them.
    set({{u"ARM_LICN"_s, u"Інше"_s}});
    // The row was given a different licence just before, so finding DR/00001/APA again shows that
    // opening the window overwrites the stored value while the publisher is named.
    support::whenModal<TfATitlist854>([&](TfATitlist854* w) {
        EXPECT_TRUE(widget<QCheckBox>(u"chkArm"_s)->isChecked());
        EXPECT_EQ(widget<QLineEdit>(u"dbedtarm_licn"_s)->text(), u"DR/00001/APA"_s);
        widget<QTabWidget>(u"PageControl1"_s)->setCurrentIndex(1);
        support::click(widget<QCheckBox>(u"chkArm"_s));
        support::clickButton(w, u"Button1"_s);
    });
    form->exec();
    // Unticking must empty all four fields, the country code included. A leftover code would keep
    // part of a publisher in a row that names none.
    for (const QString& f : {u"ARM_NAME"_s, u"ARM_EDRP"_s, u"ARM_CONT"_s, u"ARM_LICN"_s})
        EXPECT_TRUE(value(f).isEmpty()) << f.toStdString();
}

TEST_F(TfATitlist854Test, AnOptionHeldAs0ShowsUntickedAndOneTickedShowsTicked)
{
    makeForm();
    set({{u"E_BANK"_s, 0}, {u"E_ISI"_s, 1}});
    // Zero is how an unticked option may stand in the row while it is being edited; the save later
    // stores it as 2. The window must therefore treat only the ticked value as a tick, not any
    // value that happens to be present.
    support::whenModal<TfATitlist854>([&](TfATitlist854* w) {
        EXPECT_FALSE(widget<QCheckBox>(u"chkE_BANK"_s)->isChecked());
        EXPECT_TRUE(widget<QCheckBox>(u"chkE_ISI"_s)->isChecked());
        support::clickButton(w, u"Button1"_s);
    });
    form->exec();
}

// ---- the check ----

TEST_F(TfATitlist854Test, TheCheckFindsTheTwelveEmptyFieldsInOrderAsOneBoldBlock)
{
    makeForm();
    // Reading fills the submitting agent: only the first eight are found.
    wrongs.beginCheck();
    // beginCheck() comes before each Check() so that the lines compared belong to that run alone.
    // The section's title heads the block even when nothing is wrong.
    EXPECT_FALSE(form->Check());
    EXPECT_EQ(wrongs.lines(), QStringList{u"Титульний аркуш:"_s} + AllFindings.mid(0, 8));

    // With the agent's fields cleared, all twelve.
    set({{u"APA_NAME"_s, QVariant()},
         {u"APA_EDRP"_s, QVariant()},
         {u"APA_CONT"_s, QVariant()},
         {u"APA_LICN"_s, QVariant()}});
    wrongs.beginCheck();
    EXPECT_FALSE(form->Check());
    EXPECT_EQ(wrongs.lines(), QStringList{u"Титульний аркуш:"_s} + AllFindings);
    // Walks the text blocks up to the first empty one and looks at the first fragment of each, so
    // the heading and every finding must start in bold.
    for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid() && !b.text().isEmpty(); b = b.next())
        EXPECT_GE(b.begin().fragment().charFormat().fontWeight(), QFont::Bold) << b.text().toStdString();

    // Filled (blanks count as filled): no finding.
    set({{u"NUM_ED"_s, u" "_s},
         {u"DAT_ED"_s, QDate(2025, 4, 10)},
         {u"POS_PODP"_s, u"Голова правління"_s},
         {u"FIO_PODP"_s, u"Петренко П.П."_s},
         {u"E_NAME"_s, u"ПАТ \"Світ\""_s},
         {u"E_OPF"_s, u"230"_s},
         {u"ADR_WWW"_s, u"https://svit.ua"_s},
         {u"DAT_WWW"_s, QDate(2025, 4, 20)}});
    // The agent's four fields were cleared above, and reading fills them again. The eight issuer
    // values just posted have to survive the same reading, or the check below would report them.
    form->ReadFromTable(); // the agent again
    wrongs.beginCheck();
    EXPECT_TRUE(form->Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{u"Титульний аркуш:"_s, u"   Не містить критичних помилок"_s}));
}

// ---- an older title table ----

TEST_F(TfATitlist854Test, ATitleTableWithoutDatEdIsBroughtToTheTemplateKeepingItsValues)
{
    // The report folder may already hold a title table, and the older one must take its place
    // before the window reads the folder.
    QFile::remove(report + u"/Titlist.dbf"_s);
    layTable(report, templateFields(true),
             {{u"E_NAME"_s, u"ПАТ \"Старий\""_s}, {u"MBS_NUM"_s, u"7"_s}, {u"DAT_WWW"_s, QDate(2023, 4, 1)}});
    // The upgrade happens inside this call, as part of ReadFromTable(). The checks that follow
    // read the file back through dbfread, independently of the table code under test.
    makeForm();
    const QStringList fields = support::dbfreadFields(report + u"/Titlist.dbf"_s);
    EXPECT_TRUE(fields.contains(u"DAT_ED"_s)) << fields.join(u',').toStdString();
    EXPECT_TRUE(fields.contains(u"E_BANK"_s));
    // No table under the underscored name may remain beside the upgraded one.
    EXPECT_FALSE(QFile::exists(report + u"/_Titlist.dbf"_s));
    const QJsonArray rows = support::dbfreadRows(report + u"/Titlist.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject().value(u"E_NAME"_s).toString(), u"ПАТ \"Старий\""_s);
    EXPECT_EQ(rows[0].toObject().value(u"MBS_NUM"_s).toString(), u"7"_s);
    // dbfread hands the date back in ISO form, so 1 April 2023 reads "2023-04-01".
    EXPECT_EQ(rows[0].toObject().value(u"DAT_WWW"_s).toString(), u"2023-04-01"_s);
    EXPECT_EQ(value(u"E_NAME"_s), u"ПАТ \"Старий\""_s);
    EXPECT_EQ(value(u"APA_NAME"_s), agent::Name);

    // A table that has DAT_ED is opened as it is.
    const QByteArray before = support::fileBytes(report + u"/Titlist.dbf"_s);
    makeForm();
    EXPECT_EQ(support::fileBytes(report + u"/Titlist.dbf"_s), before);
}

// ---- the save ----

TEST_F(TfATitlist854Test, TheSaveStoresTheStatementTypeThePlacementFlagsAndEveryOptionAs1Or2)
{
    struct Case {
        int statementType;
        int eOzn;
    };
    // The stored type is one more than the main window's choice, except that 0 stays 0: choice 1
    // is written as 2 and choice 4 as 5. The three cases cover both sides of that exception.
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{4, 5}}) {
        Selection& s = Selection::instance();
        // The choices are set before the window is built and read, so each pass starts from its
        // own. One of the three placement flags is left false so that both stored values, 1 and 2,
        // are seen.
        s.aE_OZN = c.statementType;
        s.aRozm_io = true;
        s.aRozm_is = false;
        s.aRozm_fon = true;
        makeForm();
        set({{u"E_NAME"_s, u"ПАТ «Світ»"_s}, {u"E_BANK"_s, 1}, {u"E_STRAH"_s, 0}});
        ASSERT_TRUE(form->CopyEmptyTableRik(QString(), report, 1));
        EXPECT_EQ(form->WriteToTable(report, target), 1);
        // A .dbt file would hold memo text; the saved title must be a single .dbf without one.
        EXPECT_FALSE(QFile::exists(target + u"/Titlist.dbt"_s));
        const QJsonArray rows = support::dbfreadRows(target + u"/Titlist.dbf"_s);
        // All three passes save to the same folder, so a single row also shows that a save
        // replaces the previous result instead of adding to it.
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows[0].toObject();
        EXPECT_EQ(row.value(u"E_EDRPOU"_s).toString(), Code);
        EXPECT_EQ(row.value(u"ZVIT_GOD"_s).toString(), u"2024"_s);
        // The writer's cleaning: the guillemets become quotes, the Cyrillic "і" the Latin one.
        EXPECT_EQ(row.value(u"E_NAME"_s).toString(), u"ПАТ \"Свiт\""_s);
        EXPECT_EQ(row.value(u"E_OZN"_s).toString().toInt(), c.eOzn) << c.statementType;
        EXPECT_EQ(row.value(u"ROZM_IO"_s).toString(), u"1"_s);
        EXPECT_EQ(row.value(u"ROZM_IS"_s).toString(), u"2"_s);
        EXPECT_EQ(row.value(u"ROZM_FON"_s).toString(), u"1"_s);
        // Nothing in this test sets ROZM_OMP, and it still has to be written as 2 and not left
        // empty.
        EXPECT_EQ(row.value(u"ROZM_OMP"_s).toString(), u"2"_s);
        // Covers three starting states: E_BANK was set to 1 and stays 1, E_STRAH was 0 and becomes
        // 2, and the options never touched become 2 as well.
        for (const QString& f : TfATitlist854::OptionFields())
            EXPECT_EQ(row.value(f).toString(), f == u"E_BANK" ? u"1"_s : u"2"_s) << f.toStdString();
        EXPECT_EQ(row.value(u"APA_LICN"_s).toString(), u"DR/00002/ARM"_s);
    }
}

// ---- the carry-over ----

TEST_F(TfATitlist854Test, LastYearsTitleComesOverWithTheNewKeyItsOptionsOnlyWhenItHasThem)
{
    makeForm();
    // No title table last year: nothing comes over, and the title stays ticked.
    set({{u"E_NAME"_s, u"Поточна"_s}});
    // A missing table is not a failure: the result is 1, just as for a successful carry-over, and
    // the current row stays as it was.
    EXPECT_EQ(form->LoadOldTable(old, report), 1);
    EXPECT_EQ(value(u"E_NAME"_s), u"Поточна"_s);

    // A table of this shape: every field, the characteristics included.
    layTable(old, templateFields(false),
             {{u"E_NAME"_s, u"Минула"_s}, {u"E_BANK"_s, 1.0}, {u"E_STRAH"_s, 1.0}, {u"APA_NAME"_s, QVariant()}});
    EXPECT_EQ(form->LoadOldTable(old, report), 1);
    EXPECT_EQ(value(u"E_NAME"_s), u"Минула"_s);
    // Last year's row carries 87654321 and 2023. Both must be replaced, because the rest of the
    // row is copied into this year's report.
    EXPECT_EQ(value(u"E_EDRPOU"_s), Code);
    EXPECT_EQ(value(u"ZVIT_GOD"_s), u"2024"_s);
    EXPECT_EQ(value(u"E_BANK"_s), u"1"_s);
    EXPECT_EQ(value(u"E_STRAH"_s), u"1"_s);
    EXPECT_EQ(value(u"APA_NAME"_s), agent::Name); // filled again where last year left it empty

    // An older table without E_BANK: every characteristic ends unticked.
    QFile::remove(old + u"/Titlist.dbf"_s);
    QList<dbf::FieldDef> older = templateFields(true);
    layTable(old, older, {{u"E_NAME"_s, u"Давня"_s}, {u"E_STRAH"_s, 1.0}});
    // E_STRAH is 1 in this older table, yet it must not come over, since the absence of E_BANK
    // drops the options as a group. The load before this one left E_BANK and E_STRAH ticked in the
    // row, so they must be actively reset as well.
    EXPECT_EQ(form->LoadOldTable(old, report), 1);
    EXPECT_EQ(value(u"E_NAME"_s), u"Давня"_s);
    // Any value but 1 passes, so an unticked option may be empty, 0 or 2 at this point.
    for (const QString& f : TfATitlist854::OptionFields())
        EXPECT_NE(value(f), u"1"_s) << f.toStdString();
}

// ---- Report.xml ----

TEST_F(TfATitlist854Test, ReportXmlNamesTheAgentsFieldsAsTheRegulatorDoesAndLeavesOutTheIssuersName)
{
    makeForm();
    set({{u"E_NAME"_s, u"ПАТ"_s},
         {u"REGNUM"_s, u"1"_s},
         {u"E_TYPE"_s, 1},
         {u"FST_PZMS"_s, 1},
         {u"ROZM_PUB"_s, 2},
         {u"ROZM_PRI"_s, 1},
         {u"NUM_ED"_s, u"15"_s}});
    form->chkArmClick(); // no window: nothing changes
    set({{u"ARM_NAME"_s, u"А"_s}, {u"ARM_EDRP"_s, u"1"_s}, {u"ARM_LICN"_s, u"L"_s}});
    xml::Document doc = xml::Document::create(u"root"_s);
    xml::Element root = doc.documentElement();
    // The section adds its element under the given root and returns that same root.
    EXPECT_EQ(form->WriteToXML(root, true), root);
    const xml::Element element = root.firstChild(u"z:DTSTITLIST"_s);
    ASSERT_FALSE(element.isNull());
    const QList<xml::Element> rows = element.children(u"z:row"_s);
    ASSERT_EQ(rows.size(), 1);
    const xml::Element& row = rows[0];
    // Six of the attributes differ in name from their table fields: ARM_EDRP becomes ARM_EDRPOU,
    // APA_LICN becomes APA_LICNUM, ROZM_PRI becomes ROZM_PRIV. NUM_ED keeps its name, and a 2 is
    // written as it stands.
    const QList<std::pair<QString, QString>> written = {
        {u"ARM_EDRPOU"_s, u"1"_s},        {u"ARM_LICNUM"_s, u"L"_s},
        {u"APA_EDRPOU"_s, u"21676262"_s}, {u"APA_LICNUM"_s, u"DR/00002/ARM"_s},
        {u"FST_PZMSFZ"_s, u"1"_s},        {u"ROZM_PUBL"_s, u"2"_s},
        {u"ROZM_PRIV"_s, u"1"_s},         {u"NUM_ED"_s, u"15"_s},
    };
    for (const auto& [attribute, v] : written)
        EXPECT_EQ(row.attributeValue(attribute), v) << attribute.toStdString();
    // Two kinds of name must be absent: table names that were replaced, such as ARM_EDRP, and
    // fields not written at all. E_NAME, REGNUM and E_TYPE were given values above, so their
    // absence is not due to empty fields.
    for (const QString& absent : {u"E_NAME"_s, u"REGNUM"_s, u"REGDATE"_s, u"E_TYPE"_s, u"ARM_EDRP"_s, u"APA_LICN"_s,
                                  u"E_EDRPOU"_s, u"ZVIT_GOD"_s})
        EXPECT_FALSE(row.hasAttribute(absent)) << absent.toStdString();
}

// ---- the printout ----

TEST_F(TfATitlist854Test, ThePrintoutFillsTheTitlePageWithTheDecisionAndTheAgents)
{
    makeForm();
    struct Case {
        const char* name;
        QList<std::pair<QString, QVariant>> values;
        QString decision;
    };
    // The decision line is put together from up to three parts. Kind 0 names no body, 1 the
    // supervisory board, 2 the general meeting; the word "від" appears only after a body, and the
    // comma only after a date. So kind 0 with number 12 alone prints "12", and adding the date
    // gives "01.04.2025, 12".
    const QList<Case> cases = {
        {"no body, no date", {{u"MBS_KIND"_s, u"0"_s}, {u"MBS_NUM"_s, u"12"_s}}, u"12"_s},
        {"no body, a date",
         {{u"MBS_KIND"_s, u"0"_s}, {u"MBS_DATE"_s, QDate(2025, 4, 1)}, {u"MBS_NUM"_s, u"12"_s}},
         u"01.04.2025, 12"_s},
        {"the general meeting",
         {{u"MBS_KIND"_s, u"2"_s}, {u"MBS_DATE"_s, QDate(2025, 4, 1)}, {u"MBS_NUM"_s, u"3"_s}},
         u"Рішення загальних зборів акціонерів від 01.04.2025, 3"_s},
        {"the supervisory board",
         {{u"MBS_KIND"_s, u"1"_s}, {u"MBS_DATE"_s, QDate(2025, 4, 1)}, {u"MBS_NUM"_s, u"3"_s}},
         u"Рішення наглядової ради емітента від 01.04.2025, 3"_s},
    };
    // The date is emptied first because the row keeps values between cases and the first case
    // names no date. Kind and number need no such reset, as each case sets both.
    for (const Case& c : cases) {
        set({{u"MBS_DATE"_s, QVariant()}});
        set(c.values);
        EXPECT_TRUE(text().contains(u"Рішення про затвердження річного звіту: "_s + c.decision)) << c.name;
    }
    set({{u"E_NAME"_s, u"ПАТ {Світ}"_s}, {u"NUM_ED"_s, u"15/2"_s}, {u"DAT_ED"_s, QDate(2025, 4, 10)}});
    const QString page = text();
    // Braces in a value do not reach the page as they are: "{" is printed as "(" and "}" as "/".
    EXPECT_TRUE(page.contains(u"ПАТ (Світ/"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"10.04.2025"_s));
    EXPECT_TRUE(page.contains(Code));
    EXPECT_TRUE(page.contains(u"за 2024 рік"_s));
    // An agent's line is name, code, country and licence, joined by commas, with the country given
    // by name and not by its stored code.
    const QString submitter = agent::Name + u", 21676262, Україна, DR/00002/ARM"_s;
    EXPECT_TRUE(page.contains(submitter)) << page.toStdString();
    EXPECT_FALSE(page.contains(u"DR/00001/APA"_s)); // no publisher named: its line is empty
    set({{u"ARM_NAME"_s, u"Агент"_s}, {u"ARM_EDRP"_s, u"1"_s}, {u"ARM_LICN"_s, u"L/1"_s}});
    // Naming a publisher is enough for its line to appear in the same form; the country is printed
    // although this test does not set ARM_CONT.
    EXPECT_TRUE(text().contains(u"Агент, 1, Україна, L/1"_s));
}

} // namespace
