/*
 * Turns the older forms' field numbering into ordered OlderPair lists, leaving "#" for the column
 * digit, and spells a table's file names for the form builders.
 */
#include "statements/small_bank/BankFormSupport.h"

using namespace Qt::StringLiterals;

namespace vz::smallbank {

QList<OlderPair> OlderRowMap(const QString& prefix, const char* pairs)
{
    QList<OlderPair> map;
    for (const QString& pair : QString::fromLatin1(pairs).split(u' ', Qt::SkipEmptyParts)) {
        const QString from = pair.section(u':', 0, 0);
        const QString row = from.section(u'.', 0, 0);
        const QString sub = from.section(u'.', 1, 1);
        map << OlderPair{prefix + row + u"_#"_s + sub, pair.section(u':', 1, 1).toInt()};
    }
    return map;
}

QList<OlderPair> OlderNumberedMap(const QString& prefix, const QList<int>& codes, const QList<int>& without)
{
    QList<OlderPair> map;
    int n = 0;
    for (int code : codes)
        if (!without.contains(code))
            map << OlderPair{prefix + QString::number(++n) + u"_#"_s, code};
    return map;
}

QStringList BankTableFiles(const QString& table)
{
    const QString file = table.left(1) + table.mid(1).toLower();
    return {file + u".dbf"_s, file + u".dbt"_s};
}

} // namespace vz::smallbank
