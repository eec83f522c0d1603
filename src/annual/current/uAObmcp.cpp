/*
 * Builds, once and on first use, the record that describes the restrictions on shares: a grid of
 * four columns over one table, the header of the check and the layouts for print. No lists of
 * check rules or print fields stand apart here; each column carries its own place in both, and
 * section::declared receives the record with those places in it.
 */
#include "annual/current/uAObmcp.h"

#include "annual/current/AnnualGroups.h"
#include "print/sections/SecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;

// One number sets the place in the check and in the printed row alike: CP_VK, given 3, gets check
// 3 and print 3. A column moved in one is therefore moved in the other.
form::GridColumn obmcpColumn(const QString& field, const QString& caption, int place)
{
    return {.field = field, .caption = caption, .width = 220, .use = {.check = place, .print = place}};
}
} // namespace

const section::SectionSpec& TfAObmcp::record()
{
    // Kept until the program ends, so a caller may hold the reference. The frame stores only a
    // pointer to the chapter's group, which must live as long.
    static const section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfAObmcp"_s,
        .slot = 27,
        .caption = u"Уточнення щодо наявності обмежень за акціями"_s,
        .itemCode = u"OBMCP"_s,
        .tables = {{.table = u"Obmcp"_s}},
        .grid = true,
        .window = {.heading = u"Уточнення щодо наявності обмежень за акціями"_s,
                   .controls = {{.kind = Kind::Grid,
                                 .columns = {obmcpColumn(u"ISIN"_s, u"Міжнародний ідентифікаційний номер"_s, 1),
                                             obmcpColumn(u"CP_KL"_s, u"Кількість акцій (з них голосуючих), шт."_s, 2),
                                             obmcpColumn(u"CP_VK"_s,
                                                    u"Кількість викуплених акцій (кількість акцій прирівняних до "
                                                    u"викуплених), шт."_s,
                                                    3),
                                             obmcpColumn(u"CP_GL"_s, u"Кількість інших не голосуючих акцій, шт."_s, 4)}}},
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(920, 480)},
        .check = {.header = u"II.3.2. Уточнення щодо наявності обмежень за акціями:"_s},
        .print = {.head = LayoutAObmcpHead,
                  .row = LayoutAObmcpRow,
                  .frame = {.group = &annual854::SecuritiesChapter()}},
        .landscape = true,
    }));
    return s;
}

} // namespace vz
