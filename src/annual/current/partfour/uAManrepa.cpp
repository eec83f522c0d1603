/*
 * Describes the management report as six memo fields of the table Manrepa, printed through one
 * text layout. TfAManrepa::record builds the spec once: manrepaMemo makes each control, and
 * partfour::partFourSection completes the whole. The table entry also says how an older table is
 * recognised and which fields are left behind when data is carried over.
 */
#include "annual/current/partfour/uAManrepa.h"

#include "annual/current/partfour/PartFour.h"
#include "print/sections/GovernancePracticeLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
// Each memo of the management report stands under a bold label.
form::Control manrepaMemo(const QString& field, const QString& label, int print)
{
    // The shared Part IV memo is taken as it comes and only its label is changed, so a change to
    // partfour::memo reaches these six controls too.
    form::Control c = partfour::memo(field, label, print);
    c.boldLabel = true;
    return c;
}
} // namespace

const section::SectionSpec& TfAManrepa::record()
{
    // ZV_GR does two jobs: it is the first memo and the probe field whose absence marks an older
    // table, so renaming it affects the upgrade as well as the window. CGRAUDIN and CORP_UPR are
    // skipped in carrying over; neither has a control here, so a value brought over could not be
    // seen or corrected in this window.
    static const section::SectionSpec s = partfour::partFourSection({
        .className = u"TfAManrepa"_s,
        .slot = 50,
        .caption = u"Звіт керівництва (звіт про управління)"_s,
        .itemCode = u"MANREPA"_s,
        .tables = {{.table = u"Manrepa"_s,
                    .carrySkip = {u"CGRAUDIN"_s, u"CORP_UPR"_s},
                    .upgradeProbe = u"ZV_GR"_s,
                    .upgradeAside = u"Manrepo"_s}},
        .window =
            {.controls =
                 {manrepaMemo(u"ZV_GR"_s,
                       u"Звернення до акціонерів / учасників та інших стейкхолдерів від голови ради особи"_s, 1),
                  manrepaMemo(u"ZV_KO"_s, u"Звернення до акціонерів / учасників та інших стейкхолдерів від керівника особи"_s,
                       2),
                  manrepaMemo(u"DEVPROSP"_s, u"Інформація про розвиток та вірогідні перспективи подальшого розвитку особи"_s,
                       3),
                  manrepaMemo(u"DERIVS"_s,
                       u"Інформація про укладення деривативних контрактів або вчинення правочинів щодо деривативних цінних паперів емітентом (крім укладених / вчинених особою, яка провадить клірингову діяльність центрального контрагента, у межах провадження нею клірингової діяльності центрального контрагента), якщо це впливає на оцінку його активів, зобов'язань, фінансового стану і доходів або витрат"_s,
                       4),
                  manrepaMemo(u"FINRISKM"_s,
                       u"Зокрема інформація про завдання та політику особи щодо управління фінансовими ризиками, у тому числі політику щодо страхування кожного основного виду прогнозованої операції, для якої використовуються операції хеджування"_s,
                       5),
                  manrepaMemo(u"RISKTEND"_s,
                       u"Зокрема інформація про схильність особи до цінових ризиків, кредитного ризику, ризику ліквідності та/або ризику грошових потоків"_s,
                       6)},
             .minimumSize = QSize(900, 700)},
        .check = {.header = u"IV.1.Звіт керівництва (звіт про управління):"_s},
        .print = {.text = LayoutAManrepaHead},
    });
    return s;
}

} // namespace vz
