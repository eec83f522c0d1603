/*
 * Lays out parts 2 to 13 of a governance report and a sustainability report as RTF strings with %s
 * placeholders, appended to the caller's list. Three forms carry almost everything: tables of
 * labels with a value beside each, registers with a head and a repeated row, and committee tables
 * with three values per label. Small helpers hold each form, and the public functions supply
 * titles, labels and edges. The values have no names, so the order of labels is also the order in
 * which the caller must supply them.
 */
#include "print/sections/GovernanceReportPartLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {

// One cell, two values: a label given this text makes its table take one value more than it has
// rows.
const QString DateAndNumber = u"%s %s"_s; // a decision's date, a blank, its number
constexpr RowStyle GovernanceReportPartRow = gridRow(200);

// \fs counts half-points, so 24 is 12 points. Alignment, weight and size are given together so
// that nothing is inherited from a bold heading before the table.
const QString LabelWords = u"\\ql\\b0\\fs24"_s;
const QString LongLabel = u"\\ql\\b0\\fs22"_s; // the label of a long free text
const QString CentredWords = u"\\qc\\b0\\fs24"_s;
const QString ColumnWords = u"\\qc\\b0\\fs22"_s;

// A row of a label and value table: a long free text has its label at 11 points and its value
// justified; the other rows are 12 points, left-aligned.
struct Labelled {
    // The defaults let a list name only what differs: {label} is an ordinary row with one value,
    // {label, DateAndNumber} one with two, and {label, S, true} a long text.
    QString label;
    // This text goes into the right-hand cell as it stands and decides how many values the row
    // takes: S takes one, ThreeAmounts three.
    QString value = S;
    // To set this flag in a braced list the value must be written out too, which is why S appears
    // before true in the lists below.
    bool freeText = false;
};

// Each entry becomes a table row of its own, two cells wide, from `labelRight` to 10000. Entries
// are laid in list order, and an insertion in the middle shifts the position of the values after
// it.
void addLabelledRows(QStringList& list, int labelRight, const QList<Labelled>& rows)
{
    // A free text needs two runs, because its value has other alignment than its label; in an
    // ordinary row one run formats both cells.
    for (const Labelled& r : rows)
        addRow(list, GovernanceReportPartRow, TopGridCell, {labelRight, 10000},
               r.freeText ? QList<CellRun>{{LongLabel, {r.label}}, {u"\\qj"_s, {r.value}}}
                          : QList<CellRun>{{LabelWords, {r.label, r.value}}});
}

// The column-number row "1", "2" over a label and value table.
void addTwoColumnNumbers(QStringList& list, int labelRight)
{
    // The numbers are fixed text and take no value. `labelRight` must be the one used for the rows
    // below, or the divider would jump.
    addRow(list, GovernanceReportPartRow, TopGridCell, {labelRight, 10000}, {{CentredWords, columnNumbers(2)}});
}

// ---- Meetings

const QList<int> MeetingEdges = {3000, 10000};

// Shared by the shareholders' and the bondholders' meetings. It takes four values: date, manner,
// who convened the meeting, then the agenda with the decisions.
void addMeeting(QStringList& list)
{
    // Label and value need separate runs because only the label is bold; \b0 at the start of the
    // second switches it off.
    for (const QString& label : {u"Дата проведення"_s, u"Спосіб проведення"_s, u"Суб'єкт скликання"_s})
        addRow(list, GovernanceReportPartRow, TopGridCell, MeetingEdges, {{u"\\ql\\b\\fs24"_s, {label}}, {u"\\b0"_s, {S}}});
    // The agenda's label and its text each get the full width in rows of their own, since the text
    // can be much longer than the three above.
    addFullWidthRow(list, GovernanceReportPartRow, TopGridCell, 10000, u"\\ql\\b\\fs24"_s, u"Питання порядку денного та прийняті рішення:"_s);
    addFullWidthRow(list, GovernanceReportPartRow, TopGridCell, 10000, u"\\ql\\b0\\fs24"_s, S);
}

// ---- Composition: four columns over both header rows, then the three committees

const QList<int> MemberEdges = {3000, 4150, 5300, 6450, 7600, 8750, 10000};

// The wording that differs between the council and the executive body; the columns themselves are
// the same for both.
struct Composition {
    QString part;
    QString title;
    QString member; // the first column's heading
    QString chair;  // the chair or deputy column's heading
    // Heading over the three committee columns, not the name of a committee; those captions are
    // fixed in the second header row.
    QString committee;
};

// Two header rows form one head. The four leading columns merge downwards and the committee
// heading spans the remaining three, from 6450 to 10000.
void addComposition(QStringList& list, const Composition& c)
{
    list << leftHeading(c.part) << centredHeading(c.title);
    const QList<int> merged = MemberEdges.mid(0, 4);
    // Five cells: four that begin a vertical merge and one wide one. The blank after \tab ends the
    // control word; without it the caption's letters would follow the control word directly.
    addTableRow(list, GovernanceReportPartRow, cells(mergeFirst(TopGridCell), merged) + QList<Cell>{{TopGridCell, 10000}},
                {{ColumnWords, {c.member, u"РНОКПП"_s, u"УНЗР"_s, c.chair, u"\\tab "_s + c.committee}}});
    // Four empty texts stand in the merged cells, so that the committee captions fall in columns
    // five to seven. Splitting off another column means changing both the 4 of `merged` and this
    // one.
    addTableRow(list, GovernanceReportPartRow, cells(mergeNext(TopGridCell), merged) + cells(TopGridCell, MemberEdges.mid(4)),
                {{ColumnWords,
                  repeated({}, 4) + QStringList{u"Назва комітету - 1"_s, u"Назва комітету - 2"_s,
                                                u"Назва комітету - 3"_s}}});
}

void addMember(QStringList& list)
{
    // Seven values, one per column of MemberEdges: member, two identifiers, chair or deputy, and
    // the three committees.
    addRow(list, GovernanceReportPartRow, TopGridCell, MemberEdges, {{ColumnWords, repeated(S, 7)}});
}

// ---- Meetings of the bodies and of their committees

const QStringList BodyMeetingLabels = {u"Кількість засідань ради у звітному періоді:"_s, u"з них очних:"_s,
                                       u"з них заочних:"_s};

// Four values: the number of meetings, those in person, those in absentia, and the key decisions.
// Council and executive body share the labels.
void addBodyMeetings(QStringList& list)
{
    QList<Labelled> rows;
    // Each count becomes an ordinary row with the default single placeholder.
    for (const QString& label : BodyMeetingLabels)
        rows.append({label});
    // The decisions come last and as free text, so their label is smaller and their value
    // justified.
    rows.append({u"Опис ключових рішень ради:"_s, S, true});
    addLabelledRows(list, 2000, rows);
}

// The label column is 2000 wide, as in the table of the bodies' own meetings; the committees get
// 2600, 2600 and 2800.
const QList<int> CommitteeEdges = {2000, 4600, 7200, 10000};

// The committees' names over their columns, a row of three values per label, and the free text
// under the table.
void addCommitteeMeetings(QStringList& list, const QStringList& labels)
{
    // The empty first text leaves the corner above the labels blank and keeps the three names over
    // their columns.
    addRow(list, GovernanceReportPartRow, TopGridCell, CommitteeEdges,
           {{CentredWords, {{}, u"Назва комітету - 1"_s, u"Назва комітету - 2"_s, u"Назва комітету - 3"_s}}});
    // Values run across before they run down: for the first label all three committees, then the
    // second label. With five labels and the closing text that is 5 x 3 + 1 = 16 values.
    for (const QString& label : labels)
        addRow(list, GovernanceReportPartRow, TopGridCell, CommitteeEdges, {{LabelWords, {label}}, {u"\\qc"_s, repeated(S, 3)}});
    // A plain paragraph outside the table, taking the last value.
    list << paragraph(LabelWords, S);
}

// Used as it is for the executive body's committees, and with one more label for the council's. A
// change here affects both, by three values per label.
const QStringList CommitteeMeetingLabels = {u"Кількість засідань комітету ради у звітному періоді:"_s,
                                            u"з них очних:"_s, u"з них заочних:"_s,
                                            u"Опис ключових рішень комітету ради:"_s};

// ---- Holders, restrictions, officers: a header of grid cells and one row per record

void addColumnsHead(QStringList& list, const QString& heading, const QList<int>& edges, const QStringList& texts)
{
    // The number of texts must equal the number of edges. The edges passed here have to be passed
    // to addColumnsRow as well.
    list << leftHeading(heading);
    addRow(list, GovernanceReportPartRow, GridCell, edges, {{ColumnWords, texts}});
}

void addColumnsRow(QStringList& list, const QList<int>& edges)
{
    // The placeholders are counted from the edges, so a row has as many values as columns: five
    // for holders, four for restrictions, six for officers. Adding an edge adds a value without
    // any change here.
    addRow(list, GovernanceReportPartRow, GridCell, edges, {{ColumnWords, repeated(S, int(edges.size()))}});
}

// After the name the four columns are equal, 1750 each.
const QList<int> GovernanceReportPartHolderEdges = {3000, 4750, 6500, 8250, 10000};
// Here the last column takes 3500, double the one before it, for the description of the
// restriction.
const QList<int> GovernanceReportPartRestrictionEdges = {3000, 4750, 6500, 10000};
// Reaches to 15400 instead of 10000, so this register needs a wider page than the others. The
// three text columns get over 3000 each.
const QList<int> OfficerEdges = {3000, 4500, 6000, 9140, 12300, 15400};

// ---- Remuneration: paid, to be paid and decided, one line each

const QString ThreeAmounts =
    u"Виплатили: %s\\par Мають виплатити: %s\\par Прийнято рішення про виплату: %s"_s;

// ---- The sustainability report: an item's number and caption, a value under it, or a sub-item's
// caption and its value beside it

struct SustainabilityRow {
    // Filled for the heading of an item. Empty means that the row belongs to the item above it.
    QString number;
    // Empty together with `number`, it marks a row that holds only a value.
    QString caption;
};

// Items in printing order, with two kinds of rows under them: {} is a value across the width, and
// {{}, caption} a sub-item with its value beside it. Seven numbered rows take no value, four empty
// and five sub-item rows take one each, nine in all.
const QList<SustainabilityRow>& sustainabilityRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<SustainabilityRow> rows = {
        {u"1"_s, u"Оцінка діяльності щодо захисту довкілля та соціальної відповідальності за звітний період:"_s},
        {},
        {u"2"_s,
         u"Основні ризики і виклики щодо захисту довкілля та соціальної відповідальності, плани щодо їх вирішення, а "
         u"також їх вплив на досягнення стратегічних цілей:"_s},
        {{}, u"1. Перелік ризиків щодо захисту довкілля та соціальної відповідальності, які мають вплив на особу:"_s},
        {{},
         u"2. Заходи, які планується здійснити / здійснюються для мінімізації/усунення кожного із ризиків:"_s},
        {u"3"_s, u"Основні положення політики з питань захисту довкілля та соціальної відповідальності:"_s},
        {{},
         u"Перелік політик з питань захисту довкілля та соціальної відповідальності та опис питань, які такі "
         u"політики покликані вирішити:"_s},
        {u"4"_s,
         u"Перелік питань та прийнятих рішень щодо захисту довкілля та соціальної відповідальності, які "
         u"розглядались радою та виконавчим органом:"_s},
        {{},
         u"1. Перелік питань, які розглядались виконавчим органом та короткий зміст рішень, які було прийнято:"_s},
        {{}, u"2. Перелік питань, які розглядались радою та короткий зміст рішень, які було прийнято:"_s},
        {u"5"_s,
         u"Перелік ключових стейкхолдерів, на яких має вплив діяльність особи із зазначенням обґрунтування в чому "
         u"саме полягає такий вплив:"_s},
        {},
        {u"6"_s,
         u"Перелік стейкхолдерів, які мають вплив на досягнення особою стратегічних цілей із зазначенням "
         u"обґрунтування в чому саме полягає такий вплив:"_s},
        {},
        {u"7"_s,
         u"Основні положення політики щодо взаємодії зі стейкхолдерами, у тому числі акціонерами/учасниками:"_s},
        {},
    };
    return rows;
}

} // namespace

void LayoutACorpzzbory_rHead(QStringList& list)
{
    list << leftHeading(u"Частина 2. Інформація про загальні збори акціонерів (учасників) та загальний опис "
                        u"прийнятих на таких зборах рішень ____ (____)"_s);
}

void LayoutACorpzzbory_rTable(QStringList& list)
{
    // The four values of this table are those of the meeting; the address row below it is given an
    // empty string and adds none.
    addMeeting(list);
    addRow(list, GovernanceReportPartRow, TopGridCell, MeetingEdges,
           {{u"\\ql\\b\\fs24"_s, {u"URL-адреса протоколу загальних зборів:"_s}}, {u"\\b0"_s, {QString()}}});
    // Separates this meeting's table from what follows, so that adjacent tables do not run
    // together.
    list << BlankParagraph;
}

void LayoutACorpvzbory_rHead(QStringList& list)
{
    list << leftHeading(u"Частина 3. Інформація про збори власників облігацій та загальний опис прийнятих на таких "
                        u"зборах рішень: ____ (____)"_s);
}

void LayoutACorpvzbory_rTable(QStringList& list)
{
    // The same four values as a shareholders' meeting, in the same order.
    addMeeting(list);
}

void LayoutACorpssk_rHead(QStringList& list)
{
    // Supplies the five texts in the order of Composition's fields; as they are plain strings, two
    // exchanged by mistake would still compile.
    addComposition(list, {u"Частина 4. Рада"_s, u"Персональний склад ради та її комітетів"_s,
                          u"Ім'я члена ради, строк повноважень у звітному періоді"_s,
                          u"Голова/ заступник голови ради"_s, u"Голова / член комітету ради"_s});
}

void LayoutACorpssk_rRow(QStringList& list)
{
    addMember(list);
}

void LayoutACorpssk_vHead(QStringList& list)
{
    addComposition(list, {u"Частина 5. Виконавчий орган"_s,
                          u"Персональний склад колегіального виконавчого органу та його комітетів"_s,
                          u"Ім'я члена виконавчого органу, строк повноважень у звітному періоді"_s,
                          u"Голова/ заступник голови виконавчого органу"_s,
                          u"Голова / член комітету виконавчого органу"_s});
}

void LayoutACorpssk_vRow(QStringList& list)
{
    // Same seven values as a council member, because both heads are built on MemberEdges.
    addMember(list);
}

void LayoutACorppzr_orTable(QStringList& list)
{
    list << centredHeading(u"Інформація про проведені засідання ради та загальний опис прийнятих рішень"_s);
    addBodyMeetings(list);
}

void LayoutACorppkzr_orTable(QStringList& list)
{
    list << centredHeading(u"Інформація про проведені засідання комітетів ради та загальний опис прийнятих рішень"_s);
    // The joined list has five labels, so this table takes sixteen values. The assessment of the
    // auditors' independence comes after the decisions, as the last set of three before the
    // closing text.
    addCommitteeMeetings(list, CommitteeMeetingLabels + QStringList{u"Оцінка незалежності суб'єктів аудиторської "
                                                                    u"діяльності, які надають послуги з "
                                                                    u"обов'язкового аудиту"_s});
}

void LayoutACorppzv_orTable(QStringList& list)
{
    list << centredHeading(u"Інформація про проведені засідання колегіального виконавчого органу та загальний опис "
                           u"прийнятих рішень"_s);
    // The column numbers stand only over the executive body's table. They take no value, so it has
    // four, like the council's.
    addTwoColumnNumbers(list, 2000);
    addBodyMeetings(list);
}

void LayoutACorppkzv_orTable(QStringList& list)
{
    list << centredHeading(u"Інформація про проведені засідання комітетів колегіального виконавчого органу та "
                           u"загальний опис прийнятих рішень"_s);
    // Four labels here, hence 4 x 3 + 1 = 13 values.
    addCommitteeMeetings(list, CommitteeMeetingLabels);
}

void LayoutACorpovo_prTable(QStringList& list)
{
    list << centredHeading(u"Інформація про одноосібний виконавчий орган та загальний опис прийнятих рішень"_s);
    // Eleven rows with one value each. The two identifier labels occur three times, for the head,
    // the deputy and the acting head, so only position tells their values apart.
    addLabelledRows(
        list, 3500,
        {{u"Ім'я керівника, термін повноважень у звітному періоді"_s},
         {u"РНОКПП"_s},
         {u"УНЗР"_s},
         {u"Опис ключових рішень керівника"_s, S, true},
         {u"Ім'я заступника(ів) керівника, термін повноважень у звітному періоді"_s},
         {u"РНОКПП"_s},
         {u"УНЗР"_s},
         {u"Сфера відповідальності заступника керівника"_s, S, true},
         {u"Ім'я та посада особи, яка виконувала обов'язки керівника у звітному періоді, період протягом якого особа "
          u"здійснювала виконання обов'язків керівника"_s},
         {u"РНОКПП"_s},
         {u"УНЗР"_s}});
}

void LayoutACorpskr_rdTable(QStringList& list)
{
    list << leftHeading(u"Частина 6. Інформація про корпоративного секретаря, а також звіт щодо результатів його "
                        u"діяльності"_s);
    // "завітний період" stands in the form's two labels as the form has it.
    addLabelledRows(
        list, 3500,
        {{u"Ім'я"_s},
         {u"РНОКПП"_s},
         {u"УНЗР"_s},
         {u"Документи, які регулюють діяльність корпоративного секретаря"_s, S, true},
         {u"Орган управління, який прийняв рішення про призначення корпоративного секретаря"_s},
         {u"Дата та номер рішення про призначення корпоративного секретаря"_s, DateAndNumber},
         {u"Дата та номер рішення про затвердження звіту корпоративного секретаря за завітний період"_s,
          DateAndNumber},
         {u"Основні положення звіту щодо результатів діяльності корпоративного секретаря за завітний період"_s, S,
          true}});
}

void LayoutACorpooh_vkTable(QStringList& list)
{
    list << leftHeading(u"Частина 7. Опис основних характеристик систем внутрішнього контролю особи, а також перелік "
                        u"структурних підрозділів особи, які здійснюють ключові обов'язки щодо забезпечення роботи "
                        u"систем внутрішнього контролю"_s);
    // Uses 3500, the same divider as the rows that follow.
    addTwoColumnNumbers(list, 3500);
    // Twelve rows take fourteen values; the seventh and the twelfth need a date and a number. From
    // the eighth row on, a value's position is therefore one higher than its row.
    addLabelledRows(
        list, 3500,
        {{u"Система внутрішнього контролю передбачає модель трьох ліній захисту"_s},
         {u"Опис функцій підрозділів першої лінії захисту та перелік ключових підрозділів"_s},
         {u"Перелік підрозділів та опис функцій підрозділів другої лінії захисту"_s},
         {u"Перелік підрозділів та опис функцій підрозділів третьої лінії захисту"_s, S, true},
         {u"Наявність затвердженого документу (документів), який(які) визначає(ють) політику системи внутрішнього "
          u"контролю (у тому числі щодо системи комплаєнс та внутрішнього аудиту)"_s},
         {u"Перелік основних внутрішніх документів щодо системи внутрішнього контролю (у тому числі щодо системи "
          u"комплаєнс та внутрішнього аудиту)"_s},
         {u"Дата та номер рішення про затвердження звіту щодо системи внутрішнього контролю (у тому числі "
          u"комплаєнс-ризиків)"_s,
          DateAndNumber},
         {u"Основні положення звіту системи внутрішнього контролю (у тому числі комплаєнс-ризиків)"_s, S, true},
         {u"Наявність затвердженої декларації схильності до ризиків"_s},
         {u"Опис основних положень декларації схильності до ризиків"_s},
         {u"Назва органу, який прийняв рішення про затвердження декларації схильності до ризиків"_s},
         {u"Дата та номер рішення про затвердження декларації схильності до ризиків"_s, DateAndNumber}});
}

void LayoutACorpovzp_aHead(QStringList& list)
{
    addColumnsHead(list,
                   u"Частина 8. Інформація щодо осіб, які прямо або опосередковано є власниками значного пакета "
                   u"акцій особи"_s,
                   GovernanceReportPartHolderEdges,
                   {u"Ім'я або повне найменування акціонера"_s, u"РНОКПП"_s, u"УНЗР"_s,
                    u"Розмір значного пакета акцій"_s,
                    u"Розмір пакета акцій, що знаходиться в прямому та (опосередкованому) володінні"_s});
}

void LayoutACorpovzp_aRow(QStringList& list)
{
    // Five values, in the order of the captions in the head.
    addColumnsRow(list, GovernanceReportPartHolderEdges);
}

void LayoutACorpopu_gaHead(QStringList& list)
{
    addColumnsHead(list,
                   u"Частина 9. Інформація щодо будь-яких обмежень прав участі та голосування акціонерів "
                   u"(учасників) на загальних зборах особи"_s,
                   GovernanceReportPartRestrictionEdges,
                   {u"Ім'я або повне найменування акціонера (учасника) права участі та/або голосування якого "
                    u"обмежено"_s,
                    u"РНОКПП"_s, u"УНЗР"_s, u"Опис наявного обмеження"_s});
}

void LayoutACorpopu_gaRow(QStringList& list)
{
    // Four values; the description of the restriction is the last.
    addColumnsRow(list, GovernanceReportPartRestrictionEdges);
}

void LayoutACorpppz_poHead(QStringList& list)
{
    addColumnsHead(list,
                   u"Частина 10. Інформація щодо порядку призначення/звільнення посадових осіб (крім ради та "
                   u"виконавчого органу) особи"_s,
                   OfficerEdges,
                   {u"Ім'я посадової особи"_s, u"РНОКПП"_s, u"УНЗР"_s,
                    u"Назва посади, назва органу, який прийняв рішення про призначення посадової особи, дата та "
                    u"номер рішення"_s,
                    u"Опис ключових повноважень посадової особи"_s,
                    u"Порядок призначення та звільнення посадової особи"_s});
}

void LayoutACorpppz_poRow(QStringList& list)
{
    // Six values. The fourth holds position, appointing body, date and number of the decision
    // together, so the caller joins them beforehand.
    addColumnsRow(list, OfficerEdges);
}

void LayoutACorpvcvorpHead(QStringList& list)
{
    // The title stands apart from the table, so the table can be laid again for a further person
    // without repeating it.
    list << leftHeading(u"Частина 11. Інформація про винагороду членів виконавчого органу та/або ради особи"_s);
}

void LayoutACorpvcvorpTable(QStringList& list)
{
    // Thirteen rows take 21 values: nine single ones and four rows of three. Within such a row the
    // order is paid, payable, decided. The first of these rows starts at the seventh value.
    addLabelledRows(
        list, 3500,
        {{u"Орган управління"_s},
         {u"Ім'я члена виконавчого органу/ради особи"_s},
         {u"РНОКПП"_s},
         {u"УНЗР"_s},
         {u"Посада"_s, S, true},
         {u"Дата вступу на посаду"_s},
         {u"Розмір винагороди у національній або іноземній валюті, яку виплатили (мають виплатити) у звітному "
          u"періоді та/або рішення про виплату якої прийнято у звітному періоді"_s,
          ThreeAmounts},
         {u"Форми виплати винагороди, яку виплатили та/або мають виплатити у звітному періоді та/або рішення про "
          u"виплату якої прийнято у звітному періоді"_s,
          ThreeAmounts},
         {u"Розмір фіксованої частини винагороди, яку виплатили та/або мають виплатити у звітному періоді та/або "
          u"рішення про виплату якої прийнято у звітному періоді"_s,
          ThreeAmounts},
         {u"Розмір змінної частини винагороди, яку виплатили та/або мають виплатити у звітному періоді та/або "
          u"рішення про виплату якої прийнято у звітному періоді"_s,
          ThreeAmounts},
         {u"Критерії оцінки ефективності, за якими нараховували змінну частину винагороди"_s},
         {u"Інформація про винагороду або ж компенсації, які мають бути виплачені у разі звільнення"_s},
         {u"URL-адреса вебсайту особи, за якою розміщено звіт про винагороду"_s}});
    // The ratio follows its bold label without a blank; an empty one leaves the label alone.
    list << u"\\pard\\b Співвідношення середнього розміру винагороди члена виконавчого органу/ради із середнім "
            u"розміром винагороди працівників особи:\\b0 %s\\pard\\par"_s;
}

void LayoutACorppriosobTable(QStringList& list)
{
    list << leftHeading(u"Частина 12. Інформація про політику розкриття інформації особою"_s);
    // Four rows, five values, because the third row takes the date and the number of the decision.
    addLabelledRows(
        list, 3500,
        {{u"Назва внутрішнього документа, який визначає політику щодо розкриття інформації"_s},
         {u"Найменування органу, який прийняв рішення про затвердження документу, який визначає політику щодо "
          u"розкриття інформації"_s},
         {u"Дата та номер рішення про затвердження документу, який визначає політику щодо розкриття інформації"_s,
          DateAndNumber},
         {u"Опис ключових положень внутрішнього документу, який визначає політику щодо розкриття інформації"_s}});
}

void LayoutACorpinroradTable(QStringList& list)
{
    list << leftHeading(u"Частина 13. Інформація про радника"_s);
    // Four single values; this table has neither free text rows nor split cells.
    addLabelledRows(list, 3500,
                    {{u"Повне найменування"_s},
                     {u"Ідентифікаційний код юридичної особи"_s},
                     {u"URL-адреса вебсайту"_s},
                     {u"URL-адреса вебсайту, на якій розміщено інформацію про результати досліджень радника, "
                      u"консультації та будь-які інші рекомендації щодо використання права голосу щодо особи"_s}});
}

void LayoutASt_rozvTable(QStringList& list)
{
    list << leftHeading(u"2) звіт про сталий розвиток"_s);
    // The narrow first column numbers the items and stays empty beside their values.
    for (const SustainabilityRow& r : sustainabilityRows()) {
        // The number is tested first, since a numbered row also has a caption and would otherwise
        // be laid as a sub-item. Item 1 gives a caption row and then a value across the width;
        // item 2 gives its caption and two rows split at 5000, with sub-caption and value side by
        // side.
        if (!r.number.isEmpty())
            addRow(list, GovernanceReportPartRow, TopGridCell, {300, 10000}, {{CentredWords, {r.number}}, {u"\\ql"_s, {r.caption}}});
        else if (r.caption.isEmpty())
            addRow(list, GovernanceReportPartRow, TopGridCell, {300, 10000}, {{CentredWords, {QString()}}, {u"\\ql"_s, {S}}});
        else
            addRow(list, GovernanceReportPartRow, TopGridCell, {300, 5000, 10000}, {{CentredWords, {QString()}}, {u"\\ql"_s, {r.caption, S}}});
    }
}

} // namespace vz
