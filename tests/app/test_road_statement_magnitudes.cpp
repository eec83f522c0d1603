// The largest number of each kind typed into the statements of a quarterly report of 2024 of each
// statement type (general, small, micro, a bank's of either income form) as a user does: every number box of both sets' windows given the top of its kind (an
// amount in thousands ten whole digits, the average number of shares thirteen), each box first
// refusing one whole digit and one decimal more than its field holds; then saved (the tables read
// by dbfread), written into Report.xml (xmllint), the tables deleted and the report opened from
// Report.xml alone, the same values back and in its printout.

#include "test_create_support.h"
#include "test_gui_support.h"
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

#include <memory>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int StatementsLine = 32;
const QString Container = u"TfQFinzvit73"_s;

struct StatementWindow {
    const char* button;
    const char* window;
    const char* ok;
    QStringList tables;
    QList<std::pair<QString, QString>> dates; // the report's date: without one nothing is saved
};

// One statement type of the quarterly report: the title page's choice, its statements container,
// the windows typed and the element of Report.xml writing them.
struct StatementKind {
    const char* what;
    int type;
    QString container;
    QString wrapper;
    QList<StatementWindow> windows;
};

const QList<StatementKind>& kinds()
{
    const QList<std::pair<QString, QString>> signedOn{{u"DATE"_s, u"15.07.2024"_s}};
    const QList<StatementWindow> bankAlways{
        {"Button3", "TfISVK", "Button1", {u"Isvk"_s, u"Isvk_add"_s}, signedOn},
        {"Button1", "TfISRD", "Button1", {u"Isrd"_s}, signedOn},
        {"Button2", "TfISRI", "Button1", {u"Isri"_s}, signedOn},
    };
    const StatementWindow bankBalance{"bBalans", "TfISBB", "Button1", {u"Isbb"_s}, signedOn};
    static const QList<StatementKind> k{
        {"general",
         0,
         Container,
         u"z:Fin-general"_s,
         {
             {"bBalans", "TfQBp73", "Button1", {u"Bp73_a"_s, u"Bp73_p"_s}, {{u"DATE1"_s, u"30.06.2024"_s}}},
             {"bFinRez", "TfQFp73", "Button1", {u"Fp73"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"btnRk73_1", "TfQRk73_1", "btn1", {u"Rk73_1"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"btnRk73_2", "TfQRk73_2", "btn1", {u"Rk73_2"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"btnVk73", "TfQVk73", "btn1", {u"Vk73"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"bBalansK", "TfQBp73K", "Button1", {u"Bp73k_a"_s, u"Bp73k_p"_s}, {{u"DATE1"_s, u"30.06.2024"_s}}},
             {"bFinRezK", "TfQFp73K", "Button1", {u"Fp73k"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"btnRk73k_1", "TfQRk73k_1", "btn1", {u"Rk73k_1"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"btnRk73k_2", "TfQRk73k_2", "btn1", {u"Rk73k_2"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
             {"btnVk73k", "TfQVk73k", "btn1", {u"Vk73k"_s, u"Vk73k2"_s}, {{u"DATE"_s, u"15.07.2024"_s}}},
         }},
        {"small",
         1,
         u"TfFinzvitS48"_s,
         u"z:Fin-small"_s,
         {
             {"bBalans", "TfBm48", "Button1", {u"Bm48_a"_s, u"Bm48_p"_s}, {{u"date1"_s, u"30.06.2024"_s}}},
             {"bFinRez", "TfFm48", "Button1", {u"Fm48"_s}, {}},
         }},
        {"micro",
         2,
         u"TfFinzvitSs48"_s,
         u"z:Fin-smallsimple"_s,
         {
             {"bBalans", "TfBms48", "Button1", {u"Bms48_a"_s, u"Bms48_p"_s}, {{u"date1"_s, u"30.06.2024"_s}}},
             {"bFinRez", "TfFms48", "Button1", {u"Fms48"_s}, {}},
         }},
        // The notes' window (TfISPrym) keeps rows of text and no amount of a statement line.
        {"bank, one income statement", 3, u"TfFinzvitISB"_s, u"z:Fin-bank"_s,
         QList<StatementWindow>{bankBalance, {"bFinRez", "TfISFB", "Button1", {u"Isfb"_s}, signedOn}} + bankAlways},
        {"bank, two income statements", 4, u"TfFinzvitISB"_s, u"z:Fin-bank"_s,
         QList<StatementWindow>{bankBalance,
                                {"bFinRez1", "TfISPZ", "Button1", {u"Ispz"_s}, signedOn},
                                {"bFinRez2", "TfISSD", "Button1", {u"Issd"_s}, signedOn}}
             + bankAlways},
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

class StatementMagnitudesRoad : public SectionRoad {};

TEST_F(StatementMagnitudesRoad, TheLargestNumberOfEachKindTypedIntoTheStatementsComesBackFromReportXmlAndPrints)
{
    const catalog::Catalog templates = catalog::load(catalog::Path(VZ_SOURCE_DIR) / "data");
    keepOpened();
    for (const StatementKind& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        apptest::click(childOf<QRadioButton>(main, u"rgQE_OZN_%1"_s.arg(kind.type)));
        texts.clear();
        opened.clear();
        auto typed = std::make_shared<QList<Typed>>();
        ASSERT_TRUE(createReport(
            main, parent, first, u"ПрАТ Баланс"_s, [&templates, &kind, typed](QWidget* z, QListWidget* list) {
                tickLine(list, StatementsLine);
                inEntryWindow(z, StatementsLine, kind.container, u"bOk"_s, [&templates, &kind, typed](QWidget* c) {
                    for (const StatementWindow& s : kind.windows) {
                        const auto seen = std::make_shared<bool>(false);
                        answerModal(
                            named(QString::fromLatin1(s.window)),
                            [&templates, &s, typed](QWidget* w) {
                                for (const auto& [field, text] : s.dates)
                                    typeStatementBox(w, field, text);
                                for (NumberEdit* box : w->findChildren<NumberEdit*>()) {
                                    if (box->isReadOnly() || !box->isEnabled())
                                        continue;
                                    const QString field = box->objectName();
                                    const catalog::TableEntry* table = nullptr;
                                    const dbf::FieldDef* def = nullptr;
                                    for (const QString& name : s.tables) {
                                        const catalog::TableEntry* e = templates.find(u"Quarter"_s, name);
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
                                        support::numberClassOf(u"Quarter"_s, table->table, field);
                                    EXPECT_NE(kind, nullptr);
                                    if (!kind)
                                        continue;
                                    const support::TopValue top = support::topValue(*kind, def->width, def->decimals,
                                                                                    printedDecimals(*kind, field));
                                    const QStringList whole =
                                        typeInto(w, box, support::pastTheTop(def->width, def->decimals));
                                    EXPECT_EQ(whole.size(), 1) << "one whole digit past the field";
                                    EXPECT_TRUE(whole.value(0).startsWith(u"Невірне число: "_s));
                                    const QStringList decimal =
                                        typeInto(w, box, support::pastTheDecimals(def->decimals));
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
        ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
        QMap<QString, int> counts;
        for (const Typed& t : *typed)
            ++counts[QString::fromLatin1(
                support::ruleOf(support::numberClassOf(u"Quarter"_s, t.table, t.field)->kind).name)];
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
        ASSERT_TRUE(reopenReport(main, [](QWidget* z) { clickButton(z, u"bShowReport"_s); }))
            << texts.join(u" / "_s).toStdString();
        expectTables("rebuilt");
        ASSERT_EQ(opened.size(), 1);
        const QStringList numbers =
            support::printedNumbers(codepage::fromCp1251(support::fileBytes(opened[0].toLocalFile())));
        for (const Typed& t : *typed)
            EXPECT_TRUE(numbers.contains(t.top.written)) << t.table.toStdString() << '.' << t.field.toStdString()
                                                         << ": printed without " << t.top.written.toStdString();
    }
    apptest::click(childOf<QRadioButton>(main, u"rgQE_OZN_0"_s));
}

} // namespace
} // namespace vz
