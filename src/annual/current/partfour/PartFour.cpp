/*
 * Turns the names of a Part IV item into a complete section record. A section calls itemRecord for
 * the skeleton, adds its controls, checks and layouts, then passes the record by move to
 * partFourSection, which must come last because it also works on what the controls declare.
 * textSection runs that whole path for a section of one text.
 */
#include "annual/current/partfour/PartFour.h"

#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz::partfour {

section::SectionSpec itemRecord(const Item& item)
{
    return {.className = item.className,
            .slot = item.slot,
            .caption = item.caption,
            .itemCode = item.code,
            .tables = {{.table = item.table, .dataSet = item.dataSet}},
            .window = {.heading = item.caption},
            .check = {.header = item.checkHeader}};
}

section::SectionSpec partFourSection(section::SectionSpec spec, Conventions how)
{
    const bool list = how.shape == Shape::List;
    if (!how.carried)
        spec.carry = section::CarryOver::None;
    spec.grid = list;
    spec.window.okCaption = u"&OK"_s;
    // The print and check settings below are assigned after these two calls, so they hold whatever
    // the standard section puts there.
    spec = section::declared(section::annualSection(std::move(spec)));
    spec.print.headWhenEmpty = true;
    spec.check.emptyTable = list;
    spec.check.currentRow = !list;
    // ByShape gives an empty line to a one-row section and none to a list; the other two values
    // decide it regardless of shape.
    spec.check.leadingEmptyLine = how.lead == Lead::ByShape ? !list : how.lead == Lead::EmptyLine;
    // A choice that holds none of its values prints nothing.
    for (section::PrintField& f : spec.print.fields)
        if (f.kind == section::ValueKind::Choice)
            f.noChoice.clear();
    return spec;
}

const QList<std::pair<QString, QString>>& YesNo()
{
    static const QList<std::pair<QString, QString>> choices{{u"1"_s, u"так"_s}, {u"2"_s, u"ні"_s}};
    return choices;
}

section::PrintField yesNoField(const QString& field)
{
    return {.field = field, .kind = section::ValueKind::Choice, .choices = YesNo(), .noChoice = {}};
}

form::Control memo(const QString& field, const QString& label, int print, int check, const QString& checkLabel)
{
    return {.kind = form::Kind::Memo,
            .field = field,
            .label = label,
            .use = {.check = check, .checkLabel = checkLabel, .print = print, .printAs = section::ValueKind::Memo}};
}

section::SectionSpec textSection(const Item& item, const QString& field, const QString& heading, QSize minimumSize)
{
    section::SectionSpec s = itemRecord(item);
    // The memo prints at 2 because the fixed heading in s.print.fields takes place 1. It has no
    // check place either: the rule below supplies the finding with its own wording.
    s.window.controls = {
        {.kind = form::Kind::Memo, .field = field, .use = {.print = 2, .printAs = section::ValueKind::Memo}}};
    s.window.minimumSize = minimumSize;
    s.check.rules = {{.field = field, .text = u"   Заповніть інформацію"_s}};
    s.print = {.text = LayoutMemoParagraph, .fields = {{.kind = section::ValueKind::Fixed, .text = heading}}};
    return partFourSection(std::move(s), {.lead = Lead::NoEmptyLine});
}

} // namespace vz::partfour
