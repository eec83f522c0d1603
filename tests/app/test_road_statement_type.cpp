// A change of the statement type on a user's road, in the annual report of 2015 and in the
// quarterly report of 2024: the type changed with "Змінити тип фінансової звітності", the new
// container's statements typed, saved, opened again from the report list and saved once more. The
// title page keeps the new type as E_OZN in Titlist.dbf and Report.xml, so the report opens again
// with the new container and its statements.
#include "test_road_annual_support.h"

#include "annual/current/uAZmist854.h"
#include "framework/contents/TFinzvitChangeTypeForm.h"
#include "framework/widgets/RadioGroup.h"
#include "platform/xml/XmlDocument.h"
#include "quarterly/QuarterForms.h"
#include "statements/guarantor/GarfinWrapper.h"
#include "support/Files.h"
#include "support/FolderTables.h"
#include "test_statement_typing.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vz;
using namespace vz::createtest;
using namespace vz::guitest;

namespace {

// One change of type: from, to, and what the new container shows and keeps.
struct TypeChange {
    int from;
    int to;
    QString container;     // the statements entry's window after the change
    QString button;        // the container's button of the statement typed
    QString statement;     // that statement's window
    QString field;         // the box typed, and the field of the table it is saved in
    QString table;         // the table
    QString wrapper;       // the statements element of Report.xml
    QString element;       // the statement's element in it
};

// The same three changes in the annual and in the quarterly report.
const QList<TypeChange>& Changes()
{
    static const QList<TypeChange> cases = {
        {0, 1, u"TfFinzvitS48"_s, u"bBalans"_s, u"TfBm48"_s, u"BM1000_03"_s, u"Bm48_a"_s, u"z:Fin-small"_s,
         u"z:DTSBM48"_s},
        {1, 0, u"TfQFinzvit73"_s, u"bBalans"_s, u"TfQBp73"_s, u"BP1300_04"_s, u"Bp73_a"_s, u"z:Fin-general"_s,
         u"z:DTSBP73_A"_s},
        {0, 3, u"TfFinzvitISB"_s, u"bBalans"_s, u"TfISBB"_s, u"BB1000_03"_s, u"Isbb"_s, u"z:Fin-bank"_s,
         u"z:DTSISBB"_s},
    };
    return cases;
}

std::string caseName(const TypeChange& c)
{
    return std::to_string(c.from) + " -> " + std::to_string(c.to);
}

// The dialog of "Змінити тип фінансової звітності" answered with `type`.
void changeType(QWidget* contents, int type)
{
    answerModal(ofType<TFinzvitChangeTypeForm>(), [type](QWidget* w) {
        auto* d = static_cast<TFinzvitChangeTypeForm*>(w);
        d->rgE_OZN->setItemIndex(type);
        d->accept();
    });
    clickButton(contents, u"btnChangeFin"_s);
}

// What a change of type whose new tables cannot be read leaves: the old statements saved.
// `Changes()[1]` saves the general statements and looks for the small ones written nowhere.
const TypeChange& KeptGeneral()
{
    return Changes()[1];
}

// A change to the small enterprise's type tried over a damaged balance of that type in the
// report folder, in a contents window whose statements windows `windows` gives.
struct FailedChange {
    QString table; // the damaged table of the type tried
    int typeBefore = -1;
    int shownType = -1;
    bool kept = false; // the same statements windows after it
    QByteArray left;   // the damaged table after it
};

FailedChange changeOverDamagedTable(QWidget* contents, const RadioGroup* typeGroup,
                                    const std::function<QList<tBaseForm*>()>& windows, int tried = 1,
                                    const QString& table = u"Bm48_a.dbf"_s)
{
    FailedChange r;
    r.table = table;
    r.typeBefore = typeGroup->itemIndex();
    const QString damaged = Selection::instance().WorkDir + u'/' + table;
    support::writeFile(damaged, "no table");
    QList<QPointer<tBaseForm>> before;
    for (tBaseForm* w : windows())
        before << w;
    changeType(contents, tried);
    r.left = support::fileBytes(damaged);
    r.shownType = typeGroup->itemIndex();
    const QList<tBaseForm*> after = windows();
    r.kept = after.size() == before.size();
    for (qsizetype i = 0; r.kept && i < after.size(); ++i)
        r.kept = before[i] && before[i].data() == after[i];
    return r;
}

// A failed change tells its failure alone, no word of a change done, and leaves the type, the
// windows and the table as they were.
void expectFailedChange(const QStringList& texts, const FailedChange& r)
{
    const QString all = texts.join(u" / "_s);
    EXPECT_FALSE(texts.contains(u"Зміну типу фінансової звітності завершено!"_s)) << all.toStdString();
    const auto failed = std::count_if(texts.cbegin(), texts.cend(), [&r](const QString& t) {
        return t.startsWith(u"Не вдалося змінити тип фінансової звітності: "_s)
            && t.contains(r.table, Qt::CaseInsensitive) && t.endsWith(u"\nТип фінансової звітності не змінено."_s);
    });
    EXPECT_EQ(failed, 1) << all.toStdString();
    EXPECT_EQ(r.shownType, r.typeBefore);
    EXPECT_TRUE(r.kept);
    EXPECT_EQ(r.left, "no table");
}

// The statements entry ticked and the new container's statement typed through its window: 7 in
// the case's box.
void typeChangedStatement(QWidget* contents, int line, const TypeChange& c, const QString& value = u"7"_s)
{
    if (c.statement.isEmpty())
        return;
    auto* list = childOf<QListWidget>(contents, u"clbZmist"_s);
    if (list->item(line)->checkState() != Qt::Checked)
        tickLine(list, line);
    roadtest::inEntryWindow(contents, line, c.container, u"bOk"_s, [c, value](QWidget* container) {
        roadtest::typeStatement(container, c.button, c.statement, u"Button1"_s, {{c.field, value}});
    });
}

// What the case's box shows in its statement window, opened from the statements entry.
QString shownStatementBox(QWidget* contents, int line, const TypeChange& c)
{
    QString shown;
    roadtest::inEntryWindow(contents, line, c.container, u"bOk"_s, [&](QWidget* container) {
        answerModal(named(c.statement), [&](QWidget* w) {
            if (auto* box = w->findChild<QLineEdit*>(c.field))
                shown = box->text();
            else if (auto* memo = childOf<QPlainTextEdit>(w, c.field))
                shown = memo->toPlainText();
            clickButton(w, u"Button1"_s);
        });
        clickButton(container, c.button);
    });
    return shown;
}

// "Зберегти звіт" into the report's own folder, the contents window left open.
void saveInPlace(QWidget* contents)
{
    answerModal(named(u"fSetResultDir"_s), [](QWidget* d) {
        static_cast<FolderTreeDialog*>(d)->setSelectedFolder(Selection::instance().WorkDir);
        clickButton(d, u"bOk"_s);
    });
    clickButton(contents, u"bSaveResult"_s);
}

// The two bank types share all statements but the income ones: each change between them tried
// over a damaged income table that only the other type reads.
struct SharedChange {
    int type;
    int tried;
    QString table;
};

const QList<SharedChange>& SharedChanges()
{
    static const QList<SharedChange> cases = {{3, 4, u"Ispz.dbf"_s}, {4, 3, u"Isfb.dbf"_s}};
    return cases;
}

// The balance of a bank type that stays.
TypeChange keptBank(int type)
{
    return {type,           type,      u"TfFinzvitISB"_s, u"bBalans"_s,  u"TfISBB"_s,
            u"BB1000_03"_s, u"Isbb"_s, u"z:Fin-bank"_s,   u"z:DTSISBB"_s};
}

// In the contents window: the balance saved with 5 in the report's folder, then 7 typed and not
// saved, then the change to the other bank type tried, which fails. What the change left.
struct SharedFailure {
    FailedChange change;
    QString shown;           // the balance's box after it
    QJsonArray savedBalance; // the balance table of the report's folder after it
};

SharedFailure failSharedChange(QWidget* contents, int line, const RadioGroup* typeGroup, const SharedChange& c,
                               const std::function<QList<tBaseForm*>()>& windows)
{
    SharedFailure r;
    const TypeChange kept = keptBank(c.type);
    typeChangedStatement(contents, line, kept, u"5"_s);
    saveInPlace(contents);
    typeChangedStatement(contents, line, kept, u"7"_s);
    r.change = changeOverDamagedTable(contents, typeGroup, windows, c.tried, c.table);
    r.savedBalance = support::dbfreadRows(Selection::instance().WorkDir + u"/Isbb.dbf"_s);
    if (r.change.kept)
        r.shown = shownStatementBox(contents, line, kept);
    return r;
}

// The typed balance is still in its window, and the saved one in the folder.
void expectSharedFailure(const QStringList& texts, const SharedFailure& r)
{
    expectFailedChange(texts, r.change);
    EXPECT_EQ(QString(r.shown).replace(u',', u'.').toDouble(), 7) << r.shown.toStdString();
    ASSERT_EQ(r.savedBalance.size(), 1);
    EXPECT_EQ(r.savedBalance[0].toObject().value(u"BB1000_03"_s).toString().toDouble(), 5);
}

// What a saved folder says of the statement type and keeps of the statement typed.
void expectSaved(const QString& folder, const TypeChange& c, const char* when)
{
    const std::string at = caseName(c) + ", " + when;
    const QJsonArray title = support::dbfreadRows(folder + u"/Titlist.dbf"_s);
    ASSERT_EQ(title.size(), 1) << at;
    EXPECT_EQ(title[0].toObject().value(u"E_OZN"_s).toString().trimmed(),
              QString::number(SelectionValues::EOznFromIndex(c.to)))
        << at;

    const ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << at << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    const xml::Element root = doc.documentElement();
    EXPECT_EQ(root.firstChild(u"z:DTSTITLIST"_s).firstChild(u"z:row"_s).attributeValue(u"E_OZN"_s),
              QString::number(SelectionValues::EOznFromIndex(c.to)))
        << at;
    // The earlier type's statements are written no more.
    if (c.from == 1)
        EXPECT_TRUE(root.firstChild(u"z:Fin-small"_s).isNull()) << at;
    if (c.field.isEmpty())
        return;
    const QJsonArray rows = support::dbfreadRows(folder + u'/' + c.table + u".dbf"_s);
    ASSERT_EQ(rows.size(), 1) << at;
    EXPECT_EQ(rows[0].toObject().value(c.field).toString().toDouble(), 7) << at;
    const xml::Element row = root.firstChild(c.wrapper).firstChild(c.element).firstChild(u"z:row"_s);
    ASSERT_FALSE(row.isNull()) << at;
    EXPECT_EQ(row.attributeValue(c.field), u"7"_s) << at;

    // The saved report taken as a guarantor's file: added without a word and its statements copied
    // whole, every table, row and field in its place.
    const garfin::TGarfinWrapper guarantor;
    EXPECT_EQ(guarantor.TakeFile(folder + u"/Report.xml"_s, 12), root.attributeValue(u"D_EDRPOU"_s)) << at;
    EXPECT_EQ(guarantor.leftOutText(), QString()) << at;
    xml::Document other = xml::Document::create(u"z:root"_s);
    other.documentElement().setAttribute(u"xmlns:z"_s, u"http://other.example"_s);
    xml::Element target = other.documentElement().appendChild(u"z:DTSGARFIN"_s).appendChild(u"z:row"_s);
    guarantor.AppendFinNode(target, folder + u"/Report.xml"_s);
    EXPECT_EQ(guarantor.leftOutText(), QString()) << at;
    const xml::Document copied = xml::Document::fromBytes(other.toBytes());
    const xml::Element copy = copied.documentElement().firstChild(u"z:DTSGARFIN"_s).firstChild(u"z:row"_s).firstChild(c.wrapper);
    EXPECT_EQ(copy.namespaceUri(), root.namespaceUri()) << at;
    QStringList expected, got;
    describe(root.firstChild(c.wrapper), 0, expected);
    describe(copy, 0, got);
    got.replaceInStrings(QRegularExpression(u" xmlns:z=\"[^\"]*\""_s), QString());
    EXPECT_EQ(got, expected) << at;
}

// ---- a change away from the general statements and back ----

// The general statements' balance and the notes of both their sets, typed before the first change.
const QList<TypeChange>& GeneralTyped()
{
    static const QList<TypeChange> typed = {
        {0, 0, u"TfQFinzvit73"_s, u"bBalans"_s, u"TfQBp73"_s, u"BP1300_04"_s, u"Bp73_a"_s, u"z:Fin-general"_s,
         u"z:DTSBP73_A"_s},
        {0, 0, u"TfQFinzvit73"_s, u"btnPrym"_s, u"TfAIfrSPrim"_s, u"PRIM_OSN"_s, u"IfrSPrim"_s, u"z:Fin-general"_s,
         u"z:DTSIFRSPRIM"_s},
        {0, 0, u"TfQFinzvit73"_s, u"btnPrymk"_s, u"TfAIfrSPrimk"_s, u"PRIM_OSN"_s, u"IfrSPrmk"_s, u"z:Fin-general"_s,
         u"z:DTSIFRSPRIMK"_s},
    };
    return typed;
}

// The rows of every element `name` within `e`.
qsizetype rowsWithin(const xml::Element& e, const QString& name)
{
    qsizetype n = 0;
    for (const xml::Element& child : e.children())
        n += child.qualifiedName() == name ? child.children(u"z:row"_s).size() : rowsWithin(child, name);
    return n;
}

// What the general statements show and keep after the change back.
struct BackToGeneral {
    QStringList shown; // each typed box, in its window after the change back
};

// The general statements typed and saved; the type changed to the small enterprise's and saved;
// changed back to the general statements, whose windows then show what they hold.
BackToGeneral awayAndBack(QWidget* contents, int line)
{
    for (const TypeChange& c : GeneralTyped())
        typeChangedStatement(contents, line, c, c.field == u"PRIM_OSN"_s ? u"Облікова політика"_s : u"7"_s);
    saveInPlace(contents);
    changeType(contents, 1);
    saveInPlace(contents);
    changeType(contents, 0);
    BackToGeneral r;
    for (const TypeChange& c : GeneralTyped())
        r.shown << shownStatementBox(contents, line, c);
    return r;
}

// Nothing of the general statements is left: not in their windows, tables nor Report.xml.
void expectEmptied(const QString& folder, const BackToGeneral& r)
{
    EXPECT_EQ(r.shown, (QStringList{QString(), QString(), QString()}));
    for (const TypeChange& c : GeneralTyped()) {
        for (const QJsonValue& row : support::dbfreadRows(folder + u'/' + c.table + u".dbf"_s))
            EXPECT_EQ(row.toObject().value(c.field).toString().trimmed(), QString()) << c.table.toStdString();
    }
    const ProcessResult lint = xmllint(folder + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    for (const TypeChange& c : GeneralTyped())
        EXPECT_EQ(rowsWithin(doc.documentElement(), c.element), 0) << c.element.toStdString();
    EXPECT_FALSE(doc.documentElement().firstChild(u"z:Fin-empty"_s).isNull());
}

// ---- the annual report ----

class AnnualTypeChangeRoad : public roadtest::AnnualSectionRoad {};

constexpr int AnnualFinItem = 116;

TEST_F(AnnualTypeChangeRoad, TheNewStatementTypeIsSavedKeptAtReopenAndSavedAgain)
{
    for (const TypeChange& c : Changes()) {
        apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgAE_OZN_%1").arg(c.from)));
        int shownType = -1;
        texts.clear();
        ASSERT_TRUE(createAndSave([&](QWidget* z) {
            changeType(z, c.to);
            shownType = childOf<RadioGroup>(main, u"rgAE_OZN"_s)->itemIndex();
            typeChangedStatement(z, AnnualFinItem, c);
        })) << caseName(c);
        EXPECT_EQ(shownType, c.to) << caseName(c);
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        expectSaved(first, c, "first save");

        // Opened again from the report list with the new container, and saved once more.
        QString container;
        bool ticked = false;
        texts.clear();
        ASSERT_TRUE(reopenAndSave(u"TfAZmist854"_s, [&](QWidget* w) {
            auto* z = static_cast<TfAZmist854*>(w);
            container = z->lineForm(AnnualFinItem) ? z->lineForm(AnnualFinItem)->objectName() : QString();
            ticked = z->isTicked(AnnualFinItem);
        })) << caseName(c);
        EXPECT_EQ(childOf<RadioGroup>(main, u"rgAE_OZN"_s)->itemIndex(), c.to) << caseName(c);
        EXPECT_EQ(container, c.container) << caseName(c);
        EXPECT_TRUE(ticked) << caseName(c);
        EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        expectSaved(first, c, "second save");
    }
}

// "вся інформація … буде втрачена": the notes typed with the general statements go with them.
TEST_F(AnnualTypeChangeRoad, AChangeAwayFromTheGeneralStatementsAndBackLeavesNoneOfTheirNotes)
{
    apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_0"_s));
    BackToGeneral back;
    texts.clear();
    ASSERT_TRUE(createAndSave([&](QWidget* z) { back = awayAndBack(z, AnnualFinItem); }));
    EXPECT_EQ(texts.count(u"Річну інформацію збережено"_s), 3) << texts.join(u" / "_s).toStdString();
    expectEmptied(first, back);
}

// A damaged small-enterprise balance in the report folder: the change cannot read it.
TEST_F(AnnualTypeChangeRoad, AChangeWhoseNewTablesCannotBeReadKeepsTheTypeTheWindowAndItsStatements)
{
    apptest::click(childOf<QRadioButton>(main, u"rgAE_OZN_0"_s));
    FailedChange change;
    texts.clear();
    ASSERT_TRUE(createAndSave([&](QWidget* z) {
        auto* contents = static_cast<TfAZmist854*>(z);
        change = changeOverDamagedTable(z, childOf<RadioGroup>(main, u"rgAE_OZN"_s),
                                        [contents] { return QList<tBaseForm*>{contents->lineForm(AnnualFinItem)}; });
        // A change that lost the windows leaves nothing to type into.
        if (change.kept)
            typeChangedStatement(z, AnnualFinItem, KeptGeneral());
    }));
    expectFailedChange(texts, change);
    EXPECT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    expectSaved(first, KeptGeneral(), "save after the failed change");
}

TEST_F(AnnualTypeChangeRoad, AFailedChangeBetweenTheBankTypesKeepsWhatWasTypedIntoTheStatementsTheyShare)
{
    for (const SharedChange& c : SharedChanges()) {
        SCOPED_TRACE(c.table.toStdString());
        apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgAE_OZN_%1").arg(c.type)));
        SharedFailure failure;
        texts.clear();
        ASSERT_TRUE(createAndSave([&](QWidget* z) {
            auto* contents = static_cast<TfAZmist854*>(z);
            failure = failSharedChange(z, AnnualFinItem, childOf<RadioGroup>(main, u"rgAE_OZN"_s), c,
                                       [contents] { return QList<tBaseForm*>{contents->lineForm(AnnualFinItem)}; });
        }));
        expectSharedFailure(texts, failure);
        EXPECT_EQ(texts.count(u"Річну інформацію збережено"_s), 2) << texts.join(u" / "_s).toStdString();
        expectSaved(first, keptBank(c.type), "save after the failed change");
    }
}

// ---- the quarterly report ----

class QuarterlyTypeChangeRoad : public roadtest::SectionRoad {};

constexpr int QuarterFinItem = 32;
constexpr int QuarterFinAltItem = 33;

// The statements under international standards as the contents list shows them.
struct AltEntry {
    bool enabled = false;
    bool ticked = false;
    bool operator==(const AltEntry&) const = default;
    friend void PrintTo(const AltEntry& e, std::ostream* os)
    {
        *os << (e.enabled ? "enabled" : "disabled") << (e.ticked ? ", ticked" : ", unticked");
    }
};

AltEntry altEntry(QListWidget* list)
{
    const QListWidgetItem* item = list->item(QuarterFinAltItem);
    return {item->flags().testFlag(Qt::ItemIsEnabled), item->checkState() == Qt::Checked};
}

// A small or micro enterprise files no statements under international standards: the entry can
// be ticked for the other types alone, and the saved contents say so.
void expectAltEntrySaved(const QString& folder, const TypeChange& c, const char* when)
{
    const std::string at = caseName(c) + ", " + when;
    const bool filed = c.to != 1 && c.to != 2;
    const QJsonArray zmist = support::dbfreadRows(folder + u"/Zmist.dbf"_s);
    ASSERT_EQ(zmist.size(), 1) << at;
    EXPECT_EQ(zmist[0].toObject().value(u"INF_8"_s).toString().trimmed() == u"1"_s, filed) << at;
    const xml::Document doc = xml::Document::load(files::toPath(folder + u"/Report.xml"_s));
    QString exists;
    for (const xml::Element& row : doc.documentElement().firstChild(u"z:DTSTOC"_s).children(u"z:row"_s))
        if (row.attributeValue(u"ITEMCODE"_s) == u"FIN_IFRS"_s)
            exists = row.attributeValue(u"ITEMEXIST"_s);
    EXPECT_EQ(exists, filed ? u"1"_s : u"0"_s) << at;
}

// Entry 33 ticked where the type lets it be, before the change and after it.
TEST_F(QuarterlyTypeChangeRoad, TheNewStatementTypeIsShownSavedKeptAtReopenAndSavedAgain)
{
    auto* shown = childOf<RadioGroup>(main, u"rgQE_OZN"_s);
    for (const TypeChange& c : Changes()) {
        apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgQE_OZN_%1").arg(c.from)));
        int shownType = -1;
        AltEntry changed, reopened;
        texts.clear();
        EXPECT_TRUE(roadtest::createReport(main, parent, first, u"ПрАТ Сiтка"_s, [&](QWidget* z, QListWidget* list) {
            if (altEntry(list).enabled)
                tickLine(list, QuarterFinAltItem);
            changeType(z, c.to);
            shownType = shown->itemIndex();
            changed = altEntry(list);
            if (changed.enabled && !changed.ticked)
                tickLine(list, QuarterFinAltItem);
            typeChangedStatement(z, QuarterFinItem, c);
        }));
        EXPECT_EQ(shownType, c.to) << caseName(c);
        const bool filed = c.to != 1 && c.to != 2;
        EXPECT_EQ(changed, (AltEntry{filed, c.from != 1 && filed})) << caseName(c);
        EXPECT_EQ(texts.count(u"Проміжну інформацію збережено"_s), 1) << texts.join(u" / "_s).toStdString();
        expectSaved(first, c, "first save");
        expectAltEntrySaved(first, c, "first save");
        // As an earlier version saved it, the entry ticked: it opens unticked all the same.
        if (!filed) {
            support::FolderSet zmist(first, u"Zmist"_s);
            zmist.ds.first();
            zmist.ds.edit();
            zmist.ds.setValue(u"INF_8"_s, 1);
            zmist.ds.post();
            zmist.ds.applyUpdates();
        }

        QString container;
        texts.clear();
        EXPECT_TRUE(roadtest::reopenReport(main, [&](QWidget* z) {
            container = QuarterForms[QuarterFinItem] ? QuarterForms[QuarterFinItem]->objectName() : QString();
            reopened = altEntry(childOf<QListWidget>(z, u"clbZmist"_s));
            saveInto(z, first);
        }));
        EXPECT_EQ(shown->itemIndex(), c.to) << caseName(c);
        EXPECT_EQ(container, c.container) << caseName(c);
        EXPECT_EQ(reopened, (AltEntry{filed, filed})) << caseName(c);
        EXPECT_EQ(texts.count(u"Проміжну інформацію збережено"_s), 1) << texts.join(u" / "_s).toStdString();
        expectSaved(first, c, "second save");
        expectAltEntrySaved(first, c, "second save");
    }
}

TEST_F(QuarterlyTypeChangeRoad, AChangeAwayFromTheGeneralStatementsAndBackLeavesNoneOfTheirNotes)
{
    apptest::click(childOf<QRadioButton>(main, u"rgQE_OZN_0"_s));
    BackToGeneral back;
    texts.clear();
    EXPECT_TRUE(roadtest::createReport(main, parent, first, u"ПрАТ Сiтка"_s,
                                       [&](QWidget* z, QListWidget*) { back = awayAndBack(z, QuarterFinItem); }));
    EXPECT_EQ(texts.count(u"Проміжну інформацію збережено"_s), 3) << texts.join(u" / "_s).toStdString();
    expectEmptied(first, back);
}

TEST_F(QuarterlyTypeChangeRoad, AChangeWhoseNewTablesCannotBeReadKeepsTheTypeTheWindowsAndTheirStatements)
{
    apptest::click(childOf<QRadioButton>(main, u"rgQE_OZN_0"_s));
    FailedChange change;
    texts.clear();
    EXPECT_TRUE(roadtest::createReport(main, parent, first, u"ПрАТ Сiтка"_s, [&](QWidget* z, QListWidget*) {
        change = changeOverDamagedTable(z, childOf<RadioGroup>(main, u"rgQE_OZN"_s), [] {
            return QList<tBaseForm*>{QuarterForms[QuarterFinItem].data(), QuarterForms[QuarterFinItem + 1].data()};
        });
        // A change that lost the windows leaves nothing to type into.
        if (change.kept)
            typeChangedStatement(z, QuarterFinItem, KeptGeneral());
    }));
    expectFailedChange(texts, change);
    EXPECT_EQ(texts.count(u"Проміжну інформацію збережено"_s), 1) << texts.join(u" / "_s).toStdString();
    expectSaved(first, KeptGeneral(), "save after the failed change");
}

TEST_F(QuarterlyTypeChangeRoad, AFailedChangeBetweenTheBankTypesKeepsWhatWasTypedIntoTheStatementsTheyShare)
{
    for (const SharedChange& c : SharedChanges()) {
        SCOPED_TRACE(c.table.toStdString());
        apptest::click(childOf<QRadioButton>(main, QStringLiteral("rgQE_OZN_%1").arg(c.type)));
        SharedFailure failure;
        texts.clear();
        EXPECT_TRUE(roadtest::createReport(main, parent, first, u"ПрАТ Сiтка"_s, [&](QWidget* z, QListWidget*) {
            failure = failSharedChange(z, QuarterFinItem, childOf<RadioGroup>(main, u"rgQE_OZN"_s), c, [] {
                return QList<tBaseForm*>{QuarterForms[QuarterFinItem].data(), QuarterForms[QuarterFinItem + 1].data()};
            });
        }));
        expectSharedFailure(texts, failure);
        EXPECT_EQ(texts.count(u"Проміжну інформацію збережено"_s), 2) << texts.join(u" / "_s).toStdString();
        expectSaved(first, keptBank(c.type), "save after the failed change");
    }
}

} // namespace
