#include "framework/sections/uFakeForm.h"

#include "framework/files/DiskNames.h"
#include "framework/files/Folders.h"

namespace vz {

namespace {
const QString OwnershipCode = QStringLiteral("HOLDCH1");

// The ownership change's datasets in the order their templates are laid, and those of them
// Report.xml holds in the order it holds them; the names table names their files and elements.
const char* const OwnershipTables[] = {"adodsHoldch", "adodsHoldchctl", "adodsHoldchctl1", "adodsVlasn_tpr"};
const char* const OwnershipElements[] = {"adodsVlasn_tpr", "adodsHoldch", "adodsHoldchctl"};
} // namespace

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
        for (const char* ds : OwnershipElements)
            Node.appendChild(disknames::elementOf(disknames::xmlTable(QString::fromLatin1(ds), 0)));
    }
    return Node;
}

bool TFakeTprForm::CopyEmptyTableRik(const QString& SourceDir, const QString& Target, int Overwrite)
{
    if (TocCode == OwnershipCode) {
        for (const char* ds : OwnershipTables) {
            const QString table = disknames::tableFile(QString::fromLatin1(ds), 0, true);
            for (const QString& file : {table + QStringLiteral(".dbf"), table + QStringLiteral(".dbt")})
                Folders::myCopyFile(file, SourceDir, Target, Overwrite == 1);
        }
    }
    return true;
}

} // namespace vz
