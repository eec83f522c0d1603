// Item 115, the guarantors' annual statements, as a user meets it in a new annual report: two
// guarantors' files added with "Додати", the report saved (dbfread, xmllint, each guarantor's row
// of Report.xml with a copy of its statements and no path), the files and the report's tables
// deleted and the report opened again: each file is recreated from Report.xml under its code, for
// the whole report year, named from the security table.

#include "test_road_annual_support.h"

#include "framework/sections/uWrongs.h"
#include "support/Files.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace vz {
namespace {

using namespace createtest;
using namespace guitest;
using namespace roadtest;

constexpr int GarfinLine = 115;
const QString Class = u"TfAGarfin"_s;

class AnnualGarfinRoad : public AnnualSectionRoad {};

TEST_F(AnnualGarfinRoad, AFileWithoutTheGuarantorsCodeIsAddedAsARowWithAnEmptyCodeThatTheCheckNames)
{
    const QString file = root.filePath(u"nocode.xml"_s);
    QByteArray bytes = guarantorFile();
    bytes.replace(" D_EDRPOU=\"87654321\"", "");
    support::writeFile(file, bytes);
    auto shown = std::make_shared<QStringList>();
    auto found = std::make_shared<QStringList>();
    createWithEntry(
        GarfinLine, Class, u"Button1"_s,
        [=](QWidget* w) {
            support::pickFile(w, u"AddBtn"_s, file);
            *shown = shownRows(w, {});
        },
        [found](QWidget* z) {
            clickButton(z, u"bCheckzvit"_s);
            *found = fWrongs()->lines();
        });
    EXPECT_EQ(*shown, QStringList{u"|"_s + QDir::toNativeSeparators(file)}) << texts.join(u" / "_s).toStdString();
    EXPECT_TRUE(found->contains(u"   Не заповнене поле \"Код за ЄДРПОУ\""_s)) << found->join(u'\n').toStdString();
    const QJsonArray saved = savedRows(u"garfin"_s);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].toObject()[u"G_EDRPOU"_s].toString().trimmed(), QString());
}

TEST_F(AnnualGarfinRoad, TwoGuarantorsFilesAreSavedIntoReportXmlAndRecreatedFromItForTheReportYear)
{
    const QString files = root.filePath(u"guarantors"_s);
    ASSERT_TRUE(QDir().mkpath(files));
    const QString one = files + u"/one.xml"_s;
    const QString two = files + u"/two.xml"_s;
    support::writeFile(one, guarantorFile());
    QByteArray other = guarantorFile();
    other.replace("87654321", "11223344");
    support::writeFile(two, other);

    auto shown = std::make_shared<QStringList>();
    createWithEntry(GarfinLine, Class, u"Button1"_s, [=](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"31. Річна фінансова звітність поручителя (страховика/гаранта), що здійснює "
                                    u"забезпечення випуску боргових цінних паперів (за кожним суб'єктом забезпечення "
                                    u"окремо)"_s);
        EXPECT_EQ(support::pickFile(w, u"AddBtn"_s, one), QStringList{u"Файл, що містить фінансову звітність (*.xml)"_s});
        support::pickFile(w, u"AddBtn"_s, two);
        *shown = shownRows(w, {});
    });
    ASSERT_TRUE(texts.contains(u"Річну інформацію збережено"_s)) << texts.join(u" / "_s).toStdString();
    EXPECT_EQ(*shown, (QStringList{u"87654321|"_s + QDir::toNativeSeparators(one),
                                   u"11223344|"_s + QDir::toNativeSeparators(two)}));

    const QJsonArray saved = savedRows(u"garfin"_s);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].toObject()[u"G_EDRPOU"_s].toString().trimmed(), u"87654321"_s);
    EXPECT_EQ(saved[0].toObject()[u"ZVIT_GOD"_s].toString().toInt(), 2015);
    EXPECT_EQ(saved[1].toObject()[u"G_PATH"_s].toString(), QDir::toNativeSeparators(two));

    const QList<xml::Element> rows = xmlRowsOf(u"Report.xml"_s, u"z:DTSGARFIN"_s);
    ASSERT_EQ(rows.size(), 2);
    for (const xml::Element& row : rows) {
        EXPECT_EQ(row.attributeNames(), QStringList{u"G_EDRPOU"_s});
        ASSERT_EQ(row.children().size(), 1);
        EXPECT_EQ(row.children()[0].qualifiedName(), u"z:Fin-small"_s);
    }
    EXPECT_EQ(rows[1].attributeValue(u"G_EDRPOU"_s), u"11223344"_s);

    // The files and the tables gone, the report opened again from Report.xml alone.
    ASSERT_TRUE(QFile::remove(one));
    ASSERT_TRUE(QFile::remove(two));
    support::removeTables(first);
    texts.clear();
    shown->clear();
    reopenWithEntry(GarfinLine, Class, u"Button1"_s, [shown](QWidget* w) { *shown = shownRows(w, {}); });
    const QString remade = first + u"/87654321/Report.xml"_s;
    EXPECT_EQ(*shown, (QStringList{u"87654321|"_s + QDir::toNativeSeparators(remade),
                                   u"11223344|"_s + QDir::toNativeSeparators(first + u"/11223344/Report.xml"_s)}))
        << texts.join(u" / "_s).toStdString();
    ASSERT_TRUE(QFile::exists(remade));
    const ProcessResult lint = xmllint(remade);
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const xml::Document doc = xml::Document::load(files::toPath(remade));
    const xml::Element top = doc.documentElement();
    EXPECT_EQ(top.attributeValue(u"D_EDRPOU"_s), u"87654321"_s);
    EXPECT_EQ(top.attributeValue(u"STD"_s), u"2015-01-01T00:00:00"_s);
    EXPECT_EQ(top.attributeValue(u"FID"_s), u"2015-12-31T00:00:00"_s);
    // The statements came from an interim file: the interim schema.
    EXPECT_TRUE(top.attributeValue(u"xsi:schemaLocation"_s).endsWith(u" QwartEmEs.xsd"_s));
    EXPECT_FALSE(top.firstChild(u"z:DTSTITLIST"_s).isNull());
    EXPECT_FALSE(top.firstChild(u"z:Fin-small"_s).isNull());
}

} // namespace
} // namespace vz
