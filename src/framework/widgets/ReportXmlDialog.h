#pragma once
// The open-file dialog of a report file (Report.xml) from outside: the program's own dialog, so
// that it looks the same on every desktop, for an existing file only.

class QFileDialog;
class QWidget;

namespace vz {

// A new dialog `dlgOpenReportXml` owned by `parent`.
QFileDialog* NewReportXmlDialog(QWidget* parent);

} // namespace vz
