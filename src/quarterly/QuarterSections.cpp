#include "quarterly/QuarterSections.h"

#include "framework/SectionRegistry.h"
#include "framework/Selection.h"
#include "quarterly/uQCvrp.h"
#include "quarterly/uQKer_ip.h"
#include "quarterly/uQKonv_cp.h"
#include "quarterly/uQKorp_sec.h"
#include "quarterly/uQLicence.h"
#include "quarterly/uQOblig.h"
#include "quarterly/uQObs_prod.h"
#include "quarterly/uQPaper_dr72.h"
#include "quarterly/uQPapery_a.h"
#include "quarterly/uQPerson_p.h"
#include "quarterly/uQPerson_p854.h"
#include "quarterly/uQPohid_cp72.h"
#include "quarterly/uQStv_uo.h"
#include "quarterly/uQTitlist72.h"
#include "quarterly/uQTitlist854.h"
#include "quarterly/uQUrosob_o72.h"
#include "quarterly/uQVshqty.h"
#include "quarterly/uQVshqty854.h"
#include "quarterly/uQZobovyaz.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const QString Q854 = u"Quarter/854"_s;

// Sections without a record of their own: while no class is registered under the name, a stand-in
// keeps what a folder holds of their tables (builtIn false).
const QList<section::SectionSpec>& declaredRecords()
{
    static const QList<section::SectionSpec> records = {
        {.className = u"TfQDeal_bc"_s,
                .slot = 15,
                .caption = u"8. Інформація про вчинення значних правочинів"_s,
                .flag = u"INF_59"_s,
                .itemCode = u"DEAL_BC"_s,
                .helpTopic = 45,
                .tables = {{.table = u"Deal_bc"_s}},
                .builtIn = false},
        {.className = u"TfQDeal_wi"_s,
                .slot = 16,
                .caption = u"9. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість, осіб, "
            u"заінтересованих у вчиненні товариством правочинів із заінтересованістю, та обставини, існування "
            u"яких створює заінтересованість"_s,
                .flag = u"INF_56"_s,
                .itemCode = u"DEAL_WI"_s,
                .helpTopic = 46,
                .tables = {{.table = u"Deal_wi"_s}},
                .builtIn = false},
        {.className = u"TfQGar_to"_s,
                .slot = 18,
                .caption = u"11. Інформація про забезпечення випуску боргових цінних паперів"_s,
                .flag = u"INF_57"_s,
                .itemCode = u"GAR_TO"_s,
                .helpTopic = 47,
                .tables = {{.table = u"Gar_to"_s}},
                .builtIn = false},
        {.className = u"TfQZam_upr"_s,
                .slot = 20,
                .caption = u"13. Інформація про заміну управителя"_s,
                .flag = u"INF_19"_s,
                .itemCode = u"ZAM_UPR"_s,
                .helpTopic = 35,
                .tables = {{.table = u"Zam_upr"_s}},
                .builtIn = false},
        {.className = u"TfQTrans_ia"_s,
                .slot = 22,
                .caption = u"15. Інформація про трансформацію (перетворення) іпотечних активів "_s,
                .flag = u"INF_21"_s,
                .itemCode = u"TRANS_IA"_s,
                .helpTopic = 37,
                .tables = {{.table = u"Trans_ia"_s}},
                .builtIn = false},
        {.className = u"TfQZm_rzis"_s,
                .slot = 23,
                .caption = u"16. Інформація про зміни в реєстрі забезпечення іпотечних сертифікатів за кожним консолідованим "
            u"іпотечним боргом"_s,
                .flag = u"INF_22"_s,
                .itemCode = u"ZM_RZIS"_s,
                .helpTopic = 38,
                .tables = {{.table = u"Zm_rzis"_s}},
                .builtIn = false},
        {.className = u"TfQZam_ia"_s,
                .slot = 25,
                .caption = u"1) Інформація про заміну іпотечних активів у складі іпотечного покриття"_s,
                .flag = u"INF_23"_s,
                .itemCode = u"ZAM_IA"_s,
                .tables = {{.table = u"Zam_ia"_s, .memo = false}},
                .builtIn = false},
        {.className = u"TfQRozm_ip"_s,
                .slot = 26,
                .caption = u"2) Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) "
            u"зобов'язань за іпотечними  облігаціями з цим іпотечним покриттям"_s,
                .flag = u"INF_24"_s,
                .itemCode = u"ROZM_IP"_s,
                .tables = {{.table = u"Rozm_ip"_s, .memo = false}},
                .builtIn = false},
        {.className = u"TfQZob_ip"_s,
                .slot = 27,
                .caption = u"3) Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за "
            u"іпотечними  облігаціями з цим іпотечним покриттям на кожну дату після замін іпотечних активів у "
            u"складі іпотечного покриття, які відбувались протягом звітного періоду"_s,
                .flag = u"INF_25"_s,
                .itemCode = u"ZOB_IP"_s,
                .tables = {{.table = u"Zob_ip"_s, .memo = false}},
                .builtIn = false},
        {.className = u"TfQZminy_ia"_s,
                .slot = 28,
                .caption = u"4) Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових "
            u"іпотечних активів до складу іпотечного покриття"_s,
                .flag = u"INF_26"_s,
                .itemCode = u"ZMINY_IA"_s,
                .tables = {{.table = u"Zminy_ia"_s}},
                .builtIn = false},
        {.className = u"TfQZam_ofu"_s,
                .slot = 29,
                .caption = u"18. Інформація про заміну фінансової установи, яка здійснює обслуговування іпотечних активів"_s,
                .flag = u"INF_27"_s,
                .itemCode = u"ZAM_OFU"_s,
                .helpTopic = 43,
                .tables = {{.table = u"Zam_ofu"_s}},
                .builtIn = false},
        {.className = u"TfQGarfin"_s,
                .slot = 30,
                .caption = u"19. Проміжна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення "
            u"випуску боргових цінних паперів (за кожним суб'єктом забезпечення окремо)"_s,
                .flag = u"INF_58"_s,
                .itemCode = u"GARFIN"_s,
                .helpTopic = 50,
                .tables = {{.table = u"garfin"_s}},
                .builtIn = false},
        {.className = u"TfQZv_son"_s,
                .slot = 31,
                .caption = u"Звіт про стан об'єкта нерухомості (у разі емісії цільових облігацій підприємств, виконання "
            u"зобов'язань за якими здійснюється шляхом передання об'єкта (частини об'єкта) житлового "
            u"будівництва)"_s,
                .flag = u"INF_9"_s,
                .itemCode = u"ZV_SON"_s,
                .tables = {{.table = u"Zv_son"_s}},
                .builtIn = false},
        {.className = u"TfQAuditq"_s,
                .slot = 34,
                .beforeYear = NewEditionYear2,
                .caption = u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською "
            u"фірмою)"_s,
                .flag = u"INF_61"_s,
                .itemCode = u"AUDITQ"_s,
                .helpTopic = 51,
                .tables = {{.table = u"Auditq"_s}},
                .builtIn = false},
        {.className = u"TfQAuditq854"_s,
                .slot = 34,
                .fromYear = NewEditionYear2,
                .caption = u"23. Висновок про огляд проміжної фінансової звітності, підготовлений аудитором (аудиторською "
            u"фірмою)"_s,
                .flag = u"INF_61"_s,
                .itemCode = u"AUDITQ"_s,
                .tables = {{.table = u"Auditq"_s, .folder = Q854}},
                .builtIn = false},
        {.className = u"TfQManrep"_s,
                .slot = 35,
                .caption = u"24. Проміжний звіт керівництва"_s,
                .flag = u"INF_62"_s,
                .itemCode = u"MANREP"_s,
                .helpTopic = 52,
                .tables = {{.table = u"Manrep"_s}},
                .builtIn = false},
        {.className = u"TfQRepcons"_s,
                .slot = 36,
                .caption = u"25. Твердження щодо проміжної інформації"_s,
                .flag = u"INF_63"_s,
                .itemCode = u"REPCONS"_s,
                .helpTopic = 53,
                .tables = {{.table = u"Repcons"_s}},
                .builtIn = false},
    };
    return records;
}

} // namespace

void registerQuarterRecords()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const section::SectionSpec& r : declaredRecords())
        registerSection(r);
    // The built sections, each with its own record.
    registerSection<TfQTitlist72>(TfQTitlist72::record());
    registerSection<TfQTitlist854>(TfQTitlist854::record());
    registerSection<TfQLicence>(TfQLicence::record());
    registerSection<TfQPerson_p>(TfQPerson_p::record());
    registerSection<TfQPerson_p854>(TfQPerson_p854::record());
    registerSection<TfQPapery_a>(TfQPapery_a::record());
    registerSection<TfQOblig>(TfQOblig::record());
    registerSection<TfQPaper_dr72>(TfQPaper_dr72::record());
    registerSection<TfQPohid_cp72>(TfQPohid_cp72::record());
    registerSection<TfQKer_ip>(TfQKer_ip::record());
    registerSection<TfQUrosob_o72>(TfQUrosob_o72::record());
    registerSection<TfQKonv_cp>(TfQKonv_cp::record());
    registerSection<TfQStv_uo>(TfQStv_uo::record());
    registerSection<TfQKorp_sec>(TfQKorp_sec::record());
    registerSection<TfQVshqty>(TfQVshqty::record());
    registerSection<TfQVshqty854>(TfQVshqty854::record());
    registerSection<TfQZobovyaz>(TfQZobovyaz::record());
    registerSection<TfQObs_prod>(TfQObs_prod::record());
    registerSection<TfQCvrp>(TfQCvrp::record());
}

const section::SectionSpec* QuarterSlotRecord(int slot, int year)
{
    registerQuarterRecords();
    return sectionSpecAt(section::Report::Quarterly, slot, year);
}

const section::SectionSpec* QuarterSlotAnyRecord(int slot)
{
    registerQuarterRecords();
    for (const section::SectionSpec* s : sectionSpecs(section::Report::Quarterly))
        if (s->slot == slot)
            return s;
    return nullptr;
}

} // namespace vz
