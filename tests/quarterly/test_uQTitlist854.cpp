// The title page of the current edition: its window, the table it upgrades, saves and carries
// over, its check, its XML and its printout.
#include "quarterly/uQTitlist854.h"

#include "framework/data/DataModules.h"
#include "framework/files/Folders.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/ReportContext.h"
#include "framework/data/RowWriters.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/widgets/ValueEdits.h"
#include "framework/sections/uWrongs.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"
#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/RegisterSections.h"
#include "support/PrivateUser.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace Qt::StringLiterals;
using namespace vz;
using vz::support::typeText;

namespace {

const QString Code = u"12345678"_s;
// A reference, because the order in which globals of different source files are initialised is not
// fixed. A copy taken here could be made before AgentName has its text.
const QString& Agent = TfQTitlist854::AgentName; // read when the tests run
// The ten flags that a consolidated report neither saves from the main window nor carries over.
// The list is compared whole with GetIgnoreList(), so its order counts too. FST_OZN is left out
// because it is carried over in both kinds of report.
const QStringList Flags = {u"E_ATDCH"_s, u"E_DAT"_s,   u"E_HKDCH"_s, u"E_PIDPR"_s,  u"ROZM_OP"_s,
                           u"ROZM_IO"_s, u"ROZM_IS"_s, u"ROZM_FON"_s, u"E_CPINBR"_s, u"E_KONSFZ"_s};

// The findings of an empty title in the order of the check. One test takes the e-mail line by its
// index, 11, so a line added or removed above it moves that index.
const QStringList EmptyFindings = {
    u"   Не заповнене поле \"Вихідний номер електронного документа\""_s,
    u"   Не заповнене поле \"Дата реєстрації електронного документа\""_s,
    u"   Не заповнене поле \"Посада (особи емітента, яка підписує Інформацію)\""_s,
    u"   Не заповнене поле \"Прізвище та ініціали керівника\""_s,
    u"   Не заповнене поле \"Повне найменування емітента\""_s,
    u"   Не заповнене поле \"Організаційно-правова форма емітента\""_s,
    u"   Не заповнене поле \"Область\""_s,
    u"   Не заповнене поле \"Індекс\""_s,
    u"   Не заповнене поле \"Населений пункт\""_s,
    u"   Не заповнене поле \"Вулиця, будинок\""_s,
    u"   Не заповнене поле \"Міжміський код та телефон\""_s,
    u"   Не заповнене поле \"Електронна поштова адреса емітента\""_s,
    u"   Не заповнене поле \"Адреса власної сторінки в мережі Інтернет, на якій розміщена Інформація\""_s,
    u"   Не заповнене поле \"Дата розміщення на власній сторінці в мережі Інтернет\""_s,
};

// Picks the item whose code is `kd` as the user does in the drop-down list.
void choose(QComboBox* box, const QString& kd)
{
    // findData answers -1 for a code that is not in the list, and the assertion then leaves this
    // helper before the box is touched. It does not stop the calling test, which goes on with its
    // own expectations.
    const int i = box->findData(kd);
    ASSERT_GE(i, 0) << kd.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated(), so the signal is sent by hand. It also goes
    // out when the item was already current, which the region test relies on.
    emit box->activated(i);
}

// A null string means that the folder has no such entry, and the tests use that to show that a
// file is absent.
QString fileIn(const QString& dir, const QString& name)
{
    const auto p = files::findEntry(files::toPath(dir), name);
    return p ? files::fromPath(*p) : QString();
}

QStringList fieldNamesOf(const QString& file)
{
    // Names are put in upper case, so the comparisons do not depend on how the table's header
    // spells them. The table is closed when the local object goes, so the file is not held after
    // the call.
    QStringList names;
    const dbf::Table table = dbf::Table::open(files::toPath(file));
    for (const dbf::FieldDef& f : table.fields())
        names << f.name.toUpper();
    return names;
}

// A private user, the reference database in its temporary folder, and a report folder of issuer 12345678, quarter 2 of 2024.
class TfQTitlist854Test : public ::testing::Test {
protected:
    // The templates are laid in the report folder before the data modules open it, and the
    // reference database is in place before the module is pointed at it. makeForm comes last
    // because reading the title needs both.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        for (const char* sub : {"report", "target", "old"})
            ASSERT_TRUE(QDir(tmp.path()).mkpath(QString::fromLatin1(sub)));

        report = tmp.filePath(u"report"_s);
        target = tmp.filePath(u"target"_s);
        old = tmp.filePath(u"old"_s);
        catalog::copyTemplates(VZ_PROGRAM_DIR, u"Quarter/854"_s, files::toPath(report));
        const QString reference = tmp.filePath(u"tmp/Reference.mdb"_s);
        ASSERT_TRUE(QFile::copy(QStringLiteral(VZ_PROGRAM_DIR "/db/Reference.mdb"), reference));

        modules_ = std::make_unique<DataModules>();
        dmQuarter().openReportFolder(files::toPath(report));
        dmQuarter().pointReference(files::toPath(reference));
        setFWrongs(&wrongs);
        makeForm();
    }

    void TearDown() override
    {
        // The form goes before the modules whose data set it works on, and the findings pointer is
        // cleared while wrongs still exists.
        form.reset();
        setFWrongs(nullptr);
        modules_.reset();
    }

    // A fresh window over the report folder, as the contents building makes it.
    void makeForm()
    {
        form = std::make_unique<TfQTitlist854>();
        // The key is set before the reading, because the reading puts it into the title row: a
        // table holding another issuer's code comes out with this one.
        form->SetKey(Code, 2024, 2);
        form->TargetDir = report;
        ASSERT_TRUE(form->ReadFromTable());
    }

    data::DataSet& ds() { return *dmQuarter().adodsTitlist1; }

    // The section works with the main window's choices as the report opened with them: a test
    // that changes them opens the report again with the new ones.
    void reopenWithSelection()
    {
        // Replaces the context alone. The window, the key and the title row stay as they are, so a
        // test can set Selection, call this and save the row it has already filled.
        form->SetContext(std::make_shared<ReportContext>(ReportContext::standard(ReportContext::Kind::Quarterly)));
    }

    void set(const std::initializer_list<std::pair<QString, QVariant>> values)
    {
        // There is no append here: reading the table in makeForm must already have left a row to
        // edit, even when the template had none. The values are posted to the data set, and the
        // file changes when a save or a carry-over writes it.
        ds().edit();
        for (const auto& [field, value] : values)
            ds().setValue(field, value);
        ds().post();
    }

    // Null and blank fields both read as an empty text, so a test that must tell them apart asks
    // the field's isNull() instead.
    QString value(const QString& field) { return ds().fieldByName(field).displayText(); }

    // A row of every field the check wants.
    void fillRequired()
    {
        set({{u"REGNUM"_s, u"15/2"_s},
             {u"REGDATE"_s, QDate(2024, 7, 10)},
             {u"POS_PODP"_s, u"Голова правлiння"_s},
             {u"FIO_PODP"_s, u"Петренко П.П."_s},
             {u"E_NAME"_s, u"ПАТ \"Світ\""_s},
             {u"E_OPF"_s, u"230"_s},
             {u"E_OBL"_s, u"UA32000000000030281"_s},
             {u"E_POST"_s, u"08100"_s},
             {u"E_ADRES"_s, u"м.Бровари"_s},
             {u"E_STREET"_s, u"вул. Героїв, 1"_s},
             {u"E_PHONE"_s, u"(044) 123-45-67"_s},
             {u"E_MAIL"_s, u"info@svit.ua"_s},
             {u"ADR_WWW"_s, u"https://svit.ua/info"_s},
             {u"DAT_WWW"_s, QDate(2024, 7, 12)}});
    }

    template <class W>
    W* widget(const QString& name)
    {
        W* w = form->findChild<W*>(name);
        // Reports a missing control by its name and hands back null, since an ASSERT cannot be
        // used in a function that returns a value. Before the window is first shown there is no
        // view to search.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // A title table of the earlier report with one row (or none).
    void layOld(const std::initializer_list<std::pair<QString, QVariant>> values, bool withRow = true)
    {
        catalog::copyTemplate(VZ_PROGRAM_DIR, u"Quarter/854"_s, u"Titlist"_s, files::toPath(old));
        if (!withRow)
            return;
        auto t = dbf::Table::open(files::toPath(old) / "Titlist.dbf", true);
        QVariantList row(t.fields().size());
        // The first three fields are the key. Issuer and quarter differ on purpose from the
        // form's, 87654321 against 12345678 and quarter 1 against 2, so that a key copied from the
        // old row would be noticed.
        row[0] = u"87654321"_s;
        row[1] = 2024.0;
        row[2] = 1.0;
        for (const auto& [field, v] : values)
            row[t.fieldIndex(field)] = v;
        t.appendRecord(row);
        t.close();
    }

    // Lines are joined with the line ends that the expected page uses, so both can be compared as
    // one text.
    QString text() { return form->PrintFile().join(u"\r\n"_s); }

    // As the save does it: fresh templates in the report folder, then the rows written.
    int save()
    {
        // The template wipes the table in the report folder, but the row is safe in the data set,
        // from which the next call writes it. WriteToTable answers 1 when the row was stored and 0
        // when the table refused it.
        EXPECT_TRUE(form->CopyEmptyTable(QString(), report));
        return form->WriteToTable(report, target);
    }

    support::PrivateUser user;
    QTemporaryDir& tmp = user.root;
    QString report, target, old;
    TfWrongs wrongs;
    std::unique_ptr<TfQTitlist854> form;

private:
    // As the last member it would be destroyed ahead of the form, so TearDown resets the form
    // first and this after it.
    std::unique_ptr<DataModules> modules_;
};

// ---- the window ----

TEST_F(TfQTitlist854Test, TheWindowHasTwoPagesWithTheProgramsControls)
{
    EXPECT_EQ(form->windowTitle(), u"Титульний аркуш"_s);
    EXPECT_EQ(form->view(), nullptr); // built when first shown
    form->show();
    ASSERT_NE(form->view(), nullptr);

    auto* pages = widget<QTabWidget>(u"PageControl1"_s);
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), u"Сторінка 1"_s);
    EXPECT_EQ(pages->tabText(1), u"Сторінка 2"_s);

    // The two lists fix on which page a control sits. findChild searches the whole window, so the
    // name alone would not show a control that had moved to the other page.
    const char* const page1[] = {"edtregdate", "dbedtregnum", "dbedtE_NAME", "cbbe_opf", "edtE_EDRPOU",
                                 "dbedtE_POST", "cbbe_obl", "dbedtE_ADRES", "dbedtE_STREET", "dbedtE_PHONE",
                                 "dbedtE_FAX", "dbedte_mail", "cbbe_attype", "dbedtPOS_PODP", "dbedtFIO_PODP",
                                 "edtZvit_kv", "edtZvit_god"};
    const char* const page2[] = {"dbedtADR_WWW1", "edtDAT_WWW1", "chkArm", "dbedtarm_name", "dbedtarm_edrp",
                                 "dbedtarm_licn", "cbbarm_cont", "chkE_KONSFZ", "chkFST_OZN", "dbedtapa_name",
                                 "dbedtapa_edrp", "dbedtapa_licn", "cbbapa_cont", "grp8", "grp9"};
    for (const char* name : page1) {
        QWidget* w = widget<QWidget>(QString::fromLatin1(name));
        if (w) {
            // isAncestorOf accepts a control at any depth, inside a group box as well as directly
            // on the page.
            EXPECT_TRUE(pages->widget(0)->isAncestorOf(w)) << name;
        }
    }
    for (const char* name : page2) {
        QWidget* w = widget<QWidget>(QString::fromLatin1(name));
        if (w) {
            EXPECT_TRUE(pages->widget(1)->isAncestorOf(w)) << name;
        }
    }
    EXPECT_NE(qobject_cast<DateEdit*>(widget<QWidget>(u"edtregdate"_s)), nullptr);
    EXPECT_NE(qobject_cast<DateEdit*>(widget<QWidget>(u"edtDAT_WWW1"_s)), nullptr);
    EXPECT_EQ(widget<QGroupBox>(u"grp9"_s)->title(),
              u"9. Особа, яка здійснює діяльність з подання звітності та/або адміністративних даних до НКЦПФР"_s);
    EXPECT_EQ(widget<QGroupBox>(u"grp8"_s)->title(),
              u"8. Особа, яка здійснює діяльність з оприлюднення регульованої інформації"_s);
    // The blank at the end of these captions is part of the compared text.
    EXPECT_EQ(widget<QLabel>(u"lbldbedtapa_edrp"_s)->text(), u"Ідентиф. код "_s);
    EXPECT_EQ(widget<QLabel>(u"lblcbbarm_cont"_s)->text(), u"Країна реєстрації "_s);
    EXPECT_TRUE(widget<QComboBox>(u"cbbe_attype"_s)->toolTip().startsWith(u"Заповнюється лише емітентами"_s));

    // What showing fills in.
    EXPECT_EQ(widget<QLineEdit>(u"edtE_EDRPOU"_s)->text(), Code);
    EXPECT_TRUE(widget<QLineEdit>(u"edtE_EDRPOU"_s)->isReadOnly());
    EXPECT_EQ(widget<QLineEdit>(u"edtZvit_kv"_s)->text(), u"2"_s);
    EXPECT_EQ(widget<QLineEdit>(u"edtZvit_god"_s)->text(), u"2024"_s);
    EXPECT_EQ(widget<QLabel>(u"lbldbedtFIO_PODP"_s)->text(), u"(прізвище та ініціали керівника або уповноваженої особи)"_s);
    EXPECT_EQ(widget<QLabel>(u"lblADR_WWW"_s)->text(), u"(URL-адреса сторінки)"_s);
    EXPECT_EQ(form->view()->headingLabel()->text(), u"Проміжна інформація емітента цінних паперів"_s);
    // Item 9 is already filled although nobody typed it. Mind the names: the apa controls of item
    // 9 carry the licence ending in ARM, and the arm controls of item 8 the one ending in APA.
    EXPECT_EQ(widget<QLineEdit>(u"dbedtapa_name"_s)->text(), Agent);
    EXPECT_EQ(widget<QLineEdit>(u"dbedtapa_edrp"_s)->text(), u"21676262"_s);
    EXPECT_EQ(widget<QLineEdit>(u"dbedtapa_licn"_s)->text(), u"DR/00002/ARM"_s);
    EXPECT_EQ(widget<QComboBox>(u"cbbapa_cont"_s)->currentText(), u"Україна"_s);
    EXPECT_TRUE(widget<QLineEdit>(u"dbedtapa_name"_s)->isEnabled());
    EXPECT_TRUE(widget<QCheckBox>(u"chkE_KONSFZ"_s)->isEnabled());
    EXPECT_GT(widget<QComboBox>(u"cbbe_opf"_s)->count(), 10);
    EXPECT_GE(widget<QComboBox>(u"cbbe_obl"_s)->findText(u"м.Київ"_s), 0);

    auto* ok = widget<QPushButton>(u"Button1"_s);
    EXPECT_EQ(ok->text(), u"OK"_s);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // OK both accepts the dialog and hides it, and the form object stays alive for the save that
    // follows.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TfQTitlist854Test, AConsolidatedReportHeadsTheWindowAndDisablesTheSubsidiariesBoxShowingItsValue)
{
    // Set before show(), because showing is what chooses the heading and disables the box.
    dmQuarter().IsConsolidated = true;
    set({{u"E_KONSFZ"_s, 1}, {u"FST_OZN"_s, 2}});
    form->show();
    EXPECT_EQ(form->view()->headingLabel()->text(), u"Консолідована проміжна фінансова звітність"_s);
    auto* konsfz = widget<QCheckBox>(u"chkE_KONSFZ"_s);
    // Disabled does not mean cleared: the box still shows the stored 1 as ticked, while the 2 in
    // FST_OZN shows as unticked.
    EXPECT_FALSE(konsfz->isEnabled());
    EXPECT_TRUE(konsfz->isChecked());
    EXPECT_FALSE(widget<QCheckBox>(u"chkFST_OZN"_s)->isChecked());
}

// ---- the item-8 box ----

TEST_F(TfQTitlist854Test, ShowingWithoutAnItem8NameLeavesTheBoxUntickedAndEmptiesTheOtherFields)
{
    set({{u"ARM_EDRP"_s, u"11111111"_s}, {u"ARM_LICN"_s, u"X/1"_s}, {u"ARM_CONT"_s, u"804"_s}});
    // Showing changes the row here. The name alone decides the state of the box, so with ARM_NAME
    // empty the leftover code, licence and country are wiped, and the edits are disabled to match.
    form->show();
    auto* arm = widget<QCheckBox>(u"chkArm"_s);
    EXPECT_FALSE(arm->isChecked());
    for (const QString& f : {u"ARM_NAME"_s, u"ARM_EDRP"_s, u"ARM_LICN"_s, u"ARM_CONT"_s})
        EXPECT_EQ(value(f), QString()) << f.toStdString();
    EXPECT_FALSE(widget<QLineEdit>(u"dbedtarm_name"_s)->isEnabled());
    EXPECT_FALSE(widget<QComboBox>(u"cbbarm_cont"_s)->isEnabled());
}

TEST_F(TfQTitlist854Test, ShowingWithAnyItem8NameTicksTheBoxAndPutsTheFixedValues)
{
    set({{u"ARM_NAME"_s, u"Інший агент"_s}, {u"ARM_EDRP"_s, u"11111111"_s}});
    // Any stored name counts as a yes, and the fixed agent then replaces it: "Інший агент" and the
    // code 11111111 are both overwritten in the row, and the missing licence and country are
    // added.
    form->show();
    EXPECT_TRUE(widget<QCheckBox>(u"chkArm"_s)->isChecked());
    EXPECT_EQ(value(u"ARM_NAME"_s), Agent);
    EXPECT_EQ(value(u"ARM_EDRP"_s), u"21676262"_s);
    EXPECT_EQ(value(u"ARM_LICN"_s), u"DR/00001/APA"_s);
    EXPECT_EQ(value(u"ARM_CONT"_s), u"804"_s);
    EXPECT_EQ(widget<QLineEdit>(u"dbedtarm_licn"_s)->text(), u"DR/00001/APA"_s);
    EXPECT_EQ(widget<QComboBox>(u"cbbarm_cont"_s)->currentText(), u"Україна"_s);
    EXPECT_TRUE(widget<QLineEdit>(u"dbedtarm_name"_s)->isEnabled());
}

TEST_F(TfQTitlist854Test, ClickingTheItem8BoxFillsOrEmptiesTheAgentAndPostsIt)
{
    form->show();
    auto* arm = widget<QCheckBox>(u"chkArm"_s);
    // One click must do three things together: fill the four fields, enable their controls and
    // post the row. Were the row left in edit state, the change would not yet be in the data set's
    // cache.
    QTest::mouseClick(arm, Qt::LeftButton);
    EXPECT_TRUE(arm->isChecked());
    EXPECT_EQ(ds().state(), data::DataSet::State::Browse); // posted to the cache
    EXPECT_EQ(value(u"ARM_NAME"_s), Agent);
    EXPECT_EQ(widget<QLineEdit>(u"dbedtarm_edrp"_s)->text(), u"21676262"_s);
    EXPECT_TRUE(widget<QLineEdit>(u"dbedtarm_edrp"_s)->isEnabled());

    // The second click is the exact way back: the fields are emptied, not just hidden, so that
    // item 8 leaves nothing behind in a save.
    QTest::mouseClick(arm, Qt::LeftButton);
    EXPECT_FALSE(arm->isChecked());
    EXPECT_EQ(value(u"ARM_NAME"_s), QString());
    EXPECT_EQ(value(u"ARM_CONT"_s), QString());
    EXPECT_FALSE(widget<QLineEdit>(u"dbedtarm_edrp"_s)->isEnabled());
}

// ---- the region box ----

TEST_F(TfQTitlist854Test, ChoosingKyivSetsTheSettlementAndWritesTheTableAtOnceAnotherRegionEmptiesIt)
{
    form->show();
    auto* region = widget<QComboBox>(u"cbbe_obl"_s);
    // A city that is a region of its own is also its settlement, so the choice fills E_ADRES too.
    choose(region, u"UA80000000000093317"_s); // м.Київ
    EXPECT_EQ(value(u"E_ADRES"_s), u"м.Київ"_s);
    EXPECT_EQ(widget<QLineEdit>(u"dbedtE_ADRES"_s)->text(), u"м.Київ"_s);
    // No save() has been called, yet nothing is pending and the table in the report folder already
    // has both values. The region box writes through to the file, unlike the item 8 box, which
    // posts to the data set.
    EXPECT_FALSE(ds().hasPendingUpdates());
    QJsonArray rows = support::dbfreadRows(fileIn(report, u"Titlist.dbf"_s));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"E_ADRES"_s].toString(), u"м.Київ"_s);
    EXPECT_EQ(rows[0].toObject()[u"E_OBL"_s].toString(), u"UA80000000000093317"_s);

    choose(region, u"UA85000000000065278"_s); // м.Севастополь replaces the other city
    EXPECT_EQ(value(u"E_ADRES"_s), u"м.Севастополь"_s);

    // The settlement is emptied because it was a city name put there by the previous choice, and
    // м.Севастополь would be wrong under Львівська.
    choose(region, u"UA46000000000026241"_s); // Львівська
    EXPECT_EQ(value(u"E_ADRES"_s), QString());
    rows = support::dbfreadRows(fileIn(report, u"Titlist.dbf"_s));
    EXPECT_EQ(rows[0].toObject()[u"E_ADRES"_s].toString(), QString());
    EXPECT_EQ(rows[0].toObject()[u"E_OBL"_s].toString(), u"UA46000000000026241"_s);

    // A typed settlement stays when the region changes.
    typeText(widget<QLineEdit>(u"dbedtE_ADRES"_s), u"Броди"_s);
    // The same region is chosen again, so it is the activated() signal and not a new index that
    // runs the handler. Броди is not one of the city names the box fills in, so it survives.
    choose(region, u"UA46000000000026241"_s);
    EXPECT_EQ(value(u"E_ADRES"_s), u"Броди"_s);
}

// The reference database holds every region twice, by its current code and by the older one.
TEST_F(TfQTitlist854Test, TheRegionListShowsEachRegionOnceByItsCurrentCode)
{
    form->show();
    auto* region = widget<QComboBox>(u"cbbe_obl"_s);
    // The number of regions after the doubles are dropped. Names are checked for repeats and codes
    // for the UA prefix, so keeping the older entry of a pair would fail as well.
    ASSERT_EQ(region->count(), 27);
    QSet<QString> names;
    for (int i = 0; i < region->count(); ++i) {
        EXPECT_FALSE(names.contains(region->itemText(i))) << region->itemText(i).toStdString();
        names.insert(region->itemText(i));
        EXPECT_TRUE(region->itemData(i).toString().startsWith(u"UA"_s)) << region->itemData(i).toString().toStdString();
    }
    EXPECT_EQ(region->currentIndex(), -1); // an empty title picks no region
}

// One stored code with the name it must show and the address it must print, so that the list and
// the printout are tested against the same row.
struct OlderRegionCase {
    const char* what;
    QString stored;
    QString shown;
    QString printed; // the address as the title page prints it
};

// An old code has to be understood without being rewritten: 05000 shows as Вінницька and prints as
// "Вінницька обл.", yet E_OBL still holds 05000 afterwards. A city of its own, such as 80000, is
// left out of the address.
TEST_F(TfQTitlist854Test, AStoredRegionCodeOfTheOlderSystemShowsAndPrintsItsRegionAndStaysAsItWas)
{
    const OlderRegionCase cases[] = {
        {"a region", u"05000"_s, u"Вінницька"_s, u"21000, Вінницька обл., Вінниця"_s},
        {"a city of its own", u"80000"_s, u"м.Київ"_s, u"21000, Вінниця"_s},
        {"the current code", u"UA05000000000010236"_s, u"Вінницька"_s, u"21000, Вінницька обл., Вінниця"_s},
    };
    for (const OlderRegionCase& c : cases) {
        SCOPED_TRACE(c.what);
        set({{u"E_OBL"_s, c.stored}, {u"E_POST"_s, u"21000"_s}, {u"E_ADRES"_s, u"Вінниця"_s}});
        // The list is adapted to the stored code when the window is shown, so a visible window has
        // to be hidden first for the next case to take effect.
        form->hide();
        form->show();
        auto* region = widget<QComboBox>(u"cbbe_obl"_s);
        EXPECT_EQ(region->count(), 27);
        EXPECT_EQ(region->currentText(), c.shown);
        // The item of the region now carries the stored code. The count stays 27 and the name
        // occurs once, so the old code takes the place of the current one instead of adding a
        // second entry.
        EXPECT_EQ(region->currentData().toString(), c.stored);
        int times = 0;
        for (int i = 0; i < region->count(); ++i)
            times += region->itemText(i) == c.shown ? 1 : 0;
        EXPECT_EQ(times, 1);
        // The closing \par is part of the search, so extra text after the expected address would
        // make the test fail.
        EXPECT_TRUE(text().contains(u"4. Місцезнаходження: "_s + c.printed + u"\\par"_s)) << text().toStdString();
        EXPECT_EQ(value(u"E_OBL"_s), c.stored);
    }
}

// ---- the save ----

TEST_F(TfQTitlist854Test, WriteToTableStoresTheTypedValuesAndTheMainWindowsChoicesAndCopiesTheTable)
{
    Selection& s = Selection::instance();
    s.qE_OZN = 2;
    s.qE_atdch = true;
    s.qE_HKDCH = true;
    s.qRozm_io = true;
    s.qRozm_fon = true;
    s.e_CPINBR = true;
    // The choices are taken into the context at this call, so it has to follow the assignments
    // above and precede the save.
    reopenWithSelection();

    form->show();
    typeText(widget<QLineEdit>(u"dbedtE_NAME"_s), u"ПАТ «Світ і Ґрунт»"_s);
    QTest::keyClicks(widget<QLineEdit>(u"dbedtE_POST"_s), u"08100"_s);
    QTest::keyClicks(widget<QLineEdit>(u"dbedtE_PHONE"_s), u"(044) 123-45-67"_s);
    QTest::keyClicks(widget<QLineEdit>(u"dbedte_mail"_s), u"info@svit.ua"_s);
    QTest::keyClicks(widget<QLineEdit>(u"dbedtregnum"_s), u"15/2"_s);
    typeText(widget<QLineEdit>(u"dbedtPOS_PODP"_s), u"Голова"_s);
    choose(widget<QComboBox>(u"cbbe_opf"_s), u"230"_s);
    choose(widget<QComboBox>(u"cbbe_attype"_s), u"1"_s);
    choose(widget<QComboBox>(u"cbbe_obl"_s), u"UA32000000000030281"_s);
    // Eight digits without dots, and Return makes the box take them: 10072024 is stored as
    // 2024-07-10.
    QTest::keyClicks(widget<DateEdit>(u"edtregdate"_s), u"10072024"_s);
    QTest::keyClick(widget<DateEdit>(u"edtregdate"_s), Qt::Key_Return);
    // This box was not ticked before, as the row had no item 8 name, so the click fills in the
    // agent that the saved row is expected to hold.
    QTest::mouseClick(widget<QCheckBox>(u"chkArm"_s), Qt::LeftButton);
    QTest::mouseClick(widget<QCheckBox>(u"chkFST_OZN"_s), Qt::LeftButton);

    EXPECT_EQ(save(), 1);
    const QString saved = fileIn(target, u"titlist.dbf"_s);
    ASSERT_FALSE(saved.isEmpty());
    const QJsonArray rows = support::dbfreadRows(saved);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    // The chosen index 2 is stored as 3, a true choice as 1 and a false one as 2. The name shows
    // the cleaning: « and » become straight quotes, the Ukrainian і becomes a Latin i and Ґ
    // becomes Г. The APA fields are stored although nothing was typed into them.
    const std::pair<const char*, QString> expected[] = {
        {"E_EDRPOU", Code},
        {"ZVIT_GOD", u"2024"_s},
        {"ZVIT_KV", u"2"_s},
        {"E_NAME", u"ПАТ \"Свiт i Грунт\""_s}, // the row writer's cleaning
        {"E_POST", u"08100"_s},
        {"E_PHONE", u"(044) 123-45-67"_s},
        {"E_MAIL", u"info@svit.ua"_s},
        {"REGNUM", u"15/2"_s},
        {"REGDATE", u"2024-07-10"_s},
        {"POS_PODP", u"Голова"_s},
        {"E_OPF", u"230"_s},
        {"E_ATTYPE", u"1"_s},
        {"E_OBL", u"UA32000000000030281"_s},
        {"ARM_NAME", Agent}, // its "i" is Latin already
        {"ARM_EDRP", u"21676262"_s},
        {"ARM_LICN", u"DR/00001/APA"_s},
        {"ARM_CONT", u"804"_s},
        {"APA_EDRP", u"21676262"_s},
        {"APA_LICN", u"DR/00002/ARM"_s},
        {"APA_CONT", u"804"_s},
        {"E_OZN", u"3"_s},
        {"FST_OZN", u"1"_s},
        {"E_KONSFZ", u"2"_s},
        {"E_ATDCH", u"1"_s},
        {"E_DAT", u"2"_s},
        {"E_HKDCH", u"1"_s},
        {"E_PIDPR", u"2"_s},
        {"E_CPINBR", u"1"_s},
        {"ROZM_OP", u"2"_s},
        {"ROZM_IO", u"1"_s},
        {"ROZM_IS", u"2"_s},
        {"ROZM_FON", u"1"_s},
    };
    for (const auto& [field, v] : expected)
        EXPECT_EQ(row[QString::fromLatin1(field)].toString(), v) << field;

    // The window shows what the table now holds.
    EXPECT_FALSE(ds().hasPendingUpdates());
    EXPECT_EQ(widget<QLineEdit>(u"dbedtE_NAME"_s)->text(), u"ПАТ \"Свiт i Грунт\""_s);
}

// ---- what the user types reaches the title row ----

struct DateCase {
    const char* typed;
    // A null date has two meanings, told apart by the next field: with a message the input is
    // refused, without one the box was emptied and the stored date goes too.
    QDate date;          // what the box takes; null: refused, or empty when `refusal` is null too
    const char* refusal; // the message, or null
};

// There are two kinds of refusal. A date of the right shape that is not in the calendar gets one
// line, as 29.02.2023 does, while 29.02.2020 passes because that year is a leap year. Input of
// another shape, such as 15.3 or 15-03-2024, also gets a second line explaining how to type a
// date.
const DateCase kDateCases[] = {
    {"15.03.2024", QDate(2024, 3, 15), nullptr},
    {"15032024", QDate(2024, 3, 15), nullptr},
    {"1.3.2024", QDate(2024, 3, 1), nullptr},
    {"20.04.2024", QDate(2024, 4, 20), nullptr},
    {"29.02.2020", QDate(2020, 2, 29), nullptr},
    {"31.12.1999", QDate(1999, 12, 31), nullptr},
    {"", QDate(), nullptr},
    {"31.02.2020", QDate(), "Невірна дата: 31.02.2020"},
    {"32.01.2020", QDate(), "Невірна дата: 32.01.2020"},
    {"31022020", QDate(), "Невірна дата: 31022020"},
    {"29.02.2023", QDate(), "Невірна дата: 29.02.2023"},
    {"00.01.2020", QDate(), "Невірна дата: 00.01.2020"},
    {"15.3", QDate(), "Невірна дата: 15.3\nДату вводять як день.місяць.рік, наприклад 15.03.2024 або 15032024"},
    {"15-03-2024", QDate(), "Невірна дата: 15-03-2024\nДату вводять як день.місяць.рік, наприклад 15.03.2024 або "
                            "15032024"},
};

TEST_F(TfQTitlist854Test, ADateIsStoredAsTypedWithOrWithoutDotsAndAnImpossibleOneIsRefusedKeepingTheStoredDate)
{
    form->show();
    auto* box = widget<DateEdit>(u"edtregdate"_s);
    ASSERT_NE(box, nullptr);
    // The whole table runs twice, over an empty field and over a stored date. The second run shows
    // that a refusal keeps 10.07.2024 and that an emptied box really clears it.
    for (const QDate before : {QDate(), QDate(2024, 7, 10)}) {
        for (const DateCase& c : kDateCases) {
            const std::string what = std::string(c.typed) + (before.isValid() ? " over 10.07.2024" : " into empty");
            set({{u"REGDATE"_s, before.isValid() ? QVariant(before) : QVariant()}});
            // The box follows the data set while the window is open. If it did not, the typing
            // below would start from the date of the previous case.
            ASSERT_EQ(box->text(), DateEdit::format(before)) << what;
            // A new recorder for each case, so the messages counted below belong to this input
            // alone.
            msg::Recorder rec;
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromUtf8(c.typed));
            QTest::keyClick(box, Qt::Key_Return);

            // A refused input leaves the earlier date, and an accepted one is stored even when it
            // is empty. The row and the text in the box must both agree with this value, so a
            // refused text may not linger in the box.
            const QDate stored = c.refusal ? before : c.date;
            EXPECT_EQ(ds().fieldByName(u"REGDATE"_s).asDate(), stored) << what;
            EXPECT_EQ(ds().fieldByName(u"REGDATE"_s).isNull(), !stored.isValid()) << what;
            EXPECT_EQ(box->text(), DateEdit::format(stored)) << what;
            if (c.refusal) {
                ASSERT_EQ(rec.requests.size(), 1) << what;
                EXPECT_EQ(rec.requests[0].kind, msg::Kind::Error) << what;
                EXPECT_EQ(rec.requests[0].text, QString::fromUtf8(c.refusal)) << what;
            } else {
                EXPECT_TRUE(rec.requests.isEmpty()) << what;
            }
        }
    }
}

TEST_F(TfQTitlist854Test, LeavingADateBoxTakesOrRefusesWhatWasTypedAsEnterDoes)
{
    form->show();
    // Focus changes reach the widgets in an active window. Without this wait, leaving the box
    // might not be noticed and nothing would be taken.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* box = widget<DateEdit>(u"edtDAT_WWW1"_s);
    auto* other = widget<QLineEdit>(u"dbedtADR_WWW1"_s);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(other, nullptr);
    // Both controls are on the second page, and a control on a hidden page cannot take the focus.
    form->findChild<QTabWidget*>()->setCurrentIndex(1);
    msg::Recorder rec;

    box->setFocus();
    QTest::keyClicks(box, u"12072024"_s);
    other->setFocus();
    EXPECT_EQ(ds().fieldByName(u"DAT_WWW"_s).asDate(), QDate(2024, 7, 12));
    EXPECT_EQ(box->text(), u"12.07.2024"_s);

    // Selecting the text first makes the typing replace the stored date. June has 30 days, so
    // 31.06.2024 is refused on leaving, with a single message, and the box returns to 12.07.2024.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, u"31.06.2024"_s);
    other->setFocus();
    EXPECT_EQ(rec.texts(), QStringList{u"Невірна дата: 31.06.2024"_s});
    EXPECT_EQ(ds().fieldByName(u"DAT_WWW"_s).asDate(), QDate(2024, 7, 12));
    EXPECT_EQ(box->text(), u"12.07.2024"_s);
}

TEST_F(TfQTitlist854Test, TextThatReachesAnEditByAnyMeansReachesTheTitleRow)
{
    form->show();
    auto* edit = widget<QLineEdit>(u"dbedtFIO_PODP"_s);
    ASSERT_NE(edit, nullptr);
    // Reads the row anew at each call. The ends are trimmed, so blanks around the stored text do
    // not count as a difference.
    auto fio = [this] { return ds().fieldByName(u"FIO_PODP"_s).asString().trimmed(); };

    // Assistive technology sets the text, and editing ends.
    edit->setText(u"Петренко П.П."_s);
    // setText does not emit textEdited, the signal of a user's edit, so here the end of editing
    // has to carry the text into the row. The cases below send no such signal and must arrive
    // without it.
    emit edit->editingFinished();
    EXPECT_EQ(fio(), u"Петренко П.П."_s);

    // An input method commits what it composed.
    edit->clear();
    QInputMethodEvent composed;
    // Text committed by an input method comes as an event and not as key presses, so a handler
    // watching keys would miss it.
    composed.setCommitString(u"Ґонта І.І."_s);
    QApplication::sendEvent(edit, &composed);
    EXPECT_EQ(fio(), u"Ґонта І.І."_s);

    // Pasted with the keyboard.
    QGuiApplication::clipboard()->setText(u"Коваль О.О."_s);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fio(), u"Коваль О.О."_s);

    // Put in by a program at the cursor.
    edit->end(false);
    edit->insert(u" (в.о.)"_s);
    EXPECT_EQ(fio(), u"Коваль О.О. (в.о.)"_s);
}

TEST_F(TfQTitlist854Test, TheStatementTypeIsStoredAsItsCodeNeverAsOne)
{
    // Pairs of list index and stored code. Index 0 stays 0 and the others move up by one, so 1
    // does not occur as a code.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    for (const auto& [index, code] : cases) {
        Selection::instance().qE_OZN = index;
        // A new context in each round, since the save uses the index the context was made with.
        reopenWithSelection();
        save();
        const QJsonArray rows = support::dbfreadRows(fileIn(target, u"titlist.dbf"_s));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toObject()[u"E_OZN"_s].toString(), QString::number(code)) << "index " << index;
    }
}

TEST_F(TfQTitlist854Test, AConsolidatedSaveLeavesTheTenFlagsAsTheTableHoldsThem)
{
    // In a consolidated report the ten flags do not follow the main window. The choices below
    // contradict the row, true against a stored 2 and false against a stored 1, and the row must
    // win.
    dmQuarter().IsConsolidated = true;
    set({{u"E_ATDCH"_s, 2}, {u"ROZM_FON"_s, 1}, {u"E_KONSFZ"_s, 1}});
    Selection& s = Selection::instance();
    s.qE_atdch = true;
    s.qRozm_fon = false;
    s.qE_OZN = 4;
    reopenWithSelection();
    form->show();
    EXPECT_EQ(save(), 1);
    const QJsonObject row = support::dbfreadRows(fileIn(target, u"titlist.dbf"_s))[0].toObject();
    EXPECT_EQ(row[u"E_ATDCH"_s].toString(), u"2"_s);
    EXPECT_EQ(row[u"ROZM_FON"_s].toString(), u"1"_s);
    EXPECT_EQ(row[u"E_KONSFZ"_s].toString(), u"1"_s);
    // A flag that was empty stays null and does not become 2. The statement type is still saved
    // from the main window, index 4 as 5, and FST_OZN from its box.
    EXPECT_TRUE(row[u"E_DAT"_s].isNull());
    EXPECT_EQ(row[u"E_OZN"_s].toString(), u"5"_s);
    EXPECT_EQ(row[u"FST_OZN"_s].toString(), u"2"_s);
}

TEST_F(TfQTitlist854Test, AReopenedReportShowsAndKeepsItsOwnFlags)
{
    set({{u"E_KONSFZ"_s, 1}, {u"FST_OZN"_s, 1}});
    save();

    // Reopened, saved without showing the window: the stored flags stay.
    makeForm();
    // Saving without a window must take these two flags from the row, because no boxes exist that
    // could be read.
    save();
    EXPECT_EQ(value(u"E_KONSFZ"_s), u"1"_s);
    EXPECT_EQ(value(u"FST_OZN"_s), u"1"_s);

    // Shown, the boxes say so; unticking one is what the next save stores.
    makeForm();
    form->show();
    EXPECT_TRUE(widget<QCheckBox>(u"chkE_KONSFZ"_s)->isChecked());
    EXPECT_TRUE(widget<QCheckBox>(u"chkFST_OZN"_s)->isChecked());
    // A save with the window open but untouched comes first, so that the change to 2 further down
    // can be put down to the click alone.
    save();
    EXPECT_EQ(value(u"E_KONSFZ"_s), u"1"_s);
    QTest::mouseClick(widget<QCheckBox>(u"chkE_KONSFZ"_s), Qt::LeftButton);
    save();
    EXPECT_EQ(value(u"E_KONSFZ"_s), u"2"_s);
    EXPECT_EQ(value(u"FST_OZN"_s), u"1"_s);
}

TEST_F(TfQTitlist854Test, ARowTheTableRefusesIsReportedToTheSectionsErrorsAndKeptInTheDataSet)
{
    set({{u"E_POST"_s, u"0810012345"_s}}); // wider than the field
    // The answer 0 says that no row was stored. The failure is recorded in the form's errors with
    // the window title and the table name, and no exception comes out of the save.
    EXPECT_EQ(save(), 0);
    const QList<SectionFault>& faults = form->errors().faults();
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].section, u"Титульний аркуш"_s);
    EXPECT_EQ(faults[0].table, u"Titlist"_s);
    // The row is still in the data set, so the user can correct the overlong code and save again.
    EXPECT_EQ(value(u"E_POST"_s), u"0810012345"_s);
}

// ---- templates and the upgrade ----

TEST_F(TfQTitlist854Test, CopyEmptyTableLaysTheCurrentTemplateOverTheTable)
{
    save();
    ASSERT_EQ(dbf::Table::open(files::toPath(fileIn(report, u"Titlist.dbf"_s))).recordCount(), 1);
    // The first argument names a folder that does not exist, and the call still succeeds, so the
    // template is not taken from there. The count going from 1 to 0 shows that the table was
    // really replaced.
    EXPECT_TRUE(form->CopyEmptyTable(u"/nowhere"_s, report));
    EXPECT_EQ(dbf::Table::open(files::toPath(fileIn(report, u"Titlist.dbf"_s))).recordCount(), 0);
}

TEST_F(TfQTitlist854Test, ReadingAnOlderTableGivesItTheTemplatesFieldsKeepsItsValuesAndFillsItem9)
{
    form.reset();
    // The data set is closed before its file is removed and an older one is put in its place.
    dmQuarter().adodsTitlist1->close();
    const QString file = fileIn(report, u"Titlist.dbf"_s);
    ASSERT_TRUE(QFile::remove(file));
    // An older shape: ARM_LICN and most of the agent fields are missing, OLD_FLD is unknown to the
    // template, and APA_EDRP is present so that a value already in item 9 can be followed.
    dbf::Table::create(files::toPath(report) / "TITLIST.DBF",
                       {{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}, {u"ZVIT_KV"_s, 'N', 1},
                        {u"E_NAME"_s, 'C', 100}, {u"E_POST"_s, 'C', 5}, {u"APA_EDRP"_s, 'C', 12},
                        {u"OLD_FLD"_s, 'C', 10}});
    {
        auto t = dbf::Table::open(files::toPath(report) / "TITLIST.DBF", true);
        // The row has another issuer, year and quarter. After reading, the issuer code must be the
        // form's, while the name and the postal code stay as they were.
        t.appendRecord({u"99999999"_s, 2023.0, 4.0, u"ПАТ \"Старий\""_s, u"01001"_s, u"55555555"_s, u"x"_s});
        t.close();
    }

    makeForm();
    const QString upgraded = fileIn(report, u"Titlist.dbf"_s);
    EXPECT_TRUE(fieldNamesOf(upgraded).contains(u"ARM_LICN"_s));
    EXPECT_FALSE(fieldNamesOf(upgraded).contains(u"OLD_FLD"_s));
    EXPECT_TRUE(fileIn(report, u"_Titlist.dbf"_s).isEmpty());
    const QJsonArray rows = support::dbfreadRows(upgraded);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"E_NAME"_s].toString(), u"ПАТ \"Старий\""_s);
    EXPECT_EQ(rows[0].toObject()[u"E_EDRPOU"_s].toString(), Code); // the window's key

    EXPECT_EQ(value(u"E_POST"_s), u"01001"_s);
    // Item 9 is filled field by field: the stored 55555555 is kept, and the empty name, licence
    // and country get the fixed values.
    EXPECT_EQ(value(u"APA_EDRP"_s), u"55555555"_s); // a value of its own stays
    EXPECT_EQ(value(u"APA_NAME"_s), Agent);
    EXPECT_EQ(value(u"APA_LICN"_s), u"DR/00002/ARM"_s);
    EXPECT_EQ(value(u"APA_CONT"_s), u"804"_s);
    EXPECT_EQ(ds().recordCount(), 1);
}

TEST_F(TfQTitlist854Test, AMissingTemplateRaisesAndLeavesTheStoredTableAsItWas)
{
    set({{u"E_NAME"_s, u"ПАТ"_s}});
    save();
    // An existing but empty folder, so that it is the template that is missing and not the program
    // folder.
    const QString empty = tmp.filePath(u"noprogram"_s);
    ASSERT_TRUE(QDir().mkpath(empty));
    paths::setProgramFolder(empty);
    // An EXPECT and not an ASSERT, so that the next line runs even when nothing is thrown. The
    // program folder is a setting shared by the process, and tests that follow would otherwise
    // look for their templates in the empty one.
    EXPECT_THROW(form->ReadFromTable(), PlatformError);
    paths::setProgramFolder(QStringLiteral(VZ_PROGRAM_DIR));
    const QJsonArray rows = support::dbfreadRows(fileIn(report, u"Titlist.dbf"_s));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[u"E_NAME"_s].toString(), u"ПАТ"_s);
    // The failure must also leave no half-built table behind under the underscored name.
    EXPECT_TRUE(fileIn(report, u"_Titlist.dbf"_s).isEmpty());
}

// ---- carry-over ----

TEST_F(TfQTitlist854Test, LoadOldTableCarriesTheEarlierRowOverWithTheCurrentKey)
{
    set({{u"E_NAME"_s, u"Поточна"_s}});
    layOld({{u"E_NAME"_s, u"Попередня назва"_s}, {u"E_PHONE"_s, u"044"_s}, {u"E_ATDCH"_s, 1.0},
            {u"E_KONSFZ"_s, 1.0}});
    // The row now in the title is replaced, not joined by a second one, so "Поточна" is gone and
    // the count is still 1.
    EXPECT_EQ(form->LoadOldTable(old, report), 1);
    EXPECT_EQ(ds().recordCount(), 1);
    EXPECT_EQ(value(u"E_NAME"_s), u"Попередня назва"_s);
    EXPECT_EQ(value(u"E_ATDCH"_s), u"1"_s);
    EXPECT_EQ(value(u"E_KONSFZ"_s), u"1"_s);
    // In the report folder at once, with this report's key.
    const QJsonObject row = support::dbfreadRows(fileIn(report, u"Titlist.dbf"_s))[0].toObject();
    // Read from the report folder without a save() in between, so the carry-over has written the
    // file itself. The issuer 87654321 and quarter 1 of the old row have become 12345678 and 2.
    EXPECT_EQ(row[u"E_PHONE"_s].toString(), u"044"_s);
    EXPECT_EQ(row[u"E_EDRPOU"_s].toString(), Code);
    EXPECT_EQ(row[u"ZVIT_KV"_s].toString(), u"2"_s);
}

TEST_F(TfQTitlist854Test, AConsolidatedCarryOverLeavesTheTenFlagsEmpty)
{
    dmQuarter().IsConsolidated = true;
    // The list follows IsConsolidated at the moment of the call, as the last lines of the test
    // show by clearing the flag and getting an empty list from the same form.
    EXPECT_EQ(form->GetIgnoreList(), Flags);
    layOld({{u"E_NAME"_s, u"Стара"_s}, {u"E_ATDCH"_s, 1.0}, {u"E_DAT"_s, 1.0}, {u"E_HKDCH"_s, 1.0},
            {u"E_PIDPR"_s, 1.0}, {u"ROZM_OP"_s, 1.0}, {u"ROZM_IO"_s, 1.0}, {u"ROZM_IS"_s, 1.0},
            {u"ROZM_FON"_s, 1.0}, {u"E_CPINBR"_s, 1.0}, {u"E_KONSFZ"_s, 1.0}, {u"FST_OZN"_s, 1.0}});
    EXPECT_EQ(form->LoadOldTable(old, report), 1);
    EXPECT_EQ(value(u"E_NAME"_s), u"Стара"_s);
    // FST_OZN is set in the old row like the ten flags but is not in the list, so it comes over.
    // This shows that the flags are skipped by name.
    EXPECT_EQ(value(u"FST_OZN"_s), u"1"_s);
    for (const QString& f : Flags)
        EXPECT_EQ(value(f), QString()) << f.toStdString();

    dmQuarter().IsConsolidated = false;
    EXPECT_TRUE(form->GetIgnoreList().isEmpty());
}

TEST_F(TfQTitlist854Test, LoadOldTableWithoutAnEarlierRowOrTableAnswersNoAndKeepsTheRow)
{
    set({{u"E_NAME"_s, u"Поточна"_s}});
    // The folder is still empty here, and the second try has a table without rows. Both are
    // answered with 0, and the current title stays.
    EXPECT_EQ(form->LoadOldTable(old, report), 0); // no table there
    EXPECT_EQ(value(u"E_NAME"_s), u"Поточна"_s);
    layOld({}, false);
    EXPECT_EQ(form->LoadOldTable(old, report), 0); // a table without rows
    EXPECT_EQ(value(u"E_NAME"_s), u"Поточна"_s);
}

// ---- the check ----

TEST_F(TfQTitlist854Test, TheCheckOfAnEmptyTitleListsEveryFieldInOrderInABoldBlockWithoutALeadingEmptyLine)
{
    // beginCheck starts the findings anew, and the check adds its heading and one line for each
    // missing field.
    wrongs.beginCheck();
    EXPECT_FALSE(form->Check());
    // The heading ends with a colon, and the fourteen findings follow it, so an extra empty line
    // anywhere would break the comparison.
    const QStringList expected = QStringList{u"Титульний аркуш:"_s} + EmptyFindings;
    EXPECT_EQ(wrongs.lines(), expected);
    for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_GE(it.fragment().charFormat().fontWeight(), QFont::Bold) << b.text().toStdString();
}

TEST_F(TfQTitlist854Test, AFilledTitleHasNoCriticalErrors)
{
    fillRequired();
    wrongs.beginCheck();
    EXPECT_TRUE(form->Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{u"Титульний аркуш:"_s, u"   Не містить критичних помилок"_s}));
    // The opposite of the test above: a section without findings must not appear in bold, so that
    // bold text marks the sections needing attention.
    for (QTextBlock b = wrongs.mMyWrongs->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_LT(it.fragment().charFormat().fontWeight(), QFont::Bold);

    // One field gone: its finding alone; blanks count as text.
    set({{u"E_MAIL"_s, QVariant()}, {u"E_FAX"_s, QVariant()}});
    // Two fields were emptied but one finding is expected: the fax is optional, and the e-mail
    // line is number 11 in EmptyFindings, counted from 0.
    wrongs.beginCheck();
    EXPECT_FALSE(form->Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{u"Титульний аркуш:"_s, EmptyFindings[11]}));
}

// ---- XML ----

TEST_F(TfQTitlist854Test, TheXmlNamesOfTheAgentFieldsAreTheRegulators)
{
    // The field name is matched whatever its case, so arm_edrp gives ARM_EDRPOU and Apa_Licn gives
    // APA_LICNUM. Names without a special form, such as APA_NAME, come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"arm_edrp", "ARM_EDRPOU"}, {"Apa_Licn", "APA_LICNUM"}, {"ARM_LICN", "ARM_LICNUM"},
        {"APA_EDRP", "APA_EDRPOU"}, {"APA_NAME", "APA_NAME"},     {"E_OBL", "E_OBL"},
    };
    for (const auto& [field, attribute] : cases)
        EXPECT_EQ(form->ConvertFNToXml(u"Titlist"_s, QString::fromLatin1(field)), QString::fromLatin1(attribute))
            << field;
    // With quarter 0 in the key the agent fields keep their table names, so the renaming depends
    // on the period of the report.
    form->SetKey(Code, 2024, 0);
    EXPECT_EQ(form->ConvertFNToXml(u"Titlist"_s, u"ARM_EDRP"_s), u"ARM_EDRP"_s);
}

TEST_F(TfQTitlist854Test, WriteToXMLWritesTheTitleRowWithoutTheHeaderFieldsAndRenamesTheAgentFields)
{
    fillRequired();
    set({{u"E_ATDCH"_s, 1}, {u"E_KONSFZ"_s, 2}, {u"FST_OZN"_s, 1}, {u"E_OZN"_s, 0}});
    // The same row is written as an ordinary and as a consolidated report, and the difference must
    // lie in the flags tested at the end of the loop.
    for (const bool cons : {false, true}) {
        dmQuarter().IsConsolidated = cons;
        xml::Document doc = xml::Document::create(u"root"_s);
        xml::Element root = doc.documentElement();
        EXPECT_EQ(form->WriteToXML(root, true), root);
        const QList<xml::Element> tables = root.children();
        ASSERT_EQ(tables.size(), 1);
        EXPECT_EQ(tables[0].qualifiedName(), u"z:DTSTITLIST"_s);
        const QList<xml::Element> rows = tables[0].children(u"z:row"_s);
        ASSERT_EQ(rows.size(), 1);
        const xml::Element row = rows[0];
        // These are absent for different reasons: E_NAME, REGNUM and REGDATE are filled but
        // excluded, APA_LICN appears under its longer name, and E_FAX has no value in this row.
        for (const char* skipped : {"E_NAME", "REGNUM", "REGDATE", "E_EDRPOU", "ZVIT_GOD", "ZVIT_KV", "ARM_EDRP",
                                    "APA_LICN", "E_FAX"})
            EXPECT_FALSE(row.hasAttribute(QString::fromLatin1(skipped))) << skipped;
        EXPECT_EQ(row.attributeValue(u"APA_EDRPOU"_s), u"21676262"_s);
        EXPECT_EQ(row.attributeValue(u"APA_LICNUM"_s), u"DR/00002/ARM"_s);
        EXPECT_EQ(row.attributeValue(u"APA_NAME"_s), Agent);
        EXPECT_EQ(row.attributeValue(u"E_OPF"_s), u"230"_s);
        EXPECT_EQ(row.attributeValue(u"DAT_WWW"_s), u"2024-07-12T00:00:00"_s);
        EXPECT_EQ(row.attributeValue(u"FST_OZN"_s), u"1"_s);
        // A zero is a value and is written, unlike an empty field.
        EXPECT_EQ(row.attributeValue(u"E_OZN"_s), u"0"_s);
        // E_ATDCH and E_KONSFZ are among the ten flags that do not apply to a consolidated report,
        // so they are left out there even though the row holds them.
        EXPECT_EQ(row.hasAttribute(u"E_ATDCH"_s), !cons);
        EXPECT_EQ(row.hasAttribute(u"E_KONSFZ"_s), !cons);
    }

    xml::Document doc = xml::Document::create(u"root"_s);
    // With false as the second argument the table element is still written, but it has no rows.
    form->WriteToXML(doc.documentElement(), false);
    EXPECT_TRUE(doc.documentElement().children()[0].children().isEmpty());
}

// ---- the printout ----

TEST_F(TfQTitlist854Test, PrintFileFillsTheTitlePageWithTheValuesInOrder)
{
    fillRequired();
    set({{u"E_FAX"_s, u"(044) 765"_s}, {u"ARM_NAME"_s, u"Агент"_s}, {u"ARM_EDRP"_s, u"111"_s},
         {u"ARM_LICN"_s, u"L-1"_s}});
    QStringList layout;
    LayoutQTitlist854Page(layout);
    // Seventeen values in the order of the layout's places. Region code, legal form and agents are
    // already turned into text, and phone and fax share one place. No ARM_CONT is set in this
    // test, yet item 8 prints Україна. The window is not shown, so "Агент" is not replaced by the
    // fixed name.
    const QVariantList values = {
        u"10.07.2024"_s, u"15/2"_s, u"Голова правлiння"_s, u"Петренко П.П."_s, u"Проміжна інформація"_s,
        u"2"_s, u"2024"_s, u"ПАТ \"Світ\""_s, u"Акціонерне товариство"_s, Code,
        u"08100, Київська обл., м.Бровари, вул. Героїв, 1"_s, u"(044) 123-45-67, (044) 765"_s, u"info@svit.ua"_s,
        u"Агент, 111, Україна, L-1"_s, Agent + u", 21676262, Україна, DR/00002/ARM"_s, u"https://svit.ua/info"_s,
        u"12.07.2024"_s};
    EXPECT_EQ(text(), fmt::Format(layout.join(u"\r\n"_s), values));

    // The kind of report is read when printing, so the same form prints the other title without
    // being made again.
    dmQuarter().IsConsolidated = true;
    EXPECT_TRUE(text().contains(u"Консолідована проміжна фінансова звітність емітента цінних паперів"_s));
}

TEST_F(TfQTitlist854Test, PrintFileEscapesTypedValues)
{
    set({{u"E_NAME"_s, u"ТОВ {Світ} c:\\dir"_s}, {u"E_STREET"_s, u"вул. {Нова}"_s}});
    // Braces and backslashes are RTF control characters and are replaced: `{` by `(`, and `}` and
    // `\` by `/`. The street shows that the parts of the address are treated like the name.
    const QString t = text();
    EXPECT_TRUE(t.contains(u"1. Повне найменування емітента: ТОВ (Світ/ c:/dir"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"4. Місцезнаходження: вул. (Нова/"_s));
    EXPECT_FALSE(t.contains(u"{Світ}"_s));
}

struct AddressCase {
    const char* name;
    QString post, region, settlement, street;
    QString printed;
};

TEST_F(TfQTitlist854Test, TheAddressLeavesNoSeparatorsForEmptyPartsAndNamesOnlyRegions)
{
    // Filled parts are joined with a comma and a blank, so an empty one leaves no stray separator.
    // A region is named with "обл." after it, a city of its own is skipped since the settlement
    // already names it, and an unknown code such as UA99 adds nothing.
    const AddressCase cases[] = {
        {"Kyiv city", u"01001"_s, u"UA80000000000093317"_s, u"м.Київ"_s, QString(), u"01001, м.Київ"_s},
        {"no region", u"01001"_s, QString(), u"м.Київ"_s, QString(), u"01001, м.Київ"_s},
        {"a region", u"08100"_s, u"UA32000000000030281"_s, u"Бровари"_s, u"вул. 1"_s,
         u"08100, Київська обл., Бровари, вул. 1"_s},
        {"a code not in the classifier", QString(), u"UA99"_s, u"Львів"_s, QString(), u"Львів"_s},
        {"only the street", QString(), QString(), QString(), u"вул. 1"_s, u"вул. 1"_s},
        {"nothing", QString(), QString(), QString(), QString(), QString()},
    };
    for (const AddressCase& c : cases) {
        // Empty texts are stored as null, the way a field that was not filled in looks in the row.
        auto v = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        set({{u"E_POST"_s, v(c.post)}, {u"E_OBL"_s, v(c.region)}, {u"E_ADRES"_s, v(c.settlement)},
             {u"E_STREET"_s, v(c.street)}});
        EXPECT_TRUE(text().contains(u"4. Місцезнаходження: "_s + c.printed + u"\\par"_s)) << c.name;
    }
}

TEST_F(TfQTitlist854Test, AnEmptyItem8NamePrintsAnEmptyItem8AndAnUnknownLegalFormABlank)
{
    set({{u"ARM_EDRP"_s, u"21676262"_s}, {u"ARM_LICN"_s, u"DR/00001/APA"_s}, {u"E_OPF"_s, u"999"_s}});
    const QString t = text();
    // The name decides about item 8: with ARM_NAME empty the code and the licence are not printed,
    // though the row has them. The legal form 999 is not in the list and prints as a single blank,
    // hence the two blanks before \par.
    EXPECT_TRUE(t.contains(u"(у разі здійснення оприлюднення): \\par"_s)) << t.toStdString();
    EXPECT_TRUE(t.contains(u"2. Організаційно-правова форма:  \\par"_s));
    EXPECT_TRUE(t.contains(u"№ \\cell"_s)); // no registration number
}

TEST_F(TfQTitlist854Test, ThePrintedTitlePageReadsInLibreOffice)
{
    fillRequired();
    set({{u"E_NAME"_s, u"ПАТ \"Світ {Ґрунт}\""_s}});
    // The head opens the RTF group that the closing brace ends, so the page becomes a complete
    // document that another program can open.
    const QString rtf = QString(RtfQuarterlyHead) + text() + u"}"_s;
    const QString file = tmp.filePath(u"title.rtf"_s);
    {
        // The inner block closes the file, so its content is fully written before LibreOffice
        // reads it. The text is stored in code page 1251.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::toCp1251(rtf));
    }
    ASSERT_TRUE(support::convertWithLibreOffice(tmp.path(), u"pdf"_s, tmp.path(), {file}));
    const QString pdf = support::pdfText(tmp.filePath(u"title.pdf"_s));
    EXPECT_TRUE(pdf.contains(u"Титульний аркуш"_s)) << pdf.toStdString();
    // The braces typed in the name arrive as `(` and `/`. Left as they were, they would have
    // opened and closed an RTF group and been missing from the page.
    EXPECT_TRUE(pdf.contains(u"ПАТ \"Світ (Ґрунт/\""_s)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Київська обл."_s));
    EXPECT_TRUE(pdf.contains(u"за 2 квартал 2024 року"_s));
}

// ---- registration ----

TEST(QuarterlySections, TfQTitlist854IsRegisteredUnderItsClassName)
{
    registerQuarterlySections();
    EXPECT_TRUE(isSectionRegistered(u"TfQTitlist854"_s));
    // The form is made from its class name alone, and its title can be read at once, without a
    // key, a context or an opened report.
    std::unique_ptr<tBaseForm> f(createSection(u"TfQTitlist854"_s));
    EXPECT_NE(qobject_cast<TfQTitlist854*>(f.get()), nullptr);
    EXPECT_EQ(f->windowTitle(), u"Титульний аркуш"_s);
}

} // namespace
