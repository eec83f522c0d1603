#pragma once
// The stand-in for a section whose window is not built yet: it keeps what the report folder holds
// of the section (its tables and its elements of Report.xml) and hands that on unchanged.

#include "framework/files/TableFile.h"
#include "framework/data/tBaseForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace vz {

class TStubSection final : public tBaseForm {
    Q_OBJECT
public:
    explicit TStubSection(const QString& className, QWidget* parent = nullptr);
    ~TStubSection() override;
    const QString& className() const { return className_; }

    // What the section is known by until it is built: its table files (.dbf and .dbt) and its
    // elements of Report.xml; none given: each table's, as the writers name it (by the names table).
    // Without it the stand-in keeps nothing.
    void SetStandIn(const QList<TableFile>& tables, const QStringList& elements = {});
    const QList<TableFile>& tables() const { return tables_; }
    const QStringList& elementNames() const { return elements_; }

    // Whether the folder held a row in one of its tables when the stand-in read it.
    bool HoldsData() const { return holdsData_; }

    // Takes what the folder (TargetDir, else the work folder) holds: a copy of its table files and
    // its elements of the folder's Report.xml, when one of its tables has a row. True then. A table
    // or a Report.xml that cannot be read throws PlatformError.
    bool ReadFromTable() override;
    // Lays its empty tables from their template folders into ReportDir (a missing template lays
    // nothing); true.
    bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir) override;
    // Puts the kept tables back into ReportDir unchanged and copies its tables that lie there into
    // ResultDir; 1 when it held data, else 0. A file that cannot be copied throws PlatformError.
    int WriteToTable(const QString& ReportDir, const QString& ResultDir) override;
    // The kept elements as they were (without their rows unless WithRows); nothing without data.
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    // Names the section by its caption as not built yet in the error list; false.
    bool Check() override;

private:
    QString folder() const;
    void keepXml(const QString& folder);

    QString className_;
    QList<TableFile> tables_;
    QStringList elements_;
    bool holdsData_ = false;
    std::unique_ptr<QTemporaryDir> kept_; // the copies of its table files
    QStringList keptFiles_;
    xml::Document keptXml_;               // the Report.xml that the kept elements lie in
    QList<xml::Element> keptElements_;
};

} // namespace vz
