// The section base's defaults, the key routine, the placeholder sections and the registry.
#include "framework/sections/SectionRegistry.h"
#include "framework/files/Selection.h"
#include "framework/data/tBaseForm.h"
#include "framework/sections/uFakeForm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

// Clears the shared Selection on entry and again on exit. The destructor also runs when a fatal
// assertion returns early, so no period leaks into later tests.
class SelectionGuard {
public:
    SelectionGuard() { vz::Selection::instance().reset(); }
    ~SelectionGuard() { vz::Selection::instance().reset(); }
};

// Pins what a section answers when it overrides nothing. Reading and copying report false, the
// writing and loading counts are 0, and the field name converters hand the name back unchanged. A
// section that relies on one of these defaults changes behaviour if the base does.
TEST(BaseForm, DefaultsDoNothingAndAnswerAsTheContentsWindowsExpect)
{
    vz::tBaseForm form;
    EXPECT_FALSE(form.ReadFromTable());
    EXPECT_EQ(form.WriteToTable("a", "b"), 0);
    EXPECT_FALSE(form.CopyEmptyTable("a", "b"));
    EXPECT_FALSE(form.CopyEmptyTableRik("a", "b", 1));
    EXPECT_EQ(form.LoadOldTable("a", "b"), 0);
    EXPECT_TRUE(form.NeedsTemplateCopy());
    EXPECT_FALSE(form.ReadFromXMLTable("TITLIST", "a"));
    EXPECT_EQ(form.ConvertFNToXml("Titlist", "E_NAME"), "E_NAME");
    EXPECT_EQ(form.ConvertFNToDbf("Titlist", "E_NAME"), "E_NAME");
    EXPECT_FALSE(form.IsEmptyForm());
    EXPECT_FALSE(form.IsDataEmpty());
    EXPECT_TRUE(form.PrintFile().isEmpty());
    EXPECT_TRUE(form.PrintPublicationFile().isEmpty());
    EXPECT_TRUE(form.IsPortrait());
    EXPECT_TRUE(form.Check());
    EXPECT_TRUE(form.Edrpou.isEmpty());
    EXPECT_EQ(form.ZvitGod, 0);
    EXPECT_EQ(form.ZvitKv, 0);
}

// The node returned is the one passed in, even with the flag set to true, so a caller can go on
// with the result whether or not the section wrote anything.
TEST(BaseForm, WriteToXmlAddsNothingAndReturnsTheNodeItWasGiven)
{
    vz::tBaseForm form;
    auto doc = vz::xml::Document::create("z:root");
    vz::xml::Element root = doc.documentElement();
    EXPECT_EQ(form.WriteToXML(root, true), root);
    EXPECT_TRUE(root.children().isEmpty());
    EXPECT_FALSE(form.LoadFromOldXML(root));
}

// The quarter is set to 3 first, so the final 0 can only come from SetAnnualKey and not from the
// initial value.
TEST(BaseForm, AnnualKeyClearsTheQuarter)
{
    vz::tBaseForm form;
    form.SetKey("12345678", 2014, 3);
    EXPECT_EQ(form.ZvitKv, 3);
    form.SetAnnualKey("12345678", 2015);
    EXPECT_EQ(form.Edrpou, "12345678");
    EXPECT_EQ(form.ZvitGod, 2015);
    EXPECT_EQ(form.ZvitKv, 0);
    form.SetTocCode("OWNER");
    EXPECT_EQ(form.TocCode, "OWNER");
}

// The quarterly and annual periods are kept apart in Selection and given different years, 2024 and
// 2023, so a form that took the wrong one would show it.
TEST(BaseForm, EnsureKeyTakesThePeriodOnlyWhileNoYearIsSet)
{
    SelectionGuard guard;
    auto& s = vz::Selection::instance();
    s.qZvitGod = "2024";
    s.qZvitKv = "2";
    s.aZvitGod = "2023";

    struct Case { int reportType; int year; int expectYear; int expectQuarter; };
    // A quarterly report takes year and quarter, 2024 and 2. An annual one takes 2023 and leaves
    // the quarter at 0. The other two types take nothing. In the last row the year 2014 is already
    // set, so the quarter stays 0 although the selection says 2.
    const Case cases[] = {
        {vz::rtQuarter, 0, 2024, 2},
        {vz::rtAnnual, 0, 2023, 0},
        {vz::rtOsoblyva, 0, 0, 0},
        {vz::rtAuditor, 0, 0, 0},
        {vz::rtQuarter, 2014, 2014, 0},
    };
    for (const Case& c : cases) {
        s.reportType = c.reportType;
        // A new form for each case, because a year filled in by one round would stop EnsureKey
        // from taking the period in the next.
        vz::tBaseForm form;
        form.ZvitGod = c.year;
        // The answer is true even when no period was taken, so it does not tell the caller that a
        // year is set.
        EXPECT_TRUE(form.EnsureKey());
        EXPECT_EQ(form.ZvitGod, c.expectYear) << c.reportType;
        EXPECT_EQ(form.ZvitKv, c.expectQuarter) << c.reportType;
    }
}

// Unlike the base, which answers false, a heading calls itself empty. It still passes Check.
TEST(PlaceholderSections, GroupHeadingIsEmptyAndWritesNothing)
{
    vz::TFakeForm heading;
    EXPECT_EQ(heading.windowTitle(), "FakeForm");
    EXPECT_TRUE(heading.IsEmptyForm());
    auto doc = vz::xml::Document::create("z:root");
    EXPECT_TRUE(heading.WriteToXML(doc.documentElement(), true).children().isEmpty());
    EXPECT_TRUE(heading.Check());
    EXPECT_TRUE(heading.PrintFile().isEmpty());
    EXPECT_EQ(heading.LoadOldTable("a", "b"), 0);
}

TEST(PlaceholderSections, OwnershipStandInWritesThreeEmptyElementsOnlyUnderHoldch1)
{
    // The same class serves three contents entries, and the code given to SetTocCode alone decides
    // whether it writes. Under HOLDCH2 and HOLDCH3 the root must stay without children.
    for (const QString code : {"HOLDCH1", "HOLDCH2", "HOLDCH3"}) {
        vz::TFakeTprForm form;
        form.SetTocCode(code);
        EXPECT_FALSE(form.IsEmptyForm());
        auto doc = vz::xml::Document::create("z:root");
        vz::xml::Element root = doc.documentElement();
        // Written whatever the tick says.
        EXPECT_EQ(form.WriteToXML(root, false), root);
        // Names are gathered in document order, so the comparison below checks the order of the
        // three elements as well as their presence.
        QStringList names;
        for (const auto& child : root.children()) {
            names << child.qualifiedName();
            EXPECT_FALSE(child.hasAttributes());
            EXPECT_FALSE(child.hasChildNodes());
        }
        if (code == "HOLDCH1")
            EXPECT_EQ(names, QStringList({"z:DTSVLASN_TPR", "z:DTSHOLDCH", "z:DTSHOLDCHCTL"}));
        else
            EXPECT_TRUE(names.isEmpty()) << code.toStdString();
    }
}

TEST(PlaceholderSections, OwnershipStandInCopiesItsEightFilesOnlyUnderHoldch1)
{
    // Four tables, each a .dbf with its .dbt memo file.
    const QStringList files = {"Holdch.dbf", "Holdch.dbt", "Holdchct.dbf", "Holdchct.dbt",
                               "Holdchc1.dbf", "Holdchc1.dbt", "Vlasntpr.dbf", "Vlasntpr.dbt"};
    QTemporaryDir src, other, dst;
    for (const QString& f : files) {
        QFile file(src.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new");
    }
    {
        // An older Holdch.dbf is planted in the target, so that copying with and without
        // overwriting gives different contents.
        QFile stale(dst.filePath("Holdch.dbf"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("old");
    }

    vz::TFakeTprForm second;
    second.SetTocCode("HOLDCH2");
    // Under HOLDCH2 the call still answers true. Success here means that nothing went wrong, not
    // that files were copied.
    EXPECT_TRUE(second.CopyEmptyTableRik(src.path(), other.path(), 1));
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files).isEmpty());

    vz::TFakeTprForm first;
    first.SetTocCode("HOLDCH1");
    // With Overwrite 0 the seven files that are not there yet are still copied; the one already
    // present does not stop the rest.
    EXPECT_TRUE(first.CopyEmptyTableRik(src.path(), dst.path(), 0));
    for (const QString& f : files)
        EXPECT_TRUE(QFile::exists(dst.filePath(f))) << f.toStdString();
    QFile kept(dst.filePath("Holdch.dbf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old"); // Overwrite 0 leaves an existing file alone

    EXPECT_TRUE(first.CopyEmptyTableRik(src.path(), dst.path(), 1));
    QFile replaced(dst.filePath("Holdch.dbf"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), "new");
}

class Registered final : public vz::tBaseForm {
public:
    using tBaseForm::tBaseForm;
    bool ReadFromTable() override { return true; }
};

// An unknown class name gives a usable object instead of null, named after the class asked for. It
// answers as the base does, so a caller can treat it like any other section.
TEST(SectionRegistry, UnbuiltClassGivesAStandInThatKeepsNothingUntilToldWhat)
{
    std::unique_ptr<vz::tBaseForm> stub(vz::createSection("TfQNotBuiltYet"));
    ASSERT_NE(dynamic_cast<vz::TStubSection*>(stub.get()), nullptr);
    EXPECT_EQ(stub->objectName(), "TfQNotBuiltYet");
    EXPECT_FALSE(stub->ReadFromTable());
    EXPECT_EQ(stub->WriteToTable("a", "b"), 0);
    EXPECT_TRUE(stub->PrintFile().isEmpty());

    // Nothing here takes a registration back, so the name is one that belongs to this test.
    vz::registerSection<Registered>("TfQRegisteredForTest");
    EXPECT_TRUE(vz::isSectionRegistered("TfQRegisteredForTest"));
    std::unique_ptr<vz::tBaseForm> real(vz::createSection("TfQRegisteredForTest"));
    EXPECT_TRUE(real->ReadFromTable());
    EXPECT_EQ(real->objectName(), "TfQRegisteredForTest");
}

// A statements container is a registered class listed once among the containers, however often
// it is registered; an ordinary section is not listed there.
TEST(SectionRegistry, AStatementsContainerIsListedOnceAndMadeAsAnySection)
{
    // Containers are registered with a factory function, while registerSection takes the class as
    // a template argument. createSection serves both kinds by name.
    const auto make = [](QWidget* parent) -> vz::tBaseForm* { return new Registered(parent); };
    vz::registerStatementContainer("TfContainerForTest", make);
    // The repeated call is the point of the test: the count below must stay 1.
    vz::registerStatementContainer("TfContainerForTest", make);
    vz::registerSection<Registered>("TfSectionForTest");
    EXPECT_EQ(vz::statementContainers().count("TfContainerForTest"), 1);
    EXPECT_FALSE(vz::statementContainers().contains("TfSectionForTest"));
    EXPECT_TRUE(vz::isSectionRegistered("TfContainerForTest"));
    std::unique_ptr<vz::tBaseForm> made(vz::createSection("TfContainerForTest"));
    EXPECT_TRUE(made->ReadFromTable());
}

} // namespace
