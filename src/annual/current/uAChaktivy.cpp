/*
 * Describes five indicators of net assets, each for the report period and the previous one, with a
 * memo for the conclusions. indicators() holds the names and patterns; windowControls turns each
 * entry into a line with two boxes and numbers them for check and print as it goes. chaktivyRecord
 * adds the table, the carry-over and the print layout, and record() keeps the result for later
 * calls.
 */
#include "annual/current/uAChaktivy.h"

#include "annual/current/AnnualGroups.h"
#include "print/sections/FinancialActivityLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::ValueKind;

// One indicator: its caption, its fields for the report and the previous period, the name the
// check gives it and the mask it prints with.
struct Indicator {
    // Shown in the window only; findings use checkName.
    QString caption;
    QString current;
    QString previous;
    // Holds %1 where the word for the period goes, so one text serves both boxes. Without the mark
    // the two findings could not be told apart.
    QString checkName;
    QString pattern;
};

// Amounts print with up to three decimals and the ratios below with up to five; zeros at the end
// are dropped.
const QString ChaktivyAmount = u"#,##0.###"_s;
const QString Ratio = u"#,##0.#####"_s;
// Ends with a space because the rest of each name is joined straight onto it.
const QString NetAssetsRatio = u"Співвідношення (у відсотках) вартості чистих активів особи за звітний період до "_s;

// The order of the entries fixes the check and print places, so inserting one in the middle
// renumbers those after it, and LayoutAChaktivyTable has to follow.
const QList<Indicator>& indicators()
{
    static const QList<Indicator> i = {
        {u"Розрахункова вартість чистих активів (тис. грн)"_s, u"VCA_ZP"_s, u"VCA_PP"_s,
         u"Розрахункова вартість чистих активів за %1 період"_s, ChaktivyAmount},
        {u"Статутний капітал (тис. грн)"_s, u"SKAP_ZP"_s, u"SKAP_PP"_s, u"Статутний капітал за %1 період"_s, ChaktivyAmount},
        {u"Скоригований статутний капітал (тис. грн)"_s, u"SSKAP_ZP"_s, u"SSKAP_PP"_s,
         u"Скоригований статутний капітал за %1 період"_s, ChaktivyAmount},
        {NetAssetsRatio + u"розміру зареєстрованого статутного капіталу особи"_s, u"SVRCAKZP"_s, u"SVRCAKPP"_s,
         NetAssetsRatio + u"розміру зареєстрованого статутного капіталу особи за %1 період"_s, Ratio},
        {NetAssetsRatio + u"вартості чистих активів за попередній звітний період"_s, u"SVVCAKZP"_s, u"SVVCAKPP"_s,
         NetAssetsRatio + u"вартості чистих активів за %1 період"_s, Ratio},
    };
    return i;
}

// The window's lines, each indicator's two boxes declaring their check and print places.
QList<Control> windowControls()
{
    // The heading line and the indicator lines share these widths, which keeps the titles above
    // their boxes. A line takes 420 + 2 x 140 = 700, within the window's minimum width of 780.
    constexpr int CaptionWidth = 420;
    constexpr int BoxWidth = 140;
    QList<Control> controls = {
        {.kind = Kind::Row,
         .name = u"pnlPeriods"_s,
         .controls = {{.kind = Kind::Label, .label = u"Найменування показника"_s, .width = CaptionWidth},
                      {.kind = Kind::Label, .label = u"За звітний період"_s, .width = BoxWidth},
                      {.kind = Kind::Label, .label = u"За попередній період"_s, .width = BoxWidth}}}};
    int place = 0;
    // Each call takes the next place, so the calls must run in the order of the boxes. They stand
    // inside a braced list, which the language evaluates from left to right: VCA_ZP gets 1, VCA_PP
    // gets 2, and so on to SVVCAKPP with 10. Moving the calls into ordinary function arguments
    // would lose that guarantee.
    const auto box = [&](const QString& field, const Indicator& i, const QString& period) {
        ++place;
        return Control{.kind = Kind::Number,
                       .field = field,
                       .width = BoxWidth,
                       .use = {.check = place,
                               .checkLabel = i.checkName.arg(period),
                               .print = place,
                               .printAs = ValueKind::Number,
                               .pattern = i.pattern}};
    };
    bool first = true;
    for (const Indicator& i : indicators()) {
        // The first indicator's name in the check keeps its typo.
        Control row{.kind = Kind::Row,
                    .name = u"pnl"_s + i.current,
                    .controls = {{.kind = Kind::Label, .label = i.caption, .width = CaptionWidth},
                                 box(i.current, i, first ? u"звітній"_s : u"звітний"_s),
                                 box(i.previous, i, u"попередній"_s)}};
        controls << row;
        first = false;
    }
    // The memo takes the last place, 11. The check member is initialised before the print member,
    // so the increment happens first and both get the same number.
    controls << Control{.kind = Kind::Memo,
                        .field = u"VUSNOVOK"_s,
                        .label = u"Додаткова інформація щодо методики розрахунку вартості чистих активів особи за "
                                 u"попередній та звітний періоди. Інформація щодо відповідності вимогам "
                                 u"законодавства вартості чистих активів, розміру статутного капіталу:"_s,
                        .use = {.check = ++place,
                                .checkLabel = u"Додаткова інформація"_s,
                                .print = place,
                                .printAs = ValueKind::Memo}};
    return controls;
}

section::SectionSpec chaktivyRecord()
{
    // Fields are carried only by the listed moves: a VCA_ZP of 500 in last year's report arrives
    // as a VCA_PP of 500, and this year's VCA_ZP is left to be filled in. VUSNOVOK is mapped to
    // itself because the text would otherwise not come over.
    section::SectionSpec s = section::declared(section::annualSection({
        .className = u"TfAChaktivy"_s,
        .slot = 17,
        .caption = u"Інформація щодо вартості чистих активів"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_24"_s,
        .itemCode = u"CHAKTIVY"_s,
        .helpTopic = 15,
        // The report period's values become the previous period's; the ratios are not carried.
        .tables = {{.table = u"Chaktivy"_s,
                    .upgradeProbe = u"SVRCAKZP"_s,
                    .upgradeAside = u"Chaktiv"_s,
                    .carryMoves = {{u"VCA_ZP"_s, u"VCA_PP"_s},
                                   {u"SKAP_ZP"_s, u"SKAP_PP"_s},
                                   {u"SSKAP_ZP"_s, u"SSKAP_PP"_s},
                                   {u"VUSNOVOK"_s, u"VUSNOVOK"_s}}}},
        .window = {.heading = u"Інформація щодо вартості чистих активів"_s,
                   .controls = windowControls(),
                   .footnote = u"* Не заповнюється банками та страховиками"_s,
                   .okCaption = u"&OK"_s,
                   .minimumSize = QSize(780, 560)},
        .check = {.header = u"4.4. Інформація щодо вартості чистих активів:"_s},
        .print = {.frame = {.group = &annual854::ActivityChapter()},
                  .yearText = LayoutAChaktivyTable,
                  .olderFrame = section::PrintFrame{}},
    }));
    // Every indicator is asked for, with or without a row; the table prints filled or not.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

const section::SectionSpec& TfAChaktivy::record()
{
    // Built once, on the first call; the captions and patterns it reads are file-level strings, so
    // that call belongs after program start-up.
    static const section::SectionSpec s = chaktivyRecord();
    return s;
}

} // namespace vz
