/*
 * Declares the section for derivative securities: a wide grid with one row per issue and a memo on
 * the underlying asset. The kind and type columns draw on classifiers cut down by the rules for
 * securities, and the type also depends on the kind in the same row. Places on the controls drive
 * both the check and the print, and the spec is built once, when record() is first called.
 */
#include "annual/older/uAPohidcp.h"

#include "annual/older/OlderSection.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/OlderSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using older::Column;
using section::ValueKind;

// Makes a numeric column whose single place serves check and print alike. No pattern is set,
// unlike the amounts that carry their own format elsewhere.
form::GridColumn number(const QString& field, const QString& caption, int place, const QString& label)
{
    // An empty label simply leaves checkLabel unset, as for kl_pcp; obs_v passes one so that the
    // finding names the volume without its unit.
    return {.field = field,
            .caption = caption,
            .width = 120,
            .use = {.check = place, .checkLabel = label, .print = place, .printAs = ValueKind::Number}};
}

// Places run from 1 for dt_pcp to 10 for obs_v, and the memo kl_opc takes 11, so LayoutAPohidcpRow
// has to follow the same order. The kind stands before the type because rv_pcp follows v_pcp:
// renaming v_pcp means changing .follows too. The type column reads total_typ_cp, a classifier
// that also holds other securities, hence the limit through DerivativeTypes().
section::SectionSpec derivativesRecord()
{
    // The data set is named outright because its name is not the table's: the table has an
    // underscore, the data set does not.
    return section::declared(older::olderSection({
        .className = u"TfAPohidcp"_s,
        .slot = 18,
        .caption = u"12. 4) інформація про похідні цінні папери"_s,
        .flag = u"INF_48"_s,
        .itemCode = older::DerivativesCode,
        .tables = {{.table = u"Pohid_cp"_s, .dataSet = u"adodsPohidcp"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window = {.heading = u"Інформація про похідні цінні папери"_s,
                   .controls = {{.kind = form::Kind::Grid,
                                 .columns = {Column(u"dt_pcp"_s, u"Дата реєстрації випуску"_s, 1, 1, {}, 90),
                                             Column(u"ns_pcp"_s, u"Номер свідоцтва про реєстрацію випуску"_s, 2, 2),
                                             {.field = u"v_pcp"_s,
                                              .caption = u"Вид похідних цінних паперів"_s,
                                              .width = 180,
                                              .classifier = u"total_vyd_cp"_s,
                                              .kdLike = securities::DerivativeKinds(),
                                              .use = {.check = 3, .print = 3}},
                                             {.field = u"rv_pcp"_s,
                                              .caption = u"Різновид похідних цінних паперів"_s,
                                              .width = 200,
                                              .classifier = u"total_typ_cp"_s,
                                              .kdLike = securities::DerivativeTypes(),
                                              // A kind entered narrows the types to those of its code.
                                              .follows = u"v_pcp"_s,
                                              .use = {.check = 4, .print = 4}},
                                             Column(u"ser_pcp"_s, u"Серія"_s, 5, 5, {}, 70),
                                             Column(u"term_r"_s, u"Строк розміщення"_s, 6, 6),
                                             Column(u"term_d"_s, u"Строк дії"_s, 7, 7),
                                             Column(u"term_v"_s, u"Строк (термін) виконання"_s, 8, 8),
                                             number(u"kl_pcp"_s, u"Кількість похідних цінних паперів у випуску (шт.)"_s,
                                                    9, {}),
                                             number(u"obs_v"_s, u"Обсяг випуску (грн)"_s, 10, u"Обсяг випуску"_s)}},
                                older::Memo(u"kl_opc"_s, u"Характеристика базового активу"_s, 11, 11)},
                   .minimumSize = QSize(1000, 560)},
        .check = {.header = u"12. 4) інформація про похідні цінні папери"_s},
        .print = {.head = LayoutAPohidcpHead,
                  .row = LayoutAPohidcpRow,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &older::OtherSecuritiesChapter(), .closing = u"\\sect "_s}},
        .landscape = true,
    }));
}

} // namespace

const section::SectionSpec& TfAPohidcp::record()
{
    // Kept for the life of the program, since the returned reference and the chapter pointer
    // inside the spec are used long after this call.
    static const section::SectionSpec s = derivativesRecord();
    return s;
}

} // namespace vz
