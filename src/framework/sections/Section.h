#pragma once
// The generic report section: every operation the contents windows call, done from the section's
// declared record. A section of its own derives from it and overrides the hooks for what it adds.

#include "framework/data/ErrorSink.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/SectionSpec.h"
#include "framework/data/tBaseForm.h"

#include <functional>
#include <memory>

namespace vz {

// The field's text on the dataset's current row as a window shows it (a number 0 is "0"); empty
// without a row or without the field.
QString FieldText(data::DataSet& ds, const QString& field);

// Runs `each` on every row of `ds` in dataset order; the current row stays, and the bound
// controls follow none of the rows walked.
void ForEachRow(data::DataSet& ds, const std::function<void()>& each);

// Lays the empty tables of a record into `target` as its section lays them for a report of `year`
// (each table from its template folder of the year, the older variant under the table's own name
// before 2010 unless the new format is forced), overwriting or not; the copies that failed, each
// told in a line. With `copies`, the plain copies are handed to the caller to lay in one go.
QStringList LaySectionTemplates(const section::SectionSpec& spec, int year, bool forcedNew, const QString& target,
                                bool overwrite, QList<std::pair<QString, QString>>* copies = nullptr);

class Section : public tBaseForm {
    Q_OBJECT
public:
    // The record must outlive the section (records are static data or the registry's).
    explicit Section(const section::SectionSpec& spec, QWidget* parent = nullptr);
    ~Section() override;

    const section::SectionSpec& spec() const { return spec_; }

    // The report the section belongs to; the contents building hands it over before ReadFromTable,
    // and its key (when it has one) becomes the section's. A section given none works with the
    // standard context of its report kind, and keeps its faults in a sink of its own. A section
    // whose datasets lie in a module of their own takes the report from it and keeps its module.
    virtual void SetContext(std::shared_ptr<ReportContext> context);
    ReportContext& context() const;
    // Where the section's faults go: the context's sink, else its own.
    ErrorSink& errors() const;

    // The dataset of the record's table `table`; throws PlatformError when the module lacks it.
    data::DataSet& dataSet(int table = 0) const;

    // Opens every table's dataset (through openTable); true.
    bool ReadFromTable() override;
    // Flags the item in the contents, writes every table's rows into ReportDir and copies the
    // table files on to ResultDir. Refused rows and faults go to errors(); 1, or 0 after a fault.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    // Lay the empty tables from each table's template folder of the report year (the folder
    // passed is not needed: the record names it), overwriting; false after a fault (reported).
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite) override;
    // Carry-over in the record's form; 1 when a table holds rows afterwards (file copy) or the
    // earlier table had rows (row copy), else 0.
    int LoadOldTable(const QString& OldDir, const QString& ReportDir) override;
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    // The dataset of the record's table of that name, opened as ReadFromTable opens it.
    data::DataSet* TableDataSet(const QString& Table) override;
    // The record's skipped fields get no attribute; every other name is the base's.
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override;
    QStringList PrintFile() override;
    bool IsPortrait() override { return !spec_.landscape; }
    bool Check() override;

    // Window handlers. The help is that of the section's report kind (its contents window's, as
    // setKindHelp made it), else the program's section help.
    void Button1Click();
    void sbHelpClick();
    static void setKindHelp(ReportContext::Kind kind, form::HelpHandler handler);
    form::FormView* view() const { return view_; }

protected:
    // What a section adds to the pattern.
    // Opens one table's dataset. Tables that are upgraded from their template when a field is
    // missing (TableSpec::upgradeProbe) are opened here, the one place that knows of upgrades.
    virtual void openTable(const section::TableSpec& table, data::DataSet& ds);
    virtual void checkRow(data::DataSet& ds, QStringList& findings); // after the record's rules
    // The current row by the fields of `p`.
    QVariantList fieldValues(const section::PrintSpec& p, data::DataSet& ds);
    virtual void FormShow() {}                            // after the window is first built
    // The window's declaration just before it is built, for a window that follows the report.
    virtual void adjustWindow(form::FormSpec&) {}

    void buildWindow() override;

    int reportYear();
    // The layout filled with the values, as the lines the printout takes.
    static QStringList filled(section::LayoutFn layout, const QVariantList& values);
    // Runs `each` on every row of `ds` in dataset order; the current row and the controls stay.
    static void eachRow(data::DataSet& ds, const std::function<void()>& each);

    // The finding of one of the record's rules on the current row of `ds`, empty when it holds; a
    // section whose check is its own words its rules by it.
    QString checkText(data::DataSet& ds, const section::CheckRule& rule) const;

private:
    void setContentsFlag();
    // The record's frame about the printout, by the ticks of its group's other members.
    void frame(QStringList& list) const;

    const section::SectionSpec& spec_;
    mutable std::shared_ptr<ReportContext> context_;
    mutable ErrorSink ownErrors_;
    form::FormSpec windowSpec_;
    form::FormView* view_ = nullptr;
};

} // namespace vz
