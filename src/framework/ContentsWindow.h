#pragma once
// A contents window that is its contents record alone: its lines' sections made from the record's
// classes, their templates laid, keyed and read, the list filled from the record; check, save,
// Report.xml, printout, carry-over and the close query are the record's; and the sections
// rebuilt from a Report.xml.

#include "framework/ContentsForm.h"

#include <QList>
#include <QPointer>

namespace vz {

class ContentsWindow final : public ContentsForm {
    Q_OBJECT
public:
    ContentsWindow(Kind kind, const contents::ContentsSpec& spec, QWidget* parent = nullptr);
    ~ContentsWindow() override;

    // Makes every line's window (a heading holds its place), lays the missing templates of its
    // tables into the context's work folder, keys it with the context's report and reads it; one
    // line per record line, the headings neither ticked nor enabled. Faults of a section propagate.
    void Build(std::shared_ptr<ReportContext> context);
    tBaseForm* lineForm(int line) const override;
    // Every section's datasets refilled from the Report.xml of `folder`; false when there is none.
    bool RebuildFromXml(const QString& folder);

private:
    void clbZmistDblClick();
    void FormClose() override;

    QList<QPointer<tBaseForm>> forms_;
};

} // namespace vz
