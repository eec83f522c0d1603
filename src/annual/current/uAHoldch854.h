#pragma once
// Items 39-41 of the annual report from 2010 in their detailed form: one window serves the three
// items, each notice of a threshold crossing a row that names its item, with its chain of control
// persons in a table of its own. Notices are filled in the record dialog (uAHoldchctl854); records
// and chains stay in the cache until the save writes both.

#include "framework/sections/Section.h"

namespace vz {

class TfAHoldch854 final : public Section {
    Q_OBJECT
public:
    explicit TfAHoldch854(QWidget* parent = nullptr);
    ~TfAHoldch854() override;

    static const section::SectionSpec& record();

    // The item (1-3) the window is shown for: its caption and the notices it lists.
    void setReason(int reason);
    int reason() const { return reason_; }

    bool IsEmptyForm() override { return false; }
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override { return {}; }

    // "Додати", "Редагувати", "Видалити".
    void addClick();
    void editClick();
    void deleteClick();
    void checkBtns();

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // Shows the dialog on the current notice; true when it was confirmed and the notice and its
    // chain took its values.
    bool runDialog(int recordNo);

    int reason_ = 1;
};

} // namespace vz
