/*
 * Declares the register of mortgage assets as a grid of ten columns and a memo, with the check
 * rules and print fields written out in full and not taken from places on the controls. The
 * window, the check and the print thus hold three lists of the same fields in the same order, and
 * a change to one has to be made in the others. The shared frame of the mortgage certificates ties
 * its print to the neighbouring sections. record() builds the spec once and returns it by
 * reference.
 */
#include "annual/older/uARstr_ia.h"

#include "annual/older/MortgageCertificates.h"
#include "annual/older/OlderSection.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The one wording behind three texts: with the number in front it is the caption, with an asterisk
// behind it the window's heading, and with number and colon the header of the check. The asterisk
// refers to the footnote under the window, so the two belong together.
const QString Title = u"Інформація щодо реєстру іпотечних активів"_s;

// Describes a number for printing with its own pattern, sparing the record the empty members in
// between.
section::PrintField rstrIaNumber(const QString& field, const QString& pattern)
{
    // The members are given by position: the two empty braces stand for those between the kind and
    // the pattern. If PrintField gains or loses a member before the pattern, this line has to
    // follow.
    return {field, ValueKind::Number, {}, {}, pattern};
}

// The print fields run from NZP to OPYS in the order in which LayoutARstr_iaRow takes its values,
// eleven in all. A field added or moved here without the same change in the layout would put
// values under the wrong headings. The check labels spell the columns' names out in full, since a
// finding is read without the grid around it.
section::SectionSpec registerRecord()
{
    // These three beginnings end in a bar, which parts the heading shared by neighbouring columns
    // from each column's own words. Here the two columns of holders differ only after the bar.
    const QString holders = u"Кількість власників (осіб)|"_s;
    // Shared by the two columns of the volume in circulation, OBIG_ISU and OBIG_ISF.
    const QString circulating = u"Обсяг в обігу (грн)|"_s;
    // Shared by NV_ZOB and SRP_ZOB. The wording must be identical up to the bar in both columns,
    // which one variable guarantees.
    const QString liabilities = u"Сума зобов'язань, які є забезпеченням випуску іпотечних сертифікатів з фіксованою "
                                u"дохідністю|"_s;
    // For the five sums of money: up to three decimals are kept, so 1500.25 prints with its
    // fraction. The two counts of holders use the shorter pattern without decimals, because people
    // are counted whole.
    const QString amount = u"#,##0.###"_s;
    // The spec is not passed through declared(), which goes in this report with controls that
    // carry places; here the lists below say everything. No carry-over is set either, so the
    // spec's default applies. headWhenEmpty lets the head print for a register without rows. On
    // paper the closing paragraph comes from .closing and the end of the RTF section from
    // .frame.closing, so the second must not be repeated in the first.
    return older::olderSection(
        {
            .className = u"TfARstr_ia"_s,
            .report = section::Report::Annual,
            .caption = u"22. "_s + Title,
            .flag = u"INF_37"_s,
            .itemCode = u"RSTR_IA"_s,
            .helpTopic = 39,
            .tables = {{.table = u"Rstr_ia"_s, .folder = older::IssuerTemplates}},
            .grid = true,
            .window =
                {
                    .heading = Title + u'*',
                    .controls = {{.kind = Kind::Grid,
                                  .name = u"DBGrid1"_s,
                                  .columns =
                                      {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                                       {.field = u"VL_ISU"_s,
                                        .caption = holders + u"іпотечних сертифікатів участі"_s,
                                        .width = 110},
                                       {.field = u"VL_ISFD"_s,
                                        .caption = holders + u"іпотечних сертифікатів з фіксованою дохідністю"_s,
                                        .width = 130},
                                       {.field = u"OBIG_ISU"_s,
                                        .caption = circulating + u"іпотечних сертифікатів участі"_s,
                                        .width = 110},
                                       {.field = u"OBIG_ISF"_s,
                                        .caption = circulating + u"іпотечних сертифікатів з фіксованою дохідністю"_s,
                                        .width = 130},
                                       {.field = u"DT_IA"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                                       {.field = u"NS_IA"_s,
                                        .caption = u"Номер свідоцтва про реєстрацію випуску"_s,
                                        .width = 110},
                                       {.field = u"NV_ZOB"_s,
                                        .caption = liabilities + u"номінальна вартість (грн)"_s,
                                        .width = 130},
                                       {.field = u"SRP_ZOB"_s,
                                        .caption = liabilities + u"сумарний розмір процентів (грн)"_s,
                                        .width = 130},
                                       {.field = u"SPL_ISU"_s,
                                        .caption = u"Сума платежів за іпотечними сертифікатами участі"_s,
                                        .width = 130}}},
                                 {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис"_s}},
                    .footnote = u"* Інформація розкривається за кожним випуском, траншем іпотечних сертифікатів"_s,
                    .okCaption = u"&OK"_s,
                    .minimumSize = QSize(1100, 560),
                },
            .check = {.header = u"22. "_s + Title + u':',
                      .rules = {{u"NZP"_s, u"Номер за порядком"_s},
                                {u"VL_ISU"_s, u"Кількість власників (осіб) іпотечних сертифікатів участі"_s},
                                {u"VL_ISFD"_s,
                                 u"Кількість власників (осіб) іпотечних сертифікатів з фіксованою дохідністю"_s},
                                {u"OBIG_ISU"_s, u"Обсяг в обігу  іпотечних сертифікатів участі"_s},
                                {u"OBIG_ISF"_s, u"Обсяг в обігу  іпотечних сертифікатів з фіксованою дохідністю"_s},
                                {u"DT_IA"_s, u"Дата реєстрації випуску"_s},
                                {u"NS_IA"_s, u"Номер свідоцтва про реєстрацію випуску"_s},
                                {u"NV_ZOB"_s,
                                 u"Сума зобов'язань, які є забезпеченням випуску іпотечних сертифікатів з "
                                 u"фіксованою дохідністю; номінальна вартість"_s},
                                {u"SRP_ZOB"_s,
                                 u"Сума зобов'язань, які є забезпеченням випуску іпотечних сертифікатів з "
                                 u"фіксованою дохідністю; сумарний розмір процентів"_s},
                                {u"SPL_ISU"_s, u"Сума платежів за іпотечними сертифікатами участі"_s},
                                {u"OPYS"_s, u"Опис"_s}}},
            .print = {.head = LayoutARstr_iaHead,
                      .row = LayoutARstr_iaRow,
                      .fields = {{u"NZP"_s},
                                 rstrIaNumber(u"VL_ISU"_s, u"#,##0"_s),
                                 rstrIaNumber(u"VL_ISFD"_s, u"#,##0"_s),
                                 rstrIaNumber(u"OBIG_ISU"_s, amount),
                                 rstrIaNumber(u"OBIG_ISF"_s, amount),
                                 {u"DT_IA"_s},
                                 {u"NS_IA"_s},
                                 rstrIaNumber(u"NV_ZOB"_s, amount),
                                 rstrIaNumber(u"SRP_ZOB"_s, amount),
                                 rstrIaNumber(u"SPL_ISU"_s, amount),
                                 {u"OPYS"_s, ValueKind::Memo}},
                      .headWhenEmpty = true,
                      .closing = u"\\pard\\par"_s,
                      // Without the issues ticked it opens the landscape section itself; it always closes it.
                      .frame = {.group = &older::MortgageCertificates(),
                                .join = section::FrameJoin::Prefix,
                                .closing = u"\\sect"_s}},
        });
}

} // namespace

const section::SectionSpec& TfARstr_ia::record()
{
    // Built on first use, when the constant Title above, which the spec copies into its texts, has
    // long been constructed. Calling record() from the initialiser of a global in another source
    // file would lose that certainty.
    static const section::SectionSpec s = registerRecord();
    return s;
}

} // namespace vz
