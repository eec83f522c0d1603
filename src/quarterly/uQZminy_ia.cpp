/*
 * Describes a section that is one part of a group sharing its leading issue fields.
 * MortgageIssueColumns(), MortgageIssueRules() and MortgageIssueFields() supply the start of the
 * grid, the check and the print, and record() appends this section's own fields to each. Five of
 * those are grid columns and the reasons are a memo below the grid. The print frame ties the
 * section to MortgageCoverGroup(), which it joins as a prefix and closes with its own text.
 */
#include "quarterly/uQZminy_ia.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/MortgageCoverGroup.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// Ends with the bar, so the excluded and the included assets share the caption before it and
// differ only after it. The two asterisks point to the second line of the window's footnote.
const QString Replaced = u"Іпотечні активи, щодо яких відбулась заміна **|"_s;

// Serves in three forms: whole as the section's caption, with "17. " before it as the check's
// header ("17. 4) Інформація..."), and without its number as the window's heading. The heading
// drops exactly three characters, "4) ", so a number of two digits would need mid(4). The asterisk
// added there points to the first line of the footnote. Both strings are built at start-up, so
// record() must not be called from another file's static initialisation, where they might still be
// empty.
const QString ZminyIaCaption = u"4) Інформація про заміни іпотечних активів у складі іпотечного покриття або включення "
                        u"нових іпотечних активів до складу іпотечного покриття"_s;
} // namespace

// The section's own fields stand in one order in the rules and the print: date, excluded,
// included, added, share, reasons. The grid follows it too, with the reasons moved to the memo. A
// new field needs an entry in each list, after the shared issue fields. The share alone is printed
// as a number and the reasons as a memo; the others keep the default kind.
const section::SectionSpec& TfQZminy_ia::record()
{
    // The shared lists are copied in on the first call and not asked for again. The frame holds
    // just the address of the group, so the object behind MortgageCoverGroup() must live as long
    // as this record.
    static const section::SectionSpec s{
        .className = u"TfQZminy_ia"_s,
        .slot = 28,
        .caption = ZminyIaCaption,
        .flag = u"INF_26"_s,
        .itemCode = u"ZMINY_IA"_s,
        .tables = {{.table = u"Zminy_ia"_s}},
        .carry = section::CarryOver::FileCopy,
        .grid = true,
        .window =
            {
                .heading = ZminyIaCaption.mid(3) + u'*',
                .controls =
                    {{.kind = Kind::Grid,
                      .columns =
                          MortgageIssueColumns()
                          + QList<
                              form::GridColumn>{{.field = u"dt_zmin"_s,
                                                 .caption = u"Дата виникнення змін"_s,
                                                 .width = 90},
                                                {.field = u"vykl_ia"_s,
                                                 .caption = Replaced + u"виключені зі складу іпотечного покриття"_s,
                                                 .width = 150},
                                                {.field = u"vkl_ia"_s,
                                                 .caption = Replaced + u"включені до складу іпотечного покриття"_s,
                                                 .width = 150},
                                                {.field = u"dod_ia"_s,
                                                 .caption =
                                                     u"Іпотечні активи, які додатково включені до складу іпотечного "
                                                     u"покриття"_s,
                                                 .width = 150},
                                                {.field = u"ch_ia"_s,
                                                 .caption =
                                                     u"Частка іпотечного активу у складі іпотечного покриття, щодо "
                                                     u"якого відбулась зміна або який був додатково включений (у "
                                                     u"відсотках)"_s,
                                                 .width = 150}}},
                     {.kind = Kind::Memo,
                      .field = u"PRICH"_s,
                      .label = u"Причини заміни або додаткового включення іпотечних активів до складу "
                               u"іпотечного покритя"_s}},
                .footnote = u"* Інформація надається щодо кожного випуску іпотечних облігацій.\n"
                            u"** Інформація вказується щодо кожного виду іпотечного активу, стосовно якого відбулися "
                            u"зміни: виключення, включення, заміна."_s,
                .minimumSize = QSize(980, 600),
            },
        .check =
            {.header = u"17. "_s + ZminyIaCaption,
             .emptyTable = true,
             .rules =
                 MortgageIssueRules()
                 + QList<
                     section::
                         CheckRule>{{u"dt_zmin"_s, u"Дата виникнення змін"_s},
                                    {u"vykl_ia"_s,
                                     u"Найменування іпотечних активів, виключені зі складу іпотечного покриття"_s},
                                    {u"vkl_ia"_s,
                                     u"Найменування іпотечних активів, включені до складу іпотечного покриття"_s},
                                    {u"dod_ia"_s,
                                     u"Найменування іпотечних активів, які додатково включені до складу іпотечного покриття"_s},
                                    {u"ch_ia"_s,
                                     u"Частка іпотечного активу у складі іпотечного покриття, щодо якого відбулась "
                                     u"зміна або "
                                     u"який був додатково включений (у відсотках)"_s},
                                    {u"prich"_s,
                                     u"Причини заміни або додаткового включення іпотечних активів до складу іпотечного "
                                     u"покриття"_s}}},
        .print = {.head = LayoutQZminy_iaHead,
                  .row = LayoutQZminy_iaRow,
                  .fields = MortgageIssueFields()
                      + QList<section::PrintField>{{u"dt_zmin"_s},
                                                   {u"vykl_ia"_s},
                                                   {u"vkl_ia"_s},
                                                   {u"dod_ia"_s},
                                                   {u"ch_ia"_s, ValueKind::Number},
                                                   {u"prich"_s, ValueKind::Memo}},
                  // The last part always closes the group.
                  .frame = {.group = &MortgageCoverGroup(),
                            .join = section::FrameJoin::Prefix,
                            .closing = u"\\pard\\sect"_s}},
    };
    return s;
}

} // namespace vz
