/*
 * Describes the 854 edition of an annual report's contents as fixed tables and answers questions
 * about them by item number or item code. An item's number is its row in the item table, and the
 * headings, the exclusion lists and the XML ranges are all stated in those numbers, so rows cannot
 * be moved or inserted alone. Record joins the tables into one contents specification, choosing a
 * window class for each item and the files and XML elements kept in its place. ContentsPage later
 * turns the ticked items into printed headings. The shared lists are built on first use and handed
 * out by const reference or pointer.
 */
#include "annual/current/AnnualContents854.h"

#include "annual/current/PreviousYearLoad.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/SectionRegistry.h"
#include "print/RtfDocument.h"
#include "print/sections/DealLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

namespace {

// One row of the contents. The row carries no number of its own: its position in kItems is the
// item number used throughout, so reordering rows changes the meaning of each range below.
struct ItemText {
    // Latin-1 key by which the code lists, the related pairs and the notice field map refer to an
    // item. Record puts DTS before it to form the line's item code, so OS becomes DTSOS.
    const char* code;
    // Name of the item's window class. It can be a placeholder, as in the three HOLDCH rows, or
    // empty, as for FIN, whose class depends on the statement type and is chosen in StartClass.
    const char* className;
    // UTF-16 text, so the Ukrainian wording is kept without depending on a narrow character
    // encoding. The section number is part of the text and is not computed from the row's
    // position.
    const char16_t* caption;
    // The tables a stand-in of the item keeps, in its section's order: a name alone is the table
    // with its memo file, "<name>.dbf" one without; empty where a record of the class names them.
    const char* tables;
};

// clang-format off: one item to a line, as the contents numbers them
const ItemText kItems[ItemCount] = {
    {"TITLIST", "TfATitlist854", u"Титульний аркуш", ""},                                            // 0
    {"UROSOB_O", "TfAUrosob854", u"I.1.1. Ідентифікаційні дані та загальна інформація", ""}, // 1
    {"CP_ZAB", "TfACp_zab854", u"1.2. Інформація щодо усіх випусків цінних паперів, за якими надається забезпечення",
     ""}, // 2
    {"OS_ZAB", "TfAOs_zab854", u"1.3. Інформація щодо всіх осіб, які надають забезпечення за зобов'язаннями емітента",
     ""},                                                                                 // 3
    {"BANKS", "TfABanks854", u"1.4. Інформація про банки, що обслуговують особу", ""}, // 4
    {"RA_INFO", "TfARa_info", u"1.5. Інформація про рейтингове агентство", ""},          // 5
    {"SUDSPRV", "TfASudsprv854", u"1.6. Судові справи емітента", ""},                    // 6
    {"SHTRAF", "TfAShtraf854", u"1.7. Штрафні санкції щодо емітента", ""},                // 7
    {"ORGUPR", "TfAOrgupr854", u"2.1. Інформація про органи управління", ""},             // 8
    {"PERSON_P", "TfAPerson_p854", u"2.2. Інформація щодо посадових осіб", ""},         // 9
    {"KORP_SEC", "TfAKorp_sec", u"2.3. Інформація щодо корпоративного секретаря", ""},  // 10
    {"OWNER_PO", "TfAOwner_po854", u"2.4. Інформація щодо володіння посадовими особами акціями особи",
     ""},                                                                           // 11
    {"OS", "TfAOs", u"2.5. Організаційна структура", ""},                                                  // 12
    {"STRVL", "TfAStrvl", u"3. Структура власності", ""},                                               // 13
    {"GOSPFIN", "TfAGospfin", u"4.1. Опис господарської та фінансової діяльності", ""},               // 14
    {"LICENCE", "TfALicence", u"4.2. Інформація щодо отриманих особою ліцензій", ""},                 // 15
    {"OSN_ZASB", "TfAOsn_zasb", u"4.3. Інформація про основні засоби (за залишковою вартістю)", "Osn_zasb"}, // 16
    {"CHAKTIVY", "TfAChaktivy", u"4.4. Інформація щодо вартості чистих активів", "Chaktivy"},                // 17
    {"ZOBOVYAZ", "TfAZobovyaz", u"4.5. Інформація про зобов'язання та забезпечення особи",
     "Zobovyaz Z_kredit.dbf Z_oblig.dbf Z_poh.dbf Z_fon.dbf Z_vkl.dbf Z_icp.dbf Z_invest.dbf Z_podat.dbf Z_find.dbf "
     "Z_insh.dbf"}, // 18
    {"OBS_PROD", "TfAObs_prod", u"4.6. Інформація про обсяги виробництва та реалізації основних видів продукції",
     "Obs_prod.dbf"},                                                                                          // 19
    {"CVRP", "TfACvrp", u"4.7. Інформація про собівартість реалізованої продукції", "Cvrp.dbf"},               // 20
    {"OBSLUG", "TfAObslug854", u"4.8. Інформація про осіб, послугами яких користується особа", ""},      // 21
    {"STV_UO", "TfAStv_uo", u"5. Участь в інших юридичних особах", ""},                                  // 22
    {"ORGSTR", "TfAOrgstr854", u"6. Відокремлені підрозділи", ""},                                       // 23
    {"CAPSTRU", "TfACapstru854", u"II.1. Структура капіталу", ""},                                      // 24
    {"ZMINAKC", "TfAZminakc", u"2. Зміна прав на акції", ""},                                           // 25
    {"PAPERY_A", "TfAPapery_a", u"3.1. Інформація про випуски акцій особи", ""},                       // 26
    {"OBMCP", "TfAObmcp", u"3.2. Уточнення щодо наявності обмежень за акціями", ""},                      // 27
    {"OBLIG", "TfAOblig854", u"3.3. Інформація про облігації", ""},                                       // 28
    {"PAPER_DR", "TfAPaper_dr854", u"3.4. Інформація про інші цінні папери", ""},                      // 29
    {"POHID_CP", "TfAPohidcp854", u"3.5. Інформація про деривативні цінні папери", ""},                // 30
    {"GAR_TO", "TfAGar_to854", u"3.6. Інформація про забезпечення випуску боргових цінних паперів", ""}, // 31
    {"ZV_SON", "TfAZv_son",
     u"3.7. Звіт про стан об'єкта нерухомості (у разі емісії цільових корпоративних облігацій, виконання зобов'язань "
     u"за якими здійснюється шляхом об'єкта (частини об'єкта) житлового будівництва)",
     ""},                                                                                                  // 32
    {"VYKUP", "TfAVykup854", u"3.8. Інформація про придбання власних акцій протягом звітного періоду", ""}, // 33
    {"EMOWSC", "TfAEmowsc854",
     u"3.9. Інформація про наявність у власності працівників особи цінних паперів (крім акцій) такої особи",
     ""}, // 34
    {"EMOWEQ", "TfAEmoweq854",
     u"3.10. Інформація про наявність у власності працівників особи акцій у розмірі понад 0,1% розміру статутного "
     u"капіталу",
     ""}, // 35
    {"SECLIM", "TfASeclim854",
     u"3.11. Інформація про будь-які обмеження щодо обігу цінних паперів особи, в тому числі необхідність отримання "
     u"від особи або інших власників цінних паперів згоди на відчуження таких цінних паперів",
     ""}, // 36
    {"VSHQTY", "TfAVshqty854",
     u"3.12. Інформація про загальну кількість голосуючих акцій та кількість голосуючих акцій, права голосу за якими "
     u"обмежено, а також кількість голосуючих акцій, права голосу за якими за результатами обмеження таких прав "
     u"передано іншій особі",
     ""}, // 37
    {"OWNER", "TfAOwner", u"4.1. Інформація про осіб, що володіють 5 і більше відсотками акцій особи",
     "Owner_ur Owner_fz Owfz_all"}, // 38
    {"HOLDCH1", "TFakeTprForm",
     u"4.2. Відомості про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим або "
     u"рівним пороговому значенню пакета акцій",
     ""}, // 39
    {"HOLDCH2", "TFakeTprForm",
     u"4.3. Інформація про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими стає "
     u"більшою, меншою або рівною пороговому значенню пакета акцій",
     ""}, // 40
    {"HOLDCH3", "TFakeTprForm",
     u"4.4. Інформація про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями "
     u"акціонерного товариства, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому значенню "
     u"пакета акцій",
     ""}, // 41
    {"DOHID_VD", "TfADohid_vd", u"III.1. Інформація про розмір доходу за видами діяльності особи",
     ""},                                                                                 // 42
    {"FINZVIT", "TfAFinzvit", u"2. Річна фінансова звітність (URL)", ""},                      // 43
    {"AUDITINFO", "TfAAudit854", u"3. Аудиторський звіт до річної фінансової звітності", ""}, // 44
    {"REPCONS", "TfARepcons854", u"4. Твердження щодо річної інформації", ""},                 // 45
    {"DEAL_BA", "TfADeal_ba",
     u"5.1. Інформація про прийняття рішення про попереднє надання згоди на вчинення значних правочинів",
     ""},                                                                                 // 46
    {"DEAL_BC", "TfADeal_bc854", u"5.2. Інформація про вчинення значних правочинів", ""}, // 47
    {"DEAL_WI", "TfADeal_wi854", u"5.3. Інформація про вчинення правочинів, щодо вчинення яких є заінтересованість",
     ""},                                                                           // 48
    {"TVZVIT", "TfATvzvit", u"6. Звіт про платежі на користь держави", ""},          // 49
    {"MANREPA", "TfAManrepa", u"IV.1. Звіт керівництва (звіт про управління)", "Manrepa"}, // 50
    {"CORP_KD", "TfACorp_kd", u"1.1.1.1. Інформація про кодекс корпоративного управління, яким керується особа",
     "Corp_kd"}, // 51
    {"CORP_AS", "TfACorp_as",
     u"1.1.1.2. Інформація про практику корпоративного управління особи. Цілі особи, акціонери та стейкхолдери",
     "Corp_as"}, // 52
    {"CORP_NR", "TfACorp_nr", u"1.1.1.3. Інформація про практику корпоративного управління особи. Наглядова рада",
     "Corp_nr"}, // 53
    {"CORP_VO", "TfACorp_vo", u"1.1.1.4. Інформація про практику корпоративного управління особи. Виконавчий орган",
     "Corp_vo"}, // 54
    {"CORP_RD", "TfACorp_rd", u"1.1.1.5. Інформація про практику корпоративного управління особи. Рада директорів",
     "Corp_rd"}, // 55
    {"CORP_VD", "TfACorp_vd", u"1.1.1.6. Інформація про практику корпоративного управління особи. Винагорода",
     "Corp_vd"}, // 56
    {"CORP_RI", "TfACorp_ri",
     u"1.1.1.7. Інформація про практику корпоративного управління особи. Розкриття інформації і прозорість",
     "Corp_ri"}, // 57
    {"CORP_SK", "TfACorp_sk",
     u"1.1.1.8. Інформація про практику корпоративного управління особи. Система контролю і стандарти етики",
     "Corp_sk"}, // 58
    {"CORP_KU", "TfACorp_ku",
     u"1.1.1.9. Інформація про практику корпоративного управління особи. Оцінка корпоративного управління",
     "Corp_ku"}, // 59
    {"CORPZZBORY_R", "TfACorpzzbory_r",
     u"1.1.2. Інформація про загальні збори акціонерів (учасників) та загальний опис прийнятих на таких зборах "
     u"рішень",
     "Czzboryr"}, // 60
    {"CORPVZBORY_R", "TfACorpvzbory_r",
     u"1.1.3. Інформація про збори власників облігацій та загальний опис прийнятих на таких зборах рішень",
     "Cvzboryr"},                                                                                // 61
    {"CORPSSK_R", "TfACorpssk_r", u"1.1.4.1. Персональний склад ради та її комітетів", "Csskr"}, // 62
    {"CORPPZR_OR", "TfACorppzr_or",
     u"1.1.4.2. Інформація про проведені засідання ради та загальний опис прийнятих рішень", "Cpzror"}, // 63
    {"CORPPKZR_OR", "TfACorppkzr_or",
     u"1.1.4.3. Інформація про проведені засідання комітетів ради та загальний опис прийнятих рішень", "Cpkzror"}, // 64
    {"CORPZVTRADA", "TfACorpzvtrada", u"1.1.4.4. Звіт ради", "Czvtrada"},                                          // 65
    {"CORPSSK_V", "TfACorpssk_v", u"1.1.5.1. Персональний склад колегіального виконавчого органу та його комітетів",
     "Csskv"}, // 66
    {"CORPPZV_OR", "TfACorppzv_or",
     u"1.1.5.2. Інформація про проведені засідання колегіального виконавчого органу та загальний опис прийнятих "
     u"рішень",
     "Cpzvor"}, // 67
    {"CORPPKZV_OR", "TfACorppkzv_or",
     u"1.1.5.3. Інформація про проведені засідання комітетів колегіального виконавчого органу та загальний опис "
     u"прийнятих рішень",
     "Cpkzvor"}, // 68
    {"CORPOVO_PR", "TfACorpovo_pr",
     u"1.1.5.4. Інформація про одноосібний виконавчий орган та загальний опис прийнятих рішень", "Covopr"}, // 69
    {"CORPZVTVIKO", "TfACorpzvtviko", u"1.1.5.5. Звіт виконавчого органу", "Czvtviko"},                     // 70
    {"CORPSKR_RD", "TfACorpskr_rd",
     u"1.1.6. Інформація про корпоративного секретаря, а також звіт щодо результатів його діяльності", "Cskrrd"}, // 71
    {"CORPOOH_VK", "TfACorpooh_vk",
     u"1.1.7. Опис основних характеристик систем внутрішнього контролю особи, а також перелік структурних підрозділів "
     u"особи, які здійснюють ключові обов'язки щодо забезпечення роботи систем внутрішнього контролю",
     "Coohvk"}, // 72
    {"CORPOVZP_A", "TfACorpovzp_a",
     u"1.1.8. Інформація щодо осіб, які прямо або опосередковано є власниками значного пакета акцій особи",
     "Covzpa"}, // 73
    {"CORPOPU_GA", "TfACorpopu_ga",
     u"1.1.9. Інформація щодо будь-яких обмежень прав участі та голосування акціонерів (учасників) на загальних зборах "
     u"особи",
     "Copuga"}, // 74
    {"CORPPPZ_PO", "TfACorpppz_po",
     u"1.1.10. Інформація щодо порядку призначення/звільнення посадових осіб (крім ради та виконавчого органу) "
     u"особи",
     "Cppzpo"}, // 75
    {"CORPVCVORP", "TfACorpvcvorp", u"1.1.11. Інформація про винагороду членів виконавчого органу та/або ради особи",
     "Cvcvorp"},                                                                                                   // 76
    {"CORPPRIOSOB", "TfACorppriosob", u"1.1.12. Інформація про політику розкриття інформації особою", "Cpriosob"}, // 77
    {"CORPINRORAD", "TfACorpinrorad", u"1.1.13. Інформація про радника", "Cinrorad"},                              // 78
    {"CORPSUBAUD", "TfACorpsubaud",
     u"1.1.14. Інформація від суб'єкта аудиторської діяльності з урахуванням вимог, передбачених пунктом 45 цього "
     u"Положення",
     "Csubaud"}, // 79
    {"CORPDIYRFP", "TfACorpdiyrfp",
     u"1.1.15. Інформація, передбачена законодавством про діяльність та регулювання діяльності на ринку фінансових "
     u"послуг",
     "Cdiyrfp"},                                                            // 80
    {"ST_ROZV", "TfASt_rozv", u"1.2. Звіт про сталий розвиток", "St_rozv"}, // 81
    {"VLA_CSHIP", "TfAVla_cship",
     u"1.3.1. Інформація щодо наявності в структурі власності емітента фізичних осіб, які мають громадянство іноземної "
     u"держави зони ризику",
     "Vlacship"}, // 82
    {"VLA_RES", "TfAVla_res",
     u"1.3.2. Інформація щодо наявності в структурі власності емітента фізичних осіб, постійним місцем проживання яких "
     u"є іноземні держави зони ризику",
     "Vla_res"}, // 83
    {"ORG_CSHIP", "TfAOrg_cship",
     u"1.3.3. Інформація щодо наявності в структурі власності емітента юридичних осіб, місцем реєстрації яких є "
     u"іноземні держави зони ризику",
     "Orgcship"}, // 84
    {"ORG_CSHIP_UR", "TfAOrg_cship_ur",
     u"1.3.4. Перелік засновників, акціонерів, учасників, що відноситься до інформації щодо наявності в структурі "
     u"власності емітента юридичних осіб, місцем реєстрації яких є іноземні держави зони ризику",
     "Ocshipur"}, // 85
    {"VLA_REGISTR", "TfAVla_registr",
     u"1.3.5. Інформація щодо наявності в органах управління емітента фізичних осіб, які мають громадянство іноземної "
     u"держави зони ризику",
     "Vregistr"}, // 86
    {"ORG_CONT", "TfAOrg_cont",
     u"1.3.6. Інформація щодо наявності у емітента ділових відносин з клієнтами/контрагентами держави зони ризику "
     u"або клієнтами/контрагентами, які контролюються державою зони ризику для клієнтів/контрагентів - юридичних "
     u"осіб",
     "Org_cont"}, // 87
    {"ORG_CONT_F", "TfAOrg_cont_f",
     u"1.3.7. Інформація щодо наявності у емітента ділових відносин з клієнтами/контрагентами держави зони ризику "
     u"або клієнтами/контрагентами, які контролюються державою зони ризику для клієнтів/контрагентів - фізичних "
     u"осіб",
     "Orgcontf"}, // 88
    {"ORG_FILIA", "TfAOrg_filia",
     u"1.3.8. Інформація щодо розташування дочірніх компаній/підприємств, філій, представництв та/або інших "
     u"відокремлених структурних підрозділів емітента на території держави зони ризику",
     "Orgfilia"}, // 89
    {"ORG_ZASN", "TfAOrg_zasn",
     u"1.3.9. Інформація щодо наявності юридичних осіб, засновником, учасником, акціонером яких є емітент разом з "
     u"особами, визначеними підпунктами 1-3 пункту 47 Положення",
     "Org_zasn"}, // 90
    {"ORG_ZASN_UR", "TfAOrg_zasn_ur",
     u"1.3.10. Перелік засновників, акціонерів, учасників, що відноситься до інформації щодо наявності юридичних осіб, "
     u"засновником, учасником, акціонером яких є емітент разом з особами, визначеними підпунктами 1-3 пункту 47 "
     u"Положення",
     "Ozasnur"}, // 91
    {"CORP_REGISTR", "TfACorp_registr",
     u"1.3.11. Інформація щодо наявності у емітента корпоративних прав в юридичній особі, зареєстрованій в іноземній "
     u"державі зони ризику",
     "Cregistr.dbf"}, // 92
    {"CORP_CP", "TfACorp_cp",
     u"1.3.12. Інформація щодо наявності у емітента цінних паперів (крім акцій) юридичної особи, яка зареєстрована в "
     u"іноземній державі зони ризику",
     "Corp_cp"}, // 93
    {"AGRCORP", "TfAAgrcorp854",
     u"2.1. Інформація про корпоративні/акціонерні договори, укладені акціонерами (учасниками) особи, яка наявна в "
     u"особи",
     "Agrcorp"}, // 94
    {"AGRCONST", "TfAAgrconst854",
     u"2.2. Інформація про будь-які договори та/або правочини, умовою чинності яких є незмінність осіб, які здійснюють "
     u"контроль над емітентом",
     "Agrconst"}, // 95
    {"EXITFEE", "TfAExitfee854",
     u"2.3. Інформація про будь-які винагороди або компенсації, які мають бути виплачені посадовим особам емітента в "
     u"разі їх звільнення",
     "Exitfee"},                                                            // 96
    {"DYVIDEND_P", "TfADyvidend_p", u"3. Дивідендна політика", "Dyvidenp"}, // 97
    {"DYVIDEND", "TfADyvidend854",
     u"4. Інформація про виплату дивідендів та інших доходів за цінними паперами у звітному році",
     "Dyvidend Dyvidpay.dbf"}, // 98
    {"LINKVD", "TfALinkvd", u"5. Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи",
     "Linkvd"}, // 99
    {"ZMDEPROZ", "TfAZmdeproz",
     u"V.1.1. Інформація про зміну прав власників депозитарних розписок за такими деривативними цінними паперами у "
     u"зв'язку зі зміною прав за акціями, що є базовим активом таких деривативних цінних паперів",
     "Zmdeproz"},                                                                                // 100
    {"OBLIG_IP", "TfAOblig_ip", u"1.2. Інформація про випуски іпотечних облігацій", ""}, // 101
    {"ROZM_IP", "TfARozm_ip",
     u"1.3. Інформація про розмір іпотечного покриття та його співвідношення з розміром (сумою) зобов'язань за "
     u"іпотечними облігаціями з цим іпотечним покриттям",
     ""}, // 102
    {"ZOB_IP", "TfAZob_ip",
     u"1.4. Інформація щодо співвідношення розміру іпотечного покриття з розміром (сумою) зобов'язань за іпотечними "
     u"облігаціями з цим іпотечним покриттям на кожну дату після змін іпотечних активів у складі іпотечного покриття, "
     u"які відбулися протягом звітного періоду",
     ""}, // 103
    {"ZMINY_IA", "TfAZminy_ia",
     u"1.5. Інформація про заміни іпотечних активів у складі іпотечного покриття або включення нових іпотечних активів "
     u"до складу іпотечного покриття",
     ""}, // 104
    {"STR_IP", "TfAStr_ip",
     u"1.6. Відомості про структуру іпотечного покриття іпотечних облігацій за видами іпотечних активів та інших "
     u"активів на кінець звітного періоду",
     ""}, // 105
    {"PRAVA_IA", "TfAPrava_ia",
     u"1.7. Відомості щодо підстав виникнення у емітента іпотечних облігацій прав на іпотечні активи, які складають "
     u"іпотечне покриття станом на кінець звітного року",
     ""}, // 106
    {"BORG", "TfABorg",
     u"1.8. Інформація про наявність прострочених боржником строків сплати чергових платежів за кредитними "
     u"договорами (договорами позики), права вимоги за якими забезпечено іпотеками, які включено до складу "
     u"іпотечного покриття",
     ""}, // 107
    {"ZAM_UIP", "TfAZam_uip",
     u"2.1. Відомості про заміну адміністратора за випуском облігацій, управителя іпотечних активів", "Zam_uip"}, // 108
    {"FON", "TfAFon", u"2.2. Основні відомості про ФОН", "Fon"},                                                  // 109
    {"SERT_FON", "TfASert_fon", u"2.3. Інформація про випуски сертифікатів ФОН", "Sert_fon"},                     // 110
    {"O_FON", "TfAO_fon", u"2.4. Інформація про осіб, що володіють сертифікатами ФОН",
     "O_fon_ur.dbf O_fon_fz.dbf Ofon_all.dbf"},                                           // 111
    {"CHA_FON", "TfACha_fon", u"2.5. Розрахунок вартості чистих активів ФОН", "Cha_fon"}, // 112
    {"PRAV_FON", "TfAPrav_Fon", u"2.6. Правила ФОН", "Prav_fon"},                         // 113
    {"OSOBLYVA", "TfAOsoblyva",
     u"VI. Список посилань на регульовану інформацію, яка була розкрита протягом звітного періоду", "Osoblyva"}, // 114
    {"GARFIN", "TfAGarfin",
     u"VII. Річна фінансова звітність поручителя (страховика/гаранта), що здійснює забезпечення випуску боргових "
     u"цінних паперів",
     "garfin"},                                          // 115
    {"FIN", "", u"VIII. Річна фінансова звітність", ""}, // 116
    {"PRIM", "TFakeForm", u"46. Примітки", ""},          // 117
};
// clang-format on

struct HeadingRange {
    // Both ends are inclusive item numbers. The rows run from 1 to 114 without gaps or overlaps,
    // so each number in between belongs to exactly one row; splitting a range means adjusting its
    // neighbour too.
    int first;
    // Equal to first where a chapter holds a single item, as in the row 24 to 24.
    int last;
    // Top level of the printed contents. ContentsPage compares this text with the previous item's
    // to decide whether a new heading is due, so neighbouring rows of one part need identical
    // wording.
    const char16_t* part;
    // Second level, compared by text in the same way as the part. It is empty for item 114, which
    // has a part alone.
    const char16_t* chapter;
    // Third level, empty where the chapter is not divided. Among the rows it is filled just for
    // items 51 to 93, inside the management report.
    const char16_t* subChapter;
};

// The part names used by several rows are constants so that the rows hold the same text to the
// letter. A difference of one character between two rows would print the part heading twice.
constexpr char16_t PartI[] = u"I. Загальна інформація";
constexpr char16_t PartII[] = u"II. Інформація щодо капіталу та цінних паперів";
constexpr char16_t PartIII[] = u"III. Фінансова інформація";
constexpr char16_t PartIV[] = u"IV. Нефінансова інформація";
constexpr char16_t PartV[] = u"V. Інформація, пов'язана з емісією окремих видів цінних паперів";
// Chapter shared by the four rows covering items 50 to 93. Because its text stays equal across
// them, the chapter is printed once while the subchapter changes beneath it.
constexpr char16_t ManagementReport[] = u"1. Звіт керівництва (звіт про управління)";

// Items 0 and 115-117 have none.
const HeadingRange kHeadings[] = {
    {1, 7, PartI, u"1. Ідентифікаційні дані та загальна інформація", u""},
    {8, 12, PartI, u"2. Органи управління та посадові особи. Організаційна структура", u""},
    {13, 13, PartI, u"3. Структура власності", u""},
    {14, 21, PartI, u"4. Опис господарської та фінансової діяльності", u""},
    {22, 22, PartI, u"5. Участь в інших особах", u""},
    {23, 23, PartI, u"6. Відокремлені підрозділи", u""},
    {24, 24, PartII, u"1. Структура капіталу", u""},
    {25, 25, PartII, u"2. Зміна прав на акції", u""},
    {26, 41, PartII, u"3. Цінні папери", u""},
    {42, 42, PartIII, u"1. Інформація про розмір доходу за видами діяльності особи", u""},
    {43, 43, PartIII, u"2. Річна фінансова звітність", u""},
    {44, 44, PartIII, u"3. Аудиторський звіт до річної фінансової звітності", u""},
    {45, 45, PartIII, u"4. Твердження щодо річної інформації", u""},
    {46, 48, PartIII, u"5. Значні правочини та правочини із заінтересованістю", u""},
    {49, 49, PartIII, u"6. Звіт про платежі на користь держави", u""},
    {50, 50, PartIV, ManagementReport, u""},
    {51, 80, PartIV, ManagementReport, u"1) звіт про корпоративне управління"},
    {81, 81, PartIV, ManagementReport, u"2) звіт про сталий розвиток"},
    {82, 93, PartIV, ManagementReport,
     u"3) інформація щодо наявності у емітента відносин з іноземними державами зони ризику"},
    {94, 96, PartIV, u"2. Корпоративні та інші договори", u""},
    {97, 97, PartIV, u"3. Дивідендна політика", u""},
    {98, 98, PartIV, u"4. Дивіденди", u""},
    {99, 99, PartIV, u"5. Перелік посилань на внутрішні документи особи, що розміщені на вебсайті особи", u""},
    {100, 107, PartV, u"1. Інформація щодо іпотечних облігацій", u""},
    {108, 113, PartV, u"2. Інформація щодо сертифікатів ФОН", u""},
    {114, 114, u"VI. Список посилань на регульовану інформацію, яка була розкрита протягом звітного року", u"", u""},
};

// The two windows of the holding-change items, which the contents window decides on: each writes
// the elements of both, its own with rows and the other's empty.
struct HoldingText {
    // A reference to the class name constant, not a copy, so filling this array does not read a
    // string that may not have been initialised yet. The constant has to outlive the array.
    const QString& className;
    // Written in the same notation as the tables of an item and expanded by the same function,
    // tableFiles.
    const char* tables;
};
// StandInOf searches these rows before the section registry and the item table, so a holding
// window gets the tables listed here even if its name is also known elsewhere.
const HoldingText kHoldings[] = {
    {VlasnTprClass, "Vlasntpr"},
    {HoldchClass, "Holdch Holdchct Holdchc1"},
};

// Expands the compact table notation into file entries, in the order written. "Dyvidend
// Dyvidpay.dbf" gives Dyvidend.dbf, Dyvidend.dbt and Dyvidpay.dbf; an empty string gives an empty
// list.
QList<TableFile> tableFiles(const char* tables)
{
    QList<TableFile> files;
    // Empty parts have to be skipped: splitting an empty string would otherwise yield one empty
    // name, and the loop would list files called .dbf and .dbt.
    for (const QString& name : QString::fromLatin1(tables).split(u' ', Qt::SkipEmptyParts)) {
        // A name that already carries the extension is taken as it stands. The comparison is
        // case-sensitive, so the extension must be written in lower case in the tables.
        if (name.endsWith(u".dbf"_s)) {
            files.append({TemplatesFolder, name});
            // Leaves before the lines below, which would add a second extension and a memo file
            // that this table does not have.
            continue;
        }
        files.append({TemplatesFolder, name + u".dbf"_s});
        // The memo file follows its table directly, with the same base name. "Osn_zasb" therefore
        // gives two entries and "Owner_ur Owner_fz Owfz_all" six.
        files.append({TemplatesFolder, name + u".dbt"_s});
    }
    return files;
}

// The items a list leaves out, in ranges.
QStringList codesExcept(std::initializer_list<std::pair<int, int>> left)
{
    // Collects codes by walking the items in number order, so the result keeps the order of the
    // contents whatever order the ranges are given in. TocCodes depends on this for its positions.
    QStringList codes;
    for (int i = 0; i < ItemCount; ++i) {
        // Starts as not excluded, so an empty list of ranges keeps every item. That is how
        // TocCodes obtains the full list.
        bool out = false;
        // Both bounds count as excluded: {100, 113} removes 14 items. Overlapping ranges do no
        // harm, since a second match just leaves the flag set.
        for (const auto& [first, last] : left)
            out = out || (i >= first && i <= last);
        if (!out)
            codes << QString::fromLatin1(kItems[i].code);
    }
    return codes;
}

// Pairs read in both directions: GetRelatedItems goes from first to second and
// GetReverseRelatedItems from second to first. A new relation is entered once here and both
// functions follow. PERS_PO is not a code in the item table, so ItemOf gives -1 for it.
const QList<std::pair<QString, QString>>& relatedPairs()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and no copy is made.
    static const QList<std::pair<QString, QString>> pairs{{u"PERSON_P"_s, u"PERS_PO"_s}};
    return pairs;
}

} // namespace

// The item table converted to QString form, with index equal to item number. Callers index it
// directly, so they must check the range first, as GetTocCaption and StartClass do.
const QList<Item>& TocItems()
{
    // The lambda runs once, on the first call, and the language makes that initialisation
    // thread-safe. Later calls return the same list, so references to its elements, such as the
    // one Record holds, stay valid.
    static const QList<Item> items = [] {
        QList<Item> list;
        // Codes and class names are plain ASCII and go through fromLatin1, while captions are
        // already UTF-16 and are taken over unit by unit. The loop order carries the numbering
        // over from kItems.
        for (const ItemText& t : kItems)
            list.append({QString::fromLatin1(t.code), QString::fromLatin1(t.className), QString::fromUtf16(t.caption)});
        return list;
    }();
    return items;
}

// The codes of all items with nothing left out, so the position of a code equals its item number.
// ItemOf relies on that, which is why no range may be excluded here.
const QStringList& TocCodes()
{
    static const QStringList codes = codesExcept({});
    return codes;
}

// Finds the row whose inclusive range holds the index and returns its three levels. For 60 that is
// the row 51 to 80: part IV, the management report chapter and its first subchapter.
PrintHeadings TocPrintHeadings(int index)
{
    // The first matching row wins. As the ranges do not overlap, the order of the rows affects the
    // search time and not the answer.
    for (const HeadingRange& r : kHeadings)
        if (index >= r.first && index <= r.last)
            return {QString::fromUtf16(r.part), QString::fromUtf16(r.chapter), QString::fromUtf16(r.subChapter)};
    // Reached for a negative index as well as for the items without headings. The empty part is
    // what ContentsPage tests to pass over such an item.
    return {};
}

// Accepts any index and answers an empty string outside the contents, so the -1 that ItemOf
// returns for an unknown code can be passed straight in.
QString GetTocCaption(int index)
{
    return index >= 0 && index < ItemCount ? TocItems()[index].caption : QString();
}

// Looks at the same leading stretch of the list as GetListIndex: last is the index of the final
// entry considered, not a count.
bool CheckTocInList(const QStringList& list, int last, const QString& code)
{
    return GetListIndex(list, last, code) >= 0;
}

// Linear, case-sensitive search that returns the first position of the code, or -1 when it is
// absent. With duplicates the earliest one is reported.
int GetListIndex(const QStringList& list, int last, const QString& code)
{
    // The last index is included, and the size check keeps a too large value from reading past the
    // end. With last at -1 the loop does not run, which suits a list that has no entries yet.
    for (int i = 0; i <= last && i < list.size(); ++i)
        if (list[i] == code)
            return i;
    return -1;
}

// Turns a code into its item number: OS gives 12 and OS_ZAB gives 3. An unknown code gives -1, so
// the result needs a check before it is used as an index.
int ItemOf(const QString& code)
{
    return GetListIndex(TocCodes(), ItemCount - 1, code);
}

// Items that need no extra flag. The range left out, 100 to 113, is exactly the mortgage bond
// items 100 to 107 and the fund items 108 to 113, which IsEnabledToc admits through their own
// lists. Of 118 items 104 remain.
const QStringList& TocEnabledCodes()
{
    static const QStringList codes = codesExcept({{100, 113}});
    return codes;
}

const QStringList& TocBondCodes()
{
    // SSR_IP is no item of this edition.
    static const QStringList codes{u"ZMDEPROZ"_s, u"OBLIG_IP"_s, u"SSR_IP"_s,   u"ROZM_IP"_s, u"ZOB_IP"_s,
                                   u"ZMINY_IA"_s, u"STR_IP"_s,   u"PRAVA_IA"_s, u"BORG"_s};
    return codes;
}

const QStringList& TocCertificateCodes()
{
    // Neither is an item of this edition: the certificates flag enables nothing.
    static const QStringList codes{u"VYP_IS"_s, u"RSTR_IA"_s};
    return codes;
}

// These six codes are items 108 to 113. Together with the bond codes they cover the range that
// TocEnabledCodes leaves out, so an item added to that range needs an entry in one of the flag
// lists to become available.
const QStringList& TocFonCodes()
{
    static const QStringList codes{u"ZAM_UIP"_s, u"FON"_s, u"SERT_FON"_s, u"O_FON"_s, u"CHA_FON"_s, u"PRAV_FON"_s};
    return codes;
}

// Returns a pointer so that null can mean that the issuer type has no mandatory list, which
// differs from an empty list. The lists are static and belong to this function; callers test for
// null and do not delete.
const QStringList* TocMandatoryCodes(int issuerType)
{
    // The ranges name what is not mandatory; whatever they do not mention is. A new item therefore
    // becomes mandatory for types 1 to 3 unless it is added here. Type 1 leaves out 26 of the 118
    // items and so requires 92.
    static const QStringList type1 =
        codesExcept({{10, 11}, {15, 15}, {31, 32}, {40, 41}, {46, 49}, {100, 113}, {115, 115}});
    // Leaves out 25 items and requires 93. Unlike type 1 it keeps items 11, 31, 32 and 115, and
    // drops 37 to 39.
    static const QStringList type2 = codesExcept({{10, 10}, {15, 15}, {37, 41}, {46, 49}, {100, 113}});
    // The shortest list: 76 items are left out, the largest block being 45 to 96, and 42 remain.
    // Item 15 stays mandatory here, although types 1 and 2 leave it out.
    static const QStringList type3 = codesExcept({{22, 22}, {24, 24}, {34, 41}, {45, 96}, {100, 113}});
    switch (issuerType) {
    case 1:
        return &type1;
    case 2:
        return &type2;
    case 3:
        return &type3;
    // Type 0 also ends here, although IsEnabledToc accepts it: its items can be enabled, but none
    // is named as mandatory.
    default:
        return nullptr;
    }
}

// Four names, the same number as the issuer types 0 to 3 that IsEnabledToc accepts. The order is
// part of the data, so entries should not be sorted or regrouped.
const QStringList& EmitentTypeNames()
{
    // Stored as the notice words them: the trailing commas and a Latin "c" in "здійcнено".
    static const QStringList names{u"ПАТ"_s, u"ПрАТ, щодо інших ЦП не здійcнено ПП,"_s,
                                   u"ПрАТ/ТОВ, щодо інших ЦП здійcнено ПП,"_s, u"ТОВ, щодо ЦП не здійcнено ПП,"_s};
    return names;
}

// An item is available if any one of four conditions holds. FON with type 1 fails the general test
// because item 109 is left out there, and becomes available when fon is 1.
bool IsEnabledToc(const QString& code, int issuerType, int bonds, int certificates, int fon)
{
    // The issuer type matters for this condition alone. An unknown type such as 4 turns off the
    // general items, while the flags below can still enable theirs.
    bool enabled = issuerType >= 0 && issuerType <= 3 && TocEnabledCodes().contains(code);
    // The flag has to equal 1 exactly; other nonzero values count as off. The same goes for the
    // two flags that follow.
    enabled = enabled || (bonds == 1 && TocBondCodes().contains(code));
    enabled = enabled || (certificates == 1 && TocCertificateCodes().contains(code));
    return enabled || (fon == 1 && TocFonCodes().contains(code));
}

// Returns the direct partners of a code, without following them further. PERSON_P gives a list
// holding PERS_PO; a code with no pair gives an empty list, so the result can be looped over
// without a check.
QStringList GetRelatedItems(const QString& code)
{
    QStringList related;
    for (const auto& [first, second] : relatedPairs())
        if (first == code)
            related << second;
    return related;
}

// The same pairs read backwards: PERS_PO gives PERSON_P, while PERSON_P itself gives an empty
// list.
QStringList GetReverseRelatedItems(const QString& code)
{
    QStringList related;
    for (const auto& [first, second] : relatedPairs())
        if (second == code)
            related << first;
    return related;
}

// A list of pairs and not a keyed map, because several fields can lead to one item: INF_45 and
// INF_53 both name AUDITINFO, and INF_43 and INF_46 both name FIN. Each field occurs once, so a
// search by field has one answer, while a search by item must expect more.
const QList<ZmistField>& TocZmistMap()
{
    // Codes that are no item of this edition (UROSOB, ZASN, CORP, BUS_TEXT, VYP_IS, RSTR_IA) mark nothing.
    static const QList<ZmistField> map{
        {u"INF_1"_s, u"UROSOB"_s},    {u"INF_5"_s, u"LICENCE"_s},    {u"INF_51"_s, u"STV_UO"_s},
        {u"INF_52"_s, u"KORP_SEC"_s}, {u"INF_7"_s, u"RA_INFO"_s},    {u"INF_9"_s, u"ZASN"_s},
        {u"INF_11"_s, u"PERSON_P"_s}, {u"INF_12"_s, u"OWNER_PO"_s},  {u"INF_13"_s, u"OWNER"_s},
        {u"INF_14"_s, u"CORP"_s},     {u"INF_15"_s, u"DYVIDEND"_s},  {u"INF_16"_s, u"OBSLUG"_s},
        {u"INF_17"_s, u"PAPERY_A"_s}, {u"INF_18"_s, u"OBLIG"_s},     {u"INF_19"_s, u"PAPER_DR"_s},
        {u"INF_48"_s, u"POHID_CP"_s}, {u"INF_20"_s, u"VYKUP"_s},     {u"INF_22"_s, u"BUS_TEXT"_s},
        {u"INF_23"_s, u"OSN_ZASB"_s}, {u"INF_24"_s, u"CHAKTIVY"_s},  {u"INF_25"_s, u"ZOBOVYAZ"_s},
        {u"INF_49"_s, u"OBS_PROD"_s}, {u"INF_50"_s, u"CVRP"_s},      {u"INF_26"_s, u"GAR_TO"_s},
        {u"INF_27"_s, u"OSOBLYVA"_s}, {u"INF_28"_s, u"CORP"_s},      {u"INF_29"_s, u"OBLIG_IP"_s},
        {u"INF_30"_s, u"ROZM_IP"_s},  {u"INF_31"_s, u"ZOB_IP"_s},    {u"INF_32"_s, u"ZMINY_IA"_s},
        {u"INF_33"_s, u"STR_IP"_s},   {u"INF_34"_s, u"PRAVA_IA"_s},  {u"INF_35"_s, u"BORG"_s},
        {u"INF_36"_s, u"VYP_IS"_s},   {u"INF_37"_s, u"RSTR_IA"_s},   {u"INF_38"_s, u"FON"_s},
        {u"INF_39"_s, u"SERT_FON"_s}, {u"INF_40"_s, u"O_FON"_s},     {u"INF_41"_s, u"CHA_FON"_s},
        {u"INF_42"_s, u"PRAV_FON"_s}, {u"INF_53"_s, u"AUDITINFO"_s}, {u"INF_45"_s, u"AUDITINFO"_s},
        {u"INF_43"_s, u"FIN"_s},      {u"INF_46"_s, u"FIN"_s},       {u"INF_47"_s, u"ZV_SON"_s},
        {u"INF_54"_s, u"DEAL_BA"_s},  {u"INF_55"_s, u"DEAL_BC"_s},   {u"INF_56"_s, u"DEAL_WI"_s},
        {u"INF_58"_s, u"GARFIN"_s},
    };
    return map;
}

// Picks the window class of the financial statements from the statement type. An unknown type gets
// the placeholder class, which Record then turns into a line without a class.
QString TocFinClass(int statementType)
{
    switch (statementType) {
    case 0:
        return u"TfQFinzvit73"_s;
    case 1:
        return u"TfFinzvitS48"_s;
    case 2:
        return u"TfFinzvitSs48"_s;
    case 3:
    // Types 3 and 4 share one window class, so the type cannot be recovered from the class name.
    case 4:
        return u"TfFinzvitISB"_s;
    default:
        return FakeClass;
    }
}

// Decides which window class an item begins with. Two cases depend on the arguments and are
// settled first; the remaining items take the class from their row.
QString StartClass(int item, int issuerType, int statementType)
{
    // Has to come before the table lookup, since the row of FIN holds an empty class name and
    // would leave the item without a window.
    if (item == FinItem)
        return TocFinClass(statementType);
    // The two items after HoldchItem become placeholders for any nonzero issuer type. With type 0
    // they fall through and keep the class name written in their rows.
    if ((item == HoldchItem + 1 || item == HoldchItem + 2) && issuerType != 0)
        return FakeClass;
    // A number outside the contents gives an empty name instead of reading past the list, so an
    // unchecked -1 from ItemOf is harmless here.
    return item >= 0 && item < ItemCount ? TocItems()[item].className : QString();
}

// Recognises the two names that stand for a window with no class of its own. Record uses the
// answer to leave the class of such a line empty.
bool IsPlaceholder(const QString& className)
{
    return className == FakeClass || className == FakeTprClass;
}

// Tells which files and XML elements are kept for an item by its window class. Three sources are
// asked in turn: the holding windows, the section registry and the item table. The first that
// knows the class settles the answer, and the sources are not merged.
StandIn StandInOf(const QString& className)
{
    // An empty name, which Record passes for placeholders, ends here, so neither the registry nor
    // the tables are searched with it.
    if (className.isEmpty())
        return {};
    // Either holding-change window keeps the tables and elements of both.
    for (const HoldingText& h : kHoldings)
        if (h.className == className)
            return {tableFiles(h.tables), {u"z:DTSVLASN_TPR"_s, u"z:DTSHOLDCH"_s, u"z:DTSHOLDCHCTL"_s}};
    // A class with a registered section takes its files from that record, using the section's
    // first year, and the tables text in its item row is ignored. An empty element name gives an
    // empty list, not a list holding one empty string.
    if (const section::SectionSpec* spec = sectionSpec(className))
        return {SectionFiles(*spec, spec->fromYear),
                spec->xmlElement.isEmpty() ? QStringList() : QStringList{spec->xmlElement}};
    // Last resort for classes the registry does not know: the files come from the item row and no
    // XML elements are named. For TfALinkvd that would be Linkvd.dbf and Linkvd.dbt.
    for (const ItemText& t : kItems)
        if (className == QLatin1String(t.className))
            return {tableFiles(t.tables), {}};
    // An unknown class yields no files and no elements, the same answer as for an empty name.
    return {};
}

// Builds the whole contents specification for one issuer type and statement type. Both values are
// used just to choose the starting classes, so a change in either calls for a new record.
contents::ContentsSpec Record(int issuerType, int statementType)
{
    using contents::XmlPart;
    contents::ContentsSpec s{
        .templateFolder = TemplatesFolder,
        .contentsCaption = u"Зміст"_s,
        .noteField = u"PRIM"_s,
        .xmlSchema = u"YearEmEs"_s,
        .xmlRegistrationFromYear = 0,
        .xml = {{XmlPart::Kind::Lines, TitleItem, TitleItem},
                {.kind = XmlPart::Kind::Contents},
                {XmlPart::Kind::Lines, 1, HoldchItem},
                {XmlPart::Kind::Lines, HoldchItem + 3, PrimItem},
                {.kind = XmlPart::Kind::Extparts}},
        .emptyExtpartsElement = u"z:extparts"_s,
        .printFileName = u"%1_%3.rtf"_s,
        .printHead = print::documentHead(print::AnnualMargins),
        .printMargins = print::marginGroup(print::AnnualMargins),
        .contentsPage = ContentsPage,
        .saveQuestion = u"УВАГА! Будуть збережені лише ті дані, які відмічені в змісті. Зберегти дані?"_s,
        .closeQuestion = u"Зберегти річну інформацію?"_s,
        .xmlWithoutPersonalIds = u"ReportNoRNOKPP.xml"_s,
        .xmlInWorkFolder = true,
        .registerType = 2,
    };
    // Appends one line per item in number order, including those with no class, so a line's
    // position matches the item number used in the XML ranges. Skipping an item here would shift
    // every later line.
    for (int i = 0; i < ItemCount; ++i) {
        const Item& item = TocItems()[i];
        // The class is worked out here and not read from the item, since the financial statements
        // and two of the holding items depend on the arguments.
        const QString className = StartClass(i, issuerType, statementType);
        // A placeholder name is replaced by an empty one, so the line does not pretend to have a
        // window. The caption and item code are still filled in below.
        const QString lineClass = IsPlaceholder(className) ? QString() : className;
        // Looked up by the cleaned name, so a placeholder line keeps no tables or elements. The
        // variable is not const because its two lists are moved into the line.
        StandIn kept = StandInOf(lineClass);
        s.lines.append(contents::Line{.className = lineClass,
                                      .caption = item.caption,
                                      .itemCode = u"DTS"_s + item.code,
                                      .alwaysSaved = i == TitleItem,
                                      .tables = std::move(kept.tables),
                                      .standInElements = std::move(kept.elements)});
    }
    s.earlier = PreviousYear();
    return s;
}

QStringList ContentsPage(const contents::PageMarks& marks)
{
    QStringList layout;
    LayoutAZmist854Page(layout);
    // Each heading a line of its own.
    QString headings;
    // Captures the text by reference, so each call extends the same string. Every heading ends
    // with an RTF paragraph mark, including the last one.
    const auto add = [&headings](const QString& heading) { headings += heading + u"\\par \r\n"_s; };
    // Remembers the heading last seen at each level. It starts empty, so the first ticked item
    // that has headings prints its part.
    PrintHeadings last;
    for (int i = 0; i < ItemCount; ++i) {
        const PrintHeadings h = TocPrintHeadings(i);
        // Unticked items are passed over before the comparison and do not touch the remembered
        // headings. A part whose items are all unticked therefore leaves no trace on the page.
        if (!marks.ticked.value(i) || h.part.isEmpty())
            continue;
        // Comparing with the last printed part is enough because the items of a part are adjacent
        // in number order. If a part were split by another, its heading would appear twice.
        if (h.part != last.part) {
            last.part = h.part;
            add(h.part);
        }
        if (h.chapter != last.chapter) {
            last.chapter = h.chapter;
            add(h.chapter);
        }
        // The change is recorded even when the new subchapter is empty, but nothing is printed
        // then. Going from item 93 to 94 clears the remembered text in this way.
        if (h.subChapter != last.subChapter) {
            last.subChapter = h.subChapter;
            if (!h.subChapter.isEmpty())
                add(h.subChapter);
        }
    }
    // The result is a list with one filled page. The headings go in as built, since they already
    // contain paragraph marks, while the note is plain text and is converted to RTF first.
    return {layout::fill(layout, {headings, TextToRtf(marks.note)})};
}

} // namespace vz::annual854
