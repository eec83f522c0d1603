/*
 * Holds the officials' section: a record for its window, check and field order, and a print of its
 * own that sorts the rows under the bodies. Here the grid columns carry no check or print places;
 * personRecord() lists the checks and the printed fields separately, so a new field may need an
 * entry in three places. PrintFile() takes the layouts and the field list from the record and the
 * groups from bodies(), and leaves the walk over the rows to GroupedRows. The OZN code ties window
 * and print together, being chosen in the grid and matched by the groups.
 */
#include "annual/current/uAPerson_p854.h"

#include "framework/sections/GroupedRows.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// It fills the cells where RNOKPP and UNZR would stand. Naming the fields there instead would put
// the personal numbers on paper, and dropping the entries would move every later value two cells
// to the left.
const QString NotPrinted{}; // a personal number's cell

// The codes are what the table stores and the words what the user sees. The OZN codes 1 and 2 must
// stay in step with bodies(), and the NP_SUD code 1 with the choice in the print list. The two
// columns on earlier posts share the caption text before the bar and stand side by side. PO_POSAD,
// the third field on those posts, is a memo below the grid, though it is printed right after them.
form::FormSpec officialsWindow()
{
    return {
        .heading = u"Інформація щодо посадових осіб*"_s,
        .controls =
            {{.kind = Kind::Grid,
              .columns = {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                          {.field = u"OZN"_s,
                           .caption = u"Орган"_s,
                           .width = 130,
                           .choices = {{u"1"_s, u"Рада"_s},
                                       {u"2"_s, u"Виконавчий орган"_s},
                                       {u"3"_s, u"Інші посадові особи"_s}}},
                          {.field = u"POSADA"_s, .caption = u"Посада**"_s, .width = 140},
                          {.field = u"P_I_B"_s, .caption = u"Ім'я"_s, .width = 180},
                          {.field = u"RNOKPP"_s, .caption = u"РНОКПП***"_s, .width = 100},
                          {.field = u"UNZR"_s, .caption = u"УНЗР***"_s, .width = 120},
                          {.field = u"RIK"_s, .caption = u"Рік народження***"_s, .width = 80},
                          {.field = u"OSVITA"_s, .caption = u"Освіта***"_s, .width = 140},
                          {.field = u"STAGE"_s, .caption = u"Стаж роботи (років)***"_s, .width = 80},
                          {.field = u"PO_NAME"_s,
                           .caption = u"Посади, які займав(є) за останні 5 років|Найменування підприємства"_s,
                           .width = 180},
                          {.field = u"PO_EDRPO"_s,
                           .caption =
                               u"Посади, які займав(є) за останні 5 років|Ідентифікаційний код юридичної особи"_s,
                           .width = 130},
                          {.field = u"DAT_OBR"_s, .caption = u"Дата набуття повноважень"_s, .width = 100},
                          {.field = u"TERM_OBR"_s, .caption = u"Термін, на який обрано (призначено)"_s, .width = 120},
                          {.field = u"NP_SUD"_s,
                           .caption = u"Непогашена судимість за корисливі та посадові злочини"_s,
                           .width = 120,
                           .choices = {{u"1"_s, u"Так"_s}, {u"0"_s, u"Ні"_s}}}},
              .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit,
              .moveButtons = true},
             {.kind = Kind::Memo,
              .field = u"PO_POSAD"_s,
              .label = u"Посада(и), яку(і) займав(є) за останні 5 років:"_s}},
        .footnote =
            u"*** Не підлягає розміщенню на вебсайті особи та в базі даних особи, яка оприлюднює регульовану "
            u"інформацію\n"
            u"* Інформація про виконавчий орган не заповнюється особою з однорівневою структурою управління. "
            u"Інформація про інших посадових осіб заповнюється у разі, якщо статутом особи визначено ширший "
            u"перелік посадових осіб, ніж визначено Законом про акціонерні товариства\n"
            u"** Для членів ради директорів додатково зазначається, чи є особа виконавчим / головним виконавчим "
            u"директором або невиконавчим / незалежним директором. Для членів наглядової ради: чи є особа "
            u"акціонером / представником акціонера або незалежним директором "_s,
        .okButton = u"btn1"_s,
        .okCaption = u"&OK"_s,
        .minimumSize = QSize(1000, 640),
    };
}

// STAGE has two rules because they catch different input: an empty cell fails the first, and a
// value such as 5,5 fails the one that asks for a whole number. RNOKPP, UNZR and PO_POSAD have no
// rule, so leaving them empty raises no message from this list.
section::SectionSpec personRecord()
{
    const QString stage = u"   Не заповнене поле \"Стаж роботи\" (для фізичної особи)\""_s;
    // The print list gives thirteen values in the order of the row layout's cells, after the
    // running number. NZP is checked but not printed, since that number takes its place. For
    // NP_SUD the code 1 prints "Так" and any other value, such as 0, prints "Ні". A field added or
    // moved here needs the same change in the layouts.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAPerson_p854"_s,
        .slot = 9,
        .caption = u"Інформація щодо посадових осіб"_s,
        .itemCode = u"PERSON_P"_s,
        // A table of the shape before the bodies were reported is brought to the template.
        .tables = {{.table = u"Person_p"_s, .upgradeProbe = u"OZN"_s, .upgradeAside = u"Personpo"_s}},
        .grid = true,
        .window = officialsWindow(),
        // Passports and the older kind of official are no longer reported.
        .xmlSkip = {u"NO_PASP"_s, u"PERS_OZN"_s},
        .check = {.header = u"2.2. Інформація щодо посадових осіб"_s,
                  .rules = {{u"NZP"_s, u"№ з/п"_s},
                            {u"OZN"_s, u"Орган"_s},
                            {u"POSADA"_s, u"Посада"_s},
                            {u"P_I_B"_s, u"Ім'я"_s},
                            {.field = u"RIK"_s,
                             .text = u"   Не заповнене поле \"Рік народження\" (для фізичної особи)\""_s},
                            {.field = u"OSVITA"_s, .text = u"   Не заповнене поле \"Освіта\" (для фізичної особи)\""_s},
                            {.field = u"STAGE"_s, .text = stage},
                            {.field = u"STAGE"_s,
                             .rule = section::Rule::Whole,
                             .text = u"Поле \"Стаж роботи\" повинно містити ціле число"_s},
                            {u"PO_NAME"_s, u"Попередні посади: найменування підприємства"_s},
                            {u"PO_EDRPO"_s, u"Попередні посади: ідентифікаційний код юридичної особи"_s},
                            {u"DAT_OBR"_s, u"Дата обрання"_s},
                            {u"TERM_OBR"_s, u"Термін, на який обрано"_s},
                            {u"NP_SUD"_s, u"Непогашена судимість за корисливі та посадові злочини"_s}}},
        // After the group's running number, which the grouped print puts first.
        .print = {.head = LayoutAPerson_p854Head,
                  .row = LayoutAPerson_p854Row,
                  .fields = {{u"POSADA"_s},
                             {u"P_I_B"_s},
                             {.kind = ValueKind::Fixed, .text = NotPrinted},
                             {.kind = ValueKind::Fixed, .text = NotPrinted},
                             {u"RIK"_s},
                             {u"OSVITA"_s},
                             {u"STAGE"_s},
                             {u"PO_NAME"_s},
                             {u"PO_EDRPO"_s},
                             {u"PO_POSAD"_s, ValueKind::Memo},
                             {u"DAT_OBR"_s},
                             {u"TERM_OBR"_s},
                             {.field = u"NP_SUD"_s,
                              .kind = ValueKind::Choice,
                              .choices = {{u"1"_s, u"Так"_s}},
                              .noChoice = u"Ні"_s}}},
    });
    return s;
}

// The bodies in print order: a body given as neither the board nor the executive is "other".
const QList<RowGroup>& bodies()
{
    // The last group names no values and so takes what the first two leave. Rows with the codes 2,
    // 1, 3 and an empty one give one official under the board, one under the executive body and
    // two under the others, and an unknown code does not lose its row.
    static const QList<RowGroup> groups = {
        {.values = {u"1"_s}, .opening = u"\\pard\\b0\\fs24 Рада\\par"_s},
        {.values = {u"2"_s}, .opening = u"\\pard\\b0\\fs24 Виконавчий орган\\par"_s},
        {.opening = u"\\pard\\b0\\fs24 Інші посадові особи\\par"_s},
    };
    return groups;
}

} // namespace

TfAPerson_p854::TfAPerson_p854(QWidget* parent) : Section(record(), parent) {}

TfAPerson_p854::~TfAPerson_p854() = default;

const section::SectionSpec& TfAPerson_p854::record()
{
    static const section::SectionSpec s = personRecord();
    return s;
}

QString TfAPerson_p854::ChapterHeading()
{
    // Bold and italics are switched off at the end so that they do not run into the text that
    // follows. The caller adds the paragraph mark, as PrintFile() does.
    return u"\\pard\\par\\nowidctlpar\\b\\qc\\fs24\\ql\\i\\b 2. Органи управління та посадові особи. Організаційна "
           u"структура\\i0\\b0"_s;
}

QStringList TfAPerson_p854::PrintFile()
{
    const section::PrintSpec& p = spec().print;
    data::DataSet& ds = dataSet();
    QStringList head;
    // The head is laid before the rows are walked, because GroupedRows receives it ready made
    // along with the groups.
    p.head(head);
    // The callback gets no row, only the number: fieldValues reads the dataset's current record,
    // so it has to be called while GroupedRows stands on that row. Prepending the number makes
    // fourteen values of the thirteen. The first official of a group gives 1, position, name and
    // so on; without the number each value would land one cell too early.
    const QStringList groups = GroupedRows(ds, u"OZN"_s, bodies(), head, [&](int number) {
        QVariantList values = fieldValues(p, ds);
        values.prepend(QString::number(number));
        return filled(p.row, values);
    });
    // This comes before the page setup and the headings, so a report without officials gets no
    // landscape page with bare titles.
    if (groups.isEmpty())
        return {};
    // The reset to default section properties comes first, or it would undo the page size. The
    // size is in twips, 1440 to the inch: 16837 by 11905 is A4 on its side, in keeping with
    // IsPortrait() returning false.
    QStringList list{u"\\sectd\\lndscpsxn\\pgwsxn16837\\pghsxn11905"_s};
    // When ORGUPR is ticked the chapter heading is left to it; printing it here as well would
    // repeat it in the report.
    if (!context().ticked(u"ORGUPR"_s))
        list << ChapterHeading() + u"\\par"_s;
    list << u"\\pard\\nowidctlpar\\b\\ql\\fs24 Інформація щодо посадових осіб\\b0\\par"_s;
    return list + groups;
}

} // namespace vz
