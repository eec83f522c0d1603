/*
 * Declares a section of one text, the field REPCONS of the table Repcons, by handing its names and
 * headings to textRecord.
 */
#include "annual/current/uARepcons854.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/TextSection.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfARepcons854::record()
{
    // The group is passed by address, so it must live as long as this record.
    static const section::SectionSpec s = annual854::textRecord({
        .className = u"TfARepcons854"_s,
        .slot = 45,
        .caption = u"Твердження щодо річної інформації"_s,
        .itemCode = u"REPCONS"_s,
        .table = u"Repcons"_s,
        .field = u"REPCONS"_s,
        .checkHeader = u"III.4. Твердження щодо річної інформації:"_s,
        .printHeading = u"\\i 4. Твердження щодо річної інформації\\i0"_s,
        .group = &annual854::FinancialPart(),
    });
    return s;
}

} // namespace vz
