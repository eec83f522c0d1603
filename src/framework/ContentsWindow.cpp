/*
 * Drives a contents window from its record: Build makes one slot in forms_ for each record line,
 * puts keyed and loaded section windows into the slots, and lists the captions. A record line, its
 * list line and its slot share one index, so the three must stay in step. When the record says
 * madeOnOpening, windows not marked madeFirst wait until openLine asks makeLine for them. Build
 * must run before lines are opened, since makeLine takes the key and work folder from the report
 * context. Closing the window frees the line windows.
 */
#include "framework/ContentsWindow.h"

#include "framework/Folders.h"
#include "framework/Section.h"
#include "framework/SectionRegistry.h"
#include "framework/StubSection.h"
#include "framework/XmlTables.h"
#include "framework/uFakeForm.h"
#include "platform/FileLookup.h"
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
    // A section that has its own title keeps it; the record's caption goes only to stubs and
    // untitled windows.
    if (!caption.isEmpty() && (qobject_cast<TStubSection*>(w) || w->windowTitle().isEmpty()))
        w->setWindowTitle(caption);
    return w;
}

void KeyLineWindow(tBaseForm& w, const std::shared_ptr<ReportContext>& context)
{
    w.SetKey(context->edrpou, context->year, context->quarter);
    w.TargetDir = context->workDir;
    // Windows that are not a Section get just the key and the target folder.
    if (auto* section = qobject_cast<Section*>(&w))
        section->SetContext(context);
}

ContentsWindow::ContentsWindow(Kind kind, QWidget* parent) : ContentsForm(kind, parent)
{
    makeContentsList([this] { openLine(clbZmist->currentRow()); });
    connect(clbZmist, &QListWidget::itemDoubleClicked, this, [this] { openLine(clbZmist->currentRow()); });
}

ContentsWindow::ContentsWindow(Kind kind, const contents::ContentsSpec& spec, QWidget* parent)
    : ContentsWindow(kind, parent)
{
    // The record is passed by address, so it must outlive this window.
    setContentsSpec(&spec);
    setObjectName(u"fZmist"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clbZmist, 1);
    layout->addLayout(makeCommandButtons());
}

ContentsWindow::~ContentsWindow() = default;

void ContentsWindow::Build(std::shared_ptr<ReportContext> context)
{
    setReportContext(context);
    SetKey(context->edrpou, context->year, context->quarter);
    clearItems();
    // A repeated Build starts from no slots, so the windows of the earlier report do not linger.
    freeLines();
    const contents::ContentsSpec& spec = *contentsSpec();
    for (const contents::Line& line : spec.lines) {
        // Each line gets its slot before any section is made, because makeLine indexes forms_. A
        // heading followed by two sections gives a TFakeForm, null, null.
        tBaseForm* heading = line.kind == contents::LineKind::Heading ? new TFakeForm(this) : nullptr;
        if (heading)
            heading->setWindowTitle(line.caption);
        forms_.append(heading);
    }
    for (int i = 0; i < spec.lines.size(); ++i)
        if (!spec.madeOnOpening || spec.lines[i].madeFirst)
            makeLine(i);
    for (int i = 0; i < spec.lines.size(); ++i) {
        const contents::Line& line = spec.lines[i];
        const tBaseForm* w = forms_[i];
        // An empty caption falls back to the window's title; if that window is not made yet, the
        // list line stays blank.
        addItem(!line.caption.isEmpty() || !w ? line.caption : w->windowTitle(),
                line.enabled && line.kind != contents::LineKind::Heading);
    }
}

tBaseForm* ContentsWindow::makeLine(int i)
{
    if (i < 0 || i >= forms_.size())
        return nullptr;
    const contents::Line& line = contentsSpec()->lines[i];
    // An existing window is returned as it is, without reading its table again. A disabled line or
    // one with no class has nothing to make, so its slot may be null.
    if (forms_[i] || line.className.isEmpty() || !line.enabled)
        return forms_[i];
    tBaseForm* w = MakeLineWindow(line.className, line.caption, this);
    forms_[i] = w;
    KeyLineWindow(*w, reportContext());
    if (!line.tocCode.isEmpty())
        w->SetTocCode(line.tocCode);
    // Missing templates have to be in the work folder before ReadFromTable looks there, and the
    // window must be keyed before either step.
    if (w->NeedsTemplateCopy())
        w->CopyEmptyTableRik(Folders::GetTemplatesPath(contentsSpec()->templateFolder), reportContext()->workDir, 0);
    w->ReadFromTable();
    return w;
}

tBaseForm* ContentsWindow::lineForm(int line) const
{
    return line >= 0 && line < forms_.size() ? forms_[line].data() : nullptr;
}

void ContentsWindow::openLine(int line)
{
    const contents::ContentsSpec* spec = contentsSpec();
    if (!spec || line < 0 || line >= spec->lines.size() || line >= lineCount() || !spec->lines[line].enabled)
        return;
    // With windows made in advance, the tick decides whether a line opens; with madeOnOpening an
    // unticked line opens too.
    if (!spec->madeOnOpening && !isTicked(line))
        return;
    // The second statements entry opens the statements window.
    if (spec->lines[line].kind == contents::LineKind::AltStatements && spec->statementsLine() >= 0)
        line = spec->statementsLine();
    // Making the window happens inside guarded as well, so a failed load is shown as a message and
    // does not escape the click.
    guarded([this, line, spec] {
        tBaseForm* w = spec->madeOnOpening ? makeLine(line) : lineForm(line);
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
        // A value of 1 ticks the line; 0, 2, null or a dataset without a current record unticks
        // it. A flag the dataset lacks leaves the tick alone.
        if (f)
            setTicked(i, contents.recNo() > 0 && !f->isNull() && f->asInteger() == 1);
    }
}

bool ContentsWindow::RebuildFromXml(const QString& folder)
{
    const std::optional<files::Path> file = files::findEntry(files::toPath(folder), u"Report.xml"_s);
    if (!file)
        return false;
    const xml::Document doc = xml::Document::load(*file);
    for (const QPointer<tBaseForm>& w : forms_) {
        auto* section = qobject_cast<Section*>(w.data());
        if (!section)
            continue;
        for (const section::TableSpec& t : section->spec().tables)
            if (data::DataSet* ds = reportContext()->dataSet(t.dataSetName()))
                ReadTableFromQuarterXML(*section, doc, t.table, true, *ds, section->errors());
    }
    return true;
}

void ContentsWindow::setLineForm(int line, tBaseForm* w)
{
    if (line < 0 || line >= forms_.size())
        return;
    tBaseForm* earlier = forms_[line].data();
    forms_[line] = w;
    // One window may fill several slots. The slot is overwritten first, so the search sees only
    // the remaining holders: with window A in slots 1 and 2, replacing slot 1 keeps A, and
    // replacing slot 2 then deletes it.
    if (earlier && earlier != w
        && std::none_of(forms_.cbegin(), forms_.cend(), [earlier](const auto& f) { return f.data() == earlier; }))
        delete earlier;
}

void ContentsWindow::freeLines()
{
    for (const QPointer<tBaseForm>& w : forms_)
        delete w.data();
    forms_.clear();
}

void ContentsWindow::FormClose()
{
    freeLines();
    freeExtparts();
}

} // namespace vz
