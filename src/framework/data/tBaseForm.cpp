/*
 * Supplies neutral defaults for the operations a report section may override, and holds the report
 * key they share. The key is either set directly or filled from the current selection by
 * EnsureKey(), while the controls wait for the first show.
 */
#include "framework/data/tBaseForm.h"

#include "framework/files/Selection.h"

namespace vz {

tBaseForm::tBaseForm(QWidget* parent) : QDialog(parent) {}

tBaseForm::~tBaseForm() = default;

int tBaseForm::WriteToTable(const QString&, const QString&) { return 0; }

bool tBaseForm::CopyEmptyTable(const QString&, const QString&) { return false; }

bool tBaseForm::CopyEmptyTableRik(const QString&, const QString&, int) { return false; }

int tBaseForm::LoadOldTable(const QString&, const QString&) { return 0; }

bool tBaseForm::ReadFromXMLTable(const QString&, const QString&) { return false; }
bool tBaseForm::ReadFromXMLTable(const xml::Document&, const QString& TableName, const QString& Folder)
{
    // The document is ignored here, so a section that overrides only the two-argument form still
    // works when called with one.
    return ReadFromXMLTable(TableName, Folder);
}

QString tBaseForm::ConvertFNToXml(const QString&, const QString& FieldName) { return FieldName; }

QString tBaseForm::ConvertFNToDbf(const QString&, const QString& XmlName) { return XmlName; }

void tBaseForm::SetKey(const QString& Code, int Year, int Quarter)
{
    Edrpou = Code;
    ZvitGod = Year;
    ZvitKv = Quarter;
}

void tBaseForm::SetAnnualKey(const QString& Code, int Year)
{
    Edrpou = Code;
    ZvitGod = Year;
    // Quarter 0 marks an annual key.
    ZvitKv = 0;
}

xml::Element tBaseForm::WriteToXML(xml::Element Node, bool) { return Node; }

bool tBaseForm::LoadFromOldXML(const xml::Element&) { return false; }

bool tBaseForm::EnsureKey()
{
    // Year 0 means no key yet; a key already set wins over the selection.
    if (ZvitGod != 0)
        return true;
    const Selection& s = Selection::instance();
    if (s.reportType == rtQuarter) {
        ZvitGod = s.quarterlyYear();
        ZvitKv = s.quarter();
    } else if (s.reportType == rtAnnual) {
        ZvitGod = s.annualYear();
        ZvitKv = 0;
    }
    return true;
}

void tBaseForm::showEvent(QShowEvent* e)
{
    if (!built_) {
        // Set before the call, so a show event raised while building cannot build the controls
        // twice.
        built_ = true;
        buildWindow();
    }
    QDialog::showEvent(e);
}

} // namespace vz
