#include "framework/contents/InterimRows.h"

#include "framework/data/ErrorSink.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/widgets/ReportXmlDialog.h"
#include "framework/sections/XmlTables.h"
#include "platform/data/DataSet.h"

#include <QFileDialog>

#include <memory>

namespace vz {

bool AppendInterimRows(tBaseForm& form, const QString& file, const QString& table, data::DataSet& ds,
                       QWidget* parent)
{
    if (!ds.isActive())
        ds.open();
    const int before = ds.recordCount();
    ErrorSink told;
    bool added = false;
    try {
        added = ReadTableFromQuarterXMLFile(form, file, table, false, ds, told);
    } catch (const std::exception& e) {
        // A value refused half-way: the rows of the file taken so far go again.
        if (ds.state() != data::DataSet::State::Browse)
            ds.cancel();
        while (ds.recordCount() > before) {
            ds.last();
            ds.deleteRecord();
        }
        // Named as the user knows the section: by its window, opened from its contents line.
        told.report(form.windowTitle().trimmed(), msg::errorText(e));
        added = false;
    }
    if (!told.isEmpty())
        msg::warning(parent, told.lines().join(u'\n'));
    return added;
}

void AppendInterimRowsChosen(tBaseForm& form, const QString& table, data::DataSet& ds, QWidget* parent)
{
    const std::unique_ptr<QFileDialog> dialog(NewReportXmlDialog(parent));
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QString file = dialog->selectedFiles().value(0);
    if (!file.isEmpty())
        AppendInterimRows(form, file, table, ds, parent);
}

} // namespace vz
