/*
 * Declares the licence controls as plain data: a grid whose columns carry their own places in the
 * check and the printout, and a memo below it. The caller supplies the titles of the last two
 * columns; the rest is the same for each report.
 */
#include "framework/rules/LicenceGrid.h"

using namespace Qt::StringLiterals;

namespace vz::form {

QList<Control> LicenceControls(const LicenceTitles& titles)
{
    // The expiry column has a print place but no check place, so the two series part there: the
    // memo is checked fifth but printed sixth.
    return {
        {.kind = Kind::Grid,
         .columns =
             {{.field = u"L_DIYAL"_s, .caption = u"Вид діяльності"_s, .width = 200, .use = {.check = 1, .print = 1}},
              {.field = u"L_NUMBER"_s, .caption = u"Номер ліцензії"_s, .width = 110, .use = {.check = 2, .print = 2}},
              {.field = u"L_DATE"_s, .caption = u"Дата видачі"_s, .width = 90, .use = {.check = 3, .print = 3}},
              {.field = u"L_ORGAN"_s,
               .caption = titles.authority,
               .width = 200,
               .shownCaption = titles.authorityShown,
               .use = {.check = 4, .print = 4}},
              {.field = u"L_DATE3"_s,
               .caption = titles.expiry,
               .width = 130,
               .shownCaption = titles.expiryShown,
               .use = {.print = 5}}},
         .moveButtons = true},
        {.kind = Kind::Memo,
         .field = u"OPYS"_s,
         .label = u"Опис"_s,
         .use = {.check = 5, .print = 6, .printAs = section::ValueKind::Memo}}};
}

} // namespace vz::form
