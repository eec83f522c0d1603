/*
 * Runs a long corporate governance questionnaire whose answers are spread over six tables. Two
 * lists drive it: pages() describes the questions and yields both the tabs of the window and the
 * answers that get a default on saving, while parts() describes the printout, layout by layout.
 * Reading opens the six tables after testing for the earlier layout; saving prepares a row in
 * each, fills empty answers, posts, and only then calls the base class. A question added, renamed
 * or removed usually needs a change in both lists, because neither is derived from the other.
 */
#include "annual/older/uACorp65.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/FormBuilder.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/TableUpgrade.h"
#include "platform/Format.h"
#include "print/sections/OlderGovernanceQuestionnaireLayouts.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;

// The values serve as indexes: into the record's table list, into the names in dataSetOf() and for
// dataSet(). Loops also run from Zza or Ou1 up to Upr, so the values must stay contiguous and in
// the same order as the tables in questionnaireRecord(). Swapping two of them in one place only
// would send answers to the wrong table.
enum Table { Zza, Ou1, Ou2, Ou3, Ziv, Upr };

// How an answer is kept: a yes/no (1 "так", 2 "ні"), a number, a text, a date, or one of the
// coded choices of the revision commission (OUP_Q23), the listing (ZIK_Q51) and the foreign
// investment (ZIK_Q501).
enum class Coding { YesNo, Number, Text, Date, Revision, Listing, Foreign };

// The stored code comes first, the words shown second. gate() compares the shown words, so
// changing them here means changing them there too.
const QList<std::pair<QString, QString>> YesNo{{u"1"_s, u"так"_s}, {u"2"_s, u"ні"_s}};

// Returns a reference to a static list, so the result may be kept. The default branch serves the
// yes/no answers; answer() asks only for codings that are shown as a choice.
const QList<std::pair<QString, QString>>& choicesOf(Coding coding)
{
    // The order here is the order on screen and differs from the codes: 3 stands second and 2, the
    // plain "ні", stands last. The code, not the position, is what the save default and the
    // printout rely on.
    static const QList<std::pair<QString, QString>> revision{
        {u"1"_s, u"так, створено ревізійну комісію"_s}, {u"3"_s, u"так, введено посаду ревізора"_s}, {u"2"_s, u"ні"_s}};
    static const QList<std::pair<QString, QString>> listing{
        {u"1"_s, u"так"_s}, {u"2"_s, u"ні"_s}, {u"3"_s, u"не визначились"_s}};
    // The codes must stay 1 to 6 without a gap, because the printout loops over these numbers and
    // gives each its own place.
    static const QList<std::pair<QString, QString>> foreign{
        {u"1"_s, u"так, уже ведемо переговори з потенційним інвестором"_s},
        {u"2"_s, u"так, плануємо розпочати переговори"_s},
        {u"3"_s, u"так, плануємо розпочати переговори в наступному році"_s},
        {u"4"_s, u"так, плануємо розпочати переговори протягом двох років"_s},
        {u"5"_s, u"ні, не плануємо залучати іноземні інвестиції протягом наступних трьох років"_s},
        {u"6"_s, u"не визначились"_s}};
    switch (coding) {
    case Coding::Revision:
        return revision;
    case Coding::Listing:
        return listing;
    case Coding::Foreign:
        return foreign;
    default:
        return YesNo;
    }
}

// The answers a save gives "ні" when they were left empty.
bool defaultsToNo(Coding coding)
{
    // The foreign investment question is left out because the default written is 2. That code is
    // "ні" in the three codings named here, but in the foreign list it is "так, плануємо розпочати
    // переговори", so an unanswered question would turn into a positive answer. Numbers, texts and
    // dates simply stay empty.
    return coding == Coding::YesNo || coding == Coding::Revision || coding == Coding::Listing;
}

// One question of the window: its answers' fields (blank-separated) of one table and coding, each
// beside its label; a matrix has one row per label, its fields the column prefixes followed by the
// row's letter.
struct Block {
    Table table;
    QString question;
    Coding coding;
    QString fields;
    // Matched to the fields by position. A label missing at the end shows as an empty string, but
    // one missing in the middle moves the later labels to the wrong fields.
    QStringList labels{};
    // Empty for an ordinary question; a filled list is what turns the block into a matrix, and
    // fields then holds row letters instead of whole field names.
    QStringList columns{}; // a matrix: the column prefixes
    QStringList captions{}; // and their captions
};

struct Page {
    QString title;
    QList<Block> blocks;
};

const QString Other = u"Інше (запишіть)"_s;

// The questions in screen order, one entry per tab. A block with no question text continues the
// one above it, which is how a free text follows its yes/no answers although its coding differs.
// Blocks of one tab may belong to different tables: the second tab mixes Ou1, Ou2 and Ou3.
// WriteToTable() walks this list as well, so a yes/no field left out here gets no default when
// saved.
const QList<Page>& pages()
{
    static const QList<Page> all = {
        {u"Загальні збори акціонерів"_s,
         {{Zza, u"Яку кількість загальних зборів було проведено за минулі три роки? (рік, кількість зборів, у тому "
                u"числі позачергових)"_s,
           Coding::Number, u"ZV1_RIK ZV1_QZB ZV1_INC ZV2_RIK ZV2_QZB ZV2_INC ZV3_RIK ZV3_QZB ZV3_INC"_s,
           {u"1. Рік"_s, u"Кількість зборів, усього"_s, u"У тому числі позачергових"_s, u"2. Рік"_s,
            u"Кількість зборів, усього"_s, u"У тому числі позачергових"_s, u"3. Рік"_s, u"Кількість зборів, усього"_s,
            u"У тому числі позачергових"_s}},
          {Zza, u"Який орган здійснював реєстрацію акціонерів для участі в загальних зборах акціонерів останнього разу?"_s,
           Coding::YesNo, u"ZZA_Q2 ZZA_Q3 ZZA_Q7 ZZA_Q6"_s,
           {u"Реєстраційна комісія, призначена особою, що скликала загальні збори"_s, u"Акціонери"_s,
            u"Депозитарна установа"_s, u"Інше"_s}},
          {Zza, {}, Coding::Text, u"ZZA_Q5"_s, {Other}},
          {Zza, u"Який орган здійснював контроль за станом реєстрації акціонерів або їх представників для участі в "
                u"останніх загальних зборах (за наявності контролю)?"_s,
           Coding::YesNo, u"ZZA_Q6_K ZZA_Q6_A"_s,
           {u"Національна комісія з цінних паперів та фондового ринку"_s,
            u"Акціонери, які володіють у сукупності більше ніж 10 відсотків"_s}},
          {Zza, u"У який спосіб відбувалось голосування з питань порядку денного на загальних зборах останнього разу?"_s,
           Coding::YesNo, u"ZZA_Q7_K ZZA_Q7_B ZZA_Q7_R ZZA_Q7_Y"_s,
           {u"Підняттям карток"_s, u"Бюлетенями (таємне голосування)"_s, u"Підняттям рук"_s, u"Інше"_s}},
          {Zza, {}, Coding::Text, u"ZZA_Q7_I"_s, {Other}},
          {Zza, u"Які були основні причини скликання останніх позачергових зборів?"_s, Coding::YesNo,
           u"ZZA_Q8_R ZZA_Q8_A ZZA_Q8_D ZZA_Q8_S ZZA_Q8_C ZZA_Q8_P ZZA_Q8_V ZZA_Q8_O ZZA_Q8_N ZZA_Q8_Y"_s,
           Corp65MeetingReasons() + QStringList{u"Інше"_s}},
          {Zza, {}, Coding::Text, u"ZZA_Q8_I"_s, {Other}},
          {Zza, {}, Coding::YesNo, u"ZZA_Q9"_s,
           {u"Чи проводились у звітному році загальні збори акціонерів у формі заочного голосування?"_s}},
          {Zza, u"У разі скликання позачергових загальних зборів зазначаються їх ініціатори:"_s, Coding::YesNo,
           u"ZZA_SVB ZZA_EXA ZZA_AUC"_s,
           {u"Наглядова рада"_s, u"Виконавчий орган"_s, u"Ревізійна комісія (ревізор)"_s}},
          {Zza, {}, Coding::Text, u"ZZA_CPH ZZA_OTH ZZA_ORD ZZA_EXO"_s,
           {u"Акціонери (акціонер), які на день подання вимоги сукупно є власниками 10 і більше відсотків простих "
            u"акцій товариства"_s,
            u"Інше (зазначити)"_s,
            u"У разі скликання, але не проведення річних (чергових) загальних зборів зазначається причина їх "
            u"непроведення"_s,
            u"У разі скликання, але не проведення позачергових загальних зборів зазначається причина їх "
            u"непроведення"_s}}}},
        {u"Органи управління"_s,
         {{Ou1, u"Який склад наглядової ради (за наявності)? (осіб)"_s, Coding::Number,
           u"OUP_Q11 OUP_Q16R OUP_Q16 OUP_Q16P OUP_Q14R OUP_Q15R OUP_Q14 OUP_Q15"_s,
           {u"Кількість членів наглядової ради, у тому числі:"_s, u"членів наглядової ради - акціонерів"_s,
            u"членів наглядової ради - представників акціонерів"_s,
            u"членів наглядової ради - незалежних директорів"_s,
            u"членів наглядової ради - акціонерів, що володіють більше ніж 10 відсотками акцій"_s,
            u"членів наглядової ради - акціонерів, що володіють менше ніж 10 відсотками акцій"_s,
            u"членів наглядової ради - представників акціонерів, що володіють більше ніж 10 відсотками акцій"_s,
            u"членів наглядової ради - представників акціонерів, що володіють менше ніж 10 відсотками акцій"_s}},
          {Ou3, u"Чи проводила наглядова рада самооцінку?"_s, Coding::YesNo, u"OUP_Q601 OUP_Q602 OUP_Q603"_s,
           {u"Складу"_s, u"Організації"_s, u"Діяльності"_s}},
          {Ou3, {}, Coding::Text, u"OUP_Q609 OUP_Q60W"_s,
           {Other,
            u"Інформація щодо компетентності та ефективності наглядової ради (кожного члена наглядової ради), а "
            u"також інформація щодо виконання наглядовою радою поставлених завдань"_s}},
          {Ou1, {}, Coding::Number, u"OUP_Q17"_s, {u"Скільки разів на рік відбувались засідання наглядової ради?"_s}},
          {Ou1, u"Які саме комітети створено в складі наглядової ради (за наявності)?"_s, Coding::YesNo,
           u"OUP_Q18S OUP_Q18A OUP_Q18V OUP_Q18K"_s,
           {u"Стратегічного планування"_s, u"Аудиторський"_s, u"З питань призначень і винагород"_s,
            u"Інвестиційний"_s}},
          {Ou1, {}, Coding::Text, u"OUP_Q18O OUP_Q18I OUP_Q18W OUP_Q18C"_s,
           {u"Інше (запишіть)*"_s, u"Інше (запишіть)*"_s, u"Інформація щодо компетентності та ефективності комітетів"_s,
            u"Інформація стосовно кількості засідань та яких саме комітетів наглядової ради"_s}},
          {Ou1, {}, Coding::YesNo, u"OUP_Q19"_s,
           {u"Чи створено в акціонерному товаристві спеціальну посаду корпоративного секретаря?"_s}},
          {Ou1, u"Яким чином визначається розмір винагороди членів наглядової ради?"_s, Coding::YesNo,
           u"OUP_Q20F OUP_Q20P OUP_Q20S OUP_Q20N"_s,
           {u"Винагорода є фіксованою сумою"_s,
            u"Винагорода є відсотком від чистого прибутку або збільшення ринкової вартості акцій"_s,
            u"Винагорода виплачується у вигляді цінних паперів товариства"_s,
            u"Члени наглядової ради не отримують винагороди"_s}},
          {Ou1, {}, Coding::Text, u"OUP_Q20I"_s, {Other}},
          {Ou1, u"Які з вимог до членів наглядової ради викладені у внутрішніх документах акціонерного товариства?"_s,
           Coding::YesNo, u"OUP_Q21Z OUP_Q21F OUP_Q21O OUP_Q21K OUP_Q21V OUP_Q21N OUP_Q21Y"_s,
           {u"Галузеві знання і досвід роботи в галузі"_s, u"Знання у сфері фінансів і менеджменту"_s,
            u"Особисті якості (чесність, відповідальність)"_s, u"Відсутність конфлікту інтересів"_s,
            u"Граничний вік"_s, u"Відсутні будь-які вимоги"_s, u"Інше"_s}},
          {Ou1, {}, Coding::Text, u"OUP_Q21I"_s, {Other}},
          {Ou1, u"Коли останній раз було обрано нового члена наглядової ради, яким чином він ознайомився зі своїми "
                u"правами та обов'язками?"_s,
           Coding::YesNo, u"OUP_Q22S OUP_Q22Z OUP_Q22K OUP_Q22P"_s,
           {u"Самостійно ознайомився зі змістом внутрішніх документів"_s,
            u"Ознайомили на засіданні наглядової ради"_s, u"Було організовано спеціальне навчання"_s,
            u"Усіх членів наглядової ради було переобрано на повторний строк або не було обрано нового члена"_s}},
          {Ou1, {}, Coding::Text, u"OUP_Q22I"_s, {Other}},
          {Ou1, {}, Coding::Revision, u"OUP_Q23"_s,
           {u"Чи створено у вашому акціонерному товаристві ревізійну комісію або введено посаду ревізора?"_s}},
          {Ou1, u"Якщо в товаристві створено ревізійну комісію:"_s, Coding::Number, u"OUP_Q24 OUP_Q25"_s,
           {u"Кількість членів ревізійної комісії (осіб)"_s,
            u"Скільки разів на рік у середньому відбувалися засідання ревізійної комісії протягом останніх трьох "
            u"років?"_s}},
          {Ou2, u"До компетенції якого з органів належить вирішення кожного з цих питань?"_s, Coding::YesNo,
           u"S P F G H K V T M A D U Z"_s, Corp65CompetenceMatters(),
           {u"OUP_Q29"_s, u"OUP_Q30"_s, u"OUP_Q31"_s, u"OUP_Q32"_s},
           {u"Загальні збори"_s, u"Наглядова рада"_s, u"Виконавчий орган"_s, u"Жоден орган"_s}},
          {Ou2, {}, Coding::YesNo, u"OUP_Q33 OUP_Q34"_s,
           {u"Статут обмежує повноваження виконавчого органу укладати договори, враховуючи їх суму"_s,
            u"Статут або внутрішні документи містять положення про конфлікт інтересів"_s}}}},
        {u"Прозорість управління"_s,
         {{Ou3, u"Які документи існують у вашому акціонерному товаристві?"_s, Coding::YesNo,
           u"OUP_Q351 OUP_Q352 OUP_Q353 OUP_Q354 OUP_Q355 OUP_Q356 OUP_Q357"_s,
           {u"Положення про загальні збори акціонерів"_s, u"Положення про наглядову раду"_s,
            u"Положення про виконавчий орган"_s, u"Положення про посадових осіб акціонерного товариства"_s,
            u"Положення про ревізійну комісію (або ревізора)"_s, u"Положення про акції акціонерного товариства"_s,
            u"Положення про порядок розподілу прибутку"_s}},
          {Ou3, {}, Coding::Text, u"OUP_Q358"_s, {Other}},
          {Ou3, u"Яким чином акціонери можуть отримати таку інформацію про діяльність вашого акціонерного товариства?"_s,
           Coding::YesNo, u"Z V S F P R"_s, Corp65InformationKinds(),
           {u"OUP_Q36"_s, u"OUP_Q37"_s, u"OUP_Q38"_s, u"OUP_Q39"_s, u"OUP_Q40"_s},
           {u"На загальних зборах"_s, u"У пресі, базі даних НКЦПФР"_s, u"В акціонерному товаристві"_s,
            u"Копії на запит"_s, u"Інтернет-сторінка"_s}},
          {Ou3, {}, Coding::YesNo, u"OUP_Q41"_s,
           {u"Чи готує акціонерне товариство фінансову звітність у відповідності до міжнародних стандартів?"_s}},
          {Ou3, u"Скільки разів на рік у середньому проводилися аудиторські перевірки зовнішнім аудитором протягом "
                u"останніх трьох років?"_s,
           Coding::YesNo, u"OUP_Q421 OUP_Q422 OUP_Q423 OUP_Q424"_s,
           {u"Не проводились взагалі"_s, u"Менше ніж раз на рік"_s, u"Раз на рік"_s, u"Частіше ніж раз на рік"_s}},
          {Ou3, u"Який орган приймав рішення про затвердження зовнішнього аудитора?"_s, Coding::YesNo,
           u"OUP_Q431 OUP_Q432 OUP_Q433"_s,
           {u"Загальні збори акціонерів"_s, u"Наглядова рада"_s, u"Виконавчий орган"_s}},
          {Ou3, {}, Coding::Text, u"OUP_Q434"_s, {Other}},
          {Ou3, {}, Coding::YesNo, u"OUP_Q44"_s,
           {u"Чи змінювало акціонерне товариство зовнішнього аудитора протягом останніх трьох років?"_s}},
          {Ou3, u"З якої причини було змінено аудитора?"_s, Coding::YesNo, u"OUP_Q451 OUP_Q452 OUP_Q453"_s,
           {u"Не задовольняв професійний рівень"_s, u"Не задовольняли умови договору з аудитором"_s,
            u"Аудитора було змінено на вимогу акціонерів"_s}},
          {Ou3, {}, Coding::Text, u"OUP_Q454"_s, {Other}},
          {Ou3, u"Який орган здійснював перевірки фінансово-господарської діяльності в минулому році?"_s,
           Coding::YesNo, u"OUP_Q461 OUP_Q462 OUP_Q463 OUP_Q464 OUP_Q465"_s,
           {u"Ревізійна комісія (ревізор)"_s, u"Наглядова рада"_s, u"Відділ внутрішнього аудиту"_s,
            u"Стороння компанія або сторонній консультант"_s, u"Перевірки не проводились"_s}},
          {Ou3, {}, Coding::Text, u"OUP_Q466"_s, {Other}},
          {Ou3, u"З ініціативи якого органу ревізійна комісія (ревізор) проводила перевірку останнього разу?"_s,
           Coding::YesNo, u"OUP_Q471 OUP_Q472 OUP_Q473 OUP_Q474 OUP_Q475"_s,
           {u"З власної ініціативи"_s, u"За дорученням загальних зборів"_s, u"За дорученням наглядової ради"_s,
            u"За зверненням виконавчого органу"_s,
            u"На вимогу акціонерів, які в сукупності володіють понад 10 відсотків голосів"_s}},
          {Ou3, {}, Coding::Text, u"OUP_Q476"_s, {Other}},
          {Ou3, {}, Coding::YesNo, u"OUP_Q48"_s,
           {u"Чи отримувало акціонерне товариство протягом останнього року платні послуги консультантів у сфері "
            u"корпоративного управління чи фінансового менеджменту?"_s}}}},
        {u"Залучення інвестицій"_s,
         {{Ziv, u"Чи планує ваше акціонерне товариство залучити інвестиції кожним з цих способів протягом наступних "
                u"трьох років?"_s,
           Coding::YesNo, u"ZIK_Q491 ZIK_Q492 ZIK_Q493 ZIK_Q494 ZIK_Q495"_s,
           {u"Випуск акцій"_s, u"Випуск депозитарних розписок"_s, u"Випуск облігацій"_s, u"Кредити банків"_s,
            u"Фінансування з державного і місцевих бюджетів"_s}},
          {Ziv, {}, Coding::Text, u"ZIK_Q496"_s, {Other}},
          {Ziv, {}, Coding::Foreign, u"ZIK_Q501"_s,
           {u"Чи планує акціонерне товариство залучити іноземні інвестиції протягом наступних трьох років?"_s}},
          {Ziv, {}, Coding::Listing, u"ZIK_Q51"_s,
           {u"Чи планує акціонерне товариство включити власні акції до лістингу фондових бірж протягом наступних "
            u"трьох років?"_s}},
          {Ziv, {}, Coding::YesNo, u"ZIK_Q52 ZIK_Q56"_s,
           {u"Чи змінювало акціонерне товариство особу, яка веде облік прав власності на акції, протягом останніх "
            u"трьох років?"_s,
            u"Чи має акціонерне товариство власний кодекс (принципи, правила) корпоративного управління?"_s}},
          {Ziv, {}, Coding::Date, u"ZIK_Q571"_s, {u"Дата прийняття кодексу"_s}},
          {Ziv, {}, Coding::Text, u"ZIK_Q572"_s, {u"Яким органом управління прийнятий"_s}},
          {Ziv, {}, Coding::YesNo, u"ZIK_Q581"_s,
           {u"Чи оприлюднено інформацію про прийняття кодексу корпоративного управління?"_s}},
          {Ziv, {}, Coding::Text, u"ZIK_Q582 ZIK_Q59"_s,
           {u"Укажіть яким чином його оприлюднено"_s,
            u"Інформація щодо дотримання/недотримання кодексу корпоративного управління, відхилення та причини "
            u"такого відхилення протягом року"_s}}}},
        {u"Звіт про корпоративне управління *"_s,
         {{Upr, {}, Coding::Text,
           u"CU_1 CU_2 CU_3 CU_4 CU_5 CU_6 CU_7 CU_8 CU_9 CU_10 CU_11 CU_12_1 CU_12_2 CU_12_3 CU_12_4 CU_12_5 CU_12_6 "
           u"CU_13_1 CU_13_2 CU_13_3 CU_13_4"_s,
           {u"1. Мета провадження діяльності фінансової установи"_s,
            u"2. Власники істотної участі, їх відповідність вимогам та зміна їх складу за рік"_s,
            u"3. Факти порушення членами наглядової ради та виконавчого органу внутрішніх правил"_s,
            u"4. Заходи впливу, застосовані органами державної влади"_s,
            u"5. Система управління ризиками та її ключові характеристики"_s,
            u"6. Результати функціонування системи внутрішнього аудиту (контролю)"_s,
            u"7. Факти відчуження активів в обсязі, що перевищує встановлений у статуті розмір"_s,
            u"8. Результати оцінки активів у разі їх купівлі-продажу"_s, u"9. Операції з пов'язаними особами"_s,
            u"10. Використані рекомендації (вимоги) органів державного регулювання щодо аудиторського висновку"_s,
            u"11. Зовнішній аудитор наглядової ради, призначений протягом року"_s,
            u"12. Загальний стаж аудиторської діяльності"_s,
            u"Кількість років, протягом яких надає аудиторські послуги фінансовій установі"_s,
            u"Перелік інших аудиторських послуг, що надавалися протягом року"_s,
            u"Випадки виникнення конфлікту інтересів та/або суміщення функцій внутрішнього аудитора"_s,
            u"Ротація аудиторів протягом останніх п'яти років"_s,
            u"Стягнення, застосовані до аудитора, та факти подання недостовірної звітності"_s,
            u"13. Наявність механізму розгляду скарг"_s,
            u"Працівник, уповноважений розглядати скарги"_s, u"Стан розгляду скарг протягом року"_s,
            u"Позови до суду стосовно надання фінансових послуг та результати їх розгляду"_s}}}},
    };
    return all;
}

// Turns the table into the data set name that the window's controls bind to; the names stand in
// the order of the enum.
const QString& dataSetOf(Table t)
{
    static const QString names[] = {u"adodsCorp_zza"_s, u"adodsCorp_ou1"_s, u"adodsCorp_ou2"_s,
                                    u"adodsCorp_ou3"_s, u"adodsCorp_ziv"_s, u"adodsCorp_upr"_s};
    return names[t];
}

// Skipping empty parts makes an empty string give an empty list instead of one nameless field. The
// printout counts on this for the item that has no fields.
QStringList words(const QString& fields)
{
    return fields.split(u' ', Qt::SkipEmptyParts);
}

// Every answer of a block: its field and coding.
template <class Fn>
void eachAnswer(const Block& b, Fn fn)
{
    // Calls fn with each complete field name of the block, so callers need not know whether it is
    // a matrix.
    const QStringList ws = words(b.fields);
    if (b.columns.isEmpty()) {
        for (const QString& f : ws)
            fn(f, b.coding);
        return;
    }
    // Goes row by row, joining column prefix and row letter: row S with OUP_Q29 to OUP_Q32 gives
    // OUP_Q29S, OUP_Q30S, OUP_Q31S, OUP_Q32S, and then comes row P. The competence question has 13
    // rows and 4 columns, so 52 answers.
    for (const QString& row : ws)
        for (const QString& column : b.columns)
            fn(column + row, b.coding);
}

constexpr int LabelWidth = 520;
constexpr int AnswerWidth = 110;

Control label(const QString& text, int width = LabelWidth)
{
    return {.kind = Kind::Label, .label = text, .width = width};
}

// Makes the input control that suits the coding and binds it to its table's data set. The data set
// has to be named on every control, since one tab can show fields of several tables.
Control answer(const QString& field, Coding coding, Table t)
{
    Control c{.field = field, .dataSet = dataSetOf(t)};
    switch (coding) {
    case Coding::Number:
        c.kind = Kind::Number;
        break;
    case Coding::Date:
        c.kind = Kind::Date;
        break;
    case Coding::Text:
        c.kind = Kind::Memo;
        break;
    default:
        c.kind = Kind::Choice;
        c.choices = choicesOf(coding);
    }
    // Memos get no fixed width. The foreign and revision choices hold whole sentences and get 4 *
    // 110 = 440; the remaining kinds get 110, the same as a matrix caption, which keeps the
    // columns under their captions.
    if (coding != Coding::Text)
        c.width = coding == Coding::Foreign || coding == Coding::Revision ? 4 * AnswerWidth : AnswerWidth;
    return c;
}

// Lays out one block: first the question in bold, if it has one, then either a matrix with a
// caption row or one entry per field.
QList<Control> blockControls(const Block& b)
{
    QList<Control> out;
    if (!b.question.isEmpty())
        out << Control{.kind = Kind::Label, .label = u"<b>"_s + b.question + u"</b>"_s};
    const QStringList ws = words(b.fields);
    if (!b.columns.isEmpty()) {
        // The row starts with an empty label of the usual width, so the captions stand above the
        // answers and not above the row labels.
        Control head{.kind = Kind::Row, .controls = {label({})}};
        for (const QString& caption : b.captions)
            head.controls << label(caption, AnswerWidth);
        out << head;
        // The label is picked by the row's position, so the list of labels must follow the order
        // of the row letters. value() gives an empty string past the end instead of failing.
        for (qsizetype r = 0; r < ws.size(); ++r) {
            Control row{.kind = Kind::Row, .controls = {label(b.labels.value(r))}};
            for (const QString& column : b.columns)
                row.controls << answer(column + ws[r], b.coding, b.table);
            out << row;
        }
        return out;
    }
    for (qsizetype i = 0; i < ws.size(); ++i) {
        // A text carries its label on the memo itself; other answers sit in a row beside theirs.
        if (b.coding == Coding::Text) {
            Control memo = answer(ws[i], b.coding, b.table);
            memo.label = b.labels.value(i);
            out << memo;
        } else {
            out << Control{.kind = Kind::Row, .controls = {label(b.labels.value(i)), answer(ws[i], b.coding, b.table)}};
        }
    }
    return out;
}

// Assembles one tab per page, each filled with the controls of its blocks in list order.
form::FormSpec window()
{
    Control tabs{.kind = Kind::Pages, .name = u"PageControl1"_s};
    for (const Page& p : pages()) {
        Control page{.kind = Kind::Page, .label = p.title};
        for (const Block& b : p.blocks)
            page.controls += blockControls(b);
        tabs.controls << page;
    }
    return {.heading = u"Інформація про стан корпоративного управління"_s,
            .controls = {tabs},
            .footnote = u"* Заповнюється фінансовими установами, що утворені у формі акціонерних товариств"_s,
            .okCaption = u"Ok"_s,
            .minimumSize = QSize(1000, 700)};
}

// Unlike a record whose controls carry check and print places, this one switches the check off and
// names no print layout; PrintFile() makes the printout itself. The tables must be listed in the
// order of the Table enum, since they are looked up by its values.
section::SectionSpec questionnaireRecord()
{
    section::SectionSpec s = older::olderSection({
        .className = u"TfACorp65"_s,
        .slot = 32,
        .caption = u"17. Інформація про стан корпоративного управління"_s,
        .flag = u"INF_28"_s,
        .itemCode = u"CORP65"_s,
        .tables = {{.table = u"Corp_zza"_s, .upgradeAside = u"CorpzzaO"_s},
                   {.table = u"Corp_ou1"_s, .upgradeProbe = u"OUP_Q18C"_s, .upgradeAside = u"Corpou1O"_s},
                   {.table = u"Corp_ou2"_s, .memo = false},
                   {.table = u"Corp_ou3"_s},
                   {.table = u"Corp_ziv"_s},
                   {.table = u"Corp_upr"_s}},
        .carry = section::CarryOver::RowCopy,
        .window = window(),
        .check = {.none = true},
    });
    return s;
}

// ---- the printout ----

// How an answer fills its layout's places.
enum class Render {
    Marks,      // two places: "X" under "Так" for 1, under "Ні" for 2
    Word,       // "так" for 1, "ні" otherwise
    Revision,   // OUP_Q23's words
    Listing,    // ZIK_Q51's words
    Foreign,    // six places, "X" at the one chosen
    Number,     // a whole number as it stands (never in exponent form); empty: 0
    Text,       // escaped
    Committees, // OUP_Q18O, and OUP_Q18I on a line of its own when given
    Report,     // escaped, two paragraph ends after a text
    Point,      // each line a tabbed paragraph
    LastPoint,  // as a point, an empty paragraph after it
    // The fixed question text, put in once and read from no field.
    CodeQuestion,
};

// A run of fields from one table that are printed the same way. A change of table or of rendering
// starts a new item.
struct Item {
    Table table;
    Render render;
    QString fields;
};

using Part = std::pair<section::LayoutFn, QList<Item>>;

// Spells out the matrix fields in the order eachAnswer() visits them, all columns of a row before
// the next row. Six rows with five columns, as for the information kinds, give 30 names, separated
// by blanks so that more fields can be appended as text.
QString matrix(const QString& rows, const QStringList& columns)
{
    QStringList out;
    for (const QString& r : words(rows))
        for (const QString& c : columns)
            out << c + r;
    return out.join(u' ');
}

// Each part pairs a layout with the items that fill it, and the order of the items is the order of
// the layout's places. The number of values counts, not the number of fields: the first part gives
// 9 numbers, 40 marks from 20 fields, 7 texts and 1 word, 57 in all. One field too many or too few
// shifts everything after it in that layout. ZZA_Q6, ZZA_Q7_Y and ZZA_Q8_Y are asked in the window
// but have no item here; only their free texts are printed.
const QList<Part>& parts()
{
    static const QList<Part> all = {
        {LayoutACorp65Meetings,
         {{Zza, Render::Number, u"ZV1_RIK ZV1_QZB ZV1_INC ZV2_RIK ZV2_QZB ZV2_INC ZV3_RIK ZV3_QZB ZV3_INC"_s},
          {Zza, Render::Marks, u"ZZA_Q2 ZZA_Q3 ZZA_Q7"_s},
          {Zza, Render::Text, u"ZZA_Q5"_s},
          {Zza, Render::Marks, u"ZZA_Q6_K ZZA_Q6_A ZZA_Q7_K ZZA_Q7_B ZZA_Q7_R"_s},
          {Zza, Render::Text, u"ZZA_Q7_I"_s},
          {Zza, Render::Marks, u"ZZA_Q8_R ZZA_Q8_A ZZA_Q8_D ZZA_Q8_S ZZA_Q8_C ZZA_Q8_P ZZA_Q8_V ZZA_Q8_O ZZA_Q8_N"_s},
          {Zza, Render::Text, u"ZZA_Q8_I"_s},
          {Zza, Render::Word, u"ZZA_Q9"_s},
          {Zza, Render::Marks, u"ZZA_SVB ZZA_EXA ZZA_AUC"_s},
          {Zza, Render::Text, u"ZZA_CPH ZZA_OTH ZZA_ORD ZZA_EXO"_s}}},
        {LayoutACorp65Bodies,
         {{Ou1, Render::Number, u"OUP_Q11 OUP_Q16R OUP_Q16 OUP_Q16P OUP_Q14R OUP_Q15R OUP_Q14 OUP_Q15"_s},
          {Ou3, Render::Marks, u"OUP_Q601 OUP_Q602 OUP_Q603"_s},
          {Ou3, Render::Text, u"OUP_Q609 OUP_Q60W"_s},
          {Ou1, Render::Number, u"OUP_Q17"_s},
          {Ou1, Render::Marks, u"OUP_Q18S OUP_Q18A OUP_Q18V OUP_Q18K"_s},
          {Ou1, Render::Committees, u"OUP_Q18O"_s},
          {Ou1, Render::Text, u"OUP_Q18W OUP_Q18C"_s},
          {Ou1, Render::Word, u"OUP_Q19"_s},
          {Ou1, Render::Marks, u"OUP_Q20F OUP_Q20P OUP_Q20S OUP_Q20N"_s},
          {Ou1, Render::Text, u"OUP_Q20I"_s},
          {Ou1, Render::Marks, u"OUP_Q21Z OUP_Q21F OUP_Q21O OUP_Q21K OUP_Q21V OUP_Q21N"_s},
          {Ou1, Render::Text, u"OUP_Q21I"_s},
          {Ou1, Render::Marks, u"OUP_Q21Y OUP_Q22S OUP_Q22Z OUP_Q22K OUP_Q22P"_s},
          {Ou1, Render::Text, u"OUP_Q22I"_s},
          {Ou1, Render::Revision, u"OUP_Q23"_s},
          {Ou1, Render::Number, u"OUP_Q24 OUP_Q25"_s}}},
        {LayoutACorp65Competence,
         {{Ou2, Render::Word,
           matrix(u"S P F G H K V T M A D U Z"_s, {u"OUP_Q29"_s, u"OUP_Q30"_s, u"OUP_Q31"_s, u"OUP_Q32"_s})
               + u" OUP_Q33 OUP_Q34"_s}}},
        {LayoutACorp65Documents,
         {{Ou3, Render::Marks, u"OUP_Q351 OUP_Q352 OUP_Q353 OUP_Q354 OUP_Q355 OUP_Q356 OUP_Q357"_s},
          {Ou3, Render::Text, u"OUP_Q358"_s},
          {Ou3, Render::Word,
           matrix(u"Z V S F P R"_s, {u"OUP_Q36"_s, u"OUP_Q37"_s, u"OUP_Q38"_s, u"OUP_Q39"_s, u"OUP_Q40"_s})
               + u" OUP_Q41"_s},
          {Ou3, Render::Marks, u"OUP_Q421 OUP_Q422 OUP_Q423 OUP_Q424 OUP_Q431 OUP_Q432 OUP_Q433"_s},
          {Ou3, Render::Text, u"OUP_Q434"_s},
          {Ou3, Render::Word, u"OUP_Q44"_s},
          {Ou3, Render::Marks, u"OUP_Q451 OUP_Q452 OUP_Q453"_s},
          {Ou3, Render::Text, u"OUP_Q454"_s},
          {Ou3, Render::Marks, u"OUP_Q461 OUP_Q462 OUP_Q463 OUP_Q464 OUP_Q465"_s},
          {Ou3, Render::Text, u"OUP_Q466"_s},
          {Ou3, Render::Marks, u"OUP_Q471 OUP_Q472 OUP_Q473 OUP_Q474 OUP_Q475"_s},
          {Ou3, Render::Text, u"OUP_Q476"_s},
          {Ou3, Render::Word, u"OUP_Q48"_s}}},
        {LayoutACorp65Investment,
         {{Ziv, Render::Marks, u"ZIK_Q491 ZIK_Q492 ZIK_Q493 ZIK_Q494 ZIK_Q495"_s},
          {Ziv, Render::Text, u"ZIK_Q496"_s},
          {Ziv, Render::Foreign, u"ZIK_Q501"_s},
          {Ziv, Render::Listing, u"ZIK_Q51"_s},
          {Ziv, Render::Word, u"ZIK_Q52 ZIK_Q56"_s},
          {Ziv, Render::Text, u"ZIK_Q571 ZIK_Q572"_s},
          {Ziv, Render::Word, u"ZIK_Q581"_s},
          {Ziv, Render::Text, u"ZIK_Q582"_s},
          {Ziv, Render::CodeQuestion, {}},
          {Ziv, Render::Text, u"ZIK_Q59"_s}}},
        {LayoutACorp65FinInstReport,
         {{Upr, Render::Report, u"CU_1 CU_2 CU_3 CU_4 CU_5 CU_6 CU_7 CU_8 CU_9 CU_10 CU_11"_s},
          {Upr, Render::Point, u"CU_12_1 CU_12_2 CU_12_3 CU_12_4 CU_12_5"_s},
          {Upr, Render::LastPoint, u"CU_12_6"_s},
          {Upr, Render::Point, u"CU_13_1 CU_13_2 CU_13_3 CU_13_4"_s}}},
    };
    return all;
}

// Shares its name with the Render value; the enum is scoped, so the two do not clash.
const QString CodeQuestion =
    u"Вкажіть інформацію щодо дотримання/недотримання кодексу корпоративного управління (принципів, правил) в "
    u"акціонерному товаристві (з посиланням на джерело розміщення їх тексту), відхилення та причини такого "
    u"відхилення протягом року:"_s;

// An unset mark is an empty string and not a missing value, so it still takes its place and later
// values do not move.
QString mark(bool on)
{
    return on ? u"X"_s : QString();
}

// A text's lines, each escaped, as tabbed paragraphs.
QString point(const QString& text, const QString& end)
{
    // An empty text leaves out the tab and the closing paragraph too, so an unanswered point adds
    // no blank line.
    if (text.isEmpty())
        return {};
    // The two-character break stands first in the pattern. Otherwise a line ending in both
    // characters would count as two breaks and put an empty paragraph between the lines.
    static const QRegularExpression breaks(u"\r\n|\r|\n"_s);
    QStringList lines;
    for (const QString& line : text.split(breaks))
        lines << TextToRtf(line);
    // The lines were escaped one by one before joining, because the control words added here must
    // stay unescaped. Two lines a and b with the end \par become \tab a\par\tab b\par in the
    // output.
    return u"\\tab "_s + lines.join(u"\\par\\tab "_s) + end;
}

} // namespace

TfACorp65::TfACorp65(QWidget* parent) : Section(record(), parent) {}

TfACorp65::~TfACorp65() = default;

const section::SectionSpec& TfACorp65::record()
{
    static const section::SectionSpec s = questionnaireRecord();
    return s;
}

// Opens the six tables in the order of the enum. Corp_zza names no probe field of its own, so the
// decision to upgrade it is taken from Corp_ou1, and that test is made before any table is opened.
// The record is a shared static, so the change is made to a local copy of the table's description
// and holds for this read only.
bool TfACorp65::ReadFromTable()
{
    // The earlier layout shows in Corp_ou1; its Corp_zza is of that layout too.
    section::TableSpec meetings = record().tables.at(Zza);
    if (NeedsUpgrade(record().tables.at(Ou1), context().workDir))
        older::upgradeOnEveryRead(meetings);
    openTable(meetings, dataSet(Zza));
    for (int t = Ou1; t <= Upr; ++t)
        openTable(record().tables.at(t), dataSet(t));
    return true;
}

// Saves in four steps whose order matters: bring a row of each table into edit or append state,
// fill the empty answers, post, and let the base class write. Values can be set only while a row
// is being edited, and the base class has to find them posted.
int TfACorp65::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    for (int t = Zza; t <= Upr; ++t) {
        data::DataSet& ds = dataSet(t);
        if (!ds.isActive())
            ds.open();
        // An empty table gets a new row; otherwise the first row is edited, wherever the data set
        // stood. The answers of a table live in that one row.
        if (ds.isEmpty())
            ds.append();
        else {
            ds.first();
            ds.edit();
        }
    }
    for (const Page& p : pages())
        for (const Block& b : p.blocks)
            eachAnswer(b, [&](const QString& field, Coding coding) {
                data::DataSet& ds = dataSet(b.table);
                // Only an answer that is really empty is filled. An empty OUP_Q23 is saved as 2,
                // "ні", while an empty ZIK_Q501 stays as it is; an answer already given is not
                // touched.
                if (defaultsToNo(coding) && FieldText(ds, field).isEmpty())
                    ds.setValue(field, 2);
            });
    for (int t = Zza; t <= Upr; ++t)
        dataSet(t).post();
    return Section::WriteToTable(ReportDir, ResultDir);
}

// Goes through parts(), collects the values of a part in one flat list, fills that part's layout
// with them by position and appends the result. The whole printout comes back as a single string.
QStringList TfACorp65::PrintFile()
{
    QString out;
    for (const auto& [layout, items] : parts()) {
        QVariantList values;
        for (const Item& item : items) {
            data::DataSet& ds = dataSet(item.table);
            // With no current row yet, moves to the first one so the fields can be read. An
            // inactive or empty data set is left alone.
            if (ds.isActive() && !ds.isEmpty() && ds.recNo() < 1)
                ds.first();
            // An empty or non-numeric answer gives 0, since toInt() returns 0 on failure. The
            // renderings then differ: both marks stay blank, a word and the revision answer print
            // "ні", the listing prints "не визначились", and the six foreign places stay empty.
            const auto code = [&](const QString& f) { return FieldText(ds, f).trimmed().toInt(); };
            // Handled before the field loop, because this item has no fields and the loop body
            // would not run for it.
            if (item.render == Render::CodeQuestion)
                values << CodeQuestion;
            for (const QString& f : words(item.fields)) {
                const QString text = FieldText(ds, f);
                switch (item.render) {
                case Render::Marks:
                    // Two values per field whatever the answer: code 1 gives "X" and an empty
                    // string, code 2 the reverse.
                    values << mark(code(f) == 1) << mark(code(f) == 2);
                    break;
                case Render::Word:
                    values << (code(f) == 1 ? u"так"_s : u"ні"_s);
                    break;
                case Render::Revision:
                    values << (code(f) == 1   ? u"так, створено ревізійну комісію"_s
                               : code(f) == 3 ? u"так, введено посаду ревізора"_s
                                              : u"ні"_s);
                    break;
                case Render::Listing:
                    values << (code(f) == 1 ? u"так"_s : code(f) == 2 ? u"ні"_s : u"не визначились"_s);
                    break;
                case Render::Foreign:
                    // Adds six values in every case, at most one of them an "X": code 3 fills the
                    // third place and leaves five empty.
                    for (int k = 1; k <= 6; ++k)
                        values << mark(code(f) == k);
                    break;
                case Render::Number:
                    // The text is looked at first, so that an empty field prints 0; a filled one
                    // is read as a number and formatted.
                    values << (text.trimmed().isEmpty() ? u"0"_s : fmt::FloatToStr(ds.value(f).toDouble()));
                    break;
                case Render::Text:
                    values << TextToRtf(text);
                    break;
                case Render::Committees: {
                    // The second text is fetched here by name because both share one place in the
                    // layout. That is why OUP_Q18I appears in no item of parts(); listing it there
                    // would add a value too many.
                    const QString second = FieldText(ds, u"OUP_Q18I"_s);
                    values << TextToRtf(text) + (second.isEmpty() ? QString() : u"\\par "_s + TextToRtf(second));
                    break;
                }
                case Render::Report:
                    // The paragraph ends belong to the text, so an empty answer leaves no gap but
                    // still takes its place.
                    values << (text.isEmpty() ? QString() : TextToRtf(text) + u"\\par\\par"_s);
                    break;
                case Render::Point:
                    values << point(text, u"\\par"_s);
                    break;
                case Render::LastPoint:
                    values << point(text, u"\\par\\par"_s);
                    break;
                case Render::CodeQuestion:
                    break;
                }
            }
        }
        QStringList list;
        // The layout function writes its lines into the list, and fill() then puts in the values;
        // a fresh list is used for each part.
        layout(list);
        out += layout::fill(list, values);
    }
    return {out};
}

// Opens or closes a free text according to a yes/no answer. "Так" enables the memo; "ні" empties
// and disables it, so what was typed is lost on switching to "ні". While nothing is chosen, the
// memo stays as it was. If the window or either widget does not exist, nothing happens.
void TfACorp65::gate(const QString& answer, const QString& text)
{
    auto* combo = view() ? view()->widgetAs<QComboBox>(answer) : nullptr;
    auto* memo = view() ? view()->widgetAs<QPlainTextEdit>(text) : nullptr;
    if (!combo || !memo)
        return;
    if (combo->currentText() == u"так"_s)
        memo->setEnabled(true);
    else if (combo->currentText() == u"ні"_s) {
        memo->clear();
        memo->setEnabled(false);
    }
}

// Ties four answers to their free texts; other free texts, such as OUP_Q358, are not gated. The
// handler copies the pair of names, because the list in the loop is temporary and is gone by the
// time an answer changes.
void TfACorp65::FormShow()
{
    // Each of these answers opens the text of its "other".
    for (const auto& gated : {std::pair{u"ZZA_Q6"_s, u"ZZA_Q5"_s}, std::pair{u"ZZA_Q7_Y"_s, u"ZZA_Q7_I"_s},
                              std::pair{u"ZZA_Q8_Y"_s, u"ZZA_Q8_I"_s}, std::pair{u"OUP_Q21Y"_s, u"OUP_Q21I"_s}})
        view()->on(gated.first, [this, gated] { gate(gated.first, gated.second); });
}

} // namespace vz
