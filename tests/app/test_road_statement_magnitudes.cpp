// The largest number of each kind typed into the statements of a quarterly report of 2024 of each
// statement type (general, small, micro, a bank's of either income form) and into the general
// statements of the annual report of 2024, as a user does: every number box of the sets' windows
// given the top of its kind (an amount in thousands ten whole digits, the average number of
// shares thirteen), each box first refusing one whole digit and one decimal more than its field
// holds; then saved (the tables read by dbfread), written into Report.xml (xmllint), the tables
// deleted and the report opened from Report.xml alone, the same values back and in its printout.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_annual_support.h"
#include "test_road_support.h"
#include "test_statement_typing.h"

#include "framework/widgets/ValueEdits.h"
#include "platform/Catalog.h"
#include "platform/Codepage.h"
#include "support/Files.h"
#include "support/NumberKinds.h"

#include <QJsonObject>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

const QString Container = u"TfQFinzvit73"_s;

// A report the statements are typed into: its contents window and statements line, the template
// folder of its tables and the dates its statements take.
struct Road {
    bool annual;
    QString typeChoice; // the main window's statement type, by its number
    QString contents;
    int line;
    QString savedText;
    QString folder;
    QString balanceDate;
    QString signingDate;
};

const Road Quarter{false,        u"rgQE_OZN_%1"_s, u"fQZmist"_s,   32, u"Проміжну інформацію збережено"_s,
                   u"Quarter"_s, u"30.06.2024"_s,  u"15.07.2024"_s};
const Road Annual{true,
                  u"rgAE_OZN_%1"_s,
                  u"TfAZmist854"_s,
                  116,
                  u"Річну інформацію збережено"_s,
                  u"Annual/854"_s,
                  u"31.12.2024"_s,
                  u"10.02.2025"_s};

struct StatementWindow {
    const char* button;
    const char* window;
    const char* ok;
    QStringList tables;
    // The report's dates: without one nothing is saved.
    QStringList balanceDates;
    QStringList signingDates;
};

// One statement type of a report: the main window's choice, its statements container, the
// windows typed and the element of Report.xml writing them.
struct StatementKind {
    const char* what;
    const Road* road;
    int type;
    QString container;
    QString wrapper;
    QList<StatementWindow> windows;
};

const QList<StatementWindow>& generalWindows()
{
    const QStringList balance{u"DATE1"_s};
    const QStringList signedOn{u"DATE"_s};
    static const QList<StatementWindow> w{
        {"bBalans", "TfQBp73", "Button1", {u"Bp73_a"_s, u"Bp73_p"_s}, balance, {}},
        {"bFinRez", "TfQFp73", "Button1", {u"Fp73"_s}, {}, signedOn},
        {"btnRk73_1", "TfQRk73_1", "btn1", {u"Rk73_1"_s}, {}, signedOn},
        {"btnRk73_2", "TfQRk73_2", "btn1", {u"Rk73_2"_s}, {}, signedOn},
        {"btnVk73", "TfQVk73", "btn1", {u"Vk73"_s}, {}, signedOn},
        {"bBalansK", "TfQBp73K", "Button1", {u"Bp73k_a"_s, u"Bp73k_p"_s}, balance, {}},
        {"bFinRezK", "TfQFp73K", "Button1", {u"Fp73k"_s}, {}, signedOn},
        {"btnRk73k_1", "TfQRk73k_1", "btn1", {u"Rk73k_1"_s}, {}, signedOn},
        {"btnRk73k_2", "TfQRk73k_2", "btn1", {u"Rk73k_2"_s}, {}, signedOn},
        {"btnVk73k", "TfQVk73k", "btn1", {u"Vk73k"_s, u"Vk73k2"_s}, {}, signedOn},
    };
    return w;
}

const QList<StatementKind>& kinds()
{
    const QStringList signedOn{u"DATE"_s};
    const QList<StatementWindow> bankAlways{
        {"Button3", "TfISVK", "Button1", {u"Isvk"_s, u"Isvk_add"_s}, {}, signedOn},
        {"Button1", "TfISRD", "Button1", {u"Isrd"_s}, {}, signedOn},
        {"Button2", "TfISRI", "Button1", {u"Isri"_s}, {}, signedOn},
    };
    const StatementWindow bankBalance{"bBalans", "TfISBB", "Button1", {u"Isbb"_s}, {}, signedOn};
    static const QList<StatementKind> k{
        {"general", &Quarter, 0, Container, u"z:Fin-general"_s, generalWindows()},
        {"small",
         &Quarter,
         1,
         u"TfFinzvitS48"_s,
         u"z:Fin-small"_s,
         {
             {"bBalans", "TfBm48", "Button1", {u"Bm48_a"_s, u"Bm48_p"_s}, {u"date1"_s}, {}},
             {"bFinRez", "TfFm48", "Button1", {u"Fm48"_s}, {}, {}},
         }},
        {"micro",
         &Quarter,
         2,
         u"TfFinzvitSs48"_s,
         u"z:Fin-smallsimple"_s,
         {
             {"bBalans", "TfBms48", "Button1", {u"Bms48_a"_s, u"Bms48_p"_s}, {u"date1"_s}, {}},
             {"bFinRez", "TfFms48", "Button1", {u"Fms48"_s}, {}, {}},
         }},
        // The notes' window (TfISPrym) keeps rows of text and no amount of a statement line.
        {"bank, one income statement", &Quarter, 3, u"TfFinzvitISB"_s, u"z:Fin-bank"_s,
         QList<StatementWindow>{bankBalance, {"bFinRez", "TfISFB", "Button1", {u"Isfb"_s}, {}, signedOn}} + bankAlways},
        {"bank, two income statements", &Quarter, 4, u"TfFinzvitISB"_s, u"z:Fin-bank"_s,
         QList<StatementWindow>{bankBalance,
                                {"bFinRez1", "TfISPZ", "Button1", {u"Ispz"_s}, {}, signedOn},
                                {"bFinRez2", "TfISSD", "Button1", {u"Issd"_s}, {}, signedOn}}
             + bankAlways},
        {"annual general", &Annual, 0, Container, u"z:Fin-general"_s, generalWindows()},
    };
    return k;
}

// The statements print their amounts in whole thousands and the average numbers of shares whole;
// the per-share lines with their own decimals.
int printedDecimals(const support::NumberClass& c, const QString& field)
{
    if (field.startsWith(u"FP261"_s))
        return 6;
    if (field.startsWith(u"FP2650"_s))
        return 2;
    return c.kind == support::NumberKind::Thousands || c.kind == support::NumberKind::Securities ? 0 : -1;
}

struct Typed {
    QString table;
    QString field;
    support::TopValue top;
};

// Types into the box as a user does, its page brought up, the text confirmed with Enter; what the
// user was told.
QStringList typeInto(QWidget* window, NumberEdit* box, const QString& text)
{
    const msg::Recorder told;
    if (auto* pages = window->findChild<QTabWidget*>(u"pcBalance"_s))
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(box))
                pages->setCurrentIndex(i);
    box->setFocus();
    box->selectAll();
    support::typeText(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return told.texts();
}

class StatementMagnitudesRoad : public SectionRoad {
protected:
    // The annual report of the period's year chosen on the main window; neither close question
    // of a contents window saves.
    void chooseAnnual()
    {
        responder.reset();
        responder = std::make_unique<msg::ResponderGuard>([this](const msg::MessageRequest& r) {
            texts << r.text;
            if (r.text == u"Зберегти проміжну інформацію?"_s || r.text == u"Зберегти річну інформацію?"_s)
                return msg::Answer::No;
            return msg::answersOf(r.buttons).first();
        });
        apptest::click(childOf<QRadioButton>(main, u"rgReportType_2"_s));
        auto* year = childOf<QComboBox>(main, u"cbAZvit_god"_s);
        year->lineEdit()->clear();
        QTest::keyClicks(year->lineEdit(), u"2024"_s);
    }

    // A new report of the road, `act` working in its contents window, saved into `first`.
    bool create(const Road& road, std::function<void(QWidget* contents, QListWidget* list)> act)
    {
        if (!road.annual)
            return createReport(main, parent, first, u"ПрАТ Баланс"_s, act);
        answerModal(named(u"fSetDir"_s), [this](QWidget* d) {
            static_cast<FolderTreeDialog*>(d)->setSelectedFolder(parent);
            clickButton(d, u"bOk"_s);
        });
        const auto made = std::make_shared<bool>(false);
        answerModal(
            named(road.contents),
            [act, this](QWidget* z) {
                act(z, childOf<QListWidget>(z, u"clbZmist"_s));
                saveInto(z, first);
            },
            made);
        apptest::click(childOf<QPushButton>(main, u"bNewZvit"_s));
        return *made;
    }

    // The report saved last opened from the report list, `act` working in its contents window,
    // which is then closed unsaved.
    bool reopen(const Road& road, std::function<void(QWidget* contents)> act)
    {
        return road.annual ? reopenAnnualContents(main, road.contents, act) : reopenReport(main, act);
    }
};

TEST_F(StatementMagnitudesRoad, TheLargestNumberOfEachKindTypedIntoTheStatementsComesBackFromReportXmlAndPrints)
{
    const catalog::Catalog templates = catalog::load(catalog::Path(VZ_SOURCE_DIR) / "data");
    keepOpened();
    for (const StatementKind& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        const Road& road = *kind.road;
        if (road.annual && !childOf<QRadioButton>(main, u"rgReportType_2"_s)->isChecked())
            chooseAnnual();
        apptest::click(childOf<QRadioButton>(main, road.typeChoice.arg(kind.type)));
        texts.clear();
        opened.clear();
        auto typed = std::make_shared<QList<Typed>>();
        ASSERT_TRUE(create(road, [&templates, &kind, &road, typed](QWidget* z, QListWidget* list) {
            tickLine(list, road.line);
            inEntryWindow(z, road.line, kind.container, u"bOk"_s, [&templates, &kind, &road, typed](QWidget* c) {
                for (const StatementWindow& s : kind.windows) {
                    const auto seen = std::make_shared<bool>(false);
                    answerModal(
                        named(QString::fromLatin1(s.window)),
                        [&templates, &s, &road, typed](QWidget* w) {
                            for (const QString& field : s.balanceDates)
                                typeStatementBox(w, field, road.balanceDate);
                            for (const QString& field : s.signingDates)
                                typeStatementBox(w, field, road.signingDate);
                            for (NumberEdit* box : w->findChildren<NumberEdit*>()) {
                                if (box->isReadOnly() || !box->isEnabled())
                                    continue;
                                const QString field = box->objectName();
                                const catalog::TableEntry* table = nullptr;
                                const dbf::FieldDef* def = nullptr;
                                for (const QString& name : s.tables) {
                                    const catalog::TableEntry* e = templates.find(road.folder, name);
                                    for (const dbf::FieldDef& f : e->fields)
                                        if (f.name.compare(field, Qt::CaseInsensitive) == 0) {
                                            table = e;
                                            def = &f;
                                        }
                                    if (def)
                                        break;
                                }
                                if (!def)
                                    continue; // a box of the window's own (the employees' number is a count)
                                SCOPED_TRACE((table->table + u'.' + field).toStdString());
                                const support::NumberClass* kind =
                                    support::numberClassOf(road.folder, table->table, field);
                                EXPECT_NE(kind, nullptr);
                                if (!kind)
                                    continue;
                                const support::TopValue top =
                                    support::topValue(*kind, def->width, def->decimals, printedDecimals(*kind, field));
                                const QStringList whole =
                                    typeInto(w, box, support::pastTheTop(def->width, def->decimals));
                                EXPECT_EQ(whole.size(), 1) << "one whole digit past the field";
                                EXPECT_TRUE(whole.value(0).startsWith(u"Невірне число: "_s));
                                const QStringList decimal = typeInto(w, box, support::pastTheDecimals(def->decimals));
                                EXPECT_EQ(decimal.size(), 1) << "one decimal past the field";
                                EXPECT_TRUE(decimal.value(0).startsWith(u"Невірне число: "_s));
                                if (!top.finest.isEmpty()) {
                                    const QStringList finest = typeInto(w, box, top.finest);
                                    EXPECT_TRUE(finest.isEmpty()) << top.finest.toStdString();
                                }
                                const QStringList taken = typeInto(w, box, top.typed);
                                EXPECT_TRUE(taken.isEmpty())
                                    << top.typed.toStdString() << ": " << taken.join(u" / "_s).toStdString();
                                typed->append({table->table, def->name, top});
                            }
                            clickButton(w, QString::fromLatin1(s.ok));
                        },
                        seen);
                    clickButton(c, QString::fromLatin1(s.button));
                    EXPECT_TRUE(*seen) << s.window;
                }
            });
        }));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(texts.contains(road.savedText)) << texts.join(u" / "_s).toStdString();
        QMap<QString, int> counts;
        for (const Typed& t : *typed)
            ++counts[QString::fromLatin1(
                support::ruleOf(support::numberClassOf(road.folder, t.table, t.field)->kind).name)];
        std::cout << kind.what << ":";
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            std::cout << ' ' << it.key().toStdString() << ": " << it.value() << " typed";
        std::cout << '\n';
        ASSERT_GT(typed->size(), 0);

        // Each table typed into holds every value as typed, and Report.xml writes it so.
        auto expectTables = [&](const char* when) {
            QMap<QString, QJsonObject> rows;
            for (const Typed& t : *typed)
                if (!rows.contains(t.table)) {
                    const QJsonArray read = support::dbfreadRows(first + u'/' + t.table + u".dbf"_s);
                    ASSERT_EQ(read.size(), 1) << when << ' ' << t.table.toStdString();
                    rows.insert(t.table, read[0].toObject());
                }
            for (const Typed& t : *typed)
                EXPECT_EQ(rows[t.table][t.field].toString(), t.top.dbfread)
                    << when << ' ' << t.table.toStdString() << '.' << t.field.toStdString();
        };
        expectTables("saved");
        const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
        EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
        const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
        const xml::Element statements = doc.documentElement().firstChild(kind.wrapper);
        ASSERT_FALSE(statements.isNull());
        // A statement's row under its table's element; a table written under another's element
        // (the consolidated equity's second one, a small balance's two) found in any row.
        auto written = [&statements](const Typed& t) {
            const xml::Element own = statements.firstChild(u"z:DTS"_s + t.table.toUpper()).firstChild(u"z:row"_s);
            if (own.attributeNames().contains(t.field))
                return own.attributeValue(t.field);
            for (const xml::Element& table : statements.children())
                for (const xml::Element& row : table.children(u"z:row"_s))
                    if (row.attributeNames().contains(t.field))
                        return row.attributeValue(t.field);
            return QString();
        };
        for (const Typed& t : *typed)
            EXPECT_EQ(written(t), t.top.written) << t.table.toStdString() << '.' << t.field.toStdString();

        // Opened again from Report.xml alone and printed from its contents window.
        support::removeTables(first);
        ASSERT_TRUE(reopen(road, [](QWidget* z) { clickButton(z, u"bShowReport"_s); }))
            << texts.join(u" / "_s).toStdString();
        expectTables("rebuilt");
        ASSERT_EQ(opened.size(), 1);
        const QStringList numbers =
            support::printedNumbers(codepage::fromCp1251(support::fileBytes(opened[0].toLocalFile())));
        for (const Typed& t : *typed)
            EXPECT_TRUE(numbers.contains(t.top.written)) << t.table.toStdString() << '.' << t.field.toStdString()
                                                         << ": printed without " << t.top.written.toStdString();
    }
}

} // namespace
} // namespace vz
