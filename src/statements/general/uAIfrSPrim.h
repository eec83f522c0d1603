#pragma once
// The notes to the financial statements under international standards: one window of four memos
// for the individual set (TfAIfrSPrim, table IfrSPrim) and one for the consolidated set
// (TfAIfrSPrimk, table IfrSPrmk). Not contents items of their own: the statements container
// creates, reads, saves, carries over, writes and prints them within its own operations.

#include "framework/sections/Section.h"
#include "framework/data/tBaseForm.h"

namespace vz::finzvit {

// A new notes window of the set (its object name is its class name); the caller keys it and
// calls its ReadFromTable.
tBaseForm* CreateNotesWindow(bool consolidated, QWidget* parent = nullptr);

// The individual set's notes. The window works on the statement module's datasets whatever
// report holds it; its rows carry the issuer and the year only.
class TfAIfrSPrim : public Section {
    Q_OBJECT
public:
    explicit TfAIfrSPrim(QWidget* parent = nullptr);
    ~TfAIfrSPrim() override;

    static const section::SectionSpec& record();

    // The report's key, folder, choices and error sink, so that the window's faults (a refused row,
    // a file not copied) are told with the container's; the datasets stay the statement module's.
    void SetContext(std::shared_ptr<ReportContext> context) override;
    // The window's .dbf and .dbt from SourceDir (the templates of the report kind when empty):
    // replaced with Overwrite 1, else copied only where missing.
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // Nothing when the main text is blank, whatever the continuations hold.
    QStringList PrintFile() override;

protected:
    TfAIfrSPrim(const section::SectionSpec& spec, QWidget* parent);
};

// The consolidated set's notes: the same window on IfrSPrmk.
class TfAIfrSPrimk final : public TfAIfrSPrim {
    Q_OBJECT
public:
    explicit TfAIfrSPrimk(QWidget* parent = nullptr);
    ~TfAIfrSPrimk() override;

    static const section::SectionSpec& record();
};

} // namespace vz::finzvit
