#include "quarterly/uQStv_uo.h"

#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// The section's printout has no table head: its heading alone, then one list of labels per entity.
void StvUoHeading(QStringList& list)
{
    list << u"\\pard\\slmult1\\qc\\b\\f0\\fs28 VIII. Відомості щодо участі емітента у юридичних особах\\par"_s;
}
} // namespace

const section::SectionSpec& TfQStv_uo::record()
{
    static const section::SectionSpec s = section::declared({
        .className = u"TfQStv_uo"_s,
        .slot = 13,
        .caption = u"6. Відомості щодо участі емітента в юридичних особах"_s,
        .flag = u"INF_17"_s,
        .itemCode = u"STV_UO"_s,
        .helpTopic = 25,
        .tables = {{.table = u"Stv_uo"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        // Each field once: its column, its rule's place in the check, its place in the printout.
        .window =
            {
                .heading = u"VIII. Відомості щодо участі емітента у юридичних особах*"_s,
                .dataSet = u"adodsStv_uo"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"UR_NAME"_s, .caption = u"Найменування"_s, .width = 220,
                                           .use = {.check = 1, .print = 1}},
                                          {.field = u"UR_OPF"_s, .caption = u"Організаційно-правова форма"_s,
                                           .width = 200, .classifier = u"total_opf"_s,
                                           .use = {.check = 2, .print = 2}},
                                          {.field = u"UREDRPOU"_s, .caption = u"Ідентифікаційний код юридичної особи"_s,
                                           .width = 130,
                                           .use = {.check = 3,
                                                   .checkLabel = u"Ідентифікаційний код за ЄДРПОУ"_s,
                                                   .print = 3}},
                                          {.field = u"UR_ADRES"_s, .caption = u"Місцезнаходження"_s, .width = 220,
                                           .use = {.check = 4, .print = 4}}},
                              .moveButtons = true},
                             {.kind = Kind::Memo,
                              .field = u"OPYS"_s,
                              .label = u"Опис:"_s,
                              .use = {.check = 5, .checkLabel = u"Опис"_s, .print = 5, .printAs = ValueKind::Memo}}},
                .footnote = u"* Дані щодо кожної юридичної особи вказуються окремо"_s,
                .minimumSize = QSize(860, 560),
            },
        .check = {.header = u"6. Відомості щодо участі емітента в створенні юридичних осіб"_s, .emptyTable = true},
        .print = {.head = StvUoHeading, .row = LayoutQStv_uoText, .closing = u"\\pard\\par"_s},
    });
    return s;
}

} // namespace vz
