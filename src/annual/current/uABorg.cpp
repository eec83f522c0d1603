/*
 * Expands a table of five delays into the 25 number boxes, check rules and print fields of the
 * overdue payments. cellsOf is the one place that makes field names, findings and number patterns;
 * cellControls and overdueRecord both walk kDelays and call it, so window, check and print agree
 * in names and order. record() adds the older edition's title and keeps the finished record for
 * later calls.
 */
#include "annual/current/uABorg.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/OlderTitle.h"
#include "print/sections/MortgageLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// A length of delay: its code in the field names, its line in the window and its words in the findings.
struct Delay {
    // Becomes part of the field names, so it must be plain Latin text that matches the columns of
    // the table Borg.
    const char* code;
    const char16_t* label;
    const char16_t* words;
};

// The order here is the order of the window's lines, the findings and the print fields. One more
// entry would mean five more columns in Borg and five more values for LayoutABorgTable.
const Delay kDelays[] = {
    {"30", u"До 30 днів", u"до 30 днів"},         {"60", u"30 - 60 днів", u"30-60 днів"},
    {"90", u"60 - 90 днів", u"60-90 днів"},       {"180", u"90 - 180 днів", u"90-180 днів"},
    {"B", u"Понад 180 днів", u"понад 180 днів"},
};

// The five cells of a delay in the table's order, with their findings.
struct Cell {
    // One name serves the box, the check rule and the print field.
    QString field;
    // The complete message, with its indent and quotation marks, ready for the rule.
    QString finding;
    // Used for printing only; the box in the window is not given it.
    QString pattern;
};

// Gives the count, then percentage and sum for the assets, then percentage and sum for the cover.
// Callers rely on this order, because the two heading lines in cellControls are written by hand to
// match it.
QList<Cell> cellsOf(const Delay& d)
{
    const QString code = QString::fromLatin1(d.code);
    const QString words = QString::fromUtf16(d.words);
    const QString term = u"платежі за якими прострочено на строк "_s + words;
    const QString assets = u"Частка в сукупному розмірі іпотечних активів, "_s + term;
    const QString cover = u"Частка в сукупному розмірі іпотечного покриття, "_s + term;
    // Field names keep to eight characters: the percentages of the longest codes lose their underscore.
    const auto percent = [&](const QString& stem) {
        // For 90 the name is CHIA_90P, exactly eight characters, and stays. For 180 it would be
        // CHIA_180P, nine characters, so it becomes CHIA180P. The sums have no final letter, so
        // CHIA_180 fits as it is.
        const QString name = stem + u'_' + code + u'P';
        return name.size() > 8 ? stem + code + u'P' : name;
    };
    const auto found = [](const QString& text) { return u"   Не заповнене поле \""_s + text + u'"'; };
    // The finding for the count names its unit only for the 90 day delay; the other four go
    // without it.
    return {
        {u"KL_"_s + code,
         found(u"Кількість іпотечних активів, "_s + term + (code == u"90"_s ? u", шт."_s : QString())), u"#,##0"_s},
        {percent(u"CHIA"_s), found(assets + u", у відсотках"_s), u"0.############"_s},
        {u"CHIA_"_s + code, found(assets + u", сума"_s), u"#,##0.###"_s},
        {percent(u"CHIP"_s), found(cover + u", у відсотках"_s), u"0.############"_s},
        {u"CHIP_"_s + code, found(cover + u", сума"_s), u"#,##0.###"_s},
    };
}

QList<form::Control> cellControls()
{
    const auto label = [](const QString& text, int width) {
        return form::Control{.kind = Kind::Label, .label = text, .width = width};
    };
    // Two heading lines stand in for a merged table head. A 260 wide title covers the two 130 wide
    // columns below it, and the empty labels of the second line hold the places of the first two
    // columns. Changing a box width means changing these too.
    QList<form::Control> controls = {
        {.kind = Kind::Row,
         .controls = {label(u"Строк прострочених платежів"_s, 200), label(u"Кількість іпотечних активів, шт."_s, 130),
                      label(u"Частка в сукупному розмірі іпотечних активів"_s, 260),
                      label(u"Частка в сукупному розмірі іпотечного покриття"_s, 260)}},
        {.kind = Kind::Row,
         .controls = {label(QString(), 200), label(QString(), 130), label(u"у відсотках"_s, 130),
                      label(u"сума (грн)"_s, 130), label(u"у відсотках"_s, 130), label(u"сума (грн)"_s, 130)}},
    };
    for (const Delay& d : kDelays) {
        QList<form::Control> line{label(QString::fromUtf16(d.label), 200)};
        // The boxes carry no check or print places; overdueRecord lists those itself.
        for (const Cell& c : cellsOf(d))
            line.append({.kind = Kind::Number, .field = c.field, .width = 130});
        controls.append({.kind = Kind::Row, .controls = line});
    }
    return controls;
}

// Rules and print fields are filled in the same pass, delay by delay: KL_30 comes first, KL_60
// sixth and CHIP_B last as the 25th. LayoutABorgTable gets its values in this order.
section::SectionSpec overdueRecord()
{
    QList<section::CheckRule> rules;
    QList<section::PrintField> fields;
    for (const Delay& d : kDelays)
        for (const Cell& c : cellsOf(d)) {
            rules.append({.field = c.field, .text = c.finding});
            fields.append({c.field, ValueKind::Number, {}, {}, c.pattern});
        }
    section::SectionSpec s = section::annualSection({
        .className = u"TfABorg"_s,
        .slot = 107,
        .caption = u"Інформація про наявність прострочених боржником строків сплати чергових платежів за "
                   u"кредитними договорами (договорами позики), права вимоги за якими забезпечено іпотеками, які "
                   u"включено до складу іпотечного покриття:"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_35"_s,
        .itemCode = u"BORG"_s,
        .tables = {{.table = u"Borg"_s, .memo = false}},
        .window =
            {
                .heading = u"Інформація про наявність прострочених боржником строків сплати чергових платежів за "
                           u"кредитними договорами (договорами позики), права вимоги за якими забезпечено "
                           u"іпотеками, які включено до складу іпотечного покриття"_s,
                .controls = cellControls(),
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1000, 420),
            },
        .check = {.header = u"V.1.8. Інформація про наявність прострочених боржником строків сплати чергових "
                            u"платежів за кредитними договорами (договорами позики), права вимоги за якими "
                            u"забезпечено іпотеками, які включено до складу іпотечного покриття:"_s,
                  .rules = rules},
        // The table's layout opens a section of its own; the older report adds nothing about it.
        .print = {.text = LayoutABorgTable,
                  .fields = fields,
                  .frame = {.group = &annual854::MortgageBondsPart()},
                  .olderFrame = section::PrintFrame{}},
    });
    s.carry = section::CarryOver::FileCopy;
    // The whole table comes over; an earlier report without it leaves this one's, ticked.
    s.carryAlways = true;
    // A table without a row still has its cells asked for one by one, and the printed table
    // appears even when there is nothing to fill it.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

const section::SectionSpec& TfABorg::record()
{
    // The older title has the number 20 in front and no closing colon, so it is written out here
    // and not taken from the caption.
    static const section::SectionSpec s = annual854::olderTitled(
        overdueRecord(),
        u"20. Інформація про наявність прострочених боржником строків сплати чергових платежів за "
        u"кредитними договорами (договорами позики), права вимоги за якими забезпечено іпотеками, які "
        u"включено до складу іпотечного покриття"_s);
    return s;
}

} // namespace vz
