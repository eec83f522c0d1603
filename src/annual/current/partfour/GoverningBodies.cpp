/*
 * Builds the records of the sections that a governing body has in the governance report, from the
 * texts and layouts its caller passes in. Three of the functions start from itemRecord, fill in
 * the window and the print part and finish with partFourSection, which adds the Part IV
 * conventions; reportSection leaves that whole path to textSection. Counters and memos carry their
 * check and print places with them, while the composition grid lists its printed fields apart.
 * Either way the places have to match the layout function that comes with the texts.
 */
#include "annual/current/partfour/GoverningBodies.h"

#include "annual/current/partfour/PartFour.h"

using namespace Qt::StringLiterals;

namespace vz::partfour {

namespace {

using form::Control;
using form::GridColumn;
using form::Kind;
using section::ValueKind;

// A number box. With `check` 0 it stays out of the check, and without a `checkLabel` the finding
// names it by the label over the box.
Control count(const QString& field, const QString& label, int print, int check = 0, const QString& checkLabel = {})
{
    return {.kind = Kind::Number,
            .field = field,
            .label = label,
            .use = {.check = check, .checkLabel = checkLabel, .print = print}};
}

// The mark column of committee `n`, counted from 0: n = 1 gives the field GL_KMB and puts 2 into
// the caption's "%1". X means the head of the committee here, whereas in GL_RD it means the head
// of the whole body.
GridColumn committee(const Composition& c, int n)
{
    return {.field = u"GL_KM"_s + QChar(u'A' + n),
            .caption = c.committeeCaption.arg(n + 1),
            .width = 150,
            .choices = {{u"X"_s, u"Голова комітету"_s}, {u"V"_s, u"Член комітету"_s}}};
}

// One committee's page; the printout takes the committees side by side, measure by measure.
Control committeePage(int n, bool auditors)
{
    const QString end = QString(QChar(u'A' + n));
    const bool first = n == 0;
    // Places run measure by measure, three committees to a measure: the numbers of meetings take 1
    // to 3, the meetings in person 4 to 6. The second committee's description (measure 3, n = 1)
    // therefore prints at 3 * 3 + 1 + 1 = 11.
    const auto at = [n](int measure) { return measure * 3 + n + 1; };
    QList<Control> boxes{
        count(u"KL_ZAS_"_s + end, u"Кількість засідань комітету ради у звітному періоді*"_s, at(0), first ? 1 : 0,
              u"Кількість засідань 1го комітету ради у звітному періоді"_s),
        count(u"KL_OCH_"_s + end, u"з них очних"_s, at(1), first ? 2 : 0, u"З них очних"_s),
        count(u"KL_ZCH_"_s + end, u"з них заочних"_s, at(2), first ? 3 : 0, u"З них заочних"_s),
        {.kind = Kind::Edit,
         .field = u"OP_KRI_"_s + end,
         .label = u"Опис ключових рішень комітету ради"_s,
         .use = {.check = first ? 4 : 0, .checkLabel = u"Опис ключових рішень 1го комітету ради"_s, .print = at(3)}}};
    QString notes = u"* Зазначається назва кожного комітету ради"_s;
    if (auditors) {
        // Measure 4 takes places 13 to 15 and has no check place, not even for the first
        // committee.
        boxes << Control{
            .kind = Kind::Edit,
            .field = u"OC_NSA_"_s + end,
            .label =
                u"Оцінка незалежності суб'єктів аудиторської діяльності, які надають послуги з обов'язкового аудиту**"_s,
            .use = {.print = at(4)}};
        notes += u"\n** Інформація зазначається лише комітетом ради з питань аудиту (аудиторським комітетом)"_s;
    }
    boxes << Control{.kind = Kind::Label, .label = notes};
    return {.kind = Kind::Page,
            .label = QStringList{u"1ий комітет"_s, u"2ий комітет"_s, u"3ій комітет"_s}.at(n),
            .name = u"TabSheet"_s + QString::number(n + 1),
            .controls = boxes};
}

} // namespace

section::SectionSpec compositionSection(const Item& item, const Composition& c)
{
    section::SectionSpec s = itemRecord(item);
    // The columns declare no print places, because the order of s.print.fields below sets them. A
    // new column needs an entry there and a place in the row layout before it can print.
    s.window.controls = {
        {.kind = Kind::Grid,
         .name = u"DBGrid1"_s,
         .columns = {{.field = u"CR_NAME"_s,
                      .caption = c.nameCaption,
                      .width = 320,
                      .use = {.check = 1, .checkLabel = c.nameLabel}},
                     {.field = u"RNOKPP"_s, .caption = u"РНОКПП**"_s, .width = 110},
                     {.field = u"UNZR"_s, .caption = u"УНЗР**"_s, .width = 130},
                     {.field = u"GL_RD"_s,
                      .caption = c.chairCaption,
                      .width = 170,
                      .choices = {{u"X"_s, c.chair}, {u"Y"_s, c.deputy}}},
                     committee(c, 0), committee(c, 1), committee(c, 2)}}};
    // The РНОКПП and УНЗР captions carry "**" whichever body it is, so the footnote passed in has
    // to explain that mark.
    s.window.footnote = c.footnote;
    s.window.minimumSize = c.minimumSize;
    // The personal numbers' columns stay empty; the marks print as stored ("X", "Y", "V").
    s.print = {.head = c.head,
               .row = c.row,
               .fields = {{.field = u"CR_NAME"_s},
                          {.kind = ValueKind::Fixed},
                          {.kind = ValueKind::Fixed},
                          {.field = u"GL_RD"_s},
                          {.field = u"GL_KMA"_s},
                          {.field = u"GL_KMB"_s},
                          {.field = u"GL_KMC"_s}}};
    return partFourSection(std::move(s), {.shape = Shape::List, .carried = false});
}

section::SectionSpec meetingsSection(const Item& item, const MeetingCounts& m)
{
    section::SectionSpec s = itemRecord(item);
    s.window.controls = {count(u"KL_ZAS"_s, m.countLabel, 1, 1), count(u"KL_OCH"_s, u"з них очних"_s, 2, 2, u"З них очних"_s),
                         count(u"KL_ZOH"_s, u"з них заочних"_s, 3, 3, u"З них заочних"_s),
                         memo(u"OPYS"_s, m.decisionsLabel, 4, 4)};
    s.window.minimumSize = QSize(700, 480);
    s.print = {.text = m.table};
    return partFourSection(std::move(s));
}

section::SectionSpec committeesSection(const Item& item, bool auditors, section::LayoutFn table)
{
    section::SectionSpec s = itemRecord(item);
    // The closing memo takes the first place after the pages: three committees with four measures
    // use 12, so it prints at 13; with the auditors' assessment they use 15, so it prints at 16.
    // Its check place 5 follows the first committee's four.
    s.window.controls = {{.kind = Kind::Pages,
                          .name = u"PageControl1"_s,
                          .controls = {committeePage(0, auditors), committeePage(1, auditors),
                                       committeePage(2, auditors)}},
                         memo(u"OPYS"_s, u"Описова частина назв комітетів"_s, auditors ? 16 : 13, 5)};
    s.window.minimumSize = QSize(760, 560);
    s.print = {.text = table};
    return partFourSection(std::move(s));
}

section::SectionSpec reportSection(const Item& item, QSize minimumSize)
{
    return textSection(item, u"ZMIST"_s, item.caption, minimumSize);
}

} // namespace vz::partfour
