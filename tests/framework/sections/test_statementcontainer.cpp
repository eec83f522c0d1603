// The statements container: a set declared as its statements alone drives their windows in each
// operation's order, wraps their Report.xml elements, and keeps one window per class for the
// whole program.

#include "framework/data/DataModules.h"
#include "framework/sections/StatementContainer.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;
using namespace vz;

namespace {

// What the statement windows were asked, in order: "<window>.<operation>".
QStringList& calls()
{
    // The list is made on first use and shared by the windows of all tests, so a test clears it
    // just before the calls it wants to see. The returned reference is writable: said() appends
    // through it.
    static QStringList log;
    return log;
}

// Windows that answer false, and those whose data is empty.
QSet<QString>& failing()
{
    static QSet<QString> names;
    return names;
}
QSet<QString>& empty()
{
    static QSet<QString> names;
    return names;
}

// Stands in for a real statement window. It logs what it is asked and takes its answer from the
// two sets above, matched by object name: a test makes a window fail by putting its name into
// failing(), with no pointer to the window needed.
class RecordingWindow final : public tBaseForm {
public:
    RecordingWindow(const QString& name, QWidget* parent) : tBaseForm(parent) { setObjectName(name); }

    bool ReadFromTable() override { return said(u"read"_s); }
    // The int operations answer 1 for success and 0 for failure, so the cases below compare them
    // with 1.
    int WriteToTable(const QString&, const QString&) override { return said(u"write"_s) ? 1 : 0; }
    bool CopyEmptyTableRik(const QString&, const QString&, int) override { return said(u"templates"_s); }
    int LoadOldTable(const QString&, const QString&) override { return said(u"carry"_s) ? 1 : 0; }
    bool Check() override { return said(u"check"_s); }
    // Leaves no trace in the log, so the expected call lists stay the same however often the
    // container asks for emptiness.
    bool IsDataEmpty() override { return empty().contains(objectName()); }
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override
    {
        // The answer of said() is dropped, since an element has to be returned in any case; the
        // log keeps only whether rows were wanted. The element name is built from the object name:
        // TfBalance gives z:DTSTFBALANCE.
        said(WithRows ? u"xml rows"_s : u"xml bare"_s);
        Node.appendChild(u"z:DTS"_s + objectName().toUpper());
        return Node;
    }
    QStringList PrintFile() override
    {
        said(u"print"_s);
        // The window's own name serves as its one printed file, so the container's list shows
        // which statements it took and in what order.
        return {objectName()};
    }

private:
    bool said(const QString& operation)
    {
        // Logged before the failure is looked up, so a failing window appears in the log as well.
        // This lets a test see that the container went on past a failure.
        calls() << objectName() + u'.' + operation;
        return !failing().contains(objectName());
    }
};

statements::StatementSpec recorded(const QString& name)
{
    // The lambda takes the name by value: the spec is kept in a static for the rest of the
    // program, long after the referenced argument is gone.
    return {.name = name, .window = [name](QWidget* parent) { return new RecordingWindow(name, parent); }};
}

const section::SectionSpec& record()
{
    static const section::SectionSpec spec{.className = u"TfTestSet"_s, .caption = u"Тестова звітність"_s};
    return spec;
}

// Three statements: the results follow the balance; the notes report first in the check.
bool balanceFilled = true;
// The filled tests read both flags when they are called, not when the set is built, so a test can
// change them while the container exists.
bool resultsFilled = true;

statements::StatementSetSpec makeSet()
{
    statements::StatementSetSpec set;
    set.element = u"z:Fin-test"_s;
    set.emptyElement = u"z:Fin-empty"_s;
    set.annualKey = [] { return false; };
    // TfNotes gets no filled test below, and its rows are expected whatever the two flags say.
    set.statements = {recorded(u"TfBalance"_s), recorded(u"TfResults"_s), recorded(u"TfNotes"_s)};
    set.statements[0].filled = [] { return balanceFilled; };
    set.statements[1].filled = [] { return resultsFilled; };
    set.statements[1].follows = u"TfBalance"_s;
    set.check.order = {u"TfNotes"_s, u"TfBalance"_s, u"TfResults"_s};
    // Names two of the three statements, in reverse order, so the notes must get no carry call.
    set.carry = {.order = {u"TfResults"_s, u"TfBalance"_s}, .joined = false};
    return set;
}

const statements::StatementSetSpec& testSet()
{
    static const statements::StatementSetSpec s = makeSet();
    return s;
}

class TestContainer final : public StatementContainer {
public:
    TestContainer() : StatementContainer(record(), testSet()) { SetKey(u"12345678"_s, 2024, 2); }
};

class StatementSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These statics outlive a test, so they are reset before the container reads. The read
        // logs three calls of its own, which is why the log is cleared once more at the end.
        calls().clear();
        failing().clear();
        empty().clear();
        balanceFilled = resultsFilled = true;
        container = std::make_unique<TestContainer>();
        ASSERT_TRUE(container->ReadFromTable());
        calls().clear();
    }
    // Destroys the container while the data modules still exist. The order of the two members
    // below gives the same sequence, so keep modules declared first.
    void TearDown() override { container.reset(); }

    // Flattens two levels into one list: the name of each wrapper, then the names of its children.
    // A wrapper with no statements inside gives a single entry.
    QStringList xmlOf(bool withRows)
    {
        xml::Document doc = xml::Document::create(u"root"_s);
        container->WriteToXML(doc.documentElement(), withRows);
        QStringList out;
        for (const xml::Element& wrapper : doc.documentElement().children()) {
            out << wrapper.qualifiedName();
            for (const xml::Element& e : wrapper.children())
                out << e.qualifiedName();
        }
        return out;
    }

    DataModules modules;
    std::unique_ptr<TestContainer> container;
};

struct OperationCase {
    const char* what;
    std::function<bool(StatementContainer&)> run;
    QStringList calls;
    bool resultWhenOneFails;
};

TEST_F(StatementSet, EachOperationReachesEveryStatementInItsOrderAfterAFailureToo)
{
    const OperationCase cases[] = {
        {"read",
         [](StatementContainer& c) { return c.ReadFromTable(); },
         {u"TfBalance.read"_s, u"TfResults.read"_s, u"TfNotes.read"_s},
         false},
        {"write",
         [](StatementContainer& c) { return c.WriteToTable(u"r"_s, u"t"_s) == 1; },
         {u"TfBalance.write"_s, u"TfResults.write"_s, u"TfNotes.write"_s},
         false},
        {"templates",
         [](StatementContainer& c) { return c.CopyEmptyTableRik(u"s"_s, u"t"_s, 1); },
         {u"TfBalance.templates"_s, u"TfResults.templates"_s, u"TfNotes.templates"_s},
         false},
        {"check in its own order",
         [](StatementContainer& c) { return c.Check(); },
         {u"TfNotes.check"_s, u"TfBalance.check"_s, u"TfResults.check"_s},
         false},
        // Declared not joined: the carry-over succeeds whatever the statements say.
        {"carry, two of them",
         [](StatementContainer& c) { return c.LoadOldTable(u"o"_s, u"r"_s) == 1; },
         {u"TfResults.carry"_s, u"TfBalance.carry"_s},
         true},
    };
    for (const OperationCase& c : cases) {
        // TfBalance comes first in read, write and templates and second in the check, so the calls
        // expected after it show that a failure does not stop the round.
        failing() = {u"TfBalance"_s};
        calls().clear();
        EXPECT_EQ(c.run(*container), c.resultWhenOneFails) << c.what;
        // Reading again made new windows: the log runs from them.
        EXPECT_EQ(calls(), c.calls) << c.what;
        failing().clear();
        // Run again with nothing failing, each operation must succeed. This adds to the log, which
        // the next case clears before its own run.
        EXPECT_TRUE(c.run(*container)) << c.what;
    }
}

TEST_F(StatementSet, ReportXmlWrapsTheStatementsAndTheirRowsFollowTheFilledTests)
{
    EXPECT_EQ(xmlOf(true), (QStringList{u"z:Fin-test"_s, u"z:DTSTFBALANCE"_s, u"z:DTSTFRESULTS"_s, u"z:DTSTFNOTES"_s}));
    EXPECT_EQ(calls(), (QStringList{u"TfBalance.xml rows"_s, u"TfResults.xml rows"_s, u"TfNotes.xml rows"_s}));

    // The results follow the balance: an unfilled balance takes their rows too, not the notes'.
    balanceFilled = false;
    calls().clear();
    xmlOf(true);
    EXPECT_EQ(calls(), (QStringList{u"TfBalance.xml bare"_s, u"TfResults.xml bare"_s, u"TfNotes.xml rows"_s}));
    // The results' own test still passes, so isFilled() is true, while saved() also looks at the
    // balance they follow and is false.
    EXPECT_FALSE(container->saved(container->statement(u"TfResults"_s)));
    EXPECT_TRUE(container->isFilled(container->statement(u"TfResults"_s)));

    balanceFilled = true;
    resultsFilled = false;
    // The dependence runs one way: unfilled results do not take the balance with them.
    EXPECT_TRUE(container->saved(container->statement(u"TfBalance"_s)));
    EXPECT_FALSE(container->saved(container->statement(u"TfResults"_s)));
    calls().clear();
    xmlOf(false);
    EXPECT_EQ(calls(), (QStringList{u"TfBalance.xml bare"_s, u"TfResults.xml bare"_s, u"TfNotes.xml bare"_s}));
}

TEST_F(StatementSet, AnEmptySetWritesTheEmptyElementAlone)
{
    // Two empty statements out of three still give the ordinary wrapper. Only with the notes empty
    // too does the other element appear, and then no window is asked for XML.
    empty() = {u"TfBalance"_s, u"TfResults"_s};
    EXPECT_EQ(xmlOf(true).first(), u"z:Fin-test"_s);
    empty() << u"TfNotes"_s;
    calls().clear();
    EXPECT_EQ(xmlOf(true), QStringList{u"z:Fin-empty"_s});
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(StatementSet, ThePrintoutTakesOnlySavedStatementsInOrder)
{
    EXPECT_EQ(container->PrintFile(), (QStringList{u"TfBalance"_s, u"TfResults"_s, u"TfNotes"_s}));
    // Removes two entries, not one: the results follow the balance and drop out although their own
    // flag is still true.
    balanceFilled = false;
    EXPECT_EQ(container->PrintFile(), QStringList{u"TfNotes"_s});
}

TEST_F(StatementSet, TwoContainersDriveTheWindowsOfTheOneThatReadLastKeyedByIt)
{
    tBaseForm* first = StatementContainer::window(u"TfBalance"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Edrpou, u"12345678"_s);
    EXPECT_EQ(first->ZvitKv, 2);

    TestContainer second;
    second.SetKey(u"87654321"_s, 2024, 3);
    // From here the windows carry the second container's key: quarter 3 instead of 2. The pointer
    // in first is not used after this read, because reading makes new windows.
    ASSERT_TRUE(second.ReadFromTable());
    tBaseForm* shared = StatementContainer::window(u"TfBalance"_s);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Edrpou, u"87654321"_s);
    EXPECT_EQ(shared->ZvitKv, 3);
    calls().clear();
    container->Check();
    // Three calls and not six: the first container checks the shared windows, one per statement,
    // although two containers exist.
    EXPECT_EQ(calls().size(), 3);
    EXPECT_EQ(StatementContainer::window(u"TfNoSuch"_s), nullptr);
}

} // namespace
