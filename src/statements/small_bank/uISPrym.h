#pragma once
// The bank notes to the financial statements: numbered free texts (ISPRYM), each with the
// references of the statements' lines that point to it (ISPREF, shown as the detail of the current
// note). The notes are numbered 1 ... n again before every save and Report.xml, printed as the
// notes page, and their references' line codes checked. They are never carried over from an
// earlier report: the container reopens them instead, and the report's own notes stay.

#include "statements/small_bank/BankStatementWindow.h"

#include "platform/data/DataSet.h"

#include <QPointer>

namespace vz::smallbank {

BankFormSpec makeISPrym();

class TfISPrym final : public BankStatementWindow {
    Q_OBJECT
public:
    explicit TfISPrym(const BankFormSpec& spec, QWidget* parent = nullptr);

    // Both tables opened afresh, the statement kind set.
    bool ReadFromTable() override;
    // None: the notes are not carried over (ReopenTables serves the container).
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    // No note: empty, whatever references are left.
    bool IsDataEmpty() override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    // In place of a carry-over: the tables opened where they are closed, the notes and their
    // references kept as they are (unsaved ones too), the statement kind set.
    void ReopenTables();
    // Notes 1 ... n in the order of their numbers, each reference following its note, every row
    // stamped with the period and the kind (the box set afresh first); references of no note
    // dropped. Needs every reference, not only the current note's.
    void RenumberNotes();
    void UpdateButtons();
    // The references' findings in stored order.
    QStringList ReferenceFindings();
    // The statement-kind box's index: 0 consolidated, 1 ordinary, -1 none.
    int KindIndex() const { return kindIndex_; }

    // Window handlers.
    void FormShow();
    void btnPrymAddClick();
    void btnPrymEditClick();
    void btnPrymDeleteClick();
    void btnPrefAddClick();
    void btnPrefEditClick();
    void btnPrefDeleteClick();

protected:
    void buildWindow() override;
    void showEvent(QShowEvent* e) override;

private:
    data::DataSet& notes() const { return dataSet(0); }
    data::DataSet& references() const { return dataSet(1); }
    void setKindBox();
    // The current row deleted once the user confirms; the buttons follow either way.
    void deleteAsked(data::DataSet& ds);
    void stamp(data::DataSet& ds, int kind);

    int kindIndex_ = -1;
    form::FormView* notesView_ = nullptr;
    QPointer<data::DataSet> notesSet_, referencesSet_;
};

} // namespace vz::smallbank
