#include "annual/current/uALicence.h"

#include "framework/rules/LicenceGrid.h"
#include "print/sections/IssuerLayouts.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Chapter 4, which the description of the business opens; the licences open it without it.
const section::PrintGroup& businessChapter()
{
    static const section::PrintGroup g{
        .opening = u"\\pard\\slmult1\\ql\\b\\f0\\fs24\\i 4. Опис господарської та фінансової діяльності\\i0\\par"_s,
        .members = {u"GOSPFIN"_s, u"LICENCE"_s},
    };
    return g;
}

// Chapter III of the older printout, which its basic data about the issuer open; the licences open it
// without them.
const section::PrintGroup& olderIssuerPart()
{
    static const section::PrintGroup g{
        .opening = LayoutQIssuerOpening(),
        .members = {u"TfAUrosob1"_s, u"LICENCE"_s},
    };
    return g;
}

section::SectionSpec licenceRecord()
{
    // The date of the older layouts stays behind in every copy of the rows.
    const QStringList olderDate = {u"L_DATE2"_s};
    section::SectionSpec s = section::annualSection(section::declared({
        .className = u"TfALicence"_s,
        .slot = 15,
        .caption = u"Інформація щодо отриманих особою ліцензій"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_5"_s,
        .itemCode = u"LICENCE"_s,
        .helpTopic = 2,
        .tables =
            {{.table = u"Licence"_s, .carrySkip = olderDate, .upgradeProbe = u"L_DATE3"_s, .upgradeSkip = olderDate}},
        .grid = true,
        .window =
            {
                .heading = u"Інформація щодо отриманих особою ліцензій*"_s,
                .controls = form::LicenceControls({.authority = u"Орган державної влади, що видав ліцензію"_s,
                                                   .expiry = u"Дата закінчення строку дії ліцензії (за наявності)"_s}),
                .footnote = u"* Інформація щодо кожної ліцензії (дозволу) заповнюється окремо"_s,
                .okButton = u"btn1"_s,
                .okCaption = u"&OK"_s,
                .helpButton = u"btnHelp"_s,
                .minimumSize = QSize(860, 560),
            },
        .check = {.header = u"4.2. Інформація щодо отриманих особою ліцензій:"_s},
        .print = {.row = LayoutALicenceRow,
                  .yearHead = LayoutALicenceHead,
                  .frame = {.group = &businessChapter()},
                  .olderFrame = section::PrintFrame{.group = &olderIssuerPart()}},
    }));
    s.print.headWhenEmpty = true; // the heading and the table head print without rows
    return s;
}

} // namespace

const section::SectionSpec& TfALicence::record()
{
    static const section::SectionSpec s = licenceRecord();
    return s;
}

} // namespace vz
