// The rebuild of a contents window's report folder from its Report.xml, as its record says, and the
// contents element read back.

#include "framework/contents/ContentsForm.h"

#include "framework/contents/ReportRebuild.h"
#include "framework/files/Selection.h"
#include "framework/rules/GuarantorSlot.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/StatementContainer.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/data/DataSet.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

int itemExist(const xml::Element& row)
{
    const QString existText = row.attributeValue(u"ITEMEXIST"_s).trimmed();
    bool isInt = false;
    const int exist = existText.toInt(&isInt);
    if (!isInt)
        throw PlatformError(u"Report.xml: ITEMEXIST \"%1\" пункту %2 не є цілим числом"_s.arg(
            existText, row.attributeValue(u"ITEMCODE"_s)));
    return exist;
}

} // namespace

void ContentsForm::checkContentsElement(const xml::Element& toc)
{
    for (const xml::Element& row : toc.children()) {
        if (!row.hasAttributes())
            break;
        itemExist(row);
    }
}

void ContentsForm::readContentsElement(const xml::Element& toc)
{
    data::DataSet* contents = spec_ && ZvitGod >= spec_->tocFromYear ? contentsData() : nullptr;
    if (!contents)
        return;
    data::DataSet& zm = *contents;
    if (!zm.isActive())
        zm.open();
    if (zm.isEmpty())
        zm.append();
    else
        zm.edit();
    try {
        // The record on disk carries the report's key, as a saved one does.
        zm.setValue(u"e_edrpou"_s, Edrpou);
        zm.setValue(u"zvit_god"_s, ZvitGod);
        zm.setValue(u"zvit_kv"_s, ZvitKv);
        for (const xml::Element& row : toc.children()) {
            if (!row.hasAttributes())
                break;
            const QString code = row.attributeValue(u"ITEMCODE"_s);
            const int exist = itemExist(row);
            if (!spec_->noteItemCode.isEmpty() && code == spec_->noteItemCode) {
                zm.setValue(spec_->noteField, row.attributeValue(spec_->noteField));
                continue;
            }
            const auto line = std::find_if(spec_->lines.cbegin(), spec_->lines.cend(),
                                           [&code](const contents::Line& l) { return l.itemCode == code; });
            if (line == spec_->lines.cend() || line->flag.isEmpty())
                continue;
            if (zm.findField(line->flag))
                zm.setValue(line->flag, exist == 1 ? 1 : 2);
        }
    } catch (...) {
        zm.cancel();
        throw;
    }
    zm.post();
    // The rebuilt folder holds the marks and the note before the window shows: a report closed
    // without saving opens with them again.
    zm.applyUpdates();
}

QString ContentsForm::sectionOfTable(const QString& table) const
{
    if (!spec_)
        return {};
    for (int i = 0; i < spec_->lines.size(); ++i) {
        // The line's own window where it is a section, else the record its class declares.
        const auto* window = dynamic_cast<const Section*>(lineForm(i));
        const section::SectionSpec* record = window ? &window->spec() : sectionSpec(spec_->lines[i].className);
        if (record)
            for (const section::TableSpec& t : record->tables)
                if (t.table.compare(table, Qt::CaseInsensitive) == 0)
                    return listedCaption(i);
    }
    return {};
}

QString ContentsForm::statementsSection() const
{
    // The statements entry, or a line whose window is a statements container.
    for (int i = 0; spec_ && i < spec_->lines.size(); ++i)
        if (spec_->lines[i].kind == contents::LineKind::Statements
            || dynamic_cast<const StatementContainer*>(lineForm(i)))
            return listedCaption(i);
    return {};
}

bool ContentsForm::RebuildFromReportXml(const QString& folder, std::function<TfQTitlist*()> reader,
                                        const QString& fileIssuer, const QString& shownFile)
{
    if (!spec_)
        return true;
    const Selection& s = Selection::instance();
    ReportRebuild how;
    how.ns = settings::schemaNamespace(spec_->xmlSchema);
    // The key of the report being built; the main window's choices while it has none.
    const bool keyed = ZvitGod != 0;
    const bool annual = kind_ == Kind::Annual;
    how.edrpou = keyed ? Edrpou : s.edrpou;
    how.year = keyed ? ZvitGod : annual ? s.annualYear() : s.quarterlyYear();
    how.quarter = keyed ? ZvitKv : annual ? 0 : s.quarter();
    how.reader = std::move(reader);
    how.fileIssuer = fileIssuer;
    how.statementsWrappers = spec_->statementsWrappers;
    if (!spec_->tocElement.isEmpty() && ZvitGod >= spec_->tocFromYear) {
        how.checkContents = checkContentsElement;
        how.readContents = [this](const xml::Element& toc) { readContentsElement(toc); };
    }
    // The guarantors' item reads its element itself, through its line's window.
    how.ownReader = [this](const QString& table) -> tBaseForm* {
        const QString& code = GuarantorSlotRecord().itemCode;
        if (table != code)
            return nullptr;
        for (int i = 0; i < spec_->lines.size(); ++i)
            if (spec_->lines[i].itemCode == code)
                return lineForm(i);
        return spec_->guarantorWindow ? spec_->guarantorWindow(*this) : nullptr;
    };
    // A refused value names the section that keeps its table, by its line of the contents.
    how.sectionOf = [this](const QString& table) { return sectionOfTable(table); };
    how.statementsSection = statementsSection();
    how.shownFile = shownFile;
    // Without a Report.xml nothing was rebuilt, so the kind has no ticks to decide.
    const std::optional<files::Path> file = files::findEntry(files::toPath(folder), u"Report.xml"_s);
    std::error_code ec;
    const bool held = file && std::filesystem::is_regular_file(*file, ec);
    if (!RebuildReportFolder(folder, how))
        return false;
    if (held && spec_->ticksAfterRebuild)
        spec_->ticksAfterRebuild(*this, folder);
    return true;
}

} // namespace vz
