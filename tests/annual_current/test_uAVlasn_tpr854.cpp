// Item 39 of the annual report from 2010 in its simple form as a user meets it: a change typed into
// the grid, saved, read back by dbfread, written to Report.xml with the share after the change as
// CHAST_POST and the detailed variant's elements empty after it, rebuilt from Report.xml and shown
// again; its check asks for every field of every row and it prints nothing.
#include "test_annual_section_support.h"

#include "annual/current/uAVlasn_tpr854.h"

using namespace Qt::StringLiterals;

namespace vz::annualtest {
namespace {

// Code page 866 has no "і": the typed texts take the Latin letter.
class TfAVlasn_tpr854Test : public AnnualSectionTest {};

TEST_F(TfAVlasn_tpr854Test, AChangeTypedIntoTheGridComesBackFromReportXmlWithTheDetailedElementsEmpty)
{
    open(TfAVlasn_tpr854::record(), report);
    const QStringList typed = typeInto({{{u"1"_s, u"01.03.2024"_s, u"ТОВ Акцiонер"_s, u"33333333"_s, QString(),
                                          QString(), u"4,5"_s, u"10,1234567891"_s},
                                         {{u"ZMIST"_s, u"Придбання акцiй"_s}}}},
                                       {u"ZMIST"_s});
    ASSERT_FALSE(typed.isEmpty());
    save(*section);

    const QList<QJsonObject> rows = tableRows(target + u"/Vlasntpr.dbf"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][u"EM_NAME"_s].toString(), u"ТОВ Акцiонер"_s);
    EXPECT_EQ(rows[0][u"CHAST_PO"_s].toString(), u"10.1234567891"_s);
    const auto xml = xmlRows(u"z:DTSVLASN_TPR"_s);
    ASSERT_EQ(xml.size(), 1);
    EXPECT_EQ(xml[0].value(u"CHAST_POST"_s), u"10.1234567891"_s);
    EXPECT_FALSE(xml[0].contains(u"CHAST_PO"_s));

    // The three elements of the holding-change items, the detailed two empty.
    const xml::Document doc = xml::Document::load(files::toPath(target + u"/Report.xml"_s));
    QStringList names;
    for (const xml::Element& e : doc.documentElement().children()) {
        names << e.qualifiedName();
        if (e.qualifiedName() != u"z:DTSVLASN_TPR"_s) {
            EXPECT_TRUE(e.children().isEmpty()) << e.qualifiedName().toStdString();
        }
    }
    EXPECT_EQ(names, (QStringList{u"z:DTSVLASN_TPR"_s, u"z:DTSHOLDCH"_s, u"z:DTSHOLDCHCTL"_s}));

    reopenFromReportXml(TfAVlasn_tpr854::record());
    EXPECT_EQ(shownNow({u"ZMIST"_s}), typed);
    EXPECT_TRUE(section->PrintFile().isEmpty());
}

TEST_F(TfAVlasn_tpr854Test, TheCheckFollowsAnEmptyLineAndAsksForEveryFieldOfEveryRow)
{
    const QString header = u"Відомості про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає "
                           u"більшим, меншим або рівним пороговому значенню пакета акцій:"_s;
    open(TfAVlasn_tpr854::record(), report);
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    EXPECT_EQ(wrongs.lines(), (QStringList{QString(), header, u"   Таблиця не заповнена"_s}));

    ds().append();
    ds().setValue(u"KOD_PERS"_s, u"1"_s);
    ds().post();
    wrongs.beginCheck();
    EXPECT_FALSE(section->Check());
    EXPECT_EQ(wrongs.lines(),
              (QStringList{QString(), header, u"   Не заповнене поле \"Номер за порядком\""_s,
                           u"   Не заповнене поле \"Дата отримання інформації від  Центрального депозитарію цінних "
                           u"паперів або акціонера\""_s,
                           u"   Не заповнене поле \"Прізвище, ім'я, по батькові фізичної особи або найменування "
                           u"юридичної особи власника (власників) акцій\""_s,
                           u"   Не заповнене поле \"Розмір частки акціонера до зміни\""_s,
                           u"   Не заповнене поле \"Розмір частки акціонера після зміни\""_s,
                           u"   Не заповнене поле \"Зміст інформації в описовій формі\""_s}));
    EXPECT_TRUE(section->PrintFile().isEmpty());
}

} // namespace
} // namespace vz::annualtest
