#include "framework/ContentsWindow.h"

#include "framework/Folders.h"
#include "framework/Section.h"
#include "framework/SectionRegistry.h"
#include "framework/XmlTables.h"
#include "framework/uFakeForm.h"
#include "platform/FileLookup.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

ContentsWindow::ContentsWindow(Kind kind, const contents::ContentsSpec& spec, QWidget* parent)
    : ContentsForm(kind, parent)
{
    setContentsSpec(&spec);
    setObjectName(u"fZmist"_s);
    makeContentsList([this] { clbZmistDblClick(); });
    connect(clbZmist, &QListWidget::itemDoubleClicked, this, [this] { clbZmistDblClick(); });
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
    forms_.clear();
    for (const contents::Line& line : contentsSpec()->lines) {
        tBaseForm* w =
            line.kind == contents::LineKind::Heading ? new TFakeForm(this) : createSection(line.className, this);
        forms_.append(w);
        if (!line.caption.isEmpty())
            w->setWindowTitle(line.caption);
        if (line.kind != contents::LineKind::Heading) {
            if (const section::SectionSpec* record = sectionSpec(line.className))
                for (const TableFile& f : SectionFiles(*record, context->year))
                    Folders::myCopyFile(f.file, Folders::GetTemplatesPath(f.folder), context->workDir, false);
            w->SetKey(context->edrpou, context->year, context->quarter);
            w->TargetDir = context->workDir;
            if (auto* section = qobject_cast<Section*>(w))
                section->SetContext(context);
            w->ReadFromTable();
        }
        addItem(w->windowTitle(), line.kind != contents::LineKind::Heading);
    }
}

tBaseForm* ContentsWindow::lineForm(int line) const
{
    return line >= 0 && line < forms_.size() ? forms_[line].data() : nullptr;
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

void ContentsWindow::clbZmistDblClick()
{
    const int line = clbZmist->currentRow();
    if (tBaseForm* w = lineForm(line); w && isTicked(line))
        guarded([w] { w->exec(); });
}

void ContentsWindow::FormClose()
{
    for (const QPointer<tBaseForm>& w : forms_)
        delete w.data();
    forms_.clear();
    freeExtparts();
}

} // namespace vz
