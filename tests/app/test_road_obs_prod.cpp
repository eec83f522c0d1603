// Production and the cost of sales as a user meets them in a new quarterly report: rows typed
// into their grids from the contents window, saved, read back by dbfread and xmllint, the tables
// deleted and the report opened again from its Report.xml, the same rows shown.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QJsonObject>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

// One grid to fill: where it sits in the contents list, which window opens there and which rows
// are typed into it.
struct GridEntry {
    int line;
    const char* className;
    const char* table;
    // Name of the element that must hold the table's rows in Report.xml.
    const char* element;
    QList<QStringList> rows;
};

const QList<GridEntry>& entries()
{
    // The product row mixes braces, units and decimal commas; the cost grid has two rows, so that
    // more than one row makes the whole trip. The static list outlives the callbacks that refer to
    // its entries.
    static const QList<GridEntry> e{
        {6, "TfQObs_prod", "Obs_prod.dbf", "z:DTSOBS_PROD",
         {{u"1"_s, u"Цемент {М500}"_s, u"12000 т"_s, u"24000,5"_s, u"60"_s, u"11000 т"_s, u"22000"_s, u"58,25"_s}}},
        {7, "TfQCvrp", "Cvrp.dbf", "z:DTSCVRP",
         {{u"1"_s, u"Сировина"_s, u"70"_s}, {u"2"_s, u"Паливо"_s, u"30"_s}}},
    };
    return e;
}

class ProductionRoad : public SectionRoad {};

TEST_F(ProductionRoad, RowsTypedIntoTheProductionAndCostGridsComeBackWhenTheReportOpensFromItsReportXml)
{
    auto typed = std::make_shared<QMap<int, QStringList>>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Сiтка"_s, [typed](QWidget* z, QListWidget* list) {
        for (const GridEntry& e : entries()) {
            tickLine(list, e.line);
            inEntryWindow(z, e.line, QString::fromLatin1(e.className), u"Button1"_s, [&e, typed](QWidget* w) {
                // The regulator's footnotes are shown; there is no help button.
                bool noted = false;
                // The footnote may sit in any label of the window, so one match among them is
                // enough.
                for (const QLabel* l : w->findChildren<QLabel*>())
                    noted = noted || l->text().contains(u"менше ніж 5 млн. грн."_s);
                EXPECT_TRUE(noted);
                EXPECT_EQ(w->findChild<QWidget*>(u"sbHelp"_s), nullptr);
                for (const QStringList& row : e.rows)
                    typeRow(w, row);
                (*typed)[e.line] = shownRows(w, {});
            });
        }
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();

    const QJsonArray products = support::dbfreadRows(first + u"/Obs_prod.dbf"_s);
    ASSERT_EQ(products.size(), 1);
    const QJsonObject p = products[0].toObject();
    // Text fields are trimmed before comparing, because padding with blanks is not what is tested;
    // the numbers below are compared as they come.
    EXPECT_EQ(p[u"E_EDRPOU"_s].toString().trimmed(), Code);
    EXPECT_EQ(p[u"OBS_VPOD"_s].toString().trimmed(), u"Цемент {М500}"_s);
    EXPECT_EQ(p[u"OBS_VNAT"_s].toString().trimmed(), u"12000 т"_s);
    // Typed as 24000,5: the comma of the grid becomes a point in the table.
    EXPECT_EQ(p[u"OBS_VGR"_s].toString(), u"24000.5"_s);
    EXPECT_EQ(p[u"OBS_RV"_s].toString(), u"58.25"_s);
    const QJsonArray costs = support::dbfreadRows(first + u"/Cvrp.dbf"_s);
    ASSERT_EQ(costs.size(), 2);
    QStringList components;
    // Each row becomes one string of name and share, such as Паливо=30.0 for the typed 30, so a
    // share stored with the wrong component is noticed.
    for (const auto& c : costs)
        components << c.toObject()[u"SKL_V"_s].toString().trimmed() + u'=' + c.toObject()[u"VID_CVRP"_s].toString();
    // Sorted so that the order of the rows in the table does not matter: Паливо comes first though
    // it was typed second.
    components.sort();
    EXPECT_EQ(components, (QStringList{u"Паливо=30.0"_s, u"Сировина=70.0"_s}));

    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    // A zero exit code means that xmllint could parse the file; the names and values are checked
    // separately below.
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const QStringList names = elementNames(first);
    for (const GridEntry& e : entries())
        EXPECT_TRUE(names.contains(QString::fromLatin1(e.element))) << e.element;
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    // The path runs from the root through the table's element to its first z:row, where the fields
    // are attributes.
    const xml::Element row = doc.documentElement().firstChild(u"z:DTSOBS_PROD"_s).firstChild(u"z:row"_s);
    EXPECT_EQ(row.attributeValue(u"OBS_VPOD"_s), u"Цемент {М500}"_s);
    EXPECT_EQ(row.attributeValue(u"OBS_VGR"_s), u"24000.5"_s);

    // From here on the rows can come only from Report.xml, which is what the reopening has to
    // prove.
    support::removeTables(first);
    ASSERT_TRUE(QDir(first).entryList({u"*.dbf"_s, u"*.dbt"_s}, QDir::Files).isEmpty());
    auto seen = std::make_shared<QMap<int, QStringList>>();
    // Drops the boxes of the save, so that a failure below prints only what the reopening said.
    texts.clear();
    ASSERT_TRUE(reopenReport(main, [seen](QWidget* z) {
        for (const GridEntry& e : entries())
            inEntryWindow(z, e.line, QString::fromLatin1(e.className), u"Button1"_s,
                          [&e, seen](QWidget* w) { (*seen)[e.line] = shownRows(w, {}); });
    })) << texts.join(u" / "_s).toStdString();
    for (const GridEntry& e : entries()) {
        EXPECT_EQ((*typed)[e.line].size(), e.rows.size()) << e.className;
        // Shown rows are compared with shown rows, so the way the grid formats a number plays no
        // part.
        EXPECT_EQ((*seen)[e.line], (*typed)[e.line]) << e.className;
    }
}

} // namespace
} // namespace vz
