/*
 * Provides two windows with nothing in them but a title, the second of which also does work for
 * one report section. When its TocCode equals OwnershipCode, it appends three elements to the XML
 * and copies four .dbf/.dbt pairs; for other codes the node comes back unchanged and no file is
 * copied.
 */
#include "framework/uFakeForm.h"

#include "framework/Folders.h"

namespace vz {

namespace {
const QString OwnershipCode = QStringLiteral("HOLDCH1");
}

TFakeForm::TFakeForm(QWidget* parent) : tBaseForm(parent)
{
    setWindowTitle(QStringLiteral("FakeForm"));
}

TFakeTprForm::TFakeTprForm(QWidget* parent) : tBaseForm(parent)
{
    setWindowTitle(QStringLiteral("FakeForm"));
}

xml::Element TFakeTprForm::WriteToXML(xml::Element Node, bool)
{
    if (TocCode == OwnershipCode) {
        for (const char* name : {"z:DTSVLASN_TPR", "z:DTSHOLDCH", "z:DTSHOLDCHCTL"})
            Node.appendChild(QString::fromLatin1(name));
    }
    return Node;
}

bool TFakeTprForm::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    if (TocCode == OwnershipCode) {
        for (const char* file : {"Holdch.dbf", "Holdch.dbt", "Holdchct.dbf", "Holdchct.dbt", "Holdchc1.dbf",
                                 "Holdchc1.dbt", "Vlasntpr.dbf", "Vlasntpr.dbt"})
            Folders::myCopyFile(QString::fromLatin1(file), SourceDir, Target, Overwrite == 1);
    }
    return true;
}

} // namespace vz
