// No item of a built report kind is left to a stand-in: in the quarterly and the consolidated
// interim report, both annual editions and the local-loan-bond kind, under every statement type and issuer kind, every line
// the contents enables is ticked by the user and the report checked; no window behind a line is a
// stand-in and the check names no section as not supported yet.

#include "test_road_annual_support.h"

#include "app/uQuarterContents.h"
#include "framework/contents/ContentsForm.h"
#include "framework/widgets/RadioGroup.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/uWrongs.h"

#include <QCheckBox>
#include <QDirIterator>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

// What the check writes of a section that is not built yet.
const QString NotSupported = u"Розділ ще не підтримується"_s;

// Every enabled line of the contents window ticked, the report checked; the faults found.
QStringList standIns(QWidget* z, const QString& at)
{
    auto* contents = qobject_cast<ContentsForm*>(z);
    if (!contents)
        return {at + u": no contents window"_s};
    // The consolidated interim report's list has a name of its own (and its two lines no ticks).
    auto* list = z->findChild<QListWidget*>(u"clbZmist"_s);
    if (!list)
        list = z->findChild<QListWidget*>(u"lstZmist"_s);
    if (!list)
        return {at + u": no contents list"_s};
    for (int i = 1; i < contents->lineCount(); ++i)
        if (contents->isLineEnabled(i) && !contents->isTicked(i))
            tickLine(list, i);
    clickButton(z, u"bCheckzvit"_s);
    QStringList faults;
    const QString findings = fWrongs()->text();
    int windows = 0; // the lines with a window made by now
    for (int i = 1; i < contents->lineCount(); ++i)
        windows += contents->lineForm(i) ? 1 : 0;
    if (windows == 0 || findings.isEmpty())
        faults << at + u": %1 windows made, the check wrote %2 characters"_s.arg(windows).arg(findings.size());
    if (findings.contains(NotSupported))
        faults << at + u": the check names a section as not supported:\n"_s + findings;
    for (int i = 0; i < contents->lineCount(); ++i)
        if (const auto* stub = qobject_cast<const TStubSection*>(contents->lineForm(i)))
            faults << at + u": line %1 is a stand-in of %2"_s.arg(i).arg(stub->className());
    return faults;
}

class NoStandInAnnualRoad : public roadtest::AnnualSectionRoad {
protected:
    void SetUp() override
    {
        // Tests before may have put probes or stand-ins in the sections' place.
        app::RegisterSections();
        AnnualSectionRoad::SetUp();
    }

    void setYear(const QString& year)
    {
        auto* box = childOf<QComboBox>(main, u"cbAZvit_god"_s);
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), year);
    }

    // A new report of the year, its contents worked through, closed unsaved.
    QStringList walk(const QString& year, const QString& contents, const QString& at)
    {
        setYear(year);
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        QStringList faults;
        const auto made = std::make_shared<bool>(false);
        answerModal(
            named(contents),
            [&faults, at](QWidget* z) {
                faults = standIns(z, at);
                static_cast<QDialog*>(z)->reject();
            },
            made);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        if (!*made)
            faults << at + u": no contents window "_s + contents;
        return faults;
    }
};

TEST_F(NoStandInAnnualRoad, EveryItemOfBothEditionsUnderEveryStatementTypeAndIssuerKindIsBuilt)
{
    // Every placement made, so that the placement items are enabled too.
    for (const char* flag : {"cbARozm_io", "cbARozm_is", "cbARozm_fon"})
        if (auto* box = childOf<QCheckBox>(main, QString::fromLatin1(flag)); box && !box->isChecked())
            apptest::click(box);
    const struct {
        const char* year;
        const char* contents;
    } editions[] = {{"2015", "TfAZmist854"}, {"2008", "TfAZmist"}};
    auto* kinds = childOf<RadioGroup>(main, u"rgAE_type"_s);
    ASSERT_NE(kinds, nullptr);
    QStringList faults;
    for (const auto& e : editions) {
        const QString year = QString::fromLatin1(e.year);
        const QString contents = QString::fromLatin1(e.contents);
        // The securities issuer under each statement type.
        apptest::click(childOf<QRadioButton>(main, u"rgAE_type_0"_s));
        for (int type = 0; type < 5; ++type) {
            apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_%1"_s.arg(type)));
            faults += walk(year, contents, u"%1, statement type %2"_s.arg(year).arg(type));
        }
        apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_0"_s));
        // Every other issuer kind (the local-loan-bond issuer's report among them) the main window offers.
        for (int kind = 1; kind < kinds->items().size(); ++kind) {
            apptest::click(childOf<QRadioButton>(main, u"rgAE_type_%1"_s.arg(kind)));
            faults += walk(year, contents, u"%1, issuer kind %2"_s.arg(year).arg(kind));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

class NoStandInQuarterlyRoad : public roadtest::SectionRoad {
protected:
    void SetUp() override
    {
        app::RegisterSections();
        SectionRoad::SetUp();
    }
};

TEST_F(NoStandInQuarterlyRoad, EveryItemOfTheQuarterlyReportUnderEveryStatementTypeIsBuilt)
{
    QStringList faults;
    for (int type = 0; type < 5; ++type) {
        apptest::click(childOf<QRadioButton>(main, u"rgQE_OZN_%1"_s.arg(type)));
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto made = std::make_shared<bool>(false);
        answerModal(
            named(u"fQZmist"_s),
            [&faults, type](QWidget* z) {
                faults += standIns(z, u"quarterly, statement type %1"_s.arg(type));
                static_cast<QDialog*>(z)->reject();
            },
            made);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        EXPECT_TRUE(*made) << type;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

class NoStandInConsolidated : public createtest::CreateTest {};

TEST_F(NoStandInConsolidated, EveryItemOfTheConsolidatedInterimReportUnderEveryStatementTypeIsBuilt)
{
    app::RegisterSections();
    QStringList faults;
    for (int type = 0; type < 5; ++type) {
        useReportFolder(u"consolidated-%1"_s.arg(type));
        tBaseForm& cons = app::CreateQuarterConsZmist(type, false);
        cons.show();
        QCoreApplication::processEvents();
        faults += standIns(&cons, u"consolidated, statement type %1"_s.arg(type));
        cons.hide();
        app::FreeQuarterContentsWindows();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The golden check of every kind, with every enabled line ticked, names no section as not
// supported either.
TEST(NoStandIn, NoGoldenCheckOfAnyKindNamesASectionAsNotSupported)
{
    int checks = 0;
    for (QDirIterator it(QStringLiteral(VZ_SOURCE_DIR) + u"/tests/app/golden"_s, {u"check.txt"_s}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(NotSupported)) << f.fileName().toStdString();
        ++checks;
    }
    EXPECT_GE(checks, 3);
}

} // namespace
