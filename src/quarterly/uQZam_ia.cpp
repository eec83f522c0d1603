/*
 * Describes a section of one grid about replaced mortgage assets, wholly as data. The same eight
 * fields of Zam_ia appear three times in the record: as grid columns, as check rules and as print
 * fields, so a field added or renamed has to be followed through all three. The texts that repeat
 * are built from the constants at the top, and the printout is placed in a group shared through
 * MortgageCoverGroup().
 */
#include "quarterly/uQZam_ia.h"

#include "print/sections/QuarterlyLayouts.h"
#include "quarterly/QuarterGroups.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;

// First part of a column caption whose parts are split by bars. Four columns begin with it, and
// each adds Excluded or Included and then its own name, which makes three parts. The bar at the
// end has to stay, or two parts would run together.
const QString Decided = u"Іпотечні активи у складі іпотечного покриття, щодо яких прийнято рішення|"_s;
// Second caption part for the fields ending in _vyk, the name and value of an asset taken out of
// the cover.
const QString Excluded = u"про виключення зі складу іпотечного покриття|"_s;
// Second caption part for the fields ending in _vk, an asset brought into the cover. The two
// endings differ by a single letter, so take care to pair each field with the right constant.
const QString Included = u"про включення до складу іпотечного покриття|"_s;

// Used in three forms. The contents entry takes it whole, and the check puts "17. " in front,
// giving "17. 1) " and the title. The window drops the first three characters, "1) ", with mid(3)
// and adds an asterisk that points to the footnote. A longer number such as "10) " would need
// mid(4), or a blank would be left at the start of the heading.
const QString ZamIaCaption = u"1) Інформація про заміну іпотечних активів у складі іпотечного покриття"_s;
} // namespace

// The first call builds the record from the constants above, so it must not come from another
// file's static initialiser, which could run before they are set. Later calls return the same
// object.
const section::SectionSpec& TfQZam_ia::record()
{
    // The check covers every column and also reports a table without rows, through emptyTable. The
    // print fields stand in the order of the row layout, and a new one belongs at the place its
    // column has there. The frame keeps a pointer to the group, not a copy, so
    // MortgageCoverGroup() has to return an object that lasts as long as this static record.
    static const section::SectionSpec s{
        .className = u"TfQZam_ia"_s,
        .slot = 25,
        .caption = ZamIaCaption,
        .flag = u"INF_23"_s,
        .itemCode = u"ZAM_IA"_s,
        .tables = {{.table = u"Zam_ia"_s, .memo = false}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .heading = ZamIaCaption.mid(3) + u'*',
                .controls =
                    {{.kind = Kind::Grid,
                      .columns = {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50},
                                  {.field = u"dt_rish"_s, .caption = u"Дата прийняття рішення"_s, .width = 90},
                                  {.field = u"org_rish"_s,
                                   .caption = u"Найменування органу, яким прийнято рішення щодо зміни іпотечних "
                                              u"активів у складі іпотечного покриття"_s,
                                   .width = 180},
                                  {.field = u"ch_ia_ip"_s,
                                   .caption = u"Частка іпотечних активів у складі іпотечного покриття, щодо якого "
                                              u"відбулись зміни (у відсотках)"_s,
                                   .width = 110},
                                  {.field = u"n_ia_vyk"_s,
                                   .caption = Decided + Excluded + u"найменування активу"_s,
                                   .width = 150},
                                  {.field = u"v_ia_vyk"_s,
                                   .caption = Decided + Excluded + u"вартість (тис.грн)"_s,
                                   .width = 100},
                                  {.field = u"n_ia_vk"_s,
                                   .caption = Decided + Included + u"найменування активу"_s,
                                   .width = 150},
                                  {.field = u"v_ia_vk"_s,
                                   .caption = Decided + Included + u"вартість (тис.грн)"_s,
                                   .width = 100}}}},
                .footnote = u"* Інформація надаєтся щодо кожного випуску іпотечних облігацій"_s,
                .minimumSize = QSize(980, 560),
            },
        .check =
            {.header = u"17. "_s + ZamIaCaption,
             .emptyTable = true,
             .rules = {{u"nzp"_s, u"Номер за порядком"_s},
                       {u"dt_rish"_s, u"Дата прийняття рішення"_s},
                       {u"org_rish"_s,
                        u"Найменування органу, яким прийнято рішення щодо зміни іпотечних активів у складі "
                        u"іпотечного покриття"_s},
                       {u"ch_ia_ip"_s,
                        u"Частка іпотечних активів у складі іпотечного покриття, щодо якого відбулись зміни (у "
                        u"відсотках)"_s},
                       {u"n_ia_vyk"_s,
                        u"Найменування активу у складі іпотечного покриття, щодо якого прийнято рішення про "
                        u"виключення зі складу іпотечного покриття"_s},
                       {u"v_ia_vyk"_s,
                        u"Вартість активу у складі іпотечного покриття, щодо якого прийнято рішення про виключення "
                        u"зі складу іпотечного покриття (грн.)"_s},
                       {u"n_ia_vk"_s,
                        u"Найменування активу у складі іпотечного покриття, щодо якого прийнято рішення про "
                        u"включення до складу іпотечного покриття"_s},
                       {u"v_ia_vk"_s,
                        u"Вартість активу у складі іпотечного покриття, щодо якого прийнято рішення про включення "
                        u"до складу іпотечного покриття (грн.)"_s}}},
        // The value of an included asset prints as it is shown.
        .print = {.head = LayoutQZam_iaHead,
                  .row = LayoutQZam_iaRow,
                  .fields = {{u"nzp"_s},
                             {u"dt_rish"_s},
                             {u"org_rish"_s},
                             {u"ch_ia_ip"_s, ValueKind::Number},
                             {u"n_ia_vyk"_s},
                             {u"v_ia_vyk"_s, ValueKind::Number},
                             {u"n_ia_vk"_s},
                             {u"v_ia_vk"_s}},
                  // Its head opens the group itself.
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &MortgageCoverGroup(), .closing = u"\\sect "_s}},
    };
    return s;
}

} // namespace vz
