#include "annual/current/uAFinzvit.h"

#include "annual/current/AnnualGroups.h"
#include "platform/FileLookup.h"
#include "print/sections/MemoParagraph.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

section::SectionSpec finzvitRecord()
{
    section::SectionSpec s = section::annualSection({
        .className = u"TfAFinzvit"_s,
        .slot = 43,
        .caption = u"Річна фінансова звітність"_s,
        .itemCode = u"FINZVIT"_s,
        .tables = {{.table = u"Finzvit"_s}},
        .window = {.controls =
                       {{.kind = Kind::Memo,
                         .field = u"URL_ZVIT"_s,
                         .label = u"URL-адреса вебсайту особи, за якою розміщено річну фінансову звітність особи:"_s}},
                   .minimumSize = QSize(640, 320)},
        .check = {.header = u"III.2. Річна фінансова звітність:"_s,
                  .rules = {{.field = u"URL_ZVIT"_s, .text = u"   Заповніть інформацію"_s}}},
        // Item 42 opens part III; without it this item does.
        .print = {.text = LayoutMemoParagraph,
                  .fields = {{.kind = ValueKind::Fixed, .text = u"\\i 2. Річна фінансова звітність\\i0"_s},
                             {u"URL_ZVIT"_s, ValueKind::Memo}},
                  .frame = {.group = &annual854::FinancialPart()}},
    });
    s.carry = section::CarryOver::FileCopy;
    // One row or none: an address not given is a finding of its own, and the heading prints anyway.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

TfAFinzvit::TfAFinzvit(QWidget* parent) : Section(record(), parent) {}

TfAFinzvit::~TfAFinzvit() = default;

const section::SectionSpec& TfAFinzvit::record()
{
    static const section::SectionSpec s = finzvitRecord();
    return s;
}

int TfAFinzvit::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    // A folder without the table leaves the address as it is, typed edits included, and the item
    // still counts as loaded.
    if (files::existsNoCase(files::toPath(OldDir), u"Finzvit.dbf"_s))
        Section::LoadOldTable(OldDir, ReportDir);
    else if (!dataSet().isActive())
        dataSet().open();
    return 1;
}

} // namespace vz
