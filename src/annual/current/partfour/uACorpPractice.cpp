/*
 * Turns tables of questions into eight section specifications, one for each entry of Members. For
 * an entry, window() lays its questions out as rows, on tabs if it names pages, and printFields()
 * walks the same list to give the printed values, so both sides use the same field names.
 * practiceGroup() ties the eight printouts into one table, and the member builder decides which of
 * them carry the closing text. CorpPractice::records() builds all the specifications at its first
 * call and keeps them; CorpPractice::record() finds one among them by item code.
 */
#include "annual/current/partfour/uACorpPractice.h"

#include "annual/current/partfour/PartFour.h"
#include "print/sections/GovernancePracticeLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// One line of a questionnaire in print order: a question (its answer field, its text field and its
// words, with the window's own wording where it differs), or a group heading (no fields).
struct Question {
    // Also serves as the mark and the key of a line. An empty value makes it a heading; otherwise
    // Page::answers and Member::percentAnswer find the question by it, so it must be unique within
    // its list.
    QString answer;
    // In the tables below it differs from the answer field in its last letter, O in place of P, as
    // in NR_CN_P and NR_CN_O. Nothing derives one from the other, so both must be written out.
    QString text;
    // Reaches the window as a heading or as a question's label. The printed values hold only
    // answers and texts, so a change of these words does not reach the printout through them.
    QString words;
    // Replaces `words` in the window when not empty. SK_PK_P uses it to leave out the "та" that
    // `words` has after its third point.
    QString shown{};
};

// A window page: its tab and the answer fields of its questions, in the window's order.
struct Page {
    QString title;
    // Must repeat Question::answer exactly. A name that matches no question adds no row and gives
    // no error, and a question named on no page is still printed but cannot be seen in the window.
    // A new question in a list with pages therefore has to be added here too.
    QStringList answers;
};

// One member of the family: the contents item, its table and layout, the window's topic and pages,
// the question whose "40 %" the layout takes as a value of its own, and its questions.
struct Member {
    // The entries of Members are filled by position, so the order of these fields must not change.
    // The last three have defaults, which lets short entries stop after the questions.
    QString className;
    int slot;
    QString code;
    QString table;
    // Ends the section's caption after CaptionLead, and is also the window's second heading when
    // there is no `lead`.
    QString topic;
    QString checkHeader;
    // Its places must agree in number and order with what printFields returns for the same
    // questions.
    section::LayoutFn layout;
    // Points to one of the lists in this file, which live as long as the program. It is followed
    // without a test, so it must not be null.
    const QList<Question>* questions;
    // When empty, the window shows all the questions in one run without tabs.
    QList<Page> pages{};
    // The answer field of that question; empty for a member that has no such question.
    QString percentAnswer{};
    QString lead{}; // the one line over the window in place of the two
};

// The order here is the order of the printed values, so moving a line means moving its place in
// the layout. The seventeen questions give 34 values and the headings none. Headings have no
// levels: a question belongs to the nearest one above it, so A_ZB_OSP is shown under "1) загальні
// збори акціонерів" without "2. Акціонери та стейкхолдери".
const QList<Question> GoalsAndShareholders = {
    {{}, {}, u"1. Цілі особи"_s},
    {u"C_META_P"_s, u"C_META_O"_s, u"В статуті та/або внутрішніх документах особи визначена мета щодо створення довгострокової сталої цінності в інтересах особи та її стейкхолдерів"_s},
    {{}, {}, u"2. Акціонери та стейкхолдери"_s},
    {u"A_PR_P"_s, u"A_PR_O"_s, u"Права акціонерів"_s},
    {u"A_PM_P"_s, u"A_PM_O"_s, u"Права міноритарних акціонерів"_s},
    {{}, {}, u"1) загальні збори акціонерів"_s},
    {u"A_ZB_OSP"_s, u"A_ZB_OSO"_s, u"Особи, які мають право брати участь у загальних зборах, мають можливість отримувати додаткову інформацію достатню, щоб сформувати поінформовану думку щодо всіх питань, які розглядатимуться під час загальних зборів не менше, ніж за 30 днів до дати їх проведення"_s},
    {u"A_ZB_BDP"_s, u"A_ZB_BDO"_s, u"Біографічні дані про кандидатів до складу органів управління, у тому числі про освіту та професійний досвід, розкриваються одночасно із повідомленням про проведення загальних зборів"_s},
    {u"A_ZB_OUP"_s, u"A_ZB_OUO"_s, u"Особи, які мають право брати участь у загальних зборах, мають можливість голосувати, а також отримувати матеріали, пов'язані із загальними зборами, дистанційно (за допомогою засобів електронного зв'язку тощо)"_s},
    {u"A_ZB_FDP"_s, u"A_ZB_FDO"_s, u"Керівник, фінансовий директор, більшість членів ради (більшість невиконавчих директорів ради директорів) і зовнішній аудитор беруть участь у річних загальних зборах"_s},
    {u"A_ZB_ZZP"_s, u"A_ZB_ZZO"_s, u"Особи, які мають можливість брати участь у загальних зборах, мають можливість ставити усні запитання стосовно питань порядку денного і отримувати відповіді на них"_s},
    {u"A_ZB_DRP"_s, u"A_ZB_DRO"_s, u"Детальний регламент проведення загальних зборів визначено статутом та/або внутрішніми документами"_s},
    {u"A_ZB_PRP"_s, u"A_ZB_PRO"_s, u"Протокол та рішення загальних зборів (включаючи кількість голосів, поданих \"за\" та \"проти\" кожного рішення), а також відповіді на ключові запитання, що були порушені під час загальних зборів, розкриваються протягом 5 робочих днів з дати проведення загальних зборів"_s},
    {u"A_ZB_WWP"_s, u"A_ZB_WWO"_s, u"Адреса вебсайту особи забезпечує надання всієї інформації, яка необхідна акціонерам для сприяння їх участі у загальних зборах та інформування про рішення, ухвалені під час загальних зборів"_s},
    {{}, {}, u"2) взаємодія з акціонерами"_s},
    {u"A_VA_PVP"_s, u"A_VA_PVO"_s, u"Радою затверджено та розкрито політику взаємодії з акціонерами, яка визначає параметри взаємовідносин між особою та її акціонерами"_s},
    {u"A_VA_WWP"_s, u"A_VA_WWO"_s, u"Створено відділ (функцію) з питань взаємодії з інвесторами/акціонерами, який відповідає на запити інвесторів та сприяє участі акціонерів в управлінні особою, а також забезпечує можливість для міноритарних акціонерів донести свої погляди до уваги ради"_s},
    {{}, {}, u"3) поглинання"_s},
    {u"A_PO_RPP"_s, u"A_PO_RPO"_s, u"Радою визначено принципи, як вона діятиме у разі пропозиції щодо поглинання, зокрема:\nа) не вчиняти дії щодо протидії поглинанню без відповідного рішення загальних зборів;\nб) надавати акціонерам збалансований аналіз недоліків і переваг будь-якої пропозиції щодо поглинання;\nв) загальні збори приймають остаточне рішення про схвалення або відхилення пропозицій щодо поглинання"_s},
    {{}, {}, u"4) інші стейкхолдери"_s},
    {u"A_IS_RPP"_s, u"A_IS_RPO"_s, u"Радою затверджено та розкрито політику взаємодії зі стейкхолдерами, яка визначає параметри взаємовідносин між особою та її стейкхолдерами"_s},
    {u"A_IS_PSP"_s, u"A_IS_PSO"_s, u"Особою визначено перелік своїх стейкхолдерів, зокрема і тих, з якими необхідно налагодити безпосередню взаємодію"_s},
    {u"A_IS_AVP"_s, u"A_IS_AVO"_s, u"Особа розкриває звіт щодо аспектів взаємодії зі стейкхолдерами"_s},
};

// The 27 questions give 54 values, and the percent sign of NR_MSS_P makes 55. It is the fourteenth
// question, so 26 values come before it, the sign is the 27th and its answer the 28th. Any
// question added above it shifts all of these.
const QList<Question> SupervisoryBoard = {
    {{}, {}, u"3. Наглядова рада"_s},
    {u"NR_CN_P"_s, u"NR_CN_O"_s, u"Члени наглядової ради не входять до складу наглядових рад у більш ніж 3 інших юридичних особах"_s},
    {u"NR_OV_P"_s, u"NR_OV_O"_s, u"Особа веде облік відвідування засідань наглядової ради та її комітетів"_s},
    {u"NR_SO_P"_s, u"NR_SO_O"_s, u"Статут особи та/або її внутрішні документи визначають і пояснюють обов'язок членів наглядової ради сумлінно виконувати свої функції і дотримуватися принципу лояльності стосовно особи"_s},
    {u"NR_DI_P"_s, u"NR_DI_O"_s, u"Наглядовій раді та її членам забезпечена можливість доступу до будь-якої інформації, яка необхідна їй для ефективного виконання обов'язків"_s},
    {u"NR_OD_P"_s, u"NR_OD_O"_s, u"Наглядова рада регулярно оцінює результати діяльності особи та виконавчого органу відповідно до цілей особи"_s},
    {u"NR_VD_P"_s, u"NR_VD_O"_s, u"Статут особи та/або її внутрішні документи визначають, що наглядова рада не має права втручатися у поточне управління особою, у тому числі у питання, які належать до сфери відповідальності виконавчого органу, крім як у випадках надзвичайних обставин, які визначені належним чином"_s},
    {u"NR_RN_P"_s, u"NR_RN_O"_s, u"Розмір і навички членів наглядової ради відповідають потребам особи, її розміру та ступеню складності її діяльності"_s},
    {u"NR_KV_P"_s, u"NR_KV_O"_s, u"Наглядовою радою визначені і регулярно переглядаються кваліфікаційні вимоги до кандидатів у члени наглядової ради"_s},
    {u"NR_PY_P"_s, u"NR_PY_O"_s, u"Відбір та призначення членів наглядової ради відбувається на основі професійних якостей, досягнень і відповідності кандидатів конкретним критеріям, а також з урахуванням необхідності періодичного оновлення складу"_s},
    {u"NR_FP_P"_s, u"NR_FP_O"_s, u"В особі наявна формалізована процедура перевірки кандидатів у члени наглядової ради, яка зокрема включає перевірку добропорядності, наявності конфлікту інтересів, компетентності, навичок і досвіду кандидата"_s},
    {u"NR_ZR_P"_s, u"NR_ZR_O"_s, u"Процедура відбору передбачає можливість залучення зовнішніх радників та/або процес відкритого пошуку"_s},
    {u"NR_PN_P"_s, u"NR_PN_O"_s, u"Наглядова рада розробляє плани наступництва для членів наглядової ради та виконавчого органу"_s},
    {u"NR_PRS_P"_s, u"NR_PRS_O"_s, u"Наглядовою радою затверджено політику щодо різноманіття складу наглядової ради та виконавчого органу"_s, u"Наглядова радою затверджено політику щодо різноманіття складу наглядової ради та виконавчого органу"_s},
    {u"NR_MSS_P"_s, u"NR_MSS_O"_s, u"Представники однієї зі статей становлять не менше 40 % від складу наглядової ради"_s},
    {u"NR_MPS_P"_s, u"NR_MPS_O"_s, u"Незалежні члени наглядової ради становлять не менше половини від її загального складу"_s},
    {u"NR_TRO_P"_s, u"NR_TRO_O"_s, u"Члени наглядової ради проходять вступний тренінг після їх обрання, який серед іншого покриває:\nа) обов'язки, функції і сфери відповідальності членів наглядової ради;\nб) незалежність, включаючи незалежність мислення;\nв) порядок роботи наглядової ради;\nг) питання відповідальності;\nґ) питання стратегії особи;\nд) політики особи, включаючи питання етики, конфлікту інтересів та запобігання корупції;\nе) питання звітності та систем контролю, включаючи внутрішній та зовнішній аудит;\nє) роль комітетів наглядової ради"_s},
    {u"NR_PND_P"_s, u"NR_PND_O"_s, u"Наглядова рада розробляє план навчання, який визначає, з яких питань необхідно пройти додаткове навчання її членам"_s},
    {u"NR_GNC_P"_s, u"NR_GNC_O"_s, u"Голову наглядової ради обрано серед незалежних членів"_s},
    {u"NR_KAM_P"_s, u"NR_KAM_O"_s, u"Голові наглядової ради забезпечено можливість для комунікації з акціонерами, у тому числі мажоритарними"_s},
    {u"NR_NRV_P"_s, u"NR_NRV_O"_s, u"Функції голови наглядової ради визначаються у внутрішніх документах особи"_s},
    {u"NR_PKS_P"_s, u"NR_PKS_O"_s, u"Створена посада та призначено корпоративного секретаря"_s},
    {{}, {}, u"1) комітети наглядової ради"_s},
    {u"NR_KVD_P"_s, u"NR_KVD_O"_s, u"Наглядовою радою створено комітети та затверджені внутрішні документи, які регулюють їх діяльність"_s},
    {u"NR_ANC_P"_s, u"NR_ANC_O"_s, u"Комітет з питань аудиту складається з незалежних членів наглядової ради, які мають знання у сфері фінансів, галузевий досвід та досвід з питань бухгалтерського обліку, аудиту, контролю та управлінням ризиками"_s},
    {u"NR_KAN_P"_s, u"NR_KAN_O"_s, u"Члени комітету з питань аудиту не входять до складу інших комітетів наглядової ради"_s},
    {u"NR_KNC_P"_s, u"NR_KNC_O"_s, u"Комітет з призначень складається з незалежних членів наглядової ради, які мають знання в галузі управління людськими ресурсами і навичками пошуку професіоналів до складу наглядової ради і виконавчого органу"_s},
    {u"NR_KVR_P"_s, u"NR_KVR_O"_s, u"Комітет з питань винагороди складається з незалежних членів наглядової ради, які мають знання щодо практик визначення винагороди та заохочення до ефективного виконання обов'язків"_s},
    {u"NR_RNC_P"_s, u"NR_RNC_O"_s, u"Більшість комітету з питань ризиків становлять незалежні члени"_s},
};

// Four questions, so eight printed values. Its member names no pages, and the window shows the
// questions in the order given here.
const QList<Question> ExecutiveBody = {
    {{}, {}, u"4. Виконавчий орган"_s},
    {u"VO_SO_P"_s, u"VO_SO_O"_s, u"Виконавчий орган розробляє стратегію особи, яка затверджується рішенням Наглядової ради"_s},
    {u"VO_KP_P"_s, u"VO_KP_O"_s, u"Наглядова рада визначає ключові показники ефективності Виконавчому органу для відстеження прогресу у досягненні цілей особи"_s},
    {u"VO_VS_P"_s, u"VO_VS_O"_s, u"Виконавчий орган регулярно звітує Наглядовій раді про прогрес у впровадженні стратегії особи"_s},
    {u"VO_ZP_P"_s, u"VO_ZP_O"_s, u"Виконавчий орган інформує голову Наглядової ради про будь-які значні події, які сталися в період між засіданнями Наглядової ради"_s},
};

// RD_SS_P is the third question and has the percent sign: four values come before it, the sign is
// the fifth and its answer the sixth. With seven questions that makes 15 values in all.
const QList<Question> BoardOfDirectors = {
    {{}, {}, u"5. Рада директорів"_s},
    {u"RD_VS_P"_s, u"RD_VS_O"_s, u"Звіт ради директорів містить оцінку її діяльності, інформацію про внутрішню структуру, процедури, що застосовуються при прийнятті радою директорів рішень, у тому числі інформацію про вплив діяльності ради директорів на фінансово-господарську діяльність особи"_s},
    {u"RD_ND_P"_s, u"RD_ND_O"_s, u"До складу ради директорів входять невиконавчі директори, більшість із яких становлять незалежні директори"_s},
    {u"RD_SS_P"_s, u"RD_SS_O"_s, u"Представники однієї зі статей становлять не менше 40 % від складу ради директорів"_s},
    {u"RD_PK_P"_s, u"RD_PK_O"_s, u"Посада керівника (головного виконавчого директора) особи та голови ради директорів відокремлені"_s},
    {u"RD_PO_P"_s, u"RD_PO_O"_s, u"Права та обов'язки виконавчих директорів та невиконавчих директорів, а також невиконавчих директорів між собою чітко розподілені згідно з внутрішніми документами особами"_s},
    {u"RD_KV_P"_s, u"RD_KV_O"_s, u"Рада директорів утворила комітети з питань призначень, винагороди, аудиту, компетенція та порядок діяльності яких визначаються внутрішніми положеннями та більшість у яких становлять невиконавчі директори"_s},
    {u"RD_KP_P"_s, u"RD_KP_O"_s, u"Більшість у складі комітетів з питань призначень, винагороди, аудиту становлять незалежні невиконавчі директори"_s},
};

// Three questions give six printed values, an answer and a text for each, in this order.
const QList<Question> Remuneration = {
    {{}, {}, u"6. Винагорода"_s},
    {u"VN_RP_P"_s, u"VN_RP_O"_s, u"Винагорода членів ради і виконавчого органу визначена на підставі та відповідає ринковим показникам у галузі для такого виду особи"_s},
    {u"VN_VO_P"_s, u"VN_VO_O"_s, u"Розмір винагороди для виконавчого органу пов'язаний з результатами діяльності особи"_s},
    {u"VN_ND_P"_s, u"VN_ND_O"_s, u"Винагорода членів ради (невиконавчих директорів) є фіксованою та не залежить від досягнення особою фінансових показників"_s},
};

// Has a single heading, as do the other lists shown without tabs, so the window shows that heading
// once above the questions.
const QList<Question> Disclosure = {
    {{}, {}, u"7. Розкриття інформації і прозорість"_s},
    {u"RI_PR_P"_s, u"RI_PR_O"_s, u"В особі затверджена та оприлюднена політика щодо розкриття інформації, яка визначає інформацію, що її повинна розкривати особа"_s},
    {u"RI_RO_P"_s, u"RI_RO_O"_s, u"Рада (невиконавчі директори ради директорів) здійснює нагляд за виконавчим органом (виконавчими директорами ради директорів) у підготовці фінансових звітів і забезпечуєскладання фінансових звітів особи відповідно до чинного законодавства та міжнародних стандартів фінансової звітності"_s},
    {u"RI_WWW_P"_s, u"RI_WWW_O"_s, u"Адреса вебсайту особи містить окремий розділ, присвячений виключно питанням корпоративного управління"_s},
};

// Ten questions, twenty printed values. The last one carries two wordings, so a change to its text
// may have to be made in both.
const QList<Question> ControlAndEthics = {
    {{}, {}, u"8. Система контролю і стандарти етики"_s},
    {u"SK_VK_P"_s, u"SK_VK_O"_s, u"В особі створена система внутрішнього контролю, яка відповідає моделі концепції \"трьох ліній захисту\""_s},
    {u"SK_MK_P"_s, u"SK_MK_O"_s, u"Рада (невиконавчі директори ради директорів) має механізми внутрішнього контролю особи, маючи змогу залучити внутрішнього аудитора та зовнішнього аудитора"_s},
    {u"SK_FK_P"_s, u"SK_FK_O"_s, u"Функція комплаєнс та ризик-менеджменту підзвітна раді (невиконавчим директорам ради директорів)"_s},
    {u"SK_PU_P"_s, u"SK_PU_O"_s, u"В особі затверджено політику з питань управління ризиками"_s},
    {u"SK_DR_P"_s, u"SK_DR_O"_s, u"В особі затверджено декларацію схильності до ризиків"_s},
    {u"SK_ZU_P"_s, u"SK_ZU_O"_s, u"Рада (невиконавчі директори ради директорів) розглядає звіт щодо управління ризиками"_s},
    {u"SK_OK_P"_s, u"SK_OK_O"_s, u"В особі затверджено та оприлюднено кодекс етики"_s},
    {u"SK_AP_P"_s, u"SK_AP_O"_s, u"В особі забезпечено можливість анонімно і безпечно повідомляти про неправомірну чи неетичну поведінку"_s},
    {u"SK_ZK_P"_s, u"SK_ZK_O"_s, u"В особі затверджено та оприлюднено політику щодо запобігання корупції"_s},
    {u"SK_PK_P"_s, u"SK_PK_O"_s, u"В особі затверджено та оприлюднено політику щодо конфлікту інтересів, яка покриває такі питання:\na) конфлікту інтересів, запобігання і управління конфліктом інтересів;\nб) правочинів із заінтересованістю;\nв) інсайдерської торгівлі; та\nг) зловживання службовим становищем"_s, u"В особі затверджено та оприлюднено політику щодо конфлікту інтересів, яка покриває такі питання:\na) конфлікту інтересів, запобігання і управління конфліктом інтересів;\nб) правочинів із заінтересованістю;\nв) інсайдерської торгівлі;\nг) зловживання службовим становищем"_s},
};

// Belongs to the last member, whose printout is the one that gets no closing text of its own.
const QList<Question> Assessment = {
    {{}, {}, u"9. Оцінка корпоративного управління"_s},
    {u"KP_FP_P"_s, u"KP_FP_O"_s, u"В особі формалізована процедура щорічної самооцінки членів ради"_s},
    {u"KP_SC_P"_s, u"KP_SC_O"_s, u"За результатами щорічної самооцінки членів ради розробляється план дій для підвищення ефективності роботи членів ради та практик корпоративного управління"_s},
    {u"KP_KO_P"_s, u"KP_KO_O"_s, u"Кожні три роки проводиться комплексна оцінка системи корпоративного управління із залученням незалежного зовнішнього експерта"_s},
};
// Must stay above Members: that table joins this string into its entries while it is being
// initialised, and objects in one file are initialised in the order they are defined.
const QString PracticeTitle =
    u"Інформація про практику корпоративного управління особи, застосовувану понад визначені законодавством вимоги"_s;
// Ends in a full stop and a space because the topic is joined straight on, as in "... особи.
// Винагорода".
const QString CaptionLead = u"Інформація про практику корпоративного управління особи. "_s;

// The order matters in three ways: records() and practiceGroup() follow it, the last entry is the
// one printed without closing text, and the first is what a search for an unknown code returns. An
// entry added at the end takes over the last role from CORP_KU. The slots run from 52 to 59
// without a gap.
const Member Members[] = {
    {u"TfACorp_as"_s, 52, u"CORP_AS"_s, u"Corp_as"_s, u"Цілі особи, акціонери та стейкхолдери"_s,
     u"IV.1.1.1.2 Інформація про практику корпоративного управління особи. Цілі особи, акціонери та стейкхолдери:"_s,
     LayoutACorp_asTable, &GoalsAndShareholders,
     {{u"Цілі особи, взаємодія з акціонерами"_s,
       {u"C_META_P"_s, u"A_PR_P"_s, u"A_PM_P"_s, u"A_VA_PVP"_s, u"A_VA_WWP"_s}},
      {u"Загальні збори акціонерів І"_s,
       {u"A_ZB_OSP"_s, u"A_ZB_BDP"_s, u"A_ZB_OUP"_s, u"A_ZB_FDP"_s, u"A_ZB_ZZP"_s, u"A_ZB_DRP"_s}},
      {u"Загальні збори акціонерів ІІ, поглинання"_s, {u"A_ZB_PRP"_s, u"A_ZB_WWP"_s, u"A_PO_RPP"_s}},
      {u"Інші стейкхолдери"_s, {u"A_IS_RPP"_s, u"A_IS_PSP"_s, u"A_IS_AVP"_s}}},
     {},
     PracticeTitle + u". Цілі особи та акціонери та стейкхолдери"_s},
    {u"TfACorp_nr"_s, 53, u"CORP_NR"_s, u"Corp_nr"_s, u"Наглядова рада"_s,
     u"IV.1.1.1.3. Інформація про практику корпоративного управління особи. Наглядова рада:"_s, LayoutACorp_nrTable,
     &SupervisoryBoard,
     {{u"Частина 1"_s, {u"NR_CN_P"_s, u"NR_OV_P"_s, u"NR_SO_P"_s, u"NR_DI_P"_s, u"NR_OD_P"_s, u"NR_VD_P"_s}},
      {u"Частина 2"_s, {u"NR_RN_P"_s, u"NR_KV_P"_s, u"NR_PY_P"_s, u"NR_FP_P"_s, u"NR_ZR_P"_s, u"NR_PN_P"_s}},
      {u"Частина 3"_s, {u"NR_PRS_P"_s, u"NR_MSS_P"_s, u"NR_MPS_P"_s, u"NR_TRO_P"_s}},
      {u"Частина 4"_s, {u"NR_PND_P"_s, u"NR_GNC_P"_s, u"NR_KAM_P"_s, u"NR_NRV_P"_s, u"NR_PKS_P"_s}},
      {u"Комітети наглядової ради"_s,
       {u"NR_KVD_P"_s, u"NR_ANC_P"_s, u"NR_KAN_P"_s, u"NR_KNC_P"_s, u"NR_KVR_P"_s, u"NR_RNC_P"_s}}},
     u"NR_MSS_P"_s,
     PracticeTitle + u". Наглядова рада"_s},
    {u"TfACorp_vo"_s, 54, u"CORP_VO"_s, u"Corp_vo"_s, u"Виконавчий орган"_s,
     u"IV.1.1.1.4. Інформація про практику корпоративного управління особи. Виконавчий орган:"_s,
     LayoutACorp_voTable, &ExecutiveBody},
    {u"TfACorp_rd"_s, 55, u"CORP_RD"_s, u"Corp_rd"_s, u"Рада директорів"_s,
     u"IV.1.1.1.5. Інформація про практику корпоративного управління особи. Рада директорів:"_s,
     LayoutACorp_rdTable, &BoardOfDirectors, {}, u"RD_SS_P"_s},
    {u"TfACorp_vd"_s, 56, u"CORP_VD"_s, u"Corp_vd"_s, u"Винагорода"_s,
     u"IV.1.1.1.6. Інформація про практику корпоративного управління особи. Винагорода:"_s, LayoutACorp_vdTable,
     &Remuneration},
    {u"TfACorp_ri"_s, 57, u"CORP_RI"_s, u"Corp_ri"_s, u"Розкриття інформації і прозорість"_s,
     u"IV.1.1.1.7. Інформація про практику корпоративного управління особи. Розкриття інформації і прозорість:"_s,
     LayoutACorp_riTable, &Disclosure},
    {u"TfACorp_sk"_s, 58, u"CORP_SK"_s, u"Corp_sk"_s, u"Система контролю і стандарти етики"_s,
     u"IV.1.1.1.8. Інформація про практику корпоративного управління особи. Система контролю і стандарти етики:"_s,
     LayoutACorp_skTable, &ControlAndEthics},
    {u"TfACorp_ku"_s, 59, u"CORP_KU"_s, u"Corp_ku"_s, u"Оцінка корпоративного управління"_s,
     u"IV.1.1.1.9. Інформація про практику корпоративного управління особи. Оцінка корпоративного управління:"_s,
     LayoutACorp_kuTable, &Assessment},
};

// The printed questionnaires are one table: the contents adds no paragraph after a member but the
// last, so a member after which no later one is ticked closes the table itself.
const section::PrintGroup& practiceGroup()
{
    // Every specification keeps a pointer to this object, so it has to be a static that outlives
    // them and not a value made for each call.
    static const section::PrintGroup g = [] {
        section::PrintGroup group;
        // Keeps the order of Members, as the builder takes the group's last code to be the last
        // printed member.
        for (const Member& m : Members)
            group.members << m.code;
        return group;
    }();
    return g;
}

// RTF text: \pard resets the paragraph's properties, its place in a table among them, and \par
// ends a paragraph. The backslashes are doubled for C++, and the final space ends the control
// word, so that text coming after it is not read as part of it.
const QString TableEnd = u"\\pard\\par "_s;
// The caption row and the question rows use the same two widths, which keeps the captions above
// their columns.
constexpr int QuestionWidth = 380;
constexpr int AnswerWidth = 90;

// Used for the lines over the window as well as for the group headings between questions, so a
// change here alters both.
Control boldRow(const QString& text)
{
    return {.kind = Kind::Heading, .label = text};
}

// The first label has no text but keeps the question's width, without which the other two captions
// would move left. The third has no width, like the memo below it.
Control columnCaptions()
{
    return {.kind = Kind::Row,
            .controls = {{.kind = Kind::Label, .width = QuestionWidth},
                         {.kind = Kind::Label, .label = u"Відповідність практики"_s, .width = AnswerWidth},
                         {.kind = Kind::Label, .label = u"Опис наявної практики/обґрунтування відхилення"_s}}};
}

Control questionRow(const Question& q)
{
    // The label's name is built from the answer field, so NR_CN_P gives lblNR_CN_P; unique answer
    // fields keep the names apart within a window. The choice has no label, because the question
    // beside it says what is asked.
    return {.kind = Kind::Row,
            .controls = {{.kind = Kind::Label,
                          .label = q.shown.isEmpty() ? q.words : q.shown,
                          .name = u"lbl"_s + q.answer,
                          .width = QuestionWidth},
                         {.kind = Kind::Choice, .field = q.answer, .choices = partfour::YesNo(), .width = AnswerWidth},
                         {.kind = Kind::Memo, .field = q.text}}};
}

// The window's rows of these answer fields (all of them when empty), each question under the
// group heading it stands in.
QList<Control> questionRows(const Member& m, const QStringList& answers)
{
    // The captions are the first row of each result, so on a window with tabs every page repeats
    // them.
    QList<Control> rows{columnCaptions()};
    // The nearest heading met so far and the last one put into the rows. They point into the
    // question list, which is constant, so they stay valid, and comparing addresses keeps two
    // headings apart even if their words were the same.
    const Question* heading = nullptr;
    const Question* shownHeading = nullptr;
    const auto add = [&](const Question& q) {
        // A heading is added just before the first question under it and not when it is met, so
        // one with no question on the page leaves no empty line. On the first page of the goals,
        // A_PR_P brings "2. Акціонери та стейкхолдери" and A_PM_P, under the same heading, adds
        // nothing; A_VA_PVP then brings "2) взаємодія з акціонерами".
        if (heading && heading != shownHeading) {
            rows << boldRow(heading->words);
            shownHeading = heading;
        }
        rows << questionRow(q);
    };
    // An empty list of names means all the questions. A page described with no answers would
    // therefore show the whole questionnaire and not an empty tab.
    if (answers.isEmpty()) {
        for (const Question& q : *m.questions) {
            if (q.answer.isEmpty())
                heading = &q;
            else
                add(q);
        }
        return rows;
    }
    // The names lead the loop, so the page keeps their order even where it differs from the print
    // order. For each name the list is read again from its start, which finds the heading above
    // that question afresh.
    for (const QString& answer : answers)
        for (const Question& q : *m.questions) {
            // Relies on each list starting with a heading: it replaces the heading left over from
            // the previous name before any question is compared. A question placed ahead of the
            // first heading would be shown under a heading from elsewhere.
            if (q.answer.isEmpty())
                heading = &q;
            else if (q.answer == answer) {
                // The heading is already set at this point, so the row can be added at once. The
                // search stops at the first match, so a field name used twice in a list would show
                // only the first of its questions.
                add(q);
                break;
            }
        }
    return rows;
}

form::FormSpec window(const Member& m)
{
    // The heading lines go in first, so they stay above the questions or the tabs whichever way is
    // taken below.
    form::FormSpec w{.minimumSize = QSize(1000, 700)};
    // Without a lead there are two lines, the common title with a full stop and then the topic.
    // The two members with tabs have a lead, which joins the title and its topic in one line.
    if (m.lead.isEmpty())
        w.controls << boldRow(PracticeTitle + u'.') << boldRow(m.topic);
    else
        w.controls << boldRow(m.lead);
    // The empty list passed on asks for all the questions, and the early return leaves the window
    // without a tab control.
    if (m.pages.isEmpty()) {
        w.controls += questionRows(m, {});
        return w;
    }
    // One tab control holds all the pages, in the order of Member::pages.
    Control pages{.kind = Kind::Pages, .name = u"PageControl1"_s};
    // Each page calls questionRows separately, so a heading shown on one tab is shown again on the
    // next if its questions continue there, as "1) загальні збори акціонерів" does on the second
    // and third tabs of the goals.
    for (const Page& p : m.pages)
        pages.controls << Control{.kind = Kind::Page, .label = p.title, .controls = questionRows(m, p.answers)};
    w.controls << pages;
    return w;
}

// Two values per question, the answer as "так" or "ні" and the text escaped; the "40 %" question
// takes its percent sign first.
QList<PrintField> printFields(const Member& m)
{
    // Follows the question list and pays no attention to the pages, so rearranging the tabs leaves
    // the printout as it was.
    QList<PrintField> fields;
    for (const Question& q : *m.questions) {
        // Headings have no values, and skipping them must come before the test below: a member
        // without a percent question has an empty percentAnswer, which a heading's empty answer
        // would match, and an extra sign would shift all the later values.
        if (q.answer.isEmpty())
            continue;
        // The sign goes in ahead of the question's own two values. For RD_SS_P the order is "%",
        // the answer, then the text.
        if (q.answer == m.percentAnswer)
            fields << PrintField{.kind = ValueKind::Fixed, .text = u"%"_s};
        // The order within a pair is fixed too: the answer first, then its text.
        fields << partfour::yesNoField(q.answer) << PrintField{.field = q.text, .kind = ValueKind::Memo};
    }
    return fields;
}

// Builds one member's specification from its table entry. It reads practiceGroup() for the last
// code and for the pointer kept in the frame, so the group is complete before any specification
// refers to it.
section::SectionSpec record(const Member& m)
{
    // True for all members but the last, CORP_KU. Those get TableEnd as their closing text, while
    // the last gets an empty string, because a paragraph is already added after it.
    const bool runsOn = m.code != practiceGroup().members.last();
    // Window and printed fields are both made from `m` here, so a change to its questions reaches
    // the two together; the layout is the part that must be kept in step by hand.
    return partfour::partFourSection({
        .className = m.className,
        .slot = m.slot,
        .caption = CaptionLead + m.topic,
        .itemCode = m.code,
        .tables = {{.table = m.table}},
        .window = window(m),
        .check = {.header = m.checkHeader},
        .print = {.text = m.layout,
                  .fields = printFields(m),
                  .frame = {.group = &practiceGroup(), .closing = runsOn ? TableEnd : QString()}},
    });
}

} // namespace

// Gives all the members' specifications in the order of Members. The list is built once and is
// constant, so references to its elements stay valid between calls.
const QList<section::SectionSpec>& CorpPractice::records()
{
    static const QList<section::SectionSpec> all = [] {
        QList<section::SectionSpec> list;
        // This calls the builder above that takes a Member, not the search by item code below.
        for (const Member& m : Members)
            list << record(m);
        return list;
    }();
    return all;
}

// Returns a reference into the list kept by records(), so nothing is copied and the caller does
// not own the result.
const section::SectionSpec& CorpPractice::record(const QString& itemCode)
{
    // The codes are compared exactly, letter case included, so "corp_nr" does not find CORP_NR.
    // The first call to either function builds all eight specifications, even when one is asked
    // for.
    for (const section::SectionSpec& s : records())
        if (s.itemCode == itemCode)
            return s;
    // A code that matches no member gives the first specification, CORP_AS, with no sign that the
    // search failed; a caller that needs to know must compare itemCode itself. first() needs a
    // list that is not empty, which the entries of Members ensure.
    return records().first();
}

} // namespace vz
