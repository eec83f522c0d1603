/*
 * Describes the grid of subdivisions with two memo fields below it, its check and its printed
 * table. A printed row takes its number and name from fields, its type from a list of choices, its
 * address from a function and its functions from a memo. The web address is absent from the row's
 * fields: PrintFile lets the base class print the rows, then goes through the data again to
 * collect the addresses for a closing line.
 */
#include "annual/current/uAOrgstr854.h"

#include "annual/current/AnnualGroups.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The code is what the row stores and the word is what is shown: a stored 1 prints as "Філія". The
// grid and the print field share this list, so giving a code another meaning changes rows already
// saved.
const QList<std::pair<QString, QString>> Types = {
    {u"1"_s, u"Філія"_s}, {u"2"_s, u"Представництво"_s}, {u"3"_s, u"Відділення"_s}, {u"4"_s, u"Тощо"_s}};

// Joins the row's six location fields into one text for the fourth print field. A row without a
// report passes a null reference.
QString orgstr854Address(const section::PrintRow& row)
{
    return AddressText({.post = row.text(u"OS_POST"_s),
                        .country = row.text(u"OS_CONT"_s),
                        .region = row.text(u"OS_OBL"_s),
                        .district = row.text(u"OS_RAYON"_s),
                        .locality = row.text(u"OS_ADRES"_s),
                        .street = row.text(u"OS_STREE"_s)},
                       Oblast::WhenFeminine, row.report ? row.report->reference : nullptr, true);
}

section::SectionSpec orgstrRecord()
{
    // Rules and print fields are listed apart from the columns and must be kept in step with them
    // by hand. Country and locality are required of every row, with no condition; region,
    // district, postcode and street have no rule.
    section::SectionSpec s = section::annualSection({
        .className = u"TfAOrgstr854"_s,
        .slot = 23,
        .caption = u"Відокремлені підрозділи"_s,
        .itemCode = u"ORGSTR"_s,
        .helpTopic = 27,
        .tables = {{.table = u"Orgstr"_s, .upgradeProbe = u"NZP"_s, .upgradeAside = u"Orgstro"_s}},
        .grid = true,
        .window =
            {.controls =
                 {{.kind = Kind::Grid,
                   .name = u"DBGrid1"_s,
                   .columns =
                       {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                        {.field = u"OS_NAME"_s, .caption = u"Найменування"_s, .width = 220},
                        {.field = u"OS_TYPE"_s, .caption = u"Тип"_s, .width = 130, .choices = Types},
                        {.field = u"OS_CONT"_s,
                         .caption =
                             u"Місцезнаходження|країна "_s,
                         .width =
                             140,
                         .classifier =
                             u"total_country"_s},
                        {.field = u"OS_OBL"_s,
                         .caption = u"Місцезнаходження|область "_s,
                         .width =
                             160,
                         .classifier =
                             u"a_obl_katottg"_s},
                        {.field = u"OS_POST"_s, .caption = u"Місцезнаходження|поштовий індекс"_s, .width = 90},
                        {.field = u"OS_RAYON"_s, .caption = u"Місцезнаходження|район"_s, .width = 120},
                        {.field = u"OS_ADRES"_s, .caption = u"Місцезнаходження|населений пункт"_s, .width = 140},
                        {.field = u"OS_STREE"_s, .caption = u"Місцезнаходження|вулиця, будинок"_s, .width = 180}},
                   .moveButtons =
                       true},
                  {.kind = Kind::Memo, .field = u"OS_FUNC"_s, .label = u"Функції відокремленого підрозділу:"_s},
                  {.kind = Kind::Memo,
                   .field =
                       u"URL"_s,
                   .label =
                       u"У разі якщо особа має більше десяти відокремлених підрозділів, то вказується URL-адреса на власний вебсайт особи, де розміщено повний перелік відокремлених осіб такої особи:"_s}},
             .minimumSize = QSize(980, 640)},
        .check = {.header = u"6. Відокремлені підрозділи:"_s,
                  .rules = {{u"OS_NAME"_s, u"Найменування"_s},
                            {u"OS_TYPE"_s, u"Тип"_s},
                            {u"OS_CONT"_s, u"Місцезнаходження: Країна"_s},
                            {u"OS_ADRES"_s, u"Місцезнаходження: Населений пункт"_s}}},
        .print = {.head = LayoutAOrgstr854Head,
                  .row = LayoutAOrgstr854Row,
                  .fields = {{u"NZP"_s},
                             {u"OS_NAME"_s},
                             {.field = u"OS_TYPE"_s, .kind = ValueKind::Choice, .choices = Types, .noChoice = {}},
                             {.kind = ValueKind::Computed, .compute = orgstr854Address},
                             {u"OS_FUNC"_s, ValueKind::Memo}},
                  .frame = {.group = &annual854::ActivityChapter()}},
    });
    // The table's head stands also over no subdivision.
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

TfAOrgstr854::TfAOrgstr854(QWidget* parent) : Section(record(), parent) {}

TfAOrgstr854::~TfAOrgstr854() = default;

const section::SectionSpec& TfAOrgstr854::record()
{
    static const section::SectionSpec s = orgstrRecord();
    return s;
}

// Extends the base printout rather than replacing it, so the rows must be printed first for the
// addresses to follow them.
QStringList TfAOrgstr854::PrintFile()
{
    QStringList list = Section::PrintFile();
    QStringList urls;
    data::DataSet& ds = dataSet();
    // The lambda fills urls by reference, and the pass must be finished before the list is tested
    // below.
    eachRow(ds, [&] {
        const QString url = FieldText(ds, u"URL"_s);
        // Whole addresses are compared, and the first spelling met is kept: rows giving A, a,
        // nothing and B leave A and B.
        if (!url.isEmpty() && !urls.contains(url, Qt::CaseInsensitive))
            urls << url;
    });
    // With no address on any row the base printout is returned unchanged. Otherwise the addresses
    // are joined by spaces into one paragraph; only they are converted, since the label before
    // them already holds an RTF command.
    if (!urls.isEmpty())
        list << u"\\pard URL-адреса: "_s + TextToRtf(urls.join(u' '));
    return list;
}

} // namespace vz
