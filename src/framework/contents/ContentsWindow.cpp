/*
 * Turns a contents record into a list on screen and the section windows behind its lines. Build
 * works in passes: windows are placed and keyed, templates laid, the caller's hook may refill the
 * tables, and then the windows read them and the list is filled. The windows sit in slots indexed
 * like the record's lines, reached through lineSlots(), which hides whether the window's own list
 * or a caller's storage holds them. When the record makes windows on opening, openLine has
 * makeLine do the placing and reading for that line. A record must be set before Build is given a
 * context alone.
 */
#include "framework/contents/ContentsWindow.h"

#include "framework/files/Folders.h"
#include "framework/sections/Section.h"
#include "framework/sections/SectionRegistry.h"
#include "framework/sections/StubSection.h"
#include "framework/sections/uFakeForm.h"
#include "framework/widgets/uProgressBar.h"
#include "platform/data/DataSet.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz {

std::shared_ptr<ReportContext> NewReportContext(ReportContext::Kind kind, const QString& edrpou, int year, int quarter,
                                                const QString& workDir)
{
    auto context = std::make_shared<ReportContext>(ReportContext::standard(kind));
    context->edrpou = edrpou;
    context->year = year;
    context->quarter = quarter;
    context->workDir = workDir;
    return context;
}

tBaseForm* MakeLineWindow(const QString& className, const QString& caption, QWidget* owner)
{
    tBaseForm* w = createSection(className, owner);
    // A real section that already has a title keeps it here; only a stub or an untitled window
    // takes the line's caption. placeLine can still override the title for a line with its own
    // caption.
    if (!caption.isEmpty() && (qobject_cast<TStubSection*>(w) || w->windowTitle().isEmpty()))
        w->setWindowTitle(caption);
    return w;
}

void KeyLineWindow(tBaseForm& w, const std::shared_ptr<ReportContext>& context)
{
    // Key and folder go to whatever window is passed, the context only to those that are a
    // Section. The sections of one build share the same context object, so a change to it is seen
    // by them all.
    w.SetKey(context->edrpou, context->year, context->quarter);
    w.TargetDir = context->workDir;
    if (auto* section = qobject_cast<Section*>(&w))
        section->SetContext(context);
}

ContentsWindow::ContentsWindow(Kind kind, QWidget* parent) : ContentsForm(kind, parent)
{
    // The row is looked up when the event fires, and openLine is virtual, so a derived window's
    // version is the one run.
    makeContentsList([this] { openLine(clbZmist->currentRow()); });
    connect(clbZmist, &QListWidget::itemDoubleClicked, this, [this] { openLine(clbZmist->currentRow()); });
}

ContentsWindow::ContentsWindow(Kind kind, const contents::ContentsSpec& spec, QWidget* parent)
    : ContentsWindow(kind, parent)
{
    setContentsSpec(&spec);
    setObjectName(u"fZmist"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clbZmist, 1);
    layout->addLayout(makeCommandButtons());
}

ContentsWindow::~ContentsWindow() = default;

void ContentsWindow::Build(contents::ContentsSpec record, std::shared_ptr<ReportContext> context,
                           const std::function<void()>& beforeReading)
{
    auto kept = std::make_unique<contents::ContentsSpec>(std::move(record));
    setContentsSpec(kept.get());
    // The new record is set before this assignment frees the one kept earlier, so the window is
    // not left pointing at a destroyed record. Moving the unique_ptr does not move the record
    // itself, so the address already handed over stays good.
    record_ = std::move(kept);
    Build(std::move(context), beforeReading);
}

void ContentsWindow::Build(std::shared_ptr<ReportContext> context, const std::function<void()>& beforeReading)
{
    setReportContext(context);
    SetKey(context->edrpou, context->year, context->quarter);
    clearItems();
    freeLines();
    const contents::ContentsSpec& spec = *contentsSpec();
    // freeLines has just emptied the window's own list, so the resize gives a null slot for each
    // line. Slots lent by a caller cannot be resized, only nulled.
    if (external_.empty())
        forms_.resize(spec.lines.size());
    // Lent slots may be fewer than the record's lines. The lines beyond them get no window but are
    // still listed at the end.
    const int count = std::min<int>(int(spec.lines.size()), int(lineSlots().size()));
    // A step as each line is laid and as each is read.
    ProgressRun run(u"Виконується завантаження даних"_s, 2 * count);
    // Headings take their slots first, so the laying pass finds them filled: it neither places nor
    // lays anything for them, and they are not read.
    for (int i = 0; i < count; ++i) {
        const contents::Line& line = spec.lines[i];
        if (line.kind != contents::LineKind::Heading)
            continue;
        tBaseForm* heading = new TFakeForm(this);
        heading->setWindowTitle(line.caption);
        lineSlots()[i] = heading;
    }
    // Every window is laid before any reads: a rebuild in between refills the tables they read.
    // The lines' templates are copied in one go, so the folder is synced once, not once a line.
    QList<tBaseForm*> placed;
    QList<std::pair<QString, QString>> copies;
    for (int i = 0; i < count; ++i) {
        if (!spec.madeOnOpening || spec.lines[i].madeFirst) {
            if (tBaseForm* w = !lineSlots()[i] ? placeLine(i, &copies) : nullptr)
                if (!readByStatementsLine(i))
                    placed << w;
        } else if (!lineSlots()[i]) {
            layUnmadeLine(i, copies);
        }
        // The hook runs for headings and disabled lines too, and before the tables gathered in
        // `copies` reach the folder.
        if (spec.lineLaid)
            spec.lineLaid(*this, i);
        ProgressRun::step();
    }
    // This has to come before `beforeReading`, so that a rebuild finds the tables already there,
    // including those of lines whose windows are made later.
    if (!copies.isEmpty())
        Folders::CopyFilesInto(copies, reportContext()->workDir, false, Folders::Laying::Fresh);
    if (beforeReading)
        beforeReading();
    for (tBaseForm* w : placed) {
        readLine(w);
        ProgressRun::step();
    }
    // Lines that were not read still use up their second step: with 10 lines of which 7 are read,
    // 10 + 7 + 3 makes the 20 announced.
    for (qsizetype i = placed.size(); i < count; ++i)
        ProgressRun::step();
    // Runs over the whole record, not just `count`, so that a list row and its record line share
    // one index; openLine and the ticks rely on that.
    for (int i = 0; i < spec.lines.size(); ++i) {
        const contents::Line& line = spec.lines[i];
        // A line of its own caption keeps it, whatever its window calls itself once read.
        addItem(listedCaption(i), line.enabled && !line.greyed && line.kind != contents::LineKind::Heading);
    }
    tellReadFaults();
}

namespace {

// The template tables a record that lists its lines' tables lays for `line`.
void listedTables(const contents::Line& line, QList<std::pair<QString, QString>>& copies)
{
    if (line.laysTables)
        for (const TableFile& f : line.tables)
            copies.append({f.file, Folders::GetTemplatesPath(f.folder)});
}

} // namespace

tBaseForm* ContentsWindow::placeLine(int i, QList<std::pair<QString, QString>>* copies)
{
    const contents::ContentsSpec& spec = *contentsSpec();
    const contents::Line& line = spec.lines[i];
    // The slot then stays null, and opening the line shows nothing. A line without a class gets a
    // window only as a placeholder.
    if (!line.enabled || (line.className.isEmpty() && !line.placeholder))
        return nullptr;
    tBaseForm* w = line.className.isEmpty() ? new TFakeForm(this) : MakeLineWindow(line.className, line.caption, this);
    if (line.ownCaption || line.className.isEmpty())
        w->setWindowTitle(line.caption);
    if (auto* stub = qobject_cast<TStubSection*>(w); stub && (spec.listsTables || !line.tables.isEmpty()))
        stub->SetStandIn(line.tables, line.standInElements);
    lineSlots()[i] = w;
    if (!w->IsEmptyForm())
        KeyLineWindow(*w, reportContext());
    if (!line.tocCode.isEmpty())
        w->SetTocCode(line.tocCode);
    const QString workDir = reportContext()->workDir;
    if (spec.listsTables) {
        // Copies that fail (a missing template, or a table the folder holds already) do nothing.
        QList<std::pair<QString, QString>> own;
        // Given `copies`, `own` stays empty and nothing is copied here. Without it, as from
        // makeLine, the tables are laid at once because the window is read straight afterwards.
        listedTables(line, copies ? *copies : own);
        if (!own.isEmpty())
            Folders::CopyFilesInto(own, workDir, false, Folders::Laying::Fresh);
    } else if (w->NeedsTemplateCopy()) {
        w->CopyEmptyTableRik(Folders::GetTemplatesPath(spec.templateFolder), workDir, 0);
    }
    return w;
}

void ContentsWindow::layUnmadeLine(int i, QList<std::pair<QString, QString>>& copies)
{
    // A window made only when its line is opened reads tables a rebuild from Report.xml has
    // filled before: they are laid now, as its window would lay them.
    const contents::ContentsSpec& spec = *contentsSpec();
    const contents::Line& line = spec.lines[i];
    if (!line.enabled || line.className.isEmpty())
        return;
    if (spec.listsTables) {
        listedTables(line, copies);
    } else if (const section::SectionSpec* record = sectionSpec(line.className)) {
        // A class with no section record adds nothing here; its tables wait for placeLine.
        const ReportContext& c = *reportContext();
        LaySectionTemplates(*record, c.year, c.selection.ForceNewFormat, c.workDir, false, &copies);
    }
}

bool ContentsWindow::readByStatementsLine(int line) const
{
    // The second statements entry's window is of the first's class over the same statements, which
    // own no data of their window: the first's reading reads them for both.
    const contents::ContentsSpec& spec = *contentsSpec();
    const int first = spec.statementsLine();
    if (spec.lines[line].kind != contents::LineKind::AltStatements || first < 0)
        return false;
    tBaseForm* statements = lineSlots()[first].data(); // null until the first is placed
    // If the first entry has no window yet, holds an empty form or is of another class, the second
    // entry reads for itself. During Build this makes line order matter: a second entry listed
    // before the first is read too.
    return statements && !statements->IsEmptyForm() && spec.lines[first].className == spec.lines[line].className;
}

void ContentsWindow::readLine(tBaseForm* w)
{
    if (w && !w->IsEmptyForm())
        w->ReadFromTable();
}

tBaseForm* ContentsWindow::makeLine(int i)
{
    if (i < 0 || i >= int(lineSlots().size()) || i >= contentsSpec()->lines.size())
        return nullptr;
    // A window already made is returned as it stands, without reading again, so unsaved input
    // survives reopening. placeLine may give null, which readLine accepts.
    if (!lineSlots()[i]) {
        tBaseForm* w = placeLine(i);
        // Reading again would drop what the first entry's window holds unsaved.
        if (!readByStatementsLine(i))
            readLine(w);
    }
    return lineSlots()[i];
}

std::span<QPointer<tBaseForm>> ContentsWindow::lineSlots()
{
    // The span points into storage that Build resizes and freeLines clears, so fetch it afresh
    // rather than keep it across those calls.
    return external_.empty() ? std::span<QPointer<tBaseForm>>(forms_.data(), forms_.size()) : external_;
}

std::span<const QPointer<tBaseForm>> ContentsWindow::lineSlots() const
{
    return external_.empty() ? std::span<const QPointer<tBaseForm>>(forms_.data(), forms_.size()) : external_;
}

bool ContentsWindow::ItemCodeTicked(const QString& itemCode) const
{
    const contents::ContentsSpec* spec = contentsSpec();
    if (!spec)
        return false;
    for (int i = 0; i < spec->lines.size() && i < lineCount(); ++i) {
        const contents::Line& line = spec->lines[i];
        const section::SectionSpec* record = sectionSpec(line.className);
        // The first matching line decides, even when a later one matches as well.
        if ((record && record->itemCode == itemCode) || (!line.className.isEmpty() && line.className == itemCode))
            return isTicked(i);
    }
    return false;
}

tBaseForm* ContentsWindow::lineForm(int line) const
{
    return line >= 0 && line < int(lineSlots().size()) ? lineSlots()[line].data() : nullptr;
}

void ContentsWindow::openLine(int line)
{
    const contents::ContentsSpec* spec = contentsSpec();
    if (!spec || line < 0 || line >= spec->lines.size() || line >= lineCount() || !spec->lines[line].enabled)
        return;
    // A plain list opens every line; a ticked one only its ticked lines, unless made on opening.
    if (spec->ticks && !spec->madeOnOpening && !isTicked(line))
        return;
    // The second statements entry opens the statements window.
    if (spec->lines[line].kind == contents::LineKind::AltStatements && spec->statementsLine() >= 0)
        line = spec->statementsLine();
    // The enabled and tick tests looked at the line clicked; from here `line` may be the first
    // statements entry, so both entries open one window.
    guarded([this, line, spec] {
        tBaseForm* w = spec->madeOnOpening ? makeLine(line) : lineForm(line);
        tellReadFaults();
        if (w)
            w->exec();
    });
}

void ContentsWindow::TickFromFlags(data::DataSet& contents)
{
    const QList<contents::Line>& lines = contentsSpec()->lines;
    for (int i = 0; i < lines.size() && i < lineCount(); ++i) {
        if (lines[i].flag.isEmpty())
            continue;
        const std::optional<data::Field> f = contents.findField(lines[i].flag);
        // A row value of 1 ticks the line; 0, 2, a null or a table with no current row unticks it.
        if (f)
            setTicked(i, contents.recNo() > 0 && !f->isNull() && f->asInteger() == 1);
    }
}

void ContentsWindow::setLineForm(int line, tBaseForm* w)
{
    const std::span<QPointer<tBaseForm>> held = lineSlots();
    // Out of range, `w` is neither stored nor freed and stays with the caller.
    if (line < 0 || line >= int(held.size()))
        return;
    tBaseForm* earlier = held[line].data();
    held[line] = w;
    // The slot is overwritten before the search, so only other holders count. With one window in
    // slots 3 and 4, replacing slot 3 keeps it and replacing slot 4 then deletes it. Putting the
    // same window back deletes nothing.
    if (earlier && earlier != w
        && std::none_of(held.begin(), held.end(), [earlier](const auto& f) { return f.data() == earlier; }))
        delete earlier;
}

void ContentsWindow::freeLines()
{
    for (QPointer<tBaseForm>& w : lineSlots()) {
        // A window held by two slots is deleted once: its deletion nulls every QPointer to it, and
        // the second delete meets null.
        delete w.data();
        w = nullptr;
    }
    forms_.clear();
}

void ContentsWindow::FormClose()
{
    // With the window's own list no slots remain after this, so lineForm gives null until the next
    // Build.
    freeLines();
    freeExtparts();
}

} // namespace vz
