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

// Guarantors' files are read by namespace, whatever prefix binds it: what the file holds beyond the
// program's own statements is told when the file is added and when the report is saved, and never
// reaches Report.xml; a file without statements and a code the table cannot hold are refused.
TEST_F(GarfinRoad, GuarantorFilesAreReadByNamespaceAndOnlyTheirStatementsReachReportXml)
{
    const QString files = root.filePath(u"guarantors"_s);
    ASSERT_TRUE(QDir().mkpath(files));
    const QByteArray ns = "http://www.ssmsc.gov.ua/Schem/QwartEmEs";
    const auto lay = [&files](const char* name, const QByteArray& bytes) {
        support::writeFile(files + u'/' + QString::fromLatin1(name), "<?xml version=\"1.0\"?>\n" + bytes);
        return files + u'/' + QString::fromLatin1(name);
    };
    const struct {
        QString file;
        QString told; // in the box after "Додати"; empty for none
    } picks[] = {
        {lay("prefix.xml", "<q:root xmlns:q=\"" + ns + "\" D_EDRPOU=\"11111111\"><q:Fin-small><q:DTSBM48_A>"
                           "<q:row BM1300_04=\"1\"/></q:DTSBM48_A></q:Fin-small></q:root>"),
         QString()},
        {lay("default.xml", "<root xmlns=\"" + ns + "\" D_EDRPOU=\"22222222\"><Fin-bank><DTSISBB>"
                            "<row BB1000_03=\"5\"/></DTSISBB></Fin-bank></root>"),
         QString()},
        {lay("markup.xml",
             "<z:root xmlns:z=\"" + ns + "\" D_EDRPOU=\"33333333\"><z:Fin-small><z:DTSBM48_A>"
             "<z:row xmlns:z=\"http://other.example\" BM1300_04=\"9\"/>"
             "<z:row BM1300_04=\"2\" xmlns:a=\"http://a.example\" a:x=\"1\" a:b:c=\"3\"/></z:DTSBM48_A>"
             "</z:Fin-small><z:Fin-bank><z:DTSISBB><z:row BB1000_03=\"1\"/></z:DTSISBB></z:Fin-bank></z:root>"),
         u"ще одну фінансову звітність \"z:Fin-bank\"; елемент \"z:row\" простору імен \"http://other.example\" у "
         u"\"z:DTSBM48_A\"; атрибут \"a:x\" рядка 1 таблиці \"z:DTSBM48_A\"; атрибут \"a:b:c\" рядка 1 таблиці "
         u"\"z:DTSBM48_A\""_s},
        {lay("none.xml", "<z:root xmlns:z=\"" + ns + "\" D_EDRPOU=\"44444444\"><z:DTSUROSOB_O>"
                         "<z:row E_NAME=\"x\"/></z:DTSUROSOB_O><z:Fin-small/></z:root>"),
         u"файл не містить фінансової звітності"_s},
        {lay("long.xml", "<z:root xmlns:z=\"" + ns + "\" D_EDRPOU=\"" + QByteArray(5000, '7')
                             + "\"><z:Fin-small><z:DTSBM48_A><z:row BM1300_04=\"1\"/></z:DTSBM48_A></z:Fin-small>"
                               "</z:root>"),
         u"код за ЄДРПОУ у файлі довший за 12 знаків"_s},
    };

    auto shown = std::make_shared<QStringList>();
    auto told = std::make_shared<QList<QStringList>>();
    auto saveTexts = std::make_shared<QStringList>();
    ASSERT_TRUE(createReport(main, parent, first, u"ПрАТ Позика"_s, [&](QWidget* z, QListWidget* list) {
        tickLine(list, GarfinLine);
        roadtest::inEntryWindow(z, GarfinLine, Class, u"Button1"_s, [&](QWidget* w) {
            for (const auto& p : picks) {
                const qsizetype before = texts.size();
                support::pickFile(w, u"AddBtn"_s, p.file);
                told->append(texts.mid(before));
            }
            *shown = gridRows(w);
        });
        texts.clear();
    }));
    *saveTexts = texts;
    ASSERT_EQ(told->size(), 5);
    EXPECT_EQ(told->at(0), QStringList());
    EXPECT_EQ(told->at(1), QStringList());
    ASSERT_EQ(told->at(2).size(), 1);
    EXPECT_EQ(told->at(2)[0], u"Із файлу \""_s + picks[2].file + u"\" у report.xml не буде збережено: "_s + picks[2].told);
    for (int i : {3, 4}) {
        ASSERT_EQ(told->at(i).size(), 1) << i;
        EXPECT_TRUE(told->at(i)[0].startsWith(u"Не вдалося додати файл фінансової звітності поручителя \""_s + picks[i].file
                                              + u"\": "_s))
            << told->at(i)[0].toStdString();
        EXPECT_TRUE(told->at(i)[0].contains(picks[i].told)) << told->at(i)[0].toStdString();
    }
    // Only the three files read stand in the grid.
    EXPECT_EQ(*shown, (QStringList{u"11111111|"_s + QDir::toNativeSeparators(picks[0].file),
                                   u"22222222|"_s + QDir::toNativeSeparators(picks[1].file),
                                   u"33333333|"_s + QDir::toNativeSeparators(picks[2].file)}));
    // The save tells again what it left out.
    EXPECT_TRUE(saveTexts->join(u'\n').contains(u"(рядок 3, код за ЄДРПОУ 33333333): із файлу \""_s + picks[2].file
                                                 + u"\" у report.xml не збережено: "_s + picks[2].told))
        << saveTexts->join(u" / "_s).toStdString();

    const ProcessResult lint = xmllint(first + u"/Report.xml"_s);
    ASSERT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(first + u"/Report.xml"_s));
    QStringList lines;
    for (const xml::Element& row : doc.documentElement().firstChild(u"z:DTSGARFIN"_s).children())
        describe(row, 0, lines);
    EXPECT_EQ(lines, (QStringList{u"z:row G_EDRPOU=\"11111111\""_s, u"  z:Fin-small"_s, u"    z:DTSBM48_A"_s,
                                  u"      z:row BM1300_04=\"1\""_s, u"z:row G_EDRPOU=\"22222222\""_s, u"  z:Fin-bank"_s,
                                  u"    z:DTSISBB"_s, u"      z:row BB1000_03=\"5\""_s, u"z:row G_EDRPOU=\"33333333\""_s,
                                  u"  z:Fin-small"_s, u"    z:DTSBM48_A"_s, u"      z:row BM1300_04=\"2\""_s}))
        << lines.join(u'\n').toStdString();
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
