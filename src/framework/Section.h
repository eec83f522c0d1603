#pragma once
// The generic report section: every operation the contents windows call, done from the section's
// declared record. A section of its own derives from it and overrides the hooks for what it adds.

#include "framework/ReportContext.h"
#include "framework/SectionSpec.h"
#include "framework/tBaseForm.h"

#include <memory>

namespace vz {

class Section : public tBaseForm {
    Q_OBJECT
public:
    explicit Section(const section::SectionSpec& spec, QWidget* parent = nullptr);
    ~Section() override;

    const section::SectionSpec& spec() const { return spec_; }

    // The report the section belongs to; the contents building hands it over before ReadFromTable.
    void SetContext(std::shared_ptr<ReportContext> context);
    ReportContext& context() const;

    data::DataSet& dataSet(int table = 0) const;

    bool ReadFromTable() override;
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    QStringList PrintFile() override;
    bool Check() override;

    // Window handlers.
    void Button1Click();
    void sbHelpClick();
    form::FormView* view() const { return view_; }

protected:
    // What a section adds to the pattern.
    virtual void checkRow(data::DataSet& ds, QStringList& findings); // after the record's rules
    virtual QStringList printValues(data::DataSet& ds);   // the current row, by the record
    virtual void framePrint(QStringList& list);           // opening and closing lines
    virtual void FormShow() {}                            // after the window is first built

    void buildWindow() override;

private:
    const section::SectionSpec& spec_;
    std::shared_ptr<ReportContext> context_;
    form::FormView* view_ = nullptr;
};

} // namespace vz
