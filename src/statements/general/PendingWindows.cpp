// Stand-ins of the entry windows, the notes windows and the migration until they are built:
// no window, and no folder of the older structure.
#include "statements/general/StatementMigration.h"
#include "statements/general/StatementWindows.h"
#include "statements/general/uAIfrSPrim.h"

#include "platform/Error.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

QStringList StatementWindowClasses()
{
    return {u"TfQBp73"_s,    u"TfQFp73"_s,    u"TfQBp73K"_s,   u"TfQFp73K"_s,   u"TfQRk73_1"_s,
            u"TfQRk73k_1"_s, u"TfQRk73_2"_s,  u"TfQRk73k_2"_s, u"TfQVk73"_s,    u"TfQVk73k"_s};
}

tBaseForm* CreateStatementWindow(const QString&, QWidget*) { return nullptr; }
tBaseForm* CreateNotesWindow(bool, QWidget*) { return nullptr; }
bool HasOlderStatementTables(const QString&) { return false; }
void MigrateStatementTables(const QString&, const QString&, const QString&, int, int, bool)
{
    throw PlatformError(u"Перетворення таблиць фінансової звітності ще не підтримується"_s);
}

} // namespace vz::finzvit
