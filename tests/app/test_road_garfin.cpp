// Item 19, the guarantors' statements, as a user meets it: a guarantor's statements file added with
// "Додати" through the open-file dialog, the report saved (dbfread, xmllint, the statements copied
// under the guarantor's row of Report.xml), the guarantor's file and the report's tables deleted and
// the report opened again: the file is recreated in the report folder from Report.xml and the row
// points at it.

#include "test_create_support.h"
#include "test_gui_support.h"
#include "test_road_support.h"

#include "support/Files.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int GarfinLine = 30;
const QString Class = u"TfQGarfin"_s;
const QString Guarantor = u"87654321"_s;

// The rows of the guarantors' grid as shown, each cell's text joined by "|".
QStringList gridRows(QWidget* w)
{
    return shownRows(w, {});
}

class GarfinRoad : public roadtest::SectionRoad {};

TEST_F(GarfinRoad, AnAddedGuarantorFileIsSavedIntoReportXmlAndRecreatedFromItWhenTheReportOpensWithoutIt)
{
    const QString files = root.filePath(u"guarantors"_s);
    ASSERT_TRUE(QDir().mkpath(files));
    const QString file = files + u"/report.xml"_s;
    support::writeFile(file, roadtest::guarantorFile());

    auto shown = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Позика"_s, [file, shown](QWidget* z, QListWidget* list) {
        tickLine(list, GarfinLine);
        roadtest::inEntryWindow(z, GarfinLine, Class, u"Button1"_s, [file, shown](QWidget* w) {
            const QStringList filters = support::pickFile(w, u"AddBtn"_s, file);
            EXPECT_EQ(filters, QStringList{u"Файл, що містить фінансову звітність (*.xml)"_s});
            *shown = gridRows(w);
        });
    }));
    ASSERT_TRUE(texts.contains(u"Проміжну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*shown, QStringList{Guarantor + u'|' + QDir::toNativeSeparators(file)});

    // The table keeps the code and the path; Report.xml the code and a copy of the statements.
    const QJsonArray saved = support::dbfreadRows(first + u"/garfin.dbf"_s);
    ASSERT_EQ(saved.size(), 1);
    const QJsonObject row = saved[0].toObject();
    EXPECT_EQ(row[u"G_EDRPOU"_s].toString().trimmed(), Guarantor);
    EXPECT_EQ(row[u"G_PATH"_s].toString(), QDir::toNativeSeparators(file));
    EXPECT_EQ(support::dbfreadRows(first + u"/Zmist.dbf"_s)[0].toObject()[u"INF_58"_s].toString(), u"1"_s);
    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    {
        const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
        const xml::Element saved = doc.documentElement().firstChild(u"z:DTSGARFIN"_s).firstChild(u"z:row"_s);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.attributeNames(), QStringList{u"G_EDRPOU"_s});
        EXPECT_EQ(saved.attributeValue(u"G_EDRPOU"_s), Guarantor);
        QStringList lines;
        describe(saved, 0, lines);
        // The copy keeps the declaration of its namespace.
        lines.replaceInStrings(QRegularExpression(u" xmlns:z=\"[^\"]*\""_s), QString());
        EXPECT_EQ(lines, (QStringList{u"z:row G_EDRPOU=\"87654321\""_s, u"  z:Fin-small"_s, u"    z:DTSBM48_A"_s,
                                      u"      z:row BM1300_04=\"1234.56\" DATE1=\"2024-06-30T00:00:00\""_s,
                                      u"    z:DTSFM48"_s, u"      z:row FM2000_03=\"10\""_s}));
    }

    // The guarantor's file and the report's tables gone, the report opened again.
    ASSERT_TRUE(QFile::remove(file));
    support::removeTables(first);
    texts.clear();
    shown->clear();
    ASSERT_TRUE(reopenReport(main, [shown](QWidget* z) {
        roadtest::inEntryWindow(z, GarfinLine, Class, u"Button1"_s, [shown](QWidget* w) { *shown = gridRows(w); });
    })) << texts.join(u" / "_s).toStdString();
    const QString recreated = first + u'/' + Guarantor + u"/Report.xml"_s;
    ASSERT_TRUE(QFile::exists(recreated));
    EXPECT_EQ(*shown, QStringList{Guarantor + u'|' + QDir::toNativeSeparators(recreated)});
    const ProcessResult again = xmllint(recreated);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(recreated));
    const xml::Element top = doc.documentElement();
    EXPECT_EQ(top.attributeValue(u"D_EDRPOU"_s), Guarantor);
    EXPECT_EQ(top.attributeValue(u"STD"_s), u"2024-04-01T00:00:00"_s);
    EXPECT_EQ(top.attributeValue(u"FID"_s), u"2024-06-30T00:00:00"_s);
    EXPECT_FALSE(top.firstChild(u"z:DTSTITLIST"_s).isNull());
    EXPECT_FALSE(top.firstChild(u"z:Fin-small"_s).firstChild(u"z:DTSBM48_A"_s).isNull());
}

// The guarantor's section shows no box of its own while the report is printed and saved: a value its
// print cannot read is told once after the printout is written, and a guarantor whose file is gone
// by the save is told in the save's one closing message; the report is saved all the same.
TEST_F(GarfinRoad, WhatThePrintAndTheSaveLeaveOutIsToldOnceAfterThemNeverInTheirMidst)
{
    keepOpened();
    const QString files = root.filePath(u"guarantors"_s);
    ASSERT_TRUE(QDir().mkpath(files));
    const QString file = files + u"/report.xml"_s;
    QByteArray bytes = roadtest::guarantorFile();
    bytes.replace("<z:DTSBM48_A>", "<z:DTSBM48><z:row BM_CHISP=\"many\"/></z:DTSBM48><z:DTSBM48_A>");
    support::writeFile(file, bytes);

    auto printTexts = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Позика"_s, [&](QWidget* z, QListWidget* list) {
        tickLine(list, GarfinLine);
        roadtest::inEntryWindow(z, GarfinLine, Class, u"Button1"_s,
                                [file](QWidget* w) { support::pickFile(w, u"AddBtn"_s, file); });
        const qsizetype before = texts.size();
        clickButton(z, u"bShowReport"_s);
        *printTexts = texts.mid(before);
        ASSERT_TRUE(QFile::remove(file));
        texts.clear();
    }));

    ASSERT_EQ(printTexts->size(), 1) << printTexts->join(u" / "_s).toStdString();
    EXPECT_TRUE(printTexts->first().contains(file)) << printTexts->first().toStdString();
    EXPECT_TRUE(printTexts->first().contains(u"many"_s)) << printTexts->first().toStdString();
    EXPECT_EQ(opened.size(), 1);

    const QString gone = u"Проміжна фінансова звітність поручителя (страховика/гаранта)...: не знайдено файл з "
                         u"фінансовою звітністю! Фінансову звітність поручителя (страховика/гаранта) не буде "
                         u"збережено в report.xml! (рядок 1, код за ЄДРПОУ 87654321)"_s;
    EXPECT_EQ(texts.filter(u"поручителя"_s), QStringList{u"Проміжну інформацію збережено\n"_s + gone})
        << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(xmllint(first + u"/Report.xml"_s).exitCode, 0);
}

} // namespace
} // namespace vz
