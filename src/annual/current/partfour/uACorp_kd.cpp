/*
 * Builds, on the first call and once only, the description of a section with one table, in which
 * each of the three controls carries the same number, 1 to 3, for the check and for the printout.
 */
#include "annual/current/partfour/uACorp_kd.h"

#include "annual/current/partfour/PartFour.h"
#include "print/sections/GovernancePracticeLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfACorp_kd::record()
{
    // One string serves as the section's caption and the window's heading. The check's header
    // spells the same title out again with its number and colon, so a new wording has to be
    // entered there as well.
    static const QString Caption = u"Інформація про кодекс корпоративного управління, яким керується особа"_s;
    static const section::SectionSpec s = partfour::partFourSection({
        .className = u"TfACorp_kd"_s,
        .slot = 51,
        .caption = Caption,
        .itemCode = u"CORP_KD"_s,
        .tables = {{.table = u"Corp_kd"_s}},
        .window = {.heading = Caption,
                   .controls = {partfour::memo(u"N_ORG"_s,
                                               u"Назва органу управління, яким прийнято рішення про затвердження застосування іншого кодексу"_s,
                                               1, 1),
                                {.kind = form::Kind::Date,
                                 .field = u"D_RISH"_s,
                                 .label = u"Дата прийняття рішення щодо затвердження застосування іншого кодексу"_s,
                                 .use = {.check = 2, .print = 2}},
                                partfour::memo(u"URL_KOD"_s, u"URL-адреса з текстом кодексу"_s, 3, 3)},
                   .minimumSize = QSize(760, 520)},
        .check = {.header = u"IV.1.1.1.1. Інформація про кодекс корпоративного управління, яким керується особа:"_s},
        .print = {.text = LayoutACorp_kdText},
    });
    return s;
}

} // namespace vz
