#pragma once
// The base of every report-section window: the report key, the contents code, and the operations
// that the contents windows call on every section alike.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "platform/xml/XmlDocument.h"

namespace vz {

namespace data {
class DataSet;
}

class tBaseForm : public QDialog {
    Q_OBJECT
public:
    explicit tBaseForm(QWidget* parent = nullptr);
    ~tBaseForm() override;

    // The report key and the window's place in a report.
    QString TocCode;
    QString Edrpou;
    int ZvitGod = 0;
    int ZvitKv = 0;
    QString TargetDir;

    // Operations the contents windows call; the base does nothing.
    virtual bool ReadFromTable() { return false; }
    virtual int WriteToTable(const QString& ReportDir, const QString& ResultDir);
    virtual bool CopyEmptyTable(const QString& TemplatesDir, const QString& ReportDir);
    virtual bool CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite);
    virtual int LoadOldTable(const QString& OldDir, const QString& ReportDir);
    virtual bool NeedsTemplateCopy() { return true; }
    virtual bool ReadFromXMLTable(const QString& TableName, const QString& Folder);
    // The same from `Doc`, Folder's Report.xml already read (a rebuild reads it once for every
    // table); the base reads the file itself.
    virtual bool ReadFromXMLTable(const xml::Document& Doc, const QString& TableName, const QString& Folder);
    virtual QString ConvertFNToXml(const QString& TableName, const QString& FieldName);
    virtual QString ConvertFNToDbf(const QString& TableName, const QString& XmlName);
    virtual bool IsEmptyForm() { return false; }
    virtual bool IsDataEmpty() { return false; }
    virtual void SetTocCode(const QString& Code) { TocCode = Code; }
    virtual QStringList PrintFile() { return {}; }
    virtual QStringList PrintPublicationFile() { return {}; }
    virtual bool IsPortrait() { return true; }
    virtual bool Check() { return true; }
    virtual void SetKey(const QString& Code, int Year, int Quarter);
    virtual void SetAnnualKey(const QString& Code, int Year);
    virtual xml::Element WriteToXML(xml::Element Node, bool WithRows);
    virtual bool LoadFromOldXML(const xml::Element& Root);
    // The dataset, open, in which the section keeps its table `Table` (any letter case), for a
    // load into it from outside; null when it keeps none (a stand-in keeps only the folder's files).
    virtual data::DataSet* TableDataSet(const QString& /*Table*/) { return nullptr; }

    // Takes the period from the main window's choices while no key year is set.
    bool EnsureKey();

protected:
    // The window's controls are built the first time it is shown, so a section's logic runs
    // without its window.
    virtual void buildWindow() {}
    void showEvent(QShowEvent* e) override;

private:
    bool built_ = false;
};

} // namespace vz
