/*
 * Builds the specs of twelve related list sections from one table of member descriptions. Each
 * RiskZoneMember gives the names, titles, fields and layouts of a section; riskZoneRecord turns it
 * into a window, check rules and print settings, and partfour::partFourSection completes it.
 * RiskZone::records does this once for the whole family, and RiskZone::record looks a section up
 * by its contents code. The members share one print group, which is built from the same member
 * table, so that table is the place to add or change a section.
 */
#include "annual/current/partfour/uARiskZone.h"

#include "annual/current/partfour/PartFour.h"
#include "framework/sections/LayoutValues.h"
#include "print/sections/MemoParagraph.h"
#include "print/sections/RiskZoneLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::GridColumn;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// The kind decides both where a field is entered and how it prints. Text and Number become grid
// columns, Memo becomes a control below the grid, and Box marks the single amount, whose window is
// built separately.
enum class Entry { Text, Number, Memo, Box };

// One field of a member: where it is entered, its caption, its place among the check's rules
// (0: never checked) and among the printed row's values; the check names it by its caption
// without the closing colon and asterisk unless `label` says otherwise.
struct Field {
    QString name;
    Entry entry;
    QString caption;
    // Check and print order are independent. In TfAOrg_cship, RUS_LEI has check 0 and print 4, so
    // RUS_ZASN is checked fourth but printed fifth.
    int check;
    int print;
    QString label{};
};

// Members are filled by position, so a new field belongs at the end with a default; put in the
// middle, it would shift the values of the existing rows.
struct RiskZoneMember {
    QString className; // its dataset is "adods" and the name after "TfA"
    int slot;
    QString code;
    QString table;
    QString number; // "IV.1.3.5"
    QString title;
    QList<Field> fields;
    // For a member with rows this is the head above them; for the single amount it is the layout
    // of the whole text.
    section::LayoutFn head;
    // Null selects the single amount form in riskZoneRecord; otherwise the member gets a grid and
    // prints row by row.
    section::LayoutFn row;
    bool memo = true;        // the table has a memo file
    QString checkHeader{};   // empty: the number, the title and a colon
    QString footnote{};
};

// This is raw RTF: it sets its own bold and size and closes with \par, so the heading stands as a
// paragraph of its own. The backslashes are doubled for C++.
const QString GroupHeading =
    u"\\pard\\nowidctlpar\\b\\ql\\fs24 3) інформація щодо наявності у емітента відносин з іноземними державами зони "
    u"ризику\\b0\\par"_s;

// These shared texts are used as captions, and some also as check labels, so an edit reaches
// several sections at once. They are defined before the field lists and members that copy them,
// because constants in one file are initialised from top to bottom.
const QString FullName =
    u"Повне найменування, мовою оригіналу, англійською мовою та його транслітерація українською мовою"_s;
const QString Location = u"Місцезнаходження українською та англійською мовами"_s;
const QString Lei = u"Міжнародний ідентифікаційний код юридичної особи (код LEI) (за наявності)"_s;
const QString SharesHeld = u"Кількість акцій товариства, що прямо чи опосередковано належать особі"_s;
const QString RegisterCode = u"Код/номер з торговельного, банківського чи судового реєстру"_s;
const QString IdentOrRegisterCode =
    u"Ідентифікаційний код юридичної особи або код/номер з торговельного, банківського чи судового реєстру"_s;
const QString RegisterCodeOfEntity = u"Код/номер з торговельного, банківського чи судового реєстру юридичної особи"_s;
// The "І" of "ІD" is Cyrillic, the "D" Latin, as the form has them.
const QString LegalPersonId = u"ІD (або код) юридичної особи (засновника, акціонера, учасника)*"_s;
const QString ControlOverIssuer = u"Опис наявних у особи відносин контролю над емітентом:"_s;
// Used twice for the same amount: as the label of the edit box and as the start of the printed
// paragraph in amountText.
const QString AmountLabel =
    u"Загальна вартість всіх договорів, сумарно по всім договорам фізичним осіб клієнтів/контрагентів"_s;

// The titles of the two linked pairs are constants because each is needed both as a section's own
// title and inside the footnote of its partner.
const QString OwnersTitle = u"Інформація щодо наявності в структурі власності емітента юридичних осіб, місцем "
                            u"реєстрації яких є іноземні держави зони ризику"_s;
const QString OwnersFoundersTitle =
    u"Перелік засновників, акціонерів, учасників, що відноситься до інформації щодо наявності в структурі власності "
    u"емітента юридичних осіб, місцем реєстрації яких є іноземні держави зони ризику"_s;
const QString CofoundedTitle = u"Інформація щодо наявності юридичних осіб, засновником, учасником, акціонером яких є "
                               u"емітент разом з особами, визначеними підпунктами 1-3 пункту 47 Положення"_s;
const QString CofoundedFoundersTitle =
    u"Перелік засновників, акціонерів, учасників, що відноситься до інформації щодо наявності юридичних осіб, "
    u"засновником, учасником, акціонером яких є емітент разом з особами, визначеними підпунктами 1-3 пункту 47 "
    u"Положення"_s;

// The note under a side of a pair that the asterisked ID links to the other side.
QString linkNote(const QString& element, const QString& title)
{
    // The element number comes with its closing dot and without the "IV." prefix: 1.3.3 gets a
    // note naming "1.3.4." and the title of that section, and 1.3.4 gets one naming "1.3.3.".
    return u"* Поле призначене для зв'язку інформації з елементом "_s + element + u" \""_s + title + u'"';
}

// The founders' head names the list it belongs to.
void titledHead(QStringList& list, const QString& title)
{
    // The layout is read into a local list first, so that filling in the title touches this head
    // alone and not the lines already gathered in the caller's list.
    QStringList head;
    LayoutAOrg_zasn_urHead(head);
    // fill gives back one string, while the caller's list holds lines, so the text is split again
    // at the line breaks before it is appended.
    list += layout::fill(head, {title}).split(u"\r\n"_s);
}
// A head layout receives only the list, with no room for a title, so each founders' section needs
// a small function of its own that supplies it.
void ownersFoundersHead(QStringList& list)
{
    titledHead(list, OwnersFoundersTitle);
}
void cofoundedFoundersHead(QStringList& list)
{
    titledHead(list, CofoundedFoundersTitle);
}

// Shared by TfAVla_cship and TfAVla_res, which also print through the same row layout, so a change
// of a field or its print place affects both.
const QList<Field> NaturalOwners{
    {u"RUS_NAME"_s, Entry::Text, u"Ім'я"_s, 1, 1},
    {u"RUS_CZEN"_s, Entry::Text, u"Громадянство"_s, 2, 2},
    {u"RUS_CITY"_s, Entry::Text, u"Країна та населений пункт місця проживання"_s, 3, 3},
    {u"VLA_CP"_s, Entry::Number, SharesHeld, 4, 4},
    {u"OPYS"_s, Entry::Memo, ControlOverIssuer, 5, 5},
};

// Shared by the two founders' sections, 1.3.4 and 1.3.10, together with LayoutAOrg_zasn_urRow.
// RUS_ZASN is plain text here and so a grid column, while in the partner sections it is a memo.
const QList<Field> Founders{
    {u"RUS_ZASN"_s, Entry::Text, LegalPersonId, 1, 1},
    {u"FND_NAME"_s, Entry::Text,
     u"Прізвище, ім'я, по батькові, якщо засновник, акціонер, учасник - фізична особа; найменування, якщо "
     u"засновник - юридична особа"_s,
     2, 2},
    {u"FND_ADDR"_s, Entry::Text, u"Місцезнаходження, якщо засновник, акціонер, учасник - юридична особа"_s, 3, 3},
    {u"FND_EDRP"_s, Entry::Text,
     u"Ідентифікаційний код юридичної особи, якщо засновник, акціонер, учасник - юридична особа"_s, 4, 4},
    {u"FND_CH"_s, Entry::Number, u"Розмір пакету акцій (часток) емітента"_s, 5, 5},
};

// The order of the rows is the order of the finished specs and of the codes in the print group.
// The first call must come after this file's constants are initialised, so it must not be made
// from another file's static initialiser, or titles and field lists could be copied while still
// empty.
const QList<RiskZoneMember>& members()
{
    // Within a member, the order of the fields sets the order of the columns and of the memos,
    // while the numbers set check and print order. In TfAVla_registr, R_VIN stands before
    // OSN_FUNC, yet it is checked seventh and OSN_FUNC sixth. Members with a footnote spell out
    // true and {} before it only to reach that position.
    static const QList<RiskZoneMember> all{
        {u"TfAVla_cship"_s, 82, u"VLA_CSHIP"_s, u"Vlacship"_s, u"IV.1.3.1"_s,
         u"Інформація щодо наявності в структурі власності емітента фізичних осіб, які мають громадянство іноземної "
         u"держави зони ризику"_s,
         NaturalOwners, LayoutAVla_cshipHead, LayoutAVla_cshipRow},
        {u"TfAVla_res"_s, 83, u"VLA_RES"_s, u"Vla_res"_s, u"IV.1.3.2"_s,
         u"Інформація щодо наявності в структурі власності емітента фізичних осіб, постійним місцем проживання яких "
         u"є іноземні держави зони ризику"_s,
         NaturalOwners, LayoutAVla_resHead, LayoutAVla_cshipRow},
        {u"TfAOrg_cship"_s, 84, u"ORG_CSHIP"_s, u"Orgcship"_s, u"IV.1.3.3"_s, OwnersTitle,
         {{u"RUS_NAME"_s, Entry::Text, FullName, 1, 1},
          {u"RUS_CITY"_s, Entry::Text, Location, 2, 2},
          {u"RUS_NUM"_s, Entry::Text, RegisterCode, 3, 3},
          {u"RUS_LEI"_s, Entry::Text, Lei, 0, 4},
          {u"VLA_CP"_s, Entry::Number, SharesHeld, 5, 6},
          {u"RUS_ZASN"_s, Entry::Memo, LegalPersonId + u':', 4, 5},
          {u"OPYS"_s, Entry::Memo, ControlOverIssuer, 6, 7}},
         LayoutAOrg_cshipHead, LayoutAOrg_cshipRow, true, {}, linkNote(u"1.3.4."_s, OwnersFoundersTitle)},
        {u"TfAOrg_cship_ur"_s, 85, u"ORG_CSHIP_UR"_s, u"Ocshipur"_s, u"IV.1.3.4"_s, OwnersFoundersTitle, Founders,
         ownersFoundersHead, LayoutAOrg_zasn_urRow, true, {}, linkNote(u"1.3.3."_s, OwnersTitle)},
        {u"TfAVla_registr"_s, 86, u"VLA_REGISTR"_s, u"Vregistr"_s, u"IV.1.3.5"_s,
         u"Інформація щодо наявності в органах управління емітента фізичних осіб, які мають громадянство іноземної "
         u"держави зони ризику"_s,
         {{u"RUS_NAME"_s, Entry::Text, u"Ім'я"_s, 1, 1},
          {u"RUS_CZEN"_s, Entry::Text, u"Громадянство"_s, 2, 2},
          {u"RUS_CITY"_s, Entry::Text, u"Місце постійного проживання"_s, 3, 3,
           u"Країна та населений пункт місця проживання"_s},
          {u"RUSCITYT"_s, Entry::Text, u"Місце тимчасового проживання (за наявності)"_s, 0, 4},
          {u"RUS_POSP"_s, Entry::Text, u"Посада"_s, 4, 5},
          {u"RISHPOSP"_s, Entry::Text,
           u"Дата та номер рішення, яким особа була призначена/обрана на посаду із зазначенням уповноваженого органу "
           u"емітента, яким було прийнято відповідне рішення"_s,
           5, 6, u"Дата та номер рішення, яким особа була призначена/обрана на посаду"_s},
          {u"R_VIN"_s, Entry::Text, u"Розмір річної винагороди (включаючи фіксовану та змінну частину)"_s, 7, 7,
           u"Розмір річної винагороди"_s},
          {u"OSN_FUNC"_s, Entry::Memo, u"Основні функціональні обов'язки:"_s, 6, 8}},
         LayoutAVla_registrHead, LayoutAVla_registrRow},
        {u"TfAOrg_cont"_s, 87, u"ORG_CONT"_s, u"Org_cont"_s, u"IV.1.3.6"_s,
         u"Інформація щодо наявності у емітента ділових відносин з клієнтами/контрагентами держави зони ризику або "
         u"клієнтами/контрагентами, які контролюються державою зони ризику для клієнтів/контрагентів - юридичних "
         u"осіб"_s,
         {{u"RUS_NAME"_s, Entry::Text, FullName, 1, 1},
          {u"RUS_CITY"_s, Entry::Text, Location, 2, 2},
          {u"RUS_NUM"_s, Entry::Text,
           u"Ідентифікаційний код або код/номер з торговельного, банківського чи судового реєстру "
           u"клієнтами/контрагентами"_s,
           3, 3, RegisterCode},
          {u"RUS_LEI"_s, Entry::Text, Lei, 0, 4},
          {u"OPYSKONT"_s, Entry::Memo,
           u"Опис наявного прямого чи опосередкованого контролю над клієнтами/контрагентами громадянами та/або "
           u"юридичними особами, місцем реєстрації яких є іноземна держава зони ризику:"_s,
           4, 5},
          {u"OPYS"_s, Entry::Memo,
           u"Опис наявних договірних відносин (предмет правочину, вартість правочину, істотні умови договору):"_s, 5,
           6}},
         LayoutAOrg_contHead, LayoutAOrg_contRow},
        {u"TfAOrg_cont_f"_s, 88, u"ORG_CONT_F"_s, u"Orgcontf"_s, u"IV.1.3.7"_s,
         u"Інформація щодо наявності у емітента ділових відносин з клієнтами/контрагентами держави зони ризику або "
         u"клієнтами/контрагентами, які контролюються державою зони ризику для клієнтів/контрагентів - фізичних "
         u"осіб"_s,
         {{u"SUM_DOG"_s, Entry::Box, AmountLabel, 1, 0}},
         LayoutMemoParagraph, nullptr},
        {u"TfAOrg_filia"_s, 89, u"ORG_FILIA"_s, u"Orgfilia"_s, u"IV.1.3.8"_s,
         u"Інформація щодо розташування дочірніх компаній/підприємств, філій, представництв та/або інших "
         u"відокремлених структурних підрозділів емітента на території держави зони ризику"_s,
         {{u"FIL_P"_s, Entry::Memo,
           u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
           u"емітента, які розташовані на території держави зони ризику (Найменування):"_s,
           1, 1,
           u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
           u"емітента (Найменування)"_s},
          {u"FIL_K"_s, Entry::Text,
           u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
           u"емітента, які розташовані на території держави зони ризику (Код)"_s,
           2, 2,
           u"Перелік дочірніх компаній, філій, представництв та/або інших відокремлених структурних підрозділів "
           u"емітента (Код)"_s},
          {u"FIL_CITY"_s, Entry::Text,
           u"Місцезнаходження дочірньої компанії, філії, представництва та/або іншого відокремленого структурного "
           u"підрозділу емітента, розташованого на території держави зони ризику"_s,
           3, 3, u"Місцезнаходження"_s},
          {u"FIL_POSP"_s, Entry::Text,
           u"Ім'я керівника, дочірньої компанії, філії, представництва та/або іншого відокремленого структурного "
           u"підрозділу емітента, розташованого на території держави зони ризику"_s,
           4, 4, u"Ім'я керівника"_s},
          {u"FIL_URL"_s, Entry::Memo,
           u"URL-адреса сторінки, на якій статут, положення та/або інший внутрішній документ дочірньої компанії, "
           u"філії, представництва та/або іншого відокремленого структурного підрозділу емітента, розташованого на "
           u"території держави зони ризику, включаючи посилання на текст відповідного документу, розміщений у "
           u"відкритому доступі:"_s,
           0, 5}},
         LayoutAOrg_filiaHead, LayoutAOrg_filiaRow},
        {u"TfAOrg_zasn"_s, 90, u"ORG_ZASN"_s, u"Org_zasn"_s, u"IV.1.3.9"_s, CofoundedTitle,
         {{u"RUS_NAME"_s, Entry::Text, FullName, 1, 1},
          {u"RUS_CITY"_s, Entry::Text, Location, 2, 2},
          {u"RUS_NUM"_s, Entry::Text, IdentOrRegisterCode, 3, 3},
          {u"RUS_LEI"_s, Entry::Text, Lei, 0, 4},
          {u"ST_CAP"_s, Entry::Text, u"Розмір статутного капіталу юридичної особи"_s, 5, 5},
          {u"RUS_ZASN"_s, Entry::Memo, LegalPersonId + u':', 4, 6},
          {u"RUS_DIYA"_s, Entry::Memo, u"Мета та предмет діяльності юридичної особи:"_s, 6, 7}},
         LayoutAOrg_zasnHead, LayoutAOrg_zasnRow, true, {}, linkNote(u"1.3.10."_s, CofoundedFoundersTitle)},
        {u"TfAOrg_zasn_ur"_s, 91, u"ORG_ZASN_UR"_s, u"Ozasnur"_s, u"IV.1.3.10"_s, CofoundedFoundersTitle, Founders,
         cofoundedFoundersHead, LayoutAOrg_zasn_urRow, true, {}, linkNote(u"1.3.9."_s, CofoundedTitle)},
        {u"TfACorp_registr"_s, 92, u"CORP_REGISTR"_s, u"Cregistr"_s, u"IV.1.3.11"_s,
         u"Інформація щодо наявності у емітента корпоративних прав в юридичній особі, зареєстрованій в іноземній "
         u"державі зони ризику"_s,
         {{u"RUS_NAME"_s, Entry::Text,
           u"Повне найменування юридичної особи, мовою оригіналу, англійською мовою та його транслітерація "
           u"українською мовою"_s,
           1, 1, FullName},
          {u"RUS_CITY"_s, Entry::Text, Location, 2, 2},
          {u"RUS_NUM"_s, Entry::Text, RegisterCodeOfEntity, 3, 3},
          {u"RUS_LEI"_s, Entry::Text, Lei, 0, 4},
          {u"ST_CAP"_s, Entry::Text,
           u"Розмір статутного капіталу юридичної особи, зареєстрованої в іноземній державі зони ризику"_s, 4, 5},
          {u"VLA_CAP"_s, Entry::Text,
           u"Розмір пакета акцій (часток) в статутному капіталі юридичної особи, зареєстрованої в іноземній державі "
           u"зони ризику, яка належить емітенту"_s,
           5, 6}},
         LayoutACorp_registrHead, LayoutACorp_registrRow, false,
         u"IV.1.3.11. Розмір статутного капіталу юридичної особи, зареєстрованої в іноземній державі зони ризику:"_s},
        {u"TfACorp_cp"_s, 93, u"CORP_CP"_s, u"Corp_cp"_s, u"IV.1.3.12"_s,
         u"Інформація щодо наявності у емітента цінних паперів (крім акцій) юридичної особи, яка зареєстрована в "
         u"іноземній державі зони ризику"_s,
         {{u"RUS_NAME"_s, Entry::Text,
           u"Повне найменування юридичної особи, зареєстрованої в іноземній державі зони ризику, мовою оригіналу, "
           u"англійською мовою та його транслітерація українською мовою"_s,
           1, 1, FullName},
          {u"RUS_CITY"_s, Entry::Text, Location, 2, 2},
          {u"RUS_NUM"_s, Entry::Text, RegisterCodeOfEntity, 3, 3, IdentOrRegisterCode},
          {u"RUS_LEI"_s, Entry::Text, Lei, 0, 4},
          {u"VD_CP"_s, Entry::Text,
           u"Вид, форма випуску та існування, кількість та номінальна вартість цінних паперів юридичної особи, "
           u"зареєстрованої в іноземній державі зони ризику, що належить емітенту"_s,
           4, 5},
          {u"VLA_CP"_s, Entry::Text,
           u"Обсяг прав емітента за цінними паперами юридичної особи, зареєстрованої в іноземній державі зони "
           u"ризику"_s,
           5, 6},
          {u"DAT_STOP"_s, Entry::Text,
           u"Дата припинення зв'язків з іноземною державою зони ризику (за наявності)"_s, 0, 7},
          {u"P_STOP"_s, Entry::Memo,
           u"Підстава припинення зв'язків з іноземною державою зони ризику (за наявності):"_s, 0, 8}},
         LayoutACorp_cpHead, LayoutACorp_cpRow},
    };
    return all;
}

// The group heading, printed once before the first ticked member.
const section::PrintGroup& group()
{
    // Built once and kept, because the specs hold a pointer to this object in their print frame; a
    // local object would leave them pointing at nothing.
    static const section::PrintGroup g = [] {
        section::PrintGroup made{.opening = GroupHeading};
        // The codes are read from members() and not from records(): records() calls group() while
        // it is still being built, so going back to it here would re-enter the initialisation of
        // its static list.
        for (const RiskZoneMember& m : members())
            made.members << m.code;
        return made;
    }();
    return g;
}

// An explicit label wins, as for R_VIN, whose caption has a remark in brackets that the check
// leaves out. Otherwise the label is derived from the caption.
QString riskZoneCheckLabel(const Field& f)
{
    if (!f.label.isEmpty())
        return f.label;
    QString label = f.caption;
    // The loop removes the marks in whatever order they stand. A caption ending in ")*:" loses the
    // colon, then the asterisk, and ends in ")"; an empty caption ends the loop at once.
    while (label.endsWith(u':') || label.endsWith(u'*'))
        label.chop(1);
    return label;
}

// Turns a field's numbers and kind into the settings that grid columns, memos and the amount box
// have in common, so the three are checked and printed by the same rules.
form::FieldUse use(const Field& f)
{
    form::FieldUse u{.check = f.check, .checkLabel = riskZoneCheckLabel(f), .print = f.print};
    // The pattern asks for grouped thousands without decimals. Text and Box keep the default print
    // kind, so VLA_CP is formatted as a number in the ownership sections but printed as entered in
    // TfACorp_cp, where it is Text.
    if (f.entry == Entry::Number) {
        u.printAs = ValueKind::Number;
        u.pattern = u"#,##0"_s;
    } else if (f.entry == Entry::Memo) {
        u.printAs = ValueKind::Memo;
    }
    return u;
}

// Computes the printed line of the single amount section, the label, a colon and the row's
// SUM_DOG. That field has print place 0, so this function is what brings it into the printout.
QString amountText(const section::PrintRow& row)
{
    return AmountLabel + u": "_s + row.text(u"SUM_DOG"_s);
}

// Takes the common base from partfour::itemRecord, adds what the family shares, then follows one
// of two paths: the single amount or the grid with memos. Both end in partFourSection with the
// List shape. A member needs at least one field if it has no row layout, since that path reads the
// first one.
section::SectionSpec riskZoneRecord(const RiskZoneMember& m)
{
    // The dataset name is the class name with its first three characters replaced: TfAVla_cship
    // becomes adodsVla_cship. The check heading is composed the same way, "IV.1.3.1" giving
    // "IV.1.3.1. ", the title and a colon, unless the member brings its own, as TfACorp_registr
    // does.
    section::SectionSpec s = partfour::itemRecord(
        {m.className, m.slot, m.code, m.table, u"adods"_s + m.className.mid(3), m.title,
         m.checkHeader.isEmpty() ? m.number + u". "_s + m.title + u':' : m.checkHeader});
    // Set from the member, because TfACorp_registr has no memo file and no memo field; adding a
    // memo to it means changing this flag too.
    s.tables.first().memo = m.memo;
    s.landscape = true;
    // The sections point to the same group object, which is how they are known as one family when
    // the heading is printed.
    s.print.frame = {.group = &group(), .join = section::FrameJoin::Prefix};
    if (!m.row) {
        // The one amount: an edit box over the current row, printed as a paragraph.
        const Field& f = m.fields.first();
        s.window.controls = {{.kind = Kind::Number, .field = f.name, .label = f.caption, .use = use(f)}};
        s.window.minimumSize = QSize(904, 160);
        s.print.text = m.head;
        // The two values are listed by hand, title first and amount second, in the order in which
        // the paragraph layout receives them.
        s.print.fields = {{.kind = ValueKind::Fixed, .text = m.title}, {.kind = ValueKind::Computed, .compute = amountText}};
        // The spec is moved out, so nothing may read s after this call; the return keeps the grid
        // path below from running.
        return partfour::partFourSection(std::move(s), {.shape = partfour::Shape::List});
    }
    Control grid{.kind = Kind::Grid,
                 .name = u"DBGrid1"_s,
                 .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit,
                 .moveButtons = true};
    QList<Control> memos;
    for (const Field& f : m.fields) {
        // Memos are set aside while the other kinds become columns. The seven fields of
        // TfAOrg_cship give five columns and two memos, even if a memo stood between columns in
        // the list.
        if (f.entry == Entry::Memo)
            memos << Control{.kind = Kind::Memo, .field = f.name, .label = f.caption, .use = use(f)};
        else
            grid.columns << GridColumn{.field = f.name, .caption = f.caption, .width = 180, .use = use(f)};
    }
    // The grid comes first because the memos show the longer fields of the row chosen in it; they
    // follow in the order of the member's fields.
    s.window.controls = QList<Control>{grid} + memos;
    // Empty for members without a linked partner; four members, the two pairs, set it.
    s.window.footnote = m.footnote;
    s.window.minimumSize = QSize(904, 434);
    s.print.head = m.head;
    s.print.row = m.row;
    return partfour::partFourSection(std::move(s), {.shape = partfour::Shape::List});
}

} // namespace

const QList<section::SectionSpec>& RiskZone::records()
{
    // The list is filled once inside the initialiser and is constant afterwards, so it never grows
    // or moves, and references to its elements stay valid until the program ends.
    static const QList<section::SectionSpec> all = [] {
        QList<section::SectionSpec> list;
        for (const RiskZoneMember& m : members())
            list << riskZoneRecord(m);
        return list;
    }();
    return all;
}

// Searches the finished specs one by one and returns a reference into the shared list, not a copy.
// The comparison is exact, including case.
const section::SectionSpec& RiskZone::record(const QString& itemCode)
{
    for (const section::SectionSpec& s : records())
        if (s.itemCode == itemCode)
            return s;
    // An unknown code raises no error: the caller gets the first section, VLA_CSHIP. Pass only
    // codes from the member table, and compare itemCode of the result if the code may be foreign.
    return records().first();
}

} // namespace vz
