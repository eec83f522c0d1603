/*
 * Builds a file dialog set up for picking one existing report file, and leaves showing it to the
 * caller.
 */
#include "framework/widgets/ReportXmlDialog.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace vz {

QFileDialog* NewReportXmlDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(u"dlgOpenReportXml"_s);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own dialog then shows the filter names without their patterns in parentheses.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters({u"Файл з особливою інформацією (*.xml)"_s, u"Всі файли (*.*)"_s});
    return dialog;
}

} // namespace vz
