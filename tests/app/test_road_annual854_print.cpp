// The whole printout of an annual report of the current edition with items 0-49 ticked and filled:
// each section's table holds a row with a value of its own, "Переглянути текстовий звіт"
// prints the contents and LibreOffice converts the RTF. Every section shows its value, in contents
// order, and no word stands out of its page. The same report printed with the shared sections'
// groups ticked in several combinations shows each part and chapter heading once.

#include "test_filled_report_support.h"
#include "test_road_entries_support.h"

#include "annual/current/uAZmist854.h"
#include "app/uAnnualContents.h"
#include "support/Tools.h"

#include <QListWidget>

namespace vz {
namespace {

using namespace filledtest;

struct SectionValue {
    int line; // the contents line
    QString table;
    QString field;
    QString value;
};

// In contents order.
const QList<SectionValue>& sectionValues()
{
    static const QList<SectionValue> values{
        {0, u"Titlist"_s, u"FIO_PODP"_s, u"Кравчук Iван Петрович"_s},
        {1, u"Urosob_o"_s, u"SHORT_NA"_s, u"ПрАТ Зразок"_s},
        {2, u"Cp_zab"_s, u"NAM_ZBP"_s, u"ТОВ Заставодавець"_s},
        {3, u"Os_zab"_s, u"NAM_ZBP"_s, u"ТОВ Поручитель"_s},
        {4, u"Banks"_s, u"VAL_BANK"_s, u"АТ Ощадбанк"_s},
        {5, u"Ra_info"_s, u"RA_NAME"_s, u"Кредит-Рейтинг"_s},
        {6, u"Sudsprv"_s, u"FL_COURT"_s, u"Окружний адмiнсуд"_s},
        {7, u"Shtraf"_s, u"SF_BODY"_s, u"Держпраця"_s},
        {8, u"Orgupr"_s, u"OU_BODY"_s, u"Правлiння"_s},
        {9, u"Person_p"_s, u"P_I_B"_s, u"Шевченко Тарас"_s},
        {10, u"Korp_sec"_s, u"PIB_SECR"_s, u"Сидоренко Олена"_s},
        {11, u"Owner_po"_s, u"O_PIB"_s, u"Коваль Iрина"_s},
        {12, u"Os"_s, u"URL_OSTR"_s, u"https://zrazok.ua/struktura"_s},
        {13, u"Strvl"_s, u"URL_STRV"_s, u"https://zrazok.ua/vlasnist"_s},
        {14, u"Gospfin"_s, u"ZMIST"_s, u"Виробництво цементу"_s},
        {15, u"Licence"_s, u"L_ORGAN"_s, u"Мiнекономiки"_s},
        {16, u"Osn_zasb"_s, u"OSN_OPYS"_s, u"Залишки"_s},
        {17, u"Chaktivy"_s, u"VUSNOVOK"_s, u"Достатнi"_s},
        {18, u"Zobovyaz"_s, u"OPYS"_s, u"Погашено"_s},
        {19, u"Obs_prod"_s, u"OBS_VPOD"_s, u"Цемент"_s},
        {20, u"Cvrp"_s, u"SKL_V"_s, u"Сировина"_s},
        {21, u"Obslug"_s, u"OB_NAME"_s, u"ТОВ Аудит-Сервiс"_s},
        {22, u"Stv_uo"_s, u"UR_NAME"_s, u"ТОВ Дочiрня"_s},
        {23, u"Orgstr"_s, u"OS_NAME"_s, u"Фiлiя Захiдна"_s},
        {24, u"Capstru"_s, u"PUBLOFR"_s, u"Публiчно"_s},
        {25, u"Zminakc"_s, u"URL"_s, u"https://zrazok.ua/prava"_s},
        {26, u"Papery_a"_s, u"NS_STOCK"_s, u"123/1/2020"_s},
        {27, u"Obmcp"_s, u"ISIN"_s, u"UA4000000027"_s},
        {28, u"Oblig"_s, u"ORG_OBL"_s, u"НКЦПФР"_s},
        {29, u"Paper_dr"_s, u"ORG_PAP"_s, u"Мiнфiн"_s},
        {30, u"Pohid_cp"_s, u"SER_PCP"_s, u"Серiя ДЦП"_s},
        {31, u"Gar_to"_s, u"G_NAME"_s, u"ТОВ Гарант"_s},
        {32, u"Zv_son"_s, u"ZMIST"_s, u"Будiвництво завершено"_s},
        {33, u"Vykup"_s, u"ORG_AK"_s, u"Комiсiя викупу"_s},
        {34, u"Emowsc"_s, u"PERS_PIB"_s, u"Петренко Облiгацiйний"_s},
        {35, u"Emoweq"_s, u"PERS_PIB"_s, u"Петренко Акцiонерний"_s},
        {36, u"Seclim"_s, u"LIMINST"_s, u"Статут товариства"_s},
        {37, u"Vshqty"_s, u"ST_OBM"_s, u"Закон про акцiонернi товариства"_s},
        {42, u"Dohid_vd"_s, u"KVED_NM1"_s, u"Виробництво бетону"_s},
        {43, u"Finzvit"_s, u"URL_ZVIT"_s, u"https://zrazok.ua/zvitnist"_s},
        {44, u"Auditinf"_s, u"NAMEAUD"_s, u"ТОВ Аудитор Зразок"_s},
        {45, u"Repcons"_s, u"REPCONS"_s, u"Твердження керiвництва"_s},
        {46, u"Deal_ba"_s, u"DISCLWEB"_s, u"https://zrazok.ua/zgoda"_s},
        {47, u"Deal_bc"_s, u"SUBJ"_s, u"Поставка обладнання"_s},
        {48, u"Deal_wi"_s, u"Z_OSOB"_s, u"Заiнтересована особа"_s},
        {49, u"Tvzvit"_s, u"DR_ZVIT"_s, u"Платежi на користь держави"_s},
    };
    return values;
}

class AnnualWholePrint : public FilledReportTest {
protected:
    // The folder laid once, every table given its row, each section's with its own value, and the
    // contents built over it again, shown.
    std::unique_ptr<TfAZmist854> filledContents(const QString& name)
    {
        const QString work = useAnnualReport(name, Year);
        auto zmist = std::make_unique<TfAZmist854>();
        app::CreateAnnualZmist854(0, 0, 1, 1, 1, false);
        QStringList kept{u"Toc"_s, u"Tocz"_s, u"Extparts"_s};
        for (const SectionValue& v : sectionValues())
            kept << v.table;
        fillTables(work, Year, 0, kept);
        for (const SectionValue& v : sectionValues()) {
            support::Row row = filledRow(work, v.table, Year, 0);
            row.insert(v.field, v.value);
            support::writeRows(work, v.table, {row});
        }
        useOlderAnnualFolder(name);
        app::CreateAnnualZmist854(0, 0, 1, 1, 1, false);
        zmist->show();
        QCoreApplication::processEvents();
        return zmist;
    }
};

TEST_F(AnnualWholePrint, ItemsZeroToFortyNineTickedAndFilledPrintTheirValuesInContentsOrderWithinThePage)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const std::unique_ptr<TfAZmist854> zmist = filledContents(u"annual854-print"_s);
    QSet<int> lines;
    for (const SectionValue& v : sectionValues())
        lines << v.line;

    // Items 0-49 ticked, those that print nothing (the holders and the holding changes) too.
    QListWidget* list = zmist->clbZmist;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
            list->item(i)->setCheckState(i < 50 && zmist->isLineEnabled(i) ? Qt::Checked : Qt::Unchecked);
    for (int line : lines)
        ASSERT_EQ(list->item(line)->checkState(), Qt::Checked) << list->item(line)->text().toStdString();

    printed(zmist.get());
    ASSERT_EQ(opened.size(), 1);
    const QString rtf = opened.first();
    const QString text = roadtest::printedText(rtf, root.path());
    ASSERT_FALSE(text.isEmpty());
    const QString pdf = root.filePath(u"pdf/"_s + QFileInfo(rtf).completeBaseName() + u".pdf"_s);
    EXPECT_EQ(support::wordsBeyondPage(pdf), QStringList());
    qsizetype at = 0;
    for (const SectionValue& v : sectionValues())
        at = roadtest::expectInOrder(text, at, {v.value}, v.table.toStdString());
    zmist->hide();
}

// The groups the shared sections print in: the activity chapter of part I (Licence to Cvrp), the
// securities chapter of part II (the share issues, the bonds, the other and the derivative
// securities, the property report), the transactions' chapter of part III. Whichever of their
// items are ticked, each heading prints once before the first, none of the older edition prints,
// and every landscape section is closed before the next one opens.
TEST_F(AnnualWholePrint, EachHeadingOfTheSharedSectionsPrintsOnceInAnyCombinationOfItsItemsAndNoneOfTheOlderEdition)
{
    if (!QFile::exists(u"/usr/bin/soffice"_s) || !QFile::exists(u"/usr/bin/pdftotext"_s))
        GTEST_SKIP() << "no LibreOffice or pdftotext";
    const QStringList headings{
        u"4. Опис господарської та фінансової діяльності"_s,
        u"II. Інформація щодо капіталу та цінних паперів"_s,
        u"3. Цінні папери"_s,
        u"III. Фінансова інформація"_s,
        u"5. Значні правочини та правочини із заінтересованістю"_s,
        // The older edition's parts and chapters.
        u"ІІІ. Основні відомості про емітента"_s,
        u"X. Відомості про цінні папери емітента"_s,
        u"XII. Інформація про господарську та фінансову діяльність емітента"_s,
    };
    struct Combination {
        QList<int> lines;
        QList<int> counts; // of each heading above
    };
    const Combination combinations[] = {
        {{15, 16, 17, 18, 19, 20}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {{14, 15, 20}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {{16, 19}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {{20}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {{28}, {0, 1, 1, 0, 0, 0, 0, 0}},
        {{26, 28, 29, 30, 32}, {0, 1, 1, 0, 0, 0, 0, 0}},
        {{29, 30}, {0, 1, 1, 0, 0, 0, 0, 0}},
        {{32}, {0, 1, 1, 0, 0, 0, 0, 0}},
        {{46}, {0, 0, 0, 1, 1, 0, 0, 0}},
        {{46, 47, 48}, {0, 0, 0, 1, 1, 0, 0, 0}},
        {{15, 16, 17, 18, 19, 20, 26, 28, 29, 30, 32, 46, 47, 48}, {1, 1, 1, 1, 1, 0, 0, 0}},
        {{17, 28, 46}, {1, 1, 1, 1, 1, 0, 0, 0}},
    };
    const std::unique_ptr<TfAZmist854> zmist = filledContents(u"annual854-headings"_s);

    const QString prints = root.filePath(u"prints"_s);
    ASSERT_TRUE(QDir().mkpath(prints));
    QStringList files;
    QListWidget* list = zmist->clbZmist;
    for (int k = 0; k < int(std::size(combinations)); ++k) {
        for (int i = 1; i < list->count(); ++i)
            if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
                list->item(i)->setCheckState(combinations[k].lines.contains(i) ? Qt::Checked : Qt::Unchecked);
        printed(zmist.get());
        ASSERT_EQ(opened.size(), 1);
        const QString file = prints + u"/c%1.rtf"_s.arg(k);
        ASSERT_TRUE(QFile::copy(opened.first(), file));
        files << file;
    }
    zmist->hide();
    // Counted past the contents page, which names the ticked items' parts and chapters too.
    const QList<roadtest::HeadingCount> found =
        roadtest::countHeadings(files, headings, root.path(), u"Примітки:"_s);
    ASSERT_EQ(found.size(), files.size());
    for (int k = 0; k < int(std::size(combinations)); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(found[k].counts, combinations[k].counts) << found[k].where.toStdString();
        EXPECT_EQ(roadtest::unclosedLandscapeSections(files[k]), QStringList());
    }
}

} // namespace
} // namespace vz
