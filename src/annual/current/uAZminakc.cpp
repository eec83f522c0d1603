/*
 * Describes a section whose rows are edited one memo at a time but printed together. The second
 * print field calls addresses(), which goes back to the report's dataset and walks all its rows
 * instead of using the row it is given. Printing therefore needs that dataset to be reachable
 * through the report by its name.
 */
#include "annual/current/uAZminakc.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/PrintedWhenEmpty.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "framework/sections/Section.h"
#include "platform/Error.h"
#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Has to stay in step with the record's table, Zminakc behind the prefix adods; a mismatch ends in
// the error thrown by addresses().
const QString ZminakcDataSetName = u"adodsZminakc"_s;

// Every row's address in table order, a carriage return before each once the text is not empty
// (an empty address adds nothing but that).
QString addresses(const section::PrintRow& row)
{
    // A print row without a report is treated like a report without the dataset: both throw, so
    // the paragraph is not printed with its addresses silently missing.
    data::DataSet* ds = row.report ? row.report->dataSet(ZminakcDataSetName) : nullptr;
    if (!ds)
        throw PlatformError(u"Розділ \"Зміна прав на акції\": немає набору даних %1"_s.arg(ZminakcDataSetName));
    QString joined;
    ForEachRow(*ds, [&] {
        // Rows a, empty, b give a, two carriage returns, b. An empty first row leaves no trace,
        // since the text is still empty when the second comes.
        if (!joined.isEmpty())
            joined += u'\r';
        joined += FieldText(*ds, u"URL"_s);
    });
    // Converted once, after joining, because the ComputedRtf field takes the result as finished
    // RTF.
    return TextToRtf(joined);
}
} // namespace

const section::SectionSpec& TfAZminakc::record()
{
    static const section::SectionSpec s = annual854::printedWhenEmpty(section::annualSection({
        .className = u"TfAZminakc"_s,
        .slot = 25,
        .caption = u"Зміна прав на акції"_s,
        .itemCode = u"ZMINAKC"_s,
        .tables = {{.table = u"Zminakc"_s}},
        .grid = true,
        .window =
            {.heading = u"Зміна прав на акції*"_s,
             .controls = {{.kind = Kind::Memo, .field = u"URL"_s}, {.kind = Kind::Navigator}},
             .footnote =
                 u"* Наводяться всі посилання на URL-адреси, за якими акціонерним товариством протягом звітного року "
                 u"було розміщено інформацію про: зміну акціонерів, яким належать голосуючі акції, розмір пакета яких "
                 u"стає більшим, меншим або рівним пороговому значенню пакета акцій; зміну осіб, яким належить право "
                 u"голосу за акціями, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому "
                 u"значенню пакета акцій;зміну осіб, які є власниками фінансових інструментів, пов'язаних з "
                 u"голосуючими акціями акціонерного товариства, у разі, якщо сумарна кількість прав за такими акціями "
                 u"стає більшою, меншою або рівною пороговому значенню пакета акцій."_s,
             .okCaption = u"&OK"_s,
             .minimumSize = QSize(760, 520)},
        .check = {.header = u"II.2. Зміна прав на акції:"_s, .rules = {{u"URL"_s, u"URL-адреса"_s}}},
        .print = {.text = LayoutMemoParagraph,
                  .fields = {{.kind = ValueKind::Fixed, .text = u"\\i 2. Зміна прав на акції\\i0"_s},
                             {.field = u"URL"_s, .kind = ValueKind::ComputedRtf, .compute = addresses}},
                  .frame = {.group = &annual854::CapitalPart()}},
    }));
    return s;
}

} // namespace vz
