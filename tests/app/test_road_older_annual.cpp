// An older annual report (report year 2008) of a securities issuer on a user's road: made with
// "Створити новий звіт", its title page filled, checked, printed, saved into a folder of its own
// as tables and Report.xml and registered.

#include "test_road_annual_support.h"
#include "test_road_entries_support.h"
#include "test_statement_typing.h"

#include "annual/older/RegisterSections.h"
#include "annual/older/uAZmist.h"
#include "app/uMain.h"
#include "framework/data/RowWriters.h"
#include "framework/files/Folders.h"
#include "framework/sections/uWrongs.h"
#include "framework/widgets/RadioGroup.h"
#include "platform/Codepage.h"
#include "platform/FileLookup.h"
#include "platform/data/DataSetModel.h"
#include "platform/dbf/DbfTable.h"
#include "support/Files.h"
#include "support/Progress.h"
#include "support/Tools.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;
using namespace vz::roadtest;

namespace {

const QString IssuerName = u"Приватне акціонерне товариство \"Тест'Ок\""_s;

class OlderAnnualRoad : public AnnualSectionRoad {
protected:
    void SetUp() override
    {
        // Tests before may have put probes or stand-ins in the older sections' place.
        registerAnnualOlderSections();
        AnnualSectionRoad::SetUp();
        auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
        year->lineEdit()->clear();
        QTest::keyClicks(year->lineEdit(), u"2008"_s);
        keepOpened();
    }

    // A new report of 2008: `act` works in its contents window, which is then closed unsaved.
    void create(std::function<void(QWidget*)> act)
    {
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto made = std::make_shared<bool>(false);
        answerModal(named(u"TfAZmist"_s), [act](QWidget* z) {
            act(z);
            if (z->isVisible())
                static_cast<QDialog*>(z)->reject();
        }, made);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        ASSERT_TRUE(*made);
    }

    // The title page's window: its issuer name typed, closed with Ok.
    static void fillTitle(QWidget* z, const QString& name)
    {
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [name](QWidget* t) {
            auto* edit = childOf<QLineEdit>(t, u"E_NAME"_s);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            typeText(edit, name);
        });
    }

    // The basic data's line ticked and its state registration number typed in its window.
    static void fillBasicData(QWidget* z, const QString& number)
    {
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), 1);
        inEntryWindow(z, 1, u"TfAUrosob1"_s, u"Button1"_s, [number](QWidget* t) {
            auto* edit = childOf<QLineEdit>(t, u"NUM_GOS"_s);
            edit->setFocus();
            typeText(edit, number);
        });
    }

    // A table of an earlier report: these fields holding these rows (a memo field gets its .dbt).
    static void layTable(const QString& dir, const QString& name, const QList<dbf::FieldDef>& fields,
                         const QList<QVariantList>& rows)
    {
        const files::Path file = files::toPath(dir + u'/' + name + u".dbf"_s);
        dbf::Table::create(file, fields);
        auto t = dbf::Table::open(file, true);
        for (const QVariantList& row : rows)
            t.appendRecord(row);
        t.close();
    }

    // "Завантажити звіт попереднього періоду" from `folder`: the lines ticked afterwards.
    static QList<int> loadEarlier(QWidget* z, const QString& folder)
    {
        answerModal(named(u"fGetDir"_s), [folder](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(folder);
            clickButton(d, u"bOk"_s);
        });
        clickButton(z, u"bFromOldZvit"_s);
        return tickedLines(z);
    }

    void reopen(std::function<void(QWidget*)> act) { reopenContents(u"TfAZmist"_s, std::move(act)); }

    // A report of 2008 with its title page and basic data saved into `first`, and the folder `name`
    // made beside it for what is kept of it; empty when the save failed.
    QString savedWithBasicData(const QString& name)
    {
        create([this](QWidget* z) {
            fillTitle(z, IssuerName);
            fillBasicData(z, u"А01 777555"_s);
            saveInto(z, first);
        });
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();
        const QString folder = root.filePath(name);
        if (!texts.contains(u"Річну інформацію збережено"_s) || !QDir().mkpath(folder))
            return {};
        return folder;
    }

    // The contents list's lines ticked, in order.
    static QList<int> tickedLines(QWidget* z)
    {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        QList<int> ticked;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ticked << i;
        return ticked;
    }

    // The contents list's ticks made these lines (and the title page) as a user makes them.
    static void tickExactly(QWidget* z, const QList<int>& lines)
    {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        for (int i = 1; i < list->count(); ++i)
            if ((list->item(i)->checkState() == Qt::Checked) != lines.contains(i))
                tickLine(list, i);
    }

    // "Зберегти звіт" into `folder`, the contents window left open.
    static void saveKeepingOpen(QWidget* z, const QString& folder)
    {
        answerModal(named(u"fSetResultDir"_s), [folder](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(folder);
            clickButton(d, u"bOk"_s);
        });
        clickButton(z, u"bSaveResult"_s);
    }

    static QStringList childNames(const xml::Element& e)
    {
        QStringList names;
        for (const xml::Element& c : e.children())
            names << c.qualifiedName();
        return names;
    }
};

TEST_F(OlderAnnualRoad, ANewReportOf2008ListsItsItemsTicksTheTitlePageAndLaysTheTemplates)
{
    create([this](QWidget* z) {
        EXPECT_EQ(z->windowTitle(), u"Зміст. Річна регулярна інформація за 2008 рік емітента 12345678"_s);
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        ASSERT_EQ(list->count(), 54);
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        for (int i = 1; i < list->count(); ++i)
            EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked) << i;
        const QString work = Selection::instance().WorkDir;
        for (const char* file : {"Titlist.dbf", "Zmist.dbf", "Zmist.dbt"})
            EXPECT_TRUE(files::existsNoCase(files::toPath(work), QString::fromLatin1(file))) << file;
    });
}

TEST_F(OlderAnnualRoad, TheHelpButtonOpensTheProgramsHelpFileOrSaysItIsMissing)
{
    const QString helpFile = root.filePath(u"VedarHelp.chm"_s);
    static_cast<app::TfMain*>(main)->HelpFile = helpFile;
    QStringList missing;
    QList<QUrl> shown;
    create([&](QWidget* z) {
        {
            msg::Recorder rec;
            clickButton(z, u"sbHelp"_s);
            missing = rec.texts();
        }
        QFile f(helpFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        opened.clear();
        clickButton(z, u"sbHelp"_s);
        shown = opened;
    });
    EXPECT_EQ(missing, QStringList{u"Файл довідки не знайдено:\n"_s + helpFile});
    EXPECT_EQ(shown, QList<QUrl>{QUrl::fromLocalFile(helpFile)});
}

TEST_F(OlderAnnualRoad, ASavedReportHoldsItsTablesAndReportXmlInTheSchemasOrderAndIsRegistered)
{
    create([this](QWidget* z) {
        fillTitle(z, IssuerName);
        auto* notes = childOf<QPlainTextEdit>(z, u"dbmPrim"_s);
        notes->setFocus();
        typeText(notes, u"Даних немає"_s);
        saveInto(z, first);
    });
    EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();
    for (const char* file : {"Titlist.dbf", "Zmist.dbf", "Zmist.dbt", "Report.xml"})
        EXPECT_TRUE(QFile::exists(first + u'/' + QString::fromLatin1(file))) << file;

    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const xml::Element root = doc.documentElement();
    ASSERT_EQ(root.qualifiedName(), u"z:root"_s);
    // The namespace declarations stand first, then the attributes in the schema's order.
    EXPECT_EQ(root.attributeNames().mid(2), (QStringList{u"xsi:schemaLocation"_s, u"D_EDRPOU"_s, u"D_NAME"_s, u"STD"_s,
                                                         u"FID"_s, u"NREG"_s, u"TTYPE"_s}));
    EXPECT_EQ(root.attributeValue(u"STD"_s), u"2008-01-01T00:00:00"_s);
    EXPECT_EQ(root.attributeValue(u"FID"_s), u"2008-12-31T00:00:00"_s);
    EXPECT_EQ(root.attributeValue(u"NREG"_s), u"False"_s);
    EXPECT_EQ(root.attributeValue(u"TTYPE"_s), u"010"_s);

    const xml::Element title = root.firstChild(u"z:DTSTITLIST"_s);
    ASSERT_FALSE(title.isNull());
    const xml::Element titleRow = title.firstChild(u"z:row"_s);
    ASSERT_FALSE(titleRow.isNull());
    for (const char* attribute : {"FST_PZMSFZ", "ROZM_PUBL", "ROZM_PRIV"})
        EXPECT_TRUE(titleRow.hasAttribute(QString::fromLatin1(attribute))) << attribute;
    EXPECT_EQ(titleRow.attributeValue(u"ROZM_OMP"_s), u"2"_s);

    // After the sections: no statements, the three placement groups, the local-loan bonds, the contents.
    QStringList tail{u"z:Fin-empty"_s,  u"z:DTSOBLIG_IP"_s, u"z:DTSROZM_IP"_s,   u"z:DTSZOB_IP"_s,  u"z:DTSZMINY_IA"_s,
                     u"z:DTSSTR_IP"_s,  u"z:DTSPRAVA_IA"_s, u"z:DTSBORG"_s,      u"z:DTSVYP_IS"_s,  u"z:DTSRSTR_IA"_s,
                     u"z:DTSFON"_s,     u"z:DTSSERT_FON"_s, u"z:DTSO_FON_UR"_s,  u"z:DTSO_FON_FZ"_s, u"z:DTSOFON_ALL"_s,
                     u"z:DTSCHA_FON"_s, u"z:DTSPRAV_FON"_s, u"z:DTSOBL_INF"_s,   u"z:DTSZMIST"_s};
    const QStringList names = childNames(root);
    ASSERT_GE(names.size(), tail.size());
    EXPECT_EQ(names.mid(names.size() - tail.size()), tail);
    EXPECT_EQ(names.first(), u"z:DTSTITLIST"_s);
    const xml::Element zmist = root.firstChild(u"z:DTSZMIST"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(zmist.attributeValue(u"PRIM"_s), u"Даних немає"_s);

    const QVariantList report = registerRow(u"select r_type, r_zvit_god from Report where r_edrpou = ?"_s);
    ASSERT_EQ(report.size(), 2);
    EXPECT_EQ(report[0].toInt(), 2);
    EXPECT_EQ(report[1].toInt(), 2008);
    const QVariantList issuer = registerRow(u"select em_name from Emitent where em_edrpou = ?"_s);
    ASSERT_EQ(issuer.size(), 1);
    EXPECT_EQ(issuer[0].toString(), u"ПрАТ \"Тест`Ок\""_s);
}

// Either statements item of the general type stands for item 50's window: ticked alone, it saves,
// writes, checks and prints the statements typed through it.
TEST_F(OlderAnnualRoad, EitherStatementsItemTickedAloneSavesWritesChecksAndPrintsTheStatements)
{
    const struct {
        int line;
        const char* inf43; // the contents flags of items 50 and 51 as saved
        const char* inf46;
    } cases[] = {{50, "1", "2"}, {51, "2", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString folder = root.filePath(u"statements-%1"_s.arg(c.line));
        ASSERT_TRUE(QDir().mkpath(folder));
        texts.clear();
        opened.clear();
        QString findings;
        create([&](QWidget* z) {
            fillTitle(z, IssuerName);
            tickLine(childOf<QListWidget>(z, u"clbZmist"_s), c.line);
            inEntryWindow(z, c.line, u"TfQFinzvit73"_s, u"bOk"_s, [](QWidget* w) {
                typeStatement(w, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s,
                              {{u"DATE1"_s, u"31.12.2008"_s}, {u"BP1300_04"_s, u"1234,5"_s}});
            });
            clickButton(z, u"bCheckzvit"_s);
            findings = fWrongs()->text();
            clickButton(z, u"bShowReport"_s);
            saveInto(z, folder);
        });
        ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();

        const QJsonArray balance = support::dbfreadRows(folder + u"/Bp73_a.dbf"_s);
        ASSERT_EQ(balance.size(), 1);
        EXPECT_EQ(balance[0].toObject()[u"BP1300_04"_s].toString(), u"1234.5"_s);
        EXPECT_EQ(balance[0].toObject()[u"ZVIT_GOD"_s].toString(), u"2008"_s);
        const QJsonObject zmist = support::dbfreadRows(folder + u"/Zmist.dbf"_s)[0].toObject();
        EXPECT_EQ(zmist[u"INF_43"_s].toString(), QString::fromLatin1(c.inf43));
        EXPECT_EQ(zmist[u"INF_46"_s].toString(), QString::fromLatin1(c.inf46));

        const ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
        const QStringList names = childNames(doc.documentElement());
        EXPECT_EQ(names.count(u"z:Fin-general"_s), 1) << names.join(u' ').toStdString();
        EXPECT_FALSE(names.contains(u"z:Fin-empty"_s));
        const xml::Element row =
            doc.documentElement().firstChild(u"z:Fin-general"_s).firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s);
        EXPECT_EQ(row.attributeValue(u"BP1300_04"_s), u"1234.5"_s);

        // The statement rules ran: the balance's total was typed without its lines.
        EXPECT_TRUE(findings.contains(u"Баланс підприємства:\r\n"_s)) << findings.toStdString();
        EXPECT_FALSE(findings.contains(u"Розділ ще не підтримується"_s));
        ASSERT_FALSE(opened.isEmpty());
        QFile report(opened[0].toLocalFile());
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        const QString printout = codepage::fromCp1251(report.readAll());
        EXPECT_TRUE(printout.contains(u"(Звіт про фінансовий стан)"_s));
        EXPECT_TRUE(printout.contains(u"за 2008 рік"_s));
    }
}

// The older edition keeps the issuer's address and phone on its title page: the balance of a report
// of 2009 saves its address from there and prints both in its codes block.
TEST_F(OlderAnnualRoad, TheBalanceSavesAndPrintsTheAddressAndPhoneOfTheTitlePage)
{
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    const QString folder = root.filePath(u"address"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    texts.clear();
    opened.clear();
    create([&](QWidget* z) {
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [](QWidget* t) {
            for (const auto& [field, text] : {std::pair{u"E_NAME"_s, IssuerName}, {u"E_POST"_s, u"01001"_s},
                                              {u"E_ADRES"_s, u"м. Київ"_s}, {u"E_STREET"_s, u"вул. Хрещатик, 1"_s},
                                              {u"E_PHONE"_s, u"(044) 123-45-67"_s}}) {
                auto* edit = childOf<QLineEdit>(t, field);
                ASSERT_NE(edit, nullptr) << field.toStdString();
                edit->setFocus();
                typeText(edit, text);
            }
        });
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), 50);
        inEntryWindow(z, 50, u"TfQFinzvit73"_s, u"bOk"_s, [](QWidget* w) {
            typeStatement(w, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s,
                          {{u"DATE1"_s, u"31.12.2009"_s}, {u"BP1300_04"_s, u"10"_s}});
        });
        clickButton(z, u"bShowReport"_s);
        saveInto(z, folder);
    });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();
    const QString address = u"01001 м. Київ, вул. Хрещатик, 1"_s;

    const QJsonArray balance = support::dbfreadRows(folder + u"/Bp73_a.dbf"_s);
    ASSERT_EQ(balance.size(), 1);
    EXPECT_EQ(balance[0].toObject()[u"ADRES"_s].toString(), address);
    const ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    const xml::Element row =
        doc.documentElement().firstChild(u"z:Fin-general"_s).firstChild(u"z:DTSBP73_A"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.attributeValue(u"ADRES"_s), address);

    ASSERT_FALSE(opened.isEmpty());
    QFile report(opened[0].toLocalFile());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString printout = codepage::fromCp1251(report.readAll());
    EXPECT_TRUE(printout.contains(address + u", (044) 123-45-67"_s));
}

// Both statements items ticked in the general type: the one window saves and writes its statements
// once, the contents check says only one of the two may be ticked, and the printout shows the
// statements once for each item.
TEST_F(OlderAnnualRoad, BothStatementsItemsTickedWriteTheStatementsOnceAndTheCheckAsksForOne)
{
    texts.clear();
    opened.clear();
    QString findings;
    QString first50;
    QString first51;
    create([&](QWidget* z) {
        fillTitle(z, IssuerName);
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        first50 = list->item(50)->text();
        first51 = list->item(51)->text();
        tickLine(list, 50);
        tickLine(list, 51);
        inEntryWindow(z, 51, u"TfQFinzvit73"_s, u"bOk"_s, [](QWidget* w) {
            typeStatement(w, u"bBalans"_s, u"TfQBp73"_s, u"Button1"_s,
                          {{u"DATE1"_s, u"31.12.2008"_s}, {u"BP1300_04"_s, u"1234,5"_s}});
        });
        clickButton(z, u"bCheckzvit"_s);
        findings = fWrongs()->text();
        clickButton(z, u"bShowReport"_s);
        saveInto(z, first);
    });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();

    const QJsonArray balance = support::dbfreadRows(first + u"/Bp73_a.dbf"_s);
    ASSERT_EQ(balance.size(), 1);
    EXPECT_EQ(balance[0].toObject()[u"BP1300_04"_s].toString(), u"1234.5"_s);
    const QJsonObject zmist = support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject();
    EXPECT_EQ(zmist[u"INF_43"_s].toString(), u"1"_s);
    EXPECT_EQ(zmist[u"INF_46"_s].toString(), u"1"_s);

    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QStringList names = childNames(doc.documentElement());
    EXPECT_EQ(names.count(u"z:Fin-general"_s), 1) << names.join(u' ').toStdString();
    EXPECT_FALSE(names.contains(u"z:Fin-empty"_s));

    EXPECT_TRUE(findings.contains(u"Повинен бути відмічений тільки один з пунктів \""_s + first50 + u"\" або \""_s
                                  + first51 + u'"'))
        << findings.toStdString();
    ASSERT_FALSE(opened.isEmpty());
    QFile report(opened[0].toLocalFile());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString printout = codepage::fromCp1251(report.readAll());
    EXPECT_EQ(printout.count(u"(Звіт про фінансовий стан)"_s), 2) << printout.count(u"(Звіт про фінансовий стан)"_s);
}

TEST_F(OlderAnnualRoad, TheRegisterShortensOnlyTheLegalFormsOfTheOlderEditionsList)
{
    const std::pair<QString, QString> names[] = {
        {u"Відкрите акціонерне товариство \"Лан\""_s, u"ВАТ \"Лан\""_s},
        {u"Акціонерне товариство \"Лан\""_s, u"Акцiонерне товариство \"Лан\""_s},
        {u"Товариство з додатковою відповідальністю \"Лан\""_s, u"Товариство з додатковою вiдповiдальнiстю \"Лан\""_s},
    };
    for (const auto& [typed, registered] : names) {
        SCOPED_TRACE(typed.toStdString());
        create([&](QWidget* z) {
            fillTitle(z, typed);
            saveInto(z, first);
        });
        const QVariantList issuer = registerRow(u"select em_name from Emitent where em_edrpou = ?"_s);
        ASSERT_EQ(issuer.size(), 1);
        EXPECT_EQ(issuer[0].toString(), registered);
    }
}

TEST_F(OlderAnnualRoad, TheCheckNamesTheNotesAndTheTitlePageAsksNoMailIn2008)
{
    QStringList found;
    create([&found](QWidget* z) {
        fillTitle(z, IssuerName);
        found = checkReport(z);
    });
    EXPECT_TRUE(found.contains(u"Титульний аркуш:"_s)) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found.contains(u"   Не заповнене поле \"Посада (особи емітента, яка підписує Інформацію)\""_s));
    EXPECT_FALSE(found.contains(u"   Не заповнене поле \"Повне найменування емітента\""_s));
    EXPECT_FALSE(found.contains(u"   Не заповнене поле \"Електронна поштова адреса емітента\""_s));
    EXPECT_TRUE(found.contains(u"Зміст Інформації:"_s));
    EXPECT_TRUE(found.contains(
        u"   У разі відсутності певної інформації вкажіть причини її відсутності в примітках до Змісту"_s));
    EXPECT_FALSE(found.first().isEmpty()); // no empty line before the first block
}

TEST_F(OlderAnnualRoad, TheTextReportAndThePublicationEditionAreWrittenAndOpened)
{
    create([](QWidget* z) {
        fillTitle(z, IssuerName);
        clickButton(z, u"bShowReport"_s);
        clickButton(z, u"bNewspaperPrint"_s);
    });
    const QString temp = Folders::AppendSlash(Folders::GetProgramTempPath());
    ASSERT_EQ(opened.size(), 2);
    QFile report(temp + u"12345678_2008.rtf"_s);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = codepage::fromCp1251(report.readAll());
    EXPECT_TRUE(text.startsWith(u"{\\rtf1\\ansi\\ansicpg1251"_s));
    EXPECT_TRUE(text.contains(u"\\margl1400\\margr850\\margt850\\margb850"_s));
    EXPECT_TRUE(text.contains(u"Титульний аркуш"_s));
    EXPECT_TRUE(text.contains(u"34. Примітки"_s) || text.contains(u"Примітки"_s));
    QFile publication(temp + u"12345678_2008_for_newspaper.rtf"_s);
    ASSERT_TRUE(publication.open(QIODevice::ReadOnly));
    const QString pub = codepage::fromCp1251(publication.readAll());
    EXPECT_TRUE(pub.contains(u"\\margl1132\\margr566\\margt566\\margb566"_s));
    EXPECT_TRUE(pub.contains(u"РІЧНА ІНФОРМАЦІЯ за 2008 рік"_s));
    EXPECT_TRUE(texts.contains(PublicationWarning));
}

// The check and the publication edition each behind the progress window with the older edition's
// own text, the publication's bar stepped to its end.
TEST_F(OlderAnnualRoad, TheCheckAndThePublicationEditionShowTheOlderEditionsProgressTexts)
{
    QStringList checking, publishing;
    QList<int> positions;
    int maximum = 0;
    create([&](QWidget* z) {
        fillTitle(z, IssuerName);
        support::ProgressWatch watch;
        clickButton(z, u"bCheckzvit"_s);
        checking = watch.captions();
        watch.clear();
        clickButton(z, u"bNewspaperPrint"_s);
        publishing = watch.captions();
        if (!watch.seen().isEmpty()) {
            positions = watch.seen().first().positions;
            maximum = watch.seen().first().maximum;
        }
    });
    EXPECT_EQ(checking, QStringList{u"Виконується перевірка даних"_s});
    EXPECT_EQ(publishing, QStringList{u"Виконується генерація звіту для опублікування"_s});
    EXPECT_EQ(maximum, 5);
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_EQ(positions.last(), 5);
}

TEST_F(OlderAnnualRoad, BothPrintoutsOfFilledSectionsConvertShowingEachValueWithinThePage)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    // The title page, the basic data and the links typed in their windows; each value of its own.
    const QList<std::pair<QString, QString>> title{{u"E_NAME"_s, u"ПрАТ Зразковий Емітент"_s},
                                                   {u"FIO_PODP"_s, u"Кравчук Іван Петрович"_s},
                                                   {u"E_STREET"_s, u"вул. Хрещатик, 22"_s}};
    const QList<std::pair<QString, QString>> basic{
        {u"NUM_GOS"_s, u"А01 777555"_s},
        {u"KVED_NM1"_s, u"Виробництво цементу"_s},
        {u"ORG_UPR"_s, u"Наглядова рада і правління"_s},
        {u"NAC_BANK"_s, u"Акціонерний комерційний банк Промінвестбанк, Київська обласна філія"_s}};
    const QString link = u"https://emitent.ua/promizhna"_s;
    const auto typeFields = [](QWidget* w, const QList<std::pair<QString, QString>>& values) {
        for (const auto& [name, value] : values) {
            auto* edit = childOf<QWidget>(w, name);
            ASSERT_NE(edit, nullptr) << name.toStdString();
            edit->setFocus();
            typeText(edit, value);
        }
    };
    QStringList printouts;
    create([&](QWidget* z) {
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [&](QWidget* t) { typeFields(t, title); });
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        tickLine(list, 1);
        inEntryWindow(z, 1, u"TfAUrosob1"_s, u"Button1"_s, [&](QWidget* t) { typeFields(t, basic); });
        tickLine(list, 31);
        inEntryWindow(z, 31, u"TfAOsoblyva"_s, u"Button1"_s, [&](QWidget* t) {
            typeRow(t, {u"1"_s, u"1"_s});
            typeFields(t, {{u"URL_ROZ"_s, link}});
        });
        clickButton(z, u"bShowReport"_s);
        clickButton(z, u"bNewspaperPrint"_s);
    });
    ASSERT_EQ(opened.size(), 2);
    for (const QUrl& url : opened)
        printouts << url.toLocalFile();

    // Both printouts in one LibreOffice run.
    const QString out = root.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(support::convertWithLibreOffice(root.path(), u"pdf"_s, out, printouts));
    const QString report = out + u"/12345678_2008.pdf"_s;
    const QString publication = out + u"/12345678_2008_for_newspaper.pdf"_s;
    const QString text = flatText(support::pdfText(report));
    qsizetype at = expectInOrder(text, 0, {u"Титульний аркуш"_s}, "the title page");
    for (const auto& [field, value] : title)
        EXPECT_TRUE(text.contains(flatText(value))) << field.toStdString();
    at = expectInOrder(text, at, {u"Зміст"_s}, "the contents page");
    for (const auto& [field, value] : basic)
        at = expectInOrder(text, at, {value}, field.toStdString());
    expectInOrder(text, at, {u"Список посилань"_s, link}, "the links");
    EXPECT_EQ(support::wordsBeyondPage(report), QStringList());

    const QString pub = flatText(support::pdfText(publication)).trimmed();
    EXPECT_TRUE(pub.startsWith(u"РІЧНА ІНФОРМАЦІЯ за 2008 рік"_s)) << pub.left(200).toStdString();
    EXPECT_TRUE(pub.contains(title[0].second)) << pub.toStdString();
    EXPECT_EQ(support::wordsBeyondPage(publication), QStringList());
}

TEST_F(OlderAnnualRoad, TheTransactionConsentsOpenChapterTwelveOnceAndTheQuestionnairePrintsItsCountsWhole)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QString body = u"Правління"_s;
    create([&](QWidget* z) {
        fillTitle(z, IssuerName);
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        for (const int line : {28, 29, 32, 49})
            tickLine(list, line);
        inEntryWindow(z, 28, u"TfADeal_bc"_s, u"Button1"_s,
                      [&](QWidget* t) { typeRow(t, {u"01.02.2008"_s, body, u"1500"_s, u"20000"_s, u"7.5"_s}); });
        inEntryWindow(z, 32, u"TfACorp65"_s, u"Button1"_s, [](QWidget* t) {
            t->findChild<QTabWidget*>()->setCurrentIndex(1);
            auto* count = childOf<QWidget>(t, u"OUP_Q17"_s);
            count->setFocus();
            typeText(count, u"1000"_s);
        });
        inEntryWindow(z, 49, u"TfAAudit"_s, u"btn1"_s, [](QWidget* t) {
            auto* name = childOf<QWidget>(t, u"NAMEAUD"_s);
            name->setFocus();
            typeText(name, u"ТОВ Аудиторська фірма"_s);
        });
        clickButton(z, u"bShowReport"_s);
    });
    ASSERT_EQ(opened.size(), 1);
    const QString out = root.filePath(u"pdf"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(support::convertWithLibreOffice(root.path(), u"pdf"_s, out, {opened.first().toLocalFile()}));
    const QString report = out + u"/12345678_2008.pdf"_s;
    const QString text = flatText(support::pdfText(report));
    EXPECT_EQ(text.count(flatText(u"XII. Інформація про господарську та фінансову діяльність емітента"_s)), 1);
    qsizetype at = expectInOrder(text, 0, {u"7. Інформація про прийняття рішення"_s, body}, "significant");
    at = expectInOrder(text, at, {u"8. Інформація про прийняття рішення"_s}, "interested");
    at = expectInOrder(text, at, {u"Інформація про стан корпоративного управління"_s, u"1000"_s}, "questionnaire");
    expectInOrder(text, at, {u"ТОВ Аудиторська фірма"_s}, "audit");
    EXPECT_FALSE(text.contains(u"1E3"_s));
    EXPECT_EQ(support::wordsBeyondPage(report), QStringList());
}

TEST_F(OlderAnnualRoad, ALocalLoanBondReportHasTwoItemsSavesItsMarkAndAlwaysGetsItsReportXml)
{
    apptest::click(childOf<QRadioButton>(main, u"rgAE_type_1"_s));
    create([this](QWidget* z) {
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        ASSERT_EQ(list->count(), 2);
        EXPECT_FALSE(childOf<QPushButton>(z, u"bNewspaperPrint"_s)->isEnabled());
        inEntryWindow(z, 0, u"TfAOmpTitlist"_s, u"Button1"_s, [](QWidget* t) {
            auto* edit = childOf<QLineEdit>(t, u"E_NAME"_s);
            edit->setFocus();
            typeText(edit, u"Міська рада"_s);
        });
        tickLine(list, 1);
        saveInto(z, first);
    });
    EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();
    const QJsonObject title = savedRows(u"Titlist"_s).at(0).toObject();
    EXPECT_EQ(title.value(u"ROZM_OMP"_s).toString(), u"1"_s);
    EXPECT_EQ(title.value(u"E_OZN"_s).toString(), u"0"_s);
    for (const char* option : {"E_BANK", "ROZM_PUB", "ROZM_PRI", "E_ATTYPE", "ROZM_IO", "ROZM_FON"})
        EXPECT_EQ(title.value(QString::fromLatin1(option)).toString(), u"2"_s) << option;
    for (const char* file : {"Obl_inf.dbf", "Obl_inf.dbt", "Report.xml"})
        EXPECT_TRUE(QFile::exists(first + u'/' + QString::fromLatin1(file))) << file;
    EXPECT_FALSE(QFile::exists(first + u"/Zmist.dbf"_s));
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    const QStringList names = childNames(doc.documentElement());
    ASSERT_EQ(names.size(), 72);
    EXPECT_EQ(names[0], u"z:DTSTITLIST"_s);
    EXPECT_EQ(names[1], u"z:DTSOBL_INF"_s);
    EXPECT_EQ(names[2], u"z:DTSZV_SON"_s);
    EXPECT_EQ(names[70], u"z:DTSGARFIN"_s);
    EXPECT_EQ(names[71], u"z:Fin-empty"_s);
}

// Each statement type of a report of 2008, with its statements item ticked and a figure typed
// where the type's statements take one: saved (the older edition's template folder holds none of
// the small, micro and bank statements), opened again from the report list as the same type with
// its statements, and saved once more.
TEST_F(OlderAnnualRoad, EachStatementTypeIsSavedAndOpensAgainAsTheSameTypeWithItsStatements)
{
    struct Case {
        int type;
        int line;
        QString container;
        QString statement; // the window of the balance, opened with "bBalans"
        QString field;
        QString table;
        QString wrapper;
        QString element;
    };
    const Case cases[] = {
        {0, 50, u"TfQFinzvit73"_s, u"TfQBp73"_s, u"BP1300_04"_s, u"Bp73_a"_s, u"z:Fin-general"_s, u"z:DTSBP73_A"_s},
        {1, 50, u"TfFinzvitS48"_s, u"TfBm48"_s, u"BM1000_03"_s, u"Bm48_a"_s, u"z:Fin-small"_s, u"z:DTSBM48"_s},
        {2, 50, u"TfFinzvitSs48"_s, u"TfBms48"_s, u"BM1100_03"_s, u"Bms48_a"_s, u"z:Fin-smallsimple"_s,
         u"z:DTSBMS48"_s},
        {3, 51, u"TfFinzvitISB"_s, u"TfISBB"_s, u"BB1000_03"_s, u"Isbb"_s, u"z:Fin-bank"_s, u"z:DTSISBB"_s},
        {4, 51, u"TfFinzvitISB"_s, u"TfISBB"_s, u"BB1000_03"_s, u"Isbb"_s, u"z:Fin-bank"_s, u"z:DTSISBB"_s},
    };
    const auto expectSaved = [this](const Case& c, const char* when) {
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s))
            << c.type << ' ' << when << ": " << texts.join(u" / "_s).toStdString();
        const QString code = QString::number(SelectionValues::EOznFromIndex(c.type));
        const QJsonArray title = support::dbfreadRows(first + u"/Titlist.dbf"_s);
        ASSERT_EQ(title.size(), 1) << c.type << ' ' << when;
        EXPECT_EQ(title[0].toObject().value(u"E_OZN"_s).toString().trimmed(), code) << c.type << ' ' << when;
        const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
        const xml::Element root = doc.documentElement();
        EXPECT_EQ(root.firstChild(u"z:DTSTITLIST"_s).firstChild(u"z:row"_s).attributeValue(u"E_OZN"_s), code)
            << c.type << ' ' << when;
        if (c.field.isEmpty())
            return;
        const QJsonArray rows = support::dbfreadRows(first + u'/' + c.table + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1) << c.type << ' ' << when;
        EXPECT_EQ(rows[0].toObject().value(c.field).toString().toDouble(), 7) << c.type << ' ' << when;
        const xml::Element wrapper = root.firstChild(c.wrapper);
        ASSERT_FALSE(wrapper.isNull()) << c.type << ' ' << when;
        EXPECT_EQ(wrapper.firstChild(c.element).firstChild(u"z:row"_s).attributeValue(c.field),
                  u"7"_s)
            << c.type << ' ' << when;
    };

    for (const Case& c : cases) {
        apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgAE_OZN_%1").arg(c.type)));
        texts.clear();
        create([&](QWidget* z) {
            fillTitle(z, IssuerName);
            tickLine(childOf<QListWidget>(z, u"clbZmist"_s), c.line);
            if (!c.statement.isEmpty())
                inEntryWindow(z, c.line, c.container, u"bOk"_s, [&c](QWidget* container) {
                    typeStatement(container, u"bBalans"_s, c.statement, u"Button1"_s, {{c.field, u"7"_s}});
                });
            saveInto(z, first);
        });
        expectSaved(c, "first save");

        // The statements item, ticked, opens the type's container again.
        bool ticked = false;
        texts.clear();
        ASSERT_TRUE(reopenAndSave(u"TfAZmist"_s, [&](QWidget* z) {
            ticked = static_cast<TfAZmist*>(z)->isTicked(c.line);
            if (!c.statement.isEmpty())
                inEntryWindow(z, c.line, c.container, u"bOk"_s, [](QWidget*) {});
        })) << c.type;
        EXPECT_EQ(childOf<RadioGroup>(main, u"rgAE_OZN"_s)->itemIndex(), c.type);
        if (!c.statement.isEmpty())
            EXPECT_TRUE(ticked) << c.type;
        expectSaved(c, "second save");

        // Left with its Report.xml alone, the folder gets the statements' tables back when it opens.
        for (const QFileInfo& f : QDir(first).entryInfoList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files))
            ASSERT_TRUE(QFile::remove(f.filePath())) << f.filePath().toStdString();
        texts.clear();
        ASSERT_TRUE(reopenAndSave(u"TfAZmist"_s, [](QWidget*) {})) << c.type;
        expectSaved(c, "save after the rebuild");
    }
}

// A bank's statements typed, their item then unticked: Report.xml holds the bank statements'
// element in its place without rows, and no empty statements element. Never typed, the bank
// statements write their own empty element there, and it stands alone.
TEST_F(OlderAnnualRoad, ABanksStatementsItemUntickedWritesTheBankStatementsElementEmpty)
{
    for (const int type : {3, 4}) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(type);
            SCOPED_TRACE(typed);
            apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgAE_OZN_%1").arg(type)));
            texts.clear();
            create([&](QWidget* z) {
                fillTitle(z, IssuerName);
                if (typed) {
                    auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
                    tickLine(list, 51);
                    inEntryWindow(z, 51, u"TfFinzvitISB"_s, u"bOk"_s, [](QWidget* container) {
                        typeStatement(container, u"bBalans"_s, u"TfISBB"_s, u"Button1"_s,
                                      {{u"BB1000_03"_s, u"7"_s}});
                    });
                    tickLine(list, 51);
                }
                ASSERT_FALSE(tickedLines(z).contains(51));
                saveInto(z, first);
            });
            ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
            const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
            ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
            const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
            const xml::Element root = doc.documentElement();
            const QStringList names = childNames(root);
            EXPECT_EQ(names.count(u"z:Fin-empty"_s), typed ? 0 : 1) << names.join(u' ').toStdString();
            // In the statements' place among the sections, before what follows them.
            const QString element = typed ? u"z:Fin-bank"_s : u"z:Fin-empty"_s;
            const qsizetype at = names.indexOf(element);
            ASSERT_GE(at, 0) << names.join(u' ').toStdString();
            EXPECT_LT(at, names.indexOf(u"z:DTSGARFIN"_s)) << names.join(u' ').toStdString();
            EXPECT_GT(at, names.indexOf(u"z:DTSAUDIT"_s)) << names.join(u' ').toStdString();
            if (!typed)
                continue;
            const xml::Element bank = root.firstChild(u"z:Fin-bank"_s);
            ASSERT_FALSE(bank.children().isEmpty());
            for (const xml::Element& statement : bank.children())
                EXPECT_TRUE(statement.children(u"z:row"_s).isEmpty()) << statement.qualifiedName().toStdString();
        }
    }
}

TEST_F(OlderAnnualRoad, ALocalLoanBondReportOpenedWithoutTheNewFormatForcedSavesNoReportXml)
{
    apptest::click(childOf<QRadioButton>(main, u"rgAE_type_1"_s));
    create([this](QWidget* z) {
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), 1);
        saveInto(z, first);
    });
    ASSERT_TRUE(QFile::exists(first + u"/Report.xml"_s));
    const QString second = root.filePath(u"second"_s);
    ASSERT_TRUE(QDir().mkpath(second));
    texts.clear();
    reopen([&](QWidget* z) {
        EXPECT_EQ(tickedLines(z), (QList<int>{0, 1}));
        saveKeepingOpen(z, second);
    });
    EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(second + u"/Obl_inf.dbf"_s));
    EXPECT_FALSE(QFile::exists(second + u"/Report.xml"_s));
}

TEST_F(OlderAnnualRoad, ALocalLoanBondReportSavedWithoutReportXmlIsBackedUpAtEverySave)
{
    apptest::click(childOf<QRadioButton>(main, u"rgAE_type_1"_s));
    create([this](QWidget* z) {
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), 1);
        saveInto(z, first);
    });
    // Opened without the new format forced and saved in its folder twice: the first of these
    // saves leaves no Report.xml there, the second replaces what the first wrote.
    QMap<QString, QByteArray> previous;
    texts.clear();
    reopen([&](QWidget* z) {
        saveKeepingOpen(z, first);
        for (const QFileInfo& f : QDir(first).entryInfoList(QDir::Files))
            if (Folders::IsReportFile(f.fileName()))
                previous.insert(f.fileName(), support::fileBytes(f.filePath()));
        tickLine(childOf<QListWidget>(z, u"clbZmist"_s), 1);
        saveKeepingOpen(z, first);
    });
    EXPECT_EQ(texts.count(u"Річну інформацію збережено"_s), 2) << texts.join(u'\n').toStdString();
    ASSERT_TRUE(previous.contains(u"Obl_inf.dbf"_s));
    EXPECT_FALSE(previous.contains(u"Report.xml"_s));
    EXPECT_FALSE(QFile::exists(first + u"/Obl_inf.dbf"_s));
    // The backup holds the report the last save replaced, whole and byte for byte.
    QStringList backedUp = QDir(first + u"/backup"_s).entryList(QDir::Files);
    backedUp.sort();
    EXPECT_EQ(backedUp, previous.keys());
    for (auto it = previous.cbegin(); it != previous.cend(); ++it)
        EXPECT_EQ(support::fileBytes(first + u"/backup/"_s + it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(support::dbfreadRows(first + u"/backup/Titlist.dbf"_s).size(), 1);
}

TEST_F(OlderAnnualRoad, ASaveIntoAReadOnlyFolderLeavesTheFoldersAndTheRegistersAsTheyWere)
{
    const QString locked = root.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    QStringList before;
    create([&](QWidget* z) {
        fillTitle(z, IssuerName);
        before = QDir(Selection::instance().WorkDir).entryList(QDir::Files, QDir::Name);
        ReadOnlyFolder guard(locked);
        if (!guard.holds())
            GTEST_SKIP() << "the folder stays writable";
        saveInto(z, locked);
        EXPECT_EQ(QDir(Selection::instance().WorkDir).entryList(QDir::Files, QDir::Name), before);
    });
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(texts.contains(u"Річну інформацію збережено"_s));
    EXPECT_TRUE(registerRow(u"select r_type from Report where r_edrpou = ?"_s).isEmpty());
}

TEST_F(OlderAnnualRoad, ThePreviousYearTicksTheItemsWhoseOlderTablesGaveRowsAndTakesTheNotes)
{
    // A 2007 folder of older layouts: a title table without the options, holders with O_PP, links
    // without NZP, the basic data in Urosob with Org_upr; an empty buy-back table.
    const QString earlier = root.filePath(u"y2007"_s);
    ASSERT_TRUE(QDir().mkpath(earlier));
    const QList<dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    layTable(earlier, u"Titlist"_s, key + QList<dbf::FieldDef>{{u"E_NAME"_s, 'C', 254}, {u"E_OBL"_s, 'C', 5}},
             {{Code, 2007, u"ПАТ Старий"_s, u"80000"_s}});
    layTable(earlier, u"Zmist"_s, key + QList<dbf::FieldDef>{{u"INF_1"_s, 'N', 1}, {u"PRIM"_s, 'M'}},
             {{Code, 2007, 1, u"Давня нотатка"_s}});
    layTable(earlier, u"Owner_ur"_s,
             key + QList<dbf::FieldDef>{{u"O_NAME"_s, 'C', 254}, {u"O_PP"_s, 'N', 15}, {u"O_SHARES"_s, 'N', 15}},
             {{Code, 2007, u"Холдинг"_s, 1, 100}});
    layTable(earlier, u"Osoblyva"_s, key + QList<dbf::FieldDef>{{u"TYPE_INF"_s, 'C', 1}, {u"URL_ROZ"_s, 'M'}},
             {{Code, 2007, u"1"_s, u"a.ua"_s}});
    layTable(earlier, u"Urosob"_s, key + QList<dbf::FieldDef>{{u"NUM_GOS"_s, 'C', 50}, {u"STATUT"_s, 'N', 17, 2}},
             {{Code, 2007, u"А01 123456"_s, 1000}});
    layTable(earlier, u"Org_upr"_s, key + QList<dbf::FieldDef>{{u"ZMIST"_s, 'M'}}, {{Code, 2007, u"Наглядова рада"_s}});

    create([&](QWidget* z) {
        const QList<int> ticked = loadEarlier(z, earlier);
        // The title page, the basic data and the holders; the links never carry over; the fixed
        // assets and the liabilities come over whatever the folder held. The statements take whatever
        // last year's folder holds of them, nothing included, and count as loaded.
        EXPECT_EQ(ticked, (QList<int>{0, 1, 10, 22, 24, 50})) << texts.join(u'\n').toStdString();
        EXPECT_EQ(childOf<QPlainTextEdit>(z, u"dbmPrim"_s)->toPlainText(), u"Давня нотатка"_s);
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [](QWidget* t) {
            EXPECT_EQ(childOf<QLineEdit>(t, u"E_NAME"_s)->text(), u"ПАТ Старий"_s);
        });
    });
    EXPECT_TRUE(texts.contains(
        u"УВАГА! При завантаженні звіту попереднього періоду деякі дані можуть бути втрачені. Завантажити дані?"_s));
}

// An earlier local-loan-bond report ticks the title page and the bond data, though its bond table
// holds no row, and carries nothing else: in a securities issuer's report the items it lacks keep
// what they hold, rather than being replaced by nothing and ticked.
TEST_F(OlderAnnualRoad, AnEarlierLocalLoanBondReportTicksBothItemsWhateverTheyBring)
{
    const QString earlier = root.filePath(u"y2007-bonds"_s);
    ASSERT_TRUE(QDir().mkpath(earlier));
    const QList<dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    layTable(earlier, u"Titlist"_s, key + QList<dbf::FieldDef>{{u"E_NAME"_s, 'C', 254}},
             {{Code, 2007, u"ПАТ Старий"_s}});
    layTable(earlier, u"Obl_inf"_s, key + QList<dbf::FieldDef>{{u"NS_OBL"_s, 'C', 50}}, {});
    for (const char* kind : {"rgAE_type_1", "rgAE_type_0"}) {
        SCOPED_TRACE(kind);
        apptest::click(childOf<QRadioButton>(main, QString::fromLatin1(kind)));
        QList<int> ticked;
        create([&](QWidget* z) {
            tickExactly(z, {});
            ticked = loadEarlier(z, earlier);
        });
        EXPECT_EQ(ticked, (QList<int>{0, 1})) << texts.join(u'\n').toStdString();
    }
}

// A figure of the 2007 folder that its field would round, in the basic data (early) or in the
// holders (after the basic data came over): nothing comes over, the work folder's tables, the
// ticks and the note stay as they were, and the message names the section.
TEST_F(OlderAnnualRoad, AFigureRefusedInAnEarlyOrALateItemCarriesNothingOverAndNamesTheSection)
{
    struct StopCase {
        const char* what;
        bool early;
        QString message;
        bool title = false; // the title page, carried before every other line
    };
    const StopCase cases[] = {
        {"the title page", true,
         u"%1: Таблиця \"Titlist\", рядок 1: Число 0.5 не вміщується в поле E_BANK без "
         u"округлення (знаків після коми не більше 0)"_s,
         true},
        {"the basic data", true,
         u"%1: Таблиця \"Urosob\", рядок 1: Число 1000.125 не вміщується в поле STATUT без "
         u"округлення (знаків після коми не більше 2)"_s},
        {"the holders", false,
         u"%1: Таблиця \"Owner_ur\", рядок 1: Число 100.5 не вміщується в поле O_SHARES без "
         u"округлення (знаків після коми не більше 0)"_s},
    };
    const QList<dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString earlier = root.filePath(u"y2007-stop-%1"_s.arg(&c - cases));
        ASSERT_TRUE(QDir().mkpath(earlier));
        layTable(earlier, u"Titlist"_s,
                 key + QList<dbf::FieldDef>{{u"E_NAME"_s, 'C', 254}, {u"E_BANK"_s, 'N', 3, 1}},
                 {{Code, 2007, u"ПАТ Старий"_s, c.title ? 0.5 : 0.0}});
        layTable(earlier, u"Zmist"_s, key + QList<dbf::FieldDef>{{u"INF_1"_s, 'N', 1}, {u"PRIM"_s, 'M'}},
                 {{Code, 2007, 1, u"Давня нотатка"_s}});
        layTable(earlier, u"Urosob_o"_s, key + QList<dbf::FieldDef>{{u"NUM_GOS"_s, 'C', 50}, {u"STATUT"_s, 'N', 17, 3}},
                 {{Code, 2007, u"А01 123456"_s, c.early ? 1000.125 : 1000.0}});
        layTable(earlier, u"Owner_ur"_s,
                 key + QList<dbf::FieldDef>{{u"O_NAME"_s, 'C', 254}, {u"O_SHARES"_s, 'N', 15, 2}},
                 {{Code, 2007, u"Холдинг"_s, c.early ? 100.0 : 100.5}});
        texts.clear();
        QList<int> ticksBefore, ticksAfter;
        QString noteAfter;
        QMap<QString, QJsonArray> before, after;
        create([&](QWidget* z) {
            const QString work = Selection::instance().WorkDir;
            childOf<QPlainTextEdit>(z, u"dbmPrim"_s)->setPlainText(u"Теперешня нотатка"_s);
            ticksBefore = tickedLines(z);
            const QStringList tables = QDir(work).entryList({u"*.dbf"_s}, QDir::Files);
            for (const QString& t : tables)
                before[t] = support::dbfreadRows(work + u'/' + t);
            ticksAfter = loadEarlier(z, earlier);
            noteAfter = childOf<QPlainTextEdit>(z, u"dbmPrim"_s)->toPlainText();
            for (const QString& t : QDir(work).entryList({u"*.dbf"_s}, QDir::Files))
                after[t] = support::dbfreadRows(work + u'/' + t);
        });
        const QString* told = nullptr;
        for (const QString& t : std::as_const(texts))
            if (t.startsWith(u"Звіт попереднього періоду не завантажено, звіт залишено без змін.\nРозділ \""_s))
                told = &t;
        // Not an assertion: what the carry-over left is looked at all the same.
        EXPECT_NE(told, nullptr) << texts.join(u'\n').toStdString();
        const QString line = told ? told->section(u'\n', 1) : QString();
        const QString section = line.section(u"\": "_s, 0, 0) + u'"';
        EXPECT_EQ(line, c.message.arg(section));
        EXPECT_EQ(section,
                  c.title ? u"Розділ \"Титульний аркуш\""_s
                  : c.early ? u"Розділ \"1. Основні відомості про емітента\""_s
                          : u"Розділ \"8. Інформація про власників пакетів, яким належить 10 і більше відсотків "
                            u"акцій емітента (для акціонерних товариств, крім публічних) / Інформація про "
                            u"власників пакетів, яким належить 5 і більше відсотків акцій емітента (для "
                            u"публічних акціонерних товариств)\""_s);
        EXPECT_EQ(ticksAfter, ticksBefore);
        EXPECT_EQ(noteAfter, u"Теперешня нотатка"_s);
        // The tables as they were; the lines' windows were made first, as opening them makes them,
        // and laid their empty tables.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_TRUE(after.contains(it.key())) << it.key().toStdString();
    }
}

TEST_F(OlderAnnualRoad, ThePreviousYearKeepsTheTransactionDecisionsTypedSinceTheLastSave)
{
    const QString earlier = root.filePath(u"y2007-deals"_s);
    ASSERT_TRUE(QDir().mkpath(earlier));
    const QList<dbf::FieldDef> key{{u"E_EDRPOU"_s, 'C', 10}, {u"ZVIT_GOD"_s, 'N', 4}};
    layTable(earlier, u"Titlist"_s, key + QList<dbf::FieldDef>{{u"E_NAME"_s, 'C', 254}}, {{Code, 2007, u"ПАТ Старий"_s}});
    layTable(earlier, u"Zmist"_s, key + QList<dbf::FieldDef>{{u"INF_1"_s, 'N', 1}, {u"PRIM"_s, 'M'}},
             {{Code, 2007, 0, u"Нотатка"_s}});
    QString work;
    QStringList before, after;
    QList<int> ticked;
    const auto shown = [](QWidget* t) {
        QStringList cells;
        const QAbstractItemModel* m = t->findChild<QTableView*>()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            cells << m->index(r, 1).data().toString();
        return cells;
    };
    create([&](QWidget* z) {
        work = Selection::instance().WorkDir;
        for (const int line : {28, 29})
            inEntryWindow(z, line, line == 28 ? u"TfADeal_bc"_s : u"TfADeal_wi"_s, u"Button1"_s, [&](QWidget* t) {
                typeRow(t, {u"01.02.2008"_s, u"Правління %1"_s.arg(line), u"1500"_s, u"20000"_s, u"7.5"_s});
                before << shown(t);
            });
        ticked = loadEarlier(z, earlier);
        for (const int line : {28, 29})
            inEntryWindow(z, line, line == 28 ? u"TfADeal_bc"_s : u"TfADeal_wi"_s, u"Button1"_s,
                          [&](QWidget* t) { after << shown(t); });
    });
    EXPECT_EQ(before, (QStringList{u"Правління 28"_s, u"Правління 29"_s}));
    EXPECT_EQ(after, before);
    // The decisions never come over and the typed ones are not written before the save.
    EXPECT_FALSE(ticked.contains(28));
    EXPECT_FALSE(ticked.contains(29));
    for (const QString& table : {u"Deal_bc"_s, u"Deal_wi"_s})
        EXPECT_EQ(support::dbfreadRows(work + u'/' + table + u".dbf"_s).size(), 0) << table.toStdString();
}

TEST_F(OlderAnnualRoad, APreviousYearKeptOnlyAsItsReportXmlLoadsFromACopyRebuiltInAPrivateFolder)
{
    // A 2008 report saved, its Report.xml alone kept in a folder of its own.
    const QString earlier = savedWithBasicData(u"xml-only"_s);
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_TRUE(QFile::copy(first + u"/Report.xml"_s, earlier + u"/Report.xml"_s));
    // The name as the table keeps it.
    const QString savedName = savedRows(u"Titlist"_s).at(0).toObject().value(u"E_NAME"_s).toString();
    texts.clear();

    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    QString work;
    create([&](QWidget* z) {
        work = Selection::instance().WorkDir;
        const QList<int> ticked = loadEarlier(z, earlier);
        // The statements count as loaded whatever the copy holds of them; the fixed assets and the
        // liabilities come over whatever the folder held.
        EXPECT_EQ(ticked, (QList<int>{0, 1, 22, 24, 50})) << texts.join(u'\n').toStdString();
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [savedName](QWidget* t) {
            EXPECT_EQ(childOf<QLineEdit>(t, u"E_NAME"_s)->text(), savedName);
        });
        inEntryWindow(z, 1, u"TfAUrosob1"_s, u"Button1"_s, [](QWidget* t) {
            EXPECT_EQ(childOf<QLineEdit>(t, u"NUM_GOS"_s)->text(), u"А01 777555"_s);
        });
    });
    EXPECT_FALSE(texts.contains(
        u"У вказаній директорії немає файлу TITLIST.DBF або Report.xml. Завантажити цей звіт неможливо."_s));
    // The chosen folder is left as it was; the tables were rebuilt in a copy of the run's own.
    EXPECT_EQ(QDir(earlier).entryList(QDir::Files), QStringList{u"Report.xml"_s});
    EXPECT_FALSE(QFileInfo::exists(work + u"/temp"_s)) << work.toStdString();
}

// Last year kept only as its Report.xml, of each statement type: its statements come back and are
// saved with this year's report; a file the user keeps in the work folder's `temp` stays, and the
// rebuilt copy is gone afterwards.
TEST_F(OlderAnnualRoad, APreviousYearKeptOnlyAsItsReportXmlBringsBackTheStatementsOfEachType)
{
    // Last year's closing balance typed, this year's opening one carried.
    struct Case {
        int type;
        int line;
        QString container;
        QString statement;
        QString field;
        QString carried;
        QString table;
    };
    const Case cases[] = {
        {0, 50, u"TfQFinzvit73"_s, u"TfQBp73"_s, u"BP1300_04"_s, u"BP1300_03"_s, u"Bp73_a"_s},
        {1, 50, u"TfFinzvitS48"_s, u"TfBm48"_s, u"BM1000_04"_s, u"BM1000_03"_s, u"Bm48_a"_s},
        {2, 50, u"TfFinzvitSs48"_s, u"TfBms48"_s, u"BM1100_04"_s, u"BM1100_03"_s, u"Bms48_a"_s},
        {3, 51, u"TfFinzvitISB"_s, u"TfISBB"_s, u"BB1000_03"_s, u"BB1000_04"_s, u"Isbb"_s},
        {4, 51, u"TfFinzvitISB"_s, u"TfISBB"_s, u"BB1000_03"_s, u"BB1000_04"_s, u"Isbb"_s},
    };
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    const auto chooseYear = [year](const QString& y) {
        year->lineEdit()->clear();
        QTest::keyClicks(year->lineEdit(), y);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgAE_OZN_%1").arg(c.type)));
        chooseYear(u"2008"_s);
        texts.clear();
        create([&](QWidget* z) {
            fillTitle(z, IssuerName);
            tickLine(childOf<QListWidget>(z, u"clbZmist"_s), c.line);
            inEntryWindow(z, c.line, c.container, u"bOk"_s, [&c](QWidget* container) {
                typeStatement(container, u"bBalans"_s, c.statement, u"Button1"_s, {{c.field, u"7"_s}});
            });
            saveInto(z, first);
        });
        ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        const QString earlier = root.filePath(u"xml-only-%1"_s.arg(c.type));
        const QString next = root.filePath(u"next-%1"_s.arg(c.type));
        ASSERT_TRUE(QDir().mkpath(earlier) && QDir().mkpath(next));
        ASSERT_TRUE(QFile::copy(first + u"/Report.xml"_s, earlier + u"/Report.xml"_s));

        chooseYear(u"2009"_s);
        texts.clear();
        QString work;
        QList<int> ticked;
        create([&](QWidget* z) {
            work = Selection::instance().WorkDir;
            ASSERT_TRUE(QDir().mkpath(work + u"/temp"_s));
            QFile kept(work + u"/temp/notes.txt"_s);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
            kept.write("keep");
            kept.close();
            ticked = loadEarlier(z, earlier);
            saveKeepingOpen(z, next);
        });
        EXPECT_TRUE(ticked.contains(c.line)) << texts.join(u" / "_s).toStdString();
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        const QJsonArray rows = support::dbfreadRows(next + u'/' + c.table + u".dbf"_s);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toObject().value(c.carried).toString().toDouble(), 7);
        const ProcessResult lint = xmllint(next + u"/Report.xml"_s);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        EXPECT_EQ(QDir(work + u"/temp"_s).entryList(QDir::Files), QStringList{u"notes.txt"_s});
        EXPECT_TRUE(QDir(Folders::GetProgramTempPath()).entryList({u"earlier-*"_s}, QDir::Dirs).isEmpty());
    }
}

// Another issuer's report kept only as its Report.xml is asked about as one kept as tables, and
// taken when the user agrees.
TEST_F(OlderAnnualRoad, AnotherIssuersReportKeptOnlyAsItsReportXmlIsAskedAboutAndTaken)
{
    const QString earlier = savedWithBasicData(u"other-issuer"_s);
    ASSERT_FALSE(earlier.isEmpty());
    QFile saved(first + u"/Report.xml"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray text = saved.readAll();
    const QByteArray own = "D_EDRPOU=\"" + Code.toLatin1() + '"';
    ASSERT_TRUE(text.contains(own));
    text.replace(own, "D_EDRPOU=\"87654321\"");
    QFile other(earlier + u"/Report.xml"_s);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(text);
    other.close();

    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    texts.clear();
    create([&](QWidget* z) {
        EXPECT_TRUE(loadEarlier(z, earlier).contains(1)) << texts.join(u'\n').toStdString();
        inEntryWindow(z, 1, u"TfAUrosob1"_s, u"Button1"_s,
                      [](QWidget* t) { EXPECT_EQ(childOf<QLineEdit>(t, u"NUM_GOS"_s)->text(), u"А01 777555"_s); });
    });
    EXPECT_EQ(texts.count(u"У вказаній директорії знаходиться звіт іншого підприємства (код за ЄДРПОУ 87654321). "
                          u"Завантажити ці дані?"_s),
              1)
        << texts.join(u'\n').toStdString();
}

// Last year kept only as its Report.xml and refused: another issuer's that the user declines, one
// of another schema (told in the annual report's words), one without its title page, one that does
// not read, one with a figure its field would round. Each time the work folder stays byte for byte
// as it was, no tick changes, no rebuilt copy stays behind, and no message names one.
TEST_F(OlderAnnualRoad, ARefusedReportXmlOfLastYearLeavesTheWorkFolderAsItWasAndNoCopyBehind)
{
    const QString earlier = savedWithBasicData(u"xml-refused"_s);
    ASSERT_FALSE(earlier.isEmpty());
    const QByteArray saved = support::fileBytes(first + u"/Report.xml"_s);
    const QByteArray own = "D_EDRPOU=\"" + Code.toLatin1() + '"';
    const qsizetype titleFrom = saved.indexOf("<z:DTSTITLIST");
    const QByteArray titleEnd = "</z:DTSTITLIST>";
    const qsizetype titleTo = saved.indexOf(titleEnd, titleFrom);
    ASSERT_TRUE(saved.contains(own) && saved.contains("xmlns:z=\"") && titleFrom > 0 && titleTo > titleFrom);
    const QString otherIssuer =
        u"У вказаній директорії знаходиться звіт іншого підприємства (код за ЄДРПОУ 87654321). Завантажити ці дані?"_s;
    struct Case {
        const char* what;
        QByteArray file;
        QString told; // empty: any message after the first question
        bool begins = false; // `told` is how a message begins
    };
    const Case cases[] = {
        {"another issuer's, declined", QByteArray(saved).replace(own, "D_EDRPOU=\"87654321\""), otherIssuer},
        {"another schema", QByteArray(saved).replace("xmlns:z=\"", "xmlns:z=\"urn:other:"),
         u"Структура report.xml не відповідає схемі річної регулярної інформації. Завантажити цю інформацію "
         u"неможливо."_s},
        {"no title page", QByteArray(saved).remove(titleFrom, titleTo + titleEnd.size() - titleFrom),
         u"Файл Titlist.dbf не містить даних."_s},
        {"broken", saved.left(saved.size() / 2), {}},
        {"a figure its field would round",
         QByteArray(saved).insert(titleFrom, "<z:DTSZOBOVYAZ><z:row ZB_KREDT=\"1.23456789\"/></z:DTSZOBOVYAZ>"),
         u"Не вдалося завантажити звіт з файлу \""_s + earlier + u"/Report.xml\": елемент z:DTSZOBOVYAZ (розділ \""_s, true},
    };
    // Another issuer's report is declined.
    responder.reset();
    responder = std::make_unique<msg::ResponderGuard>([this, otherIssuer](const msg::MessageRequest& r) {
        texts << r.text;
        if (r.text == otherIssuer)
            return msg::Answer::Cancel;
        return r.text == u"Зберегти річну інформацію?"_s ? msg::Answer::No : msg::answersOf(r.buttons).first();
    });

    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    create([&](QWidget* z) {
        const QString work = Selection::instance().WorkDir;
        const QList<int> ticks = tickedLines(z);
        const QMap<QString, QByteArray> before = support::bytesUnder(work);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            support::writeFile(earlier + u"/Report.xml"_s, c.file);
            texts.clear();
            EXPECT_EQ(loadEarlier(z, earlier), ticks) << texts.join(u" / "_s).toStdString();
            ASSERT_GE(texts.size(), 2) << texts.join(u" / "_s).toStdString();
            if (!c.told.isEmpty()) {
                EXPECT_TRUE(c.begins
                                ? std::ranges::any_of(texts, [&](const QString& t) { return t.startsWith(c.told); })
                                : texts.contains(c.told))
                    << texts.join(u" / "_s).toStdString();
            }
            for (const QString& t : texts)
                EXPECT_FALSE(t.contains(u"earlier-"_s) || t.contains(u".vzstage"_s)) << t.toStdString();
            EXPECT_EQ(support::bytesUnder(work), before);
            EXPECT_FALSE(QFileInfo::exists(work + u"/temp"_s));
            EXPECT_TRUE(QDir(Folders::GetProgramTempPath()).entryList({u"earlier-*"_s}, QDir::Dirs).isEmpty());
        }
    });
}

// Last year kept only as its Report.xml, the tables rebuilt from it broken while the user reads the
// warning of the element it skipped: the load stops at the fault, told, and leaves no copy behind.
TEST_F(OlderAnnualRoad, AFaultWhileLoadingLastYearsReportXmlLeavesNoRebuiltCopyBehind)
{
    const QString earlier = savedWithBasicData(u"xml-fault"_s);
    ASSERT_FALSE(earlier.isEmpty());
    QByteArray file = support::fileBytes(first + u"/Report.xml"_s);
    const qsizetype end = file.lastIndexOf("</z:root>");
    ASSERT_GT(end, 0);
    file.insert(end, "<o:note xmlns:o=\"urn:other\"/>");
    support::writeFile(earlier + u"/Report.xml"_s, file);
    const auto copies = [] { return QDir(Folders::GetProgramTempPath()).entryList({u"earlier-*"_s}, QDir::Dirs); };
    bool broken = false;
    responder.reset();
    responder = std::make_unique<msg::ResponderGuard>([&](const msg::MessageRequest& r) {
        texts << r.text;
        if (r.text.startsWith(u"У файлі Report.xml пропущено елементи"_s)) {
            for (const QString& copy : copies()) {
                const QDir dir(QDir(Folders::GetProgramTempPath()).filePath(copy));
                for (const QString& table : dir.entryList({u"*.dbf"_s}, QDir::Files)) {
                    support::writeFile(dir.filePath(table), "broken");
                    broken = true;
                }
            }
        }
        return r.text == u"Зберегти річну інформацію?"_s ? msg::Answer::No : msg::answersOf(r.buttons).first();
    });
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    create([&](QWidget* z) {
        texts.clear();
        loadEarlier(z, earlier);
    });
    ASSERT_TRUE(broken) << texts.join(u" / "_s).toStdString();
    // The warning, then the fault.
    EXPECT_GE(texts.size(), 3) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
}

TEST_F(OlderAnnualRoad, ATitlePageOf2009OffersTheTwentySevenRegionsAndPrintsTheOneChosen)
{
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    int offered = 0;
    QString chosen;
    QStringList found;
    create([&](QWidget* z) {
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [&](QWidget* t) {
            auto* region = childOf<QComboBox>(t, u"E_OBL"_s);
            ASSERT_NE(region, nullptr);
            offered = region->count();
            region->setFocus();
            typeText(region, u"Київська"_s);
            chosen = region->currentData().toString();
        });
        found = checkReport(z);
        clickButton(z, u"bShowReport"_s);
    });
    EXPECT_EQ(offered, 27);
    EXPECT_EQ(chosen, u"32000"_s);
    EXPECT_FALSE(found.contains(u"   Не заповнене поле \"Область\""_s)) << found.join(u'\n').toStdString();
    QFile report(Folders::AppendSlash(Folders::GetProgramTempPath()) + u"12345678_2009.rtf"_s);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(codepage::fromCp1251(report.readAll()).contains(u"Київська обл."_s));
}

// The region chosen on the title page: either city of special status becomes the settlement too,
// and another region clears a settlement that still names one; a settlement of its own stays.
TEST_F(OlderAnnualRoad, TheTitlePagesSettlementFollowsTheCitiesOfSpecialStatusChosenAsTheRegion)
{
    QStringList settlements;
    create([&](QWidget* z) {
        inEntryWindow(z, 0, u"TfATitlist"_s, u"Button1"_s, [&](QWidget* t) {
            auto* region = childOf<QComboBox>(t, u"E_OBL"_s);
            auto* settlement = childOf<QLineEdit>(t, u"E_ADRES"_s);
            ASSERT_NE(region, nullptr);
            ASSERT_NE(settlement, nullptr);
            const auto choose = [&](const QString& name) {
                region->setFocus();
                typeText(region, name);
                EXPECT_EQ(region->currentText(), name);
                QTest::qWait(1100); // the drop-down's search starts afresh
                settlements << settlement->text();
            };
            choose(u"м.Київ"_s);
            choose(u"Київська"_s);
            settlement->setFocus();
            typeText(settlement, u"Бровари"_s);
            choose(u"Львівська"_s);
            choose(u"м.Севастополь"_s);
            choose(u"Одеська"_s);
        });
    });
    EXPECT_EQ(settlements, (QStringList{u"м.Київ"_s, QString(), u"Бровари"_s, u"м.Севастополь"_s, QString()}));
}

// ---- the contents flags ----

// The flag each contents item marks itself present by in the contents table (the title page and
// the headings have none).
const char* const OlderFlags[54] = {
    nullptr,  "INF_1",  "INF_5",  "INF_51", "INF_52", "INF_7",  "INF_9",  nullptr,  "INF_11", "INF_12", "INF_13",
    "INF_14", "INF_15", "INF_16", nullptr,  "INF_17", "INF_18", "INF_19", "INF_48", "INF_20", "INF_22", nullptr,
    "INF_23", "INF_24", "INF_25", "INF_49", "INF_50", "INF_54", "INF_55", "INF_56", "INF_26", "INF_27", "INF_28",
    "INF_29", nullptr,  "INF_30", "INF_31", "INF_32", "INF_33", "INF_34", "INF_35", "INF_36", "INF_37", "INF_38",
    "INF_39", "INF_40", "INF_41", "INF_42", "INF_53", "INF_45", "INF_43", "INF_46", "INF_58", "INF_47",
};

TEST_F(OlderAnnualRoad, EveryItemSavedAndReopenedTicksItselfAloneAndReportXmlNamesExactlyTheTickedItems)
{
    for (const char* box : {"cbARozm_io", "cbARozm_is", "cbARozm_fon"})
        apptest::click(childOf<QCheckBox>(main, QString::fromLatin1(box)));
    // Every item with a flag, each ticked in four of eight saves chosen so that for any two items
    // one save holds the first without the second: an item that ticks another on reopening shows.
    // Among them the two statements entries of the general statement type, which open the one
    // statements window and still mark each its own flag.
    QList<int> items;
    for (int i = 1; i < 54; ++i)
        if (OlderFlags[i])
            items << i;
    ASSERT_EQ(items.size(), 49);
    ASSERT_EQ(childOf<RadioGroup>(main, u"rgAE_OZN"_s)->itemIndex(), 0);
    QList<QList<int>> saves(8);
    int item = 0;
    for (int mask = 0; mask < 256 && item < items.size(); ++mask) {
        if (std::popcount(unsigned(mask)) != 4)
            continue;
        for (int b = 0; b < 8; ++b)
            if (mask & (1 << b))
                saves[b] << items[item];
        ++item;
    }
    ASSERT_EQ(item, items.size());

    const auto flagsOf = [](const QList<int>& lines) {
        QStringList flags;
        for (int l : lines)
            flags << QString::fromLatin1(OlderFlags[l]);
        flags.sort();
        return flags;
    };
    const auto xmlFlags = [this](const QString& folder) {
        EXPECT_EQ(xmllint(folder + u"/Report.xml"_s).exitCode, 0);
        const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
        const xml::Element row = doc.documentElement().firstChild(u"z:DTSZMIST"_s).firstChild(u"z:row"_s);
        QStringList present;
        for (const QString& a : row.attributeNames())
            if (a.startsWith(u"INF_"_s) && row.attributeValue(a) == u"1"_s)
                present << a;
        present.sort();
        return present;
    };

    for (int k = 0; k < saves.size(); ++k) {
        SCOPED_TRACE(k);
        const QString folder = root.filePath(u"save%1"_s.arg(k));
        ASSERT_TRUE(QDir().mkpath(folder));
        const auto work = [&](QWidget* z) {
            if (k > 0)
                EXPECT_EQ(tickedLines(z), QList<int>{0} + saves[k - 1]);
            tickExactly(z, saves[k]);
            texts.clear();
            saveKeepingOpen(z, folder);
            EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u'\n').toStdString();
        };
        if (k == 0)
            create([&](QWidget* z) {
                fillTitle(z, IssuerName);
                work(z);
            });
        else
            reopen(work);
        EXPECT_EQ(xmlFlags(folder), flagsOf(saves[k]));
        // However the two statements entries are ticked, the one statements window writes one
        // element (empty, since nothing was typed into it).
        const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
        const QStringList names = childNames(doc.documentElement());
        EXPECT_EQ(names.count(u"z:Fin-general"_s) + names.count(u"z:Fin-empty"_s), 1) << names.join(u' ').toStdString();
    }
    reopen([&](QWidget* z) { EXPECT_EQ(tickedLines(z), QList<int>{0} + saves.last()); });
}

// ---- the chapter headings of the printout ----

TEST_F(OlderAnnualRoad, EachChapterHeadingPrintsOnceInAnyCombinationOfItsItemsAndNoHeadingOfTheCurrentEdition)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QStringList headings{
        u"ІІІ. Основні відомості про емітента"_s,
        u"X. Відомості про цінні папери емітента"_s,
        u"XII. Інформація про господарську та фінансову діяльність емітента"_s,
        // The current edition's parts and chapters.
        u"4. Опис господарської та фінансової діяльності"_s,
        u"III. Фінансова інформація"_s,
        u"II. Інформація щодо капіталу та цінних паперів"_s,
        u"3. Цінні папери"_s,
    };
    struct Combination {
        QList<int> lines;
        QList<int> counts; // of each heading above
    };
    const Combination combinations[] = {
        {{2}, {1, 0, 0, 0, 0, 0, 0}},
        {{1, 2}, {1, 0, 0, 0, 0, 0, 0}},
        // The participations, shared with the current edition, print no chapter of its own here.
        {{3}, {0, 0, 0, 0, 0, 0, 0}},
        {{2, 3}, {1, 0, 0, 0, 0, 0, 0}},
        {{22, 23, 24, 25, 26, 27, 53}, {0, 0, 1, 0, 0, 0, 0}},
        {{23, 25, 26}, {0, 0, 0, 0, 0, 0, 0}},
        // The production's landscape pages closed before the transactions' portrait ones.
        {{25, 27}, {0, 0, 0, 0, 0, 0, 0}},
        // Bonds without a row alone print nothing; beside other members they leave part X whole.
        {{16}, {0, 0, 0, 0, 0, 0, 0}},
        // The share issues' head keeps its "3. Цінні папери" in every year.
        {{15, 16}, {0, 1, 0, 0, 0, 0, 1}},
        {{15, 16, 17, 18, 19}, {0, 1, 0, 0, 0, 0, 1}},
        {{16, 19}, {0, 1, 0, 0, 0, 0, 0}},
        {{17, 18}, {0, 1, 0, 0, 0, 0, 0}},
    };
    const QString prints = root.filePath(u"prints"_s);
    ASSERT_TRUE(QDir().mkpath(prints));
    QStringList files;
    create([&](QWidget* z) {
        fillTitle(z, IssuerName);
        // The basic data open part III themselves once they hold a row.
        fillBasicData(z, u"А01 777555"_s);
        const QString temp = Folders::AppendSlash(Folders::GetProgramTempPath());
        for (int k = 0; k < int(std::size(combinations)); ++k) {
            tickExactly(z, combinations[k].lines);
            clickButton(z, u"bShowReport"_s);
            const QString file = prints + u"/c%1.rtf"_s.arg(k);
            ASSERT_TRUE(QFile::copy(temp + u"12345678_2008.rtf"_s, file));
            files << file;
        }
    });
    const QList<HeadingCount> found = countHeadings(files, headings, root.path());
    ASSERT_EQ(found.size(), files.size());
    for (int k = 0; k < int(std::size(combinations)); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(found[k].counts, combinations[k].counts) << found[k].where.toStdString();
        EXPECT_EQ(unclosedLandscapeSections(files[k]), QStringList());
        // Part X, on landscape pages, ends its section before anything follows it.
        QFile rtf(files[k]);
        ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
        const QString source = codepage::fromCp1251(rtf.readAll());
        if (const qsizetype x = source.lastIndexOf(u"X. Відомості про цінні папери емітента"_s); x >= 0)
            EXPECT_GT(source.indexOf(u"\\sect"_s, x), x);
    }
}

} // namespace

namespace {

// The forms of issue typed in the bonds' and the FON certificates' grids and the registration
// number typed in the basic data, through a save, a reopening (which rebuilds the folder from
// Report.xml), and the next save, twice: the tables keep them (dbfread), and Report.xml, valid
// (xmllint), still leaves out the forms of issue, which the regulator's file does not carry. A new
// report of 2008 is made in the new format, whose grids have no column for the form of issue; the
// report opened again is in its own, and the forms are typed there.
TEST_F(OlderAnnualRoad, TheFormsOfIssueAndTheRegistrationNumberTypedStayThroughASaveAReopeningAndTheNextSave)
{
    onReference([](sql::Database& db) {
        for (const auto& [table, kd, nu] :
             {std::tuple{u"a_fisn_cp"_s, u"2"_s, u"Бездокументарна"_s}, std::tuple{u"a_fvyp_cp"_s, u"1"_s, u"Іменні"_s},
              std::tuple{u"a_fvyp_cp"_s, u"2"_s, u"На пред'явника"_s}})
            db.exec(u"insert into %1 (kd, nu) values (?, ?)"_s.arg(table), {kd, nu});
    });
    apptest::click(childOf<QCheckBox>(main, u"cbARozm_fon"_s));
    constexpr int BondsLine = 16;
    constexpr int CertificatesLine = 44;
    const QString number = u"А01 777555"_s;
    const QString form = u"На пред'явника"_s;
    // The grid's column of a field, -1 when the grid does not show it.
    const auto columnOf = [](QWidget* w, const QString& field) {
        auto* grid = childOf<QTableView>(w, u"DBGrid1"_s);
        auto* model = grid ? qobject_cast<data::DataSetModel*>(grid->model()) : nullptr;
        return model ? model->columnOfField(field) : -1;
    };
    // A new row of the window's grid with its registration number typed.
    const auto typeIssue = [&](QWidget* w, const QString& numberField, const QString& no) {
        auto* grid = childOf<QTableView>(w, u"DBGrid1"_s);
        ASSERT_NE(grid, nullptr);
        const int column = columnOf(w, numberField);
        ASSERT_GE(column, 0) << numberField.toStdString();
        QWidget* around = grid->parentWidget() ? grid->parentWidget() : w;
        apptest::click(around->findChild<QToolButton*>(u"nbInsert"_s));
        typeCell(grid, 0, column, no);
        postRow(w);
    };
    // The form of issue picked by name in the grid's first row.
    const auto pickForm = [&](QWidget* w, const QString& formField) {
        const int column = columnOf(w, formField);
        ASSERT_GE(column, 0) << formField.toStdString();
        typeCell(childOf<QTableView>(w, u"DBGrid1"_s), 0, column, form);
        postRow(w);
    };
    // What the grid shows of the form of issue, row by row.
    const auto shownForms = [&](QWidget* w, const QString& formField) {
        QStringList out;
        auto* grid = childOf<QTableView>(w, u"DBGrid1"_s);
        const int column = columnOf(w, formField);
        if (column < 0)
            return out;
        // As the cell shows it: the classifier's name for the stored code.
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QModelIndex i = grid->model()->index(r, column);
            const auto* d = qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(i));
            out << (d ? d->displayText(i.data(), QLocale()) : i.data().toString());
        }
        return out;
    };
    const auto expectKept = [&](const char* when, const QString& code) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
        ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
        for (const auto& [table, field] : {std::pair{u"Oblig_pr"_s, u"FV_OBL"_s}, std::pair{u"Sert_fon"_s, u"FV_SF"_s}}) {
            const QJsonArray rows = support::dbfreadRows(first + u'/' + table + u".dbf"_s);
            ASSERT_EQ(rows.size(), 1) << table.toStdString();
            EXPECT_EQ(rows[0].toObject().value(field).toString().trimmed(), code) << table.toStdString();
            const xml::Element element = doc.documentElement().firstChild(u"z:DTS"_s + table.toUpper());
            ASSERT_FALSE(element.isNull()) << table.toStdString();
            ASSERT_EQ(element.children().size(), 1) << table.toStdString();
            EXPECT_FALSE(element.firstChild(u"z:row"_s).hasAttribute(field)) << table.toStdString();
        }
        const QJsonArray basic = support::dbfreadRows(first + u"/Urosob_o.dbf"_s);
        ASSERT_EQ(basic.size(), 1);
        EXPECT_EQ(basic[0].toObject().value(u"NUM_GOS"_s).toString(), CleanTableText(number, false));
    };

    texts.clear();
    create([&](QWidget* z) {
        fillTitle(z, IssuerName);
        fillBasicData(z, number);
        auto* list = childOf<QListWidget>(z, u"clbZmist"_s);
        tickLine(list, BondsLine);
        inEntryWindow(z, BondsLine, u"TfAOblig"_s, u"Button1"_s, [&](QWidget* w) {
            EXPECT_LT(columnOf(w, u"FV_OBL"_s), 0);
            typeIssue(w, u"NS_OBL"_s, u"1/1/07"_s);
        });
        tickLine(list, CertificatesLine);
        inEntryWindow(z, CertificatesLine, u"TfASert_fon"_s, u"Button1"_s, [&](QWidget* w) {
            EXPECT_LT(columnOf(w, u"FV_SF"_s), 0);
            typeIssue(w, u"NS_SF"_s, u"5/1/07"_s);
        });
        saveInto(z, first);
    });
    expectKept("the first save", QString());

    // Opened again from the report list: the forms of issue picked in both grids, saved.
    texts.clear();
    ASSERT_TRUE(reopenAndSave(u"TfAZmist"_s, [&](QWidget* z) {
        inEntryWindow(z, BondsLine, u"TfAOblig"_s, u"Button1"_s, [&](QWidget* w) { pickForm(w, u"FV_OBL"_s); });
        inEntryWindow(z, CertificatesLine, u"TfASert_fon"_s, u"Button1"_s,
                      [&](QWidget* w) { pickForm(w, u"FV_SF"_s); });
    }));
    expectKept("the save of the reopened report", u"2"_s);

    // Closed and opened again: the windows show what was typed; saved again.
    QStringList bonds, certificates;
    QString shownNumber;
    texts.clear();
    ASSERT_TRUE(reopenAndSave(u"TfAZmist"_s, [&](QWidget* z) {
        inEntryWindow(z, BondsLine, u"TfAOblig"_s, u"Button1"_s, [&](QWidget* w) { bonds = shownForms(w, u"FV_OBL"_s); });
        inEntryWindow(z, CertificatesLine, u"TfASert_fon"_s, u"Button1"_s,
                      [&](QWidget* w) { certificates = shownForms(w, u"FV_SF"_s); });
        inEntryWindow(z, 1, u"TfAUrosob1"_s, u"Button1"_s,
                      [&](QWidget* w) { shownNumber = childOf<QLineEdit>(w, u"NUM_GOS"_s)->text(); });
    }));
    EXPECT_EQ(bonds, QStringList{form});
    EXPECT_EQ(certificates, QStringList{form});
    EXPECT_EQ(shownNumber, CleanTableText(number, false));
    expectKept("the save after the second reopening", u"2"_s);
    apptest::click(childOf<QCheckBox>(main, u"cbARozm_fon"_s));
}

// ---- a whole report rebuilt from its Report.xml ----

// A securities issuer's report of 2009 with every placement made, of each statement type, comes
// back from its Report.xml alone with every row.
TEST_F(OlderAnnualRoad, AWholeReportOfEachStatementTypeReopenedFromItsReportXmlAloneKeepsEveryRow)
{
    auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), u"2009"_s);
    // Among the tables, the sections taken from the current edition, the placed items and the
    // older edition's own.
    expectEveryRowBackFromReportXmlAlone(u"TfAZmist"_s, 2009, {u"Titlist"_s, u"Zmist"_s},
                                         {u"licence"_s, u"z_kredit"_s, u"oblig_ip"_s, u"prav_fon"_s, u"zasn_ur"_s},
                                         [this](const std::function<void(QWidget*)>& tickAll) {
                                             create([&](QWidget* z) {
                                                 fillTitle(z, IssuerName);
                                                 tickAll(z);
                                                 saveInto(z, first);
                                             });
                                         });
}

// Reports of 2007 and twice of 2008 in one run, each carried over from the one saved before
// ("Завантажити звіт попереднього періоду") and saved, then filled as a whole and saved again: the
// dividends' rows of each saved folder are the rows of its Report.xml. A carried report's figures
// are those of the year before, which the next carry-over does not take: nothing comes over then.
TEST_F(OlderAnnualRoad, ReportsCarriedOverOneFromAnotherKeepTheDividendsRowsOfTheirTablesInReportXml)
{
    const QStringList kept{u"Titlist"_s, u"Zmist"_s};
    const auto expectSame = [this](const char* when) {
        SCOPED_TRACE(when);
        const QMap<QString, int> tables = filledtest::tableRows(first);
        const QMap<QString, int> elements = filledtest::elementRows(first);
        for (const QString& t : {u"dyvidend"_s, u"dyvidpay"_s})
            EXPECT_EQ(elements.value(u"z:DTS"_s + t.toUpper(), -1), tables.value(t, -1)) << t.toStdString();
    };
    QString earlier;
    int at = 0;
    for (const int y : {2007, 2008, 2008}) {
        SCOPED_TRACE(y);
        auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
        year->lineEdit()->clear();
        QTest::keyClicks(year->lineEdit(), QString::number(y));
        support::removeTables(first);
        QFile::remove(first + u"/Report.xml"_s);
        create([&](QWidget* z) {
            fillTitle(z, IssuerName);
            if (!earlier.isEmpty())
                loadEarlier(z, earlier);
            tickEveryItem(z);
            saveInto(z, first);
        });
        expectSame("the save after the carry-over");
        for (const QString& file : QDir(first).entryList({u"*.dbf"_s}, QDir::Files))
            if (!kept.contains(file.chopped(4), Qt::CaseInsensitive))
                dbf::Table::open(files::toPath(first + u'/' + file), true).zap();
        filledtest::fillTables(first, y, 0, kept);
        ASSERT_TRUE(reopenAndSave(u"TfAZmist"_s, tickEveryItem));
        expectSame("the filled save");
        earlier = root.filePath(u"saved-%1"_s.arg(++at));
        ASSERT_TRUE(QDir().mkpath(earlier));
        for (const QString& file : QDir(first).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(first + u'/' + file, earlier + u'/' + file));
    }
}

} // namespace
