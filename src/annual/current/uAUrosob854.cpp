/*
 * Builds the identification section: a two-page window over one row, and a printed page that mixes
 * plain fields with values composed from several. At printing, small functions receive the row and
 * return either plain text or ready RTF, and the print entry's kind must say which. The issuer's
 * name is taken from the title page's data set, so that value depends on another section of the
 * same report. Opening the table makes two passes, each looking for a different field that marks
 * the current structure.
 */
#include "annual/current/uAUrosob854.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/AnnualTitleLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::PrintField;
using section::ValueKind;

// Shared by the table entry and the window, which must name the same data set for the controls to
// show the table's row.
const QString Urosob854DataSetName = u"adodsUrosob"_s;

// A location group: country and region picked from their classifiers, then the typed parts.
Control urosob854Location(const QString& prefix, const QString& caption, const QString& name)
{
    // Joins the prefix and a part into a column name: "E" and "_CONT" give E_CONT. addressText()
    // reads the same six endings for the same prefixes, so a change to one must be made in both.
    // The lambda holds the prefix by reference, which is fine as it is used only while this
    // function runs.
    const auto field = [&](const char* part) { return prefix + QString::fromLatin1(part); };
    return {.kind = Kind::Group,
            .label = caption,
            .name = name,
            .controls = {{.kind = Kind::ClassifierCombo,
                          .field = field("_CONT"),
                          .label = u"Країна"_s,
                          .classifier = u"total_country"_s},
                         {.kind = Kind::ClassifierCombo,
                          .field = field("_OBL"),
                          .label = u"Область"_s,
                          .classifier = u"a_obl_katottg"_s},
                         {.kind = Kind::Edit, .field = field("_RAYON"), .label = u"Район"_s},
                         {.kind = Kind::Edit, .field = field("_POST"), .label = u"Індекс "_s},
                         {.kind = Kind::Edit, .field = field("_ADRES"), .label = u"Населений пункт"_s},
                         {.kind = Kind::Edit, .field = field("_STREET"), .label = u"Вулиця, будинок"_s}}};
}

// One main activity: its line number, code and name.
Control activity(int n, const QString& number)
{
    // The integer builds the names and the text is what the reader sees: 2 with "2*" gives the
    // fields KVED2 and KVED_NM2 beside the label "2*". urosob854Activities() reads the same fields
    // for 1 to 3.
    const QString i = QString::number(n);
    return {.kind = Kind::Row,
            .controls = {{.kind = Kind::Label, .label = number, .name = u"lblKved"_s + i, .width = 30},
                         {.kind = Kind::Edit, .field = u"KVED"_s + i, .label = u"Код за КВЕД"_s, .width = 90},
                         {.kind = Kind::Edit, .field = u"KVED_NM"_s + i, .label = u"Найменування"_s}}};
}

QList<Control> urosob854Page1()
{
    // The prefixes "E" and "F" tell the official address from the actual one. E_PHONE and E_MAIL
    // share the first letter but are separate fields outside the address group.
    return {
        {.kind = Kind::Edit, .field = u"SHORT_NA"_s, .label = u"Скорочене найменування "_s},
        {.kind = Kind::Date, .field = u"DAT_GOS"_s, .label = u"Дата проведення державної реєстрації"_s},
        urosob854Location(u"E"_s, u"Офіційне місцезнаходження"_s, u"grpOfficial"_s),
        urosob854Location(u"F"_s, u"Фактичне місцезнаходження*"_s, u"grpActual"_s),
        {.kind = Kind::Label, .label = u"* Якщо відрізняється від офіційного"_s, .name = u"lblActualNote"_s},
        {.kind = Kind::Edit, .field = u"ADR_LIST"_s, .label = u"Адреса для листування*"_s},
        {.kind = Kind::Edit, .field = u"ADR_WWW"_s, .label = u"Адреса вебсайту"_s},
        {.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"Номер телефону"_s},
        {.kind = Kind::Edit, .field = u"E_MAIL"_s, .label = u"Адреса електронної пошти"_s},
        {.kind = Kind::Number, .field = u"STATUT"_s, .label = u"Статутний капітал (грн)"_s},
        {.kind = Kind::Number,
         .field = u"DERG_AK"_s,
         .label = u"Відсоток акцій у статутному капіталі, що належать державі"_s},
        {.kind = Kind::Number,
         .field = u"DAT_AK"_s,
         .label =
             u"Відсоток акцій (часток, паїв) статутного капіталу, що передано до статутного капіталу державного (національного) акціонерного товариства та/або холдингової компанії"_s},
        {.kind = Kind::Number, .field = u"PERS_KL"_s, .label = u"Середня кількість працівників (осіб)"_s},
        {.kind = Kind::Number, .field = u"OPL_PR"_s, .label = u"Витрати на оплату праці, тис. грн."_s},
    };
}

QList<Control> urosob854Page2()
{
    // The stored codes tie this page to the print. The categories and management structures are
    // numbered from 1 in the order that category() and structure() list them, so reordering a list
    // here without the other would mark the wrong line. Structure "3" is the one whose description
    // is printed from the memo ST_UPRI.
    return {
        {.kind = Kind::Choice,
         .field = u"OZN_ROZ"_s,
         .label = u"Особа, яка розкриває інформацію"_s,
         .choices = {{u"1"_s, u"Емітент"_s}, {u"2"_s, u"Особа, яка надає забезпечення"_s}}},
        {.kind = Kind::Choice,
         .field = u"CAT_PID"_s,
         .label = u"Категорія підприємства"_s,
         .choices = {{u"1"_s, u"Велике"_s}, {u"2"_s, u"Середнє"_s}, {u"3"_s, u"Мале"_s}, {u"4"_s, u"Мікро"_s}}},
        {.kind = Kind::Check,
         .field = u"OZN_SUSP"_s,
         .label = u"Особа має статус підприємства, що становить суспільний інтерес"_s,
         .bind = {.checkedValue = u"1"_s, .uncheckedValue = u"0"_s}},
        {.kind = Kind::Group,
         .label = u"Основні види діяльності із зазначенням найменування виду діяльності та коду за КВЕД"_s,
         .name = u"grpKved"_s,
         .controls = {activity(1, u"1"_s),
                      activity(2, u"2*"_s),
                      activity(3, u"3*"_s),
                      {.kind = Kind::Label, .label = u"* За наявності"_s, .name = u"lblKvedNote"_s}}},
        {.kind = Kind::Choice,
         .field = u"ST_UPR"_s,
         .label = u"Структура управління особою"_s,
         .choices = {{u"1"_s, u"Однорівнева"_s}, {u"2"_s, u"Дворівнева"_s}, {u"3"_s, u"Інше"_s}}},
        {.kind = Kind::Memo, .field = u"ST_UPRI"_s, .label = u"Інша структура управління особою:"_s},
    };
}

// ---- what the page prints of more than one field, or of a code ----

PrintField urosob854Made(section::ValueFn fn, ValueKind kind = ValueKind::Computed)
{
    // Makes a print entry without a table field. The default kind is for plain text; a function
    // that returns RTF control words has to pass ComputedRtf.
    return {.kind = kind, .compute = fn};
}

QString issuerName(const section::PrintRow& row)
{
    // The name is kept by the title page, not by this table. The data set is found by the name
    // given in the title page's record, and with no report or no such data set the value prints
    // empty.
    data::DataSet* title = row.report ? row.report->dataSet(u"adodsTitlist"_s) : nullptr;
    return title ? FieldText(*title, u"E_NAME"_s) : QString();
}

QString urosob854IssuerCode(const section::PrintRow& row)
{
    // Comes from the section itself; a row without a section gives an empty code.
    return row.section ? row.section->Edrpou : QString();
}

QString urosob854Address(const section::PrintRow& row)
{
    // Passes the row's own text lookup, so that the address is put together in one place for any
    // source of fields. Without a report the reference connection is null.
    return TfAUrosob854::addressText(row.text, row.report ? row.report->reference : nullptr);
}

// The code's line marked with "V" before its tab; no mark for a code of no line. A mark after a
// paragraph break is kept apart from it, or RTF would read one unknown word.
QString marked(const QStringList& lines, const QString& code)
{
    // For the three structures and code "2" the result is "\tab Однорівнева\par V\tab
    // Дворівнева\par\tab Інше": one paragraph for each line, with the mark before the tab of the
    // second.
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Codes count from 1 while the index counts from 0. The comparison is between texts, so an
        // empty code, "0" or "02" marks nothing.
        const bool mark = code == QString::number(i + 1);
        if (i > 0)
            text += mark ? u"\\par "_s : u"\\par"_s;
        // The lines go in without RTF escaping, so they must be fixed captions free of backslashes
        // and braces, not text typed by the user.
        text += (mark ? u"V"_s : QString()) + u"\\tab "_s + lines[i];
    }
    return text;
}

// The main activities given, a code starting a paragraph of its own, a name after " - ".
QString urosob854Activities(const section::PrintRow& row)
{
    QString text;
    // The bound must match the number of activity rows on the second page.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        const QString code = row.text(u"KVED"_s + n);
        const QString name = row.text(u"KVED_NM"_s + n);
        // The first code starts the text and later ones open a new paragraph: 62.01 with the name
        // A, then 62.02 without a name, give "62.01 - A\par 62.02". The typed values pass through
        // TextToRtf because the whole is printed as RTF.
        if (!code.isEmpty())
            text += (text.isEmpty() ? QString() : u"\\par "_s) + TextToRtf(code);
        // The dash is placed whenever there is text before it, so a name that comes first of all
        // stands without one.
        if (!name.isEmpty())
            text += (text.isEmpty() ? QString() : u" - "_s) + TextToRtf(name);
    }
    return text;
}

QString structure(const section::PrintRow& row)
{
    // The user's own description can simply be added at the end because "Інше" is the last line of
    // the list; a line placed after it would receive the description instead. It is typed text, so
    // it is converted for RTF, unlike the fixed captions.
    const QString code = row.text(u"ST_UPR"_s);
    QString text = marked({u"Однорівнева"_s, u"Дворівнева"_s, u"Інше"_s}, code);
    if (code == u"3")
        text += u": "_s + TextToRtf(row.text(u"ST_UPRI"_s));
    return text;
}

QString category(const section::PrintRow& row)
{
    // Code "3", for example, marks the third line, "Мале". The order has to stay that of the
    // CAT_PID choices in the window.
    return marked({u"Велике"_s, u"Середнє"_s, u"Мале"_s, u"Мікро"_s}, row.text(u"CAT_PID"_s));
}

section::SectionSpec urosobRecord()
{
    // The marked lists and the activities are passed as ComputedRtf since they contain control
    // words, while the name, code and address are plain. The two choice fields treat a missing
    // code differently: an empty OZN_ROZ prints both lines unmarked, but OZN_SUSP has an entry for
    // "1" alone, so "0" and an empty value both mark "Ні".
    section::SectionSpec s = section::annualSection({
        .className = u"TfAUrosob854"_s,
        .slot = 1,
        .caption = u"Ідентифікаційні дані та загальна інформація"_s,
        .itemCode = u"UROSOB_O"_s,
        .tables = {{.table = u"Urosob_o"_s, .dataSet = Urosob854DataSetName, .upgradeProbe = u"SHORT_NA"_s}},
        .window =
            {.dataSet = Urosob854DataSetName,
             .controls =
                 {{.kind = Kind::Pages,
                   .name = u"PageControl1"_s,
                   .controls =
                       {{.kind = Kind::Page, .label = u"Сторінка 1"_s, .name = u"TabSheet1"_s, .controls = urosob854Page1()},
                        {.kind = Kind::Page, .label = u"Сторінка 2"_s, .name = u"TabSheet2"_s, .controls = urosob854Page2()}}}},
             .okCaption = u"OK"_s,
             .minimumSize = QSize(820, 700)},
        .check = {.none = true},
        .print = {.text = LayoutAUrosob854Table,
                  .fields = {urosob854Made(issuerName),
                             {u"SHORT_NA"_s},
                             urosob854Made(urosob854IssuerCode),
                             {u"DAT_GOS"_s},
                             urosob854Made(urosob854Address),
                             {u"ADR_LIST"_s},
                             {.field = u"OZN_ROZ"_s,
                              .kind = ValueKind::Choice,
                              .choices = {{u"1"_s, u"V\\tab Емітент\\par\\tab Особа, яка надає забезпечення"_s},
                                          {u"2"_s, u"\\tab Емітент\\par V\\tab Особа, яка надає забезпечення"_s}},
                              .noChoice = u"\\tab Емітент\\par\\tab Особа, яка надає забезпечення"_s},
                             {.field = u"OZN_SUSP"_s,
                              .kind = ValueKind::Choice,
                              .choices = {{u"1"_s, u"V\\tab Так\\par\\tab Ні"_s}},
                              .noChoice = u"\\tab Так\\par V\\tab Ні"_s},
                             urosob854Made(category, ValueKind::ComputedRtf),
                             {u"E_MAIL"_s},
                             {u"ADR_WWW"_s},
                             {u"E_PHONE"_s},
                             {u"STATUT"_s},
                             {u"DERG_AK"_s},
                             {u"DAT_AK"_s},
                             {u"PERS_KL"_s},
                             urosob854Made(urosob854Activities, ValueKind::ComputedRtf),
                             urosob854Made(structure, ValueKind::ComputedRtf)}},
    });
    // One row, printed whether or not it was ever filled.
    s.print.headWhenEmpty = true;
    // Set together with the print setting above, after annualSection() has made the record, so
    // that a missing row is not treated as an empty table.
    s.check.emptyTable = false;
    return s;
}

} // namespace

// The record is a static that outlives the section handed to the base class here.
TfAUrosob854::TfAUrosob854(QWidget* parent) : Section(record(), parent) {}

TfAUrosob854::~TfAUrosob854() = default;

const section::SectionSpec& TfAUrosob854::record()
{
    // Built on the first call by urosobRecord() and shared by later ones.
    static const section::SectionSpec s = urosobRecord();
    return s;
}

void TfAUrosob854::openTable(const section::TableSpec& table, data::DataSet& ds)
{
    // The record names the short name; the other structure's memo marks the same older shape.
    Section::openTable(table, ds);
    // The table's description arrives as const, so a copy is changed. The copy keeps every other
    // setting, and the second pass differs from the first in its probe field alone.
    section::TableSpec other = table;
    other.upgradeProbe = u"ST_UPRI"_s;
    // Needed for a table that has SHORT_NA but not ST_UPRI: the first pass finds its probe field
    // present, and the second finds its own missing.
    Section::openTable(other, ds);
}

QString TfAUrosob854::addressText(const std::function<QString(const QString& field)>& text,
                                  data::SqlConnection* reference)
{
    // Reads the six parts under one prefix and joins them through the shared address formatter, so
    // both addresses follow the same format. It takes the fields through the caller's function and
    // so does not depend on a print row.
    const auto of = [&](const QString& prefix) {
        return AddressText({.post = text(prefix + u"_POST"_s),
                            .country = text(prefix + u"_CONT"_s),
                            .region = text(prefix + u"_OBL"_s),
                            .district = text(prefix + u"_RAYON"_s),
                            .locality = text(prefix + u"_ADRES"_s),
                            .street = text(prefix + u"_STREET"_s)},
                           Oblast::UnlessCity, reference);
    };
    const QString official = of(u"E"_s);
    const QString actual = of(u"F"_s);
    // An empty actual address means that it is the same as the official one, as the window's note
    // says, and the official one is then printed alone. With both given, the result reads as the
    // official address, then ". Фактичне: " and the actual one.
    return actual.isEmpty() ? official : official + u". Фактичне: "_s + actual;
}

} // namespace vz
