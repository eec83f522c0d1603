#pragma once
// A special-information notice's rows as both the import and the report list find and delete
// them: its register codes, its title among the titles of its date, its control rows.

#include "platform/sql/SqlDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vz::notices {

// The register codes a notice of `kind` (a name of IrregEmKindList, any case) may stand under:
// VLASN's and HOLDCH's three each, any other kind's the one the reference's kinds table gives its
// table (none when it gives none).
QStringList KindCodes(sql::Database& reference, const QString& kind);

// The register rows (r_id, oldest first) of the issuer's notice of `kind` on `date`, under any
// of the kind's codes.
QList<qint64> RegisterRows(sql::Database& reference, const QString& issuer, const QDate& date, const QString& kind);

// Whether the title table names each row's kind (a database the start has brought up does).
bool TitlesNameTheirKind(sql::Database& osoblyva);
// Gives a title table that names no kind the column that names it, as the start's upgrade does:
// the register tells the order of the imports only of the kinds the reference's kinds table knows,
// so a title is told by its kind alone. False when the table does not take the column.
bool NameTitlesKinds(sql::Database& osoblyva);

// How a notice's title is told among titles written before titles named their kind.
enum class NamelessTitles {
    OfTheDate,   // every such title of the date goes with the notice
    ByLastImport // the one its kind's last import wrote, told by the order of the imports
};

// Deletes the notice of the issuer on `date` whose kind's table is `table`: its title, for
// holdch the control rows of its holder rows, then its rows of `table`. The order of the imports
// is read from the register in `reference`.
void DeleteNotice(sql::Database& osoblyva, sql::Database& reference, const QString& issuer, const QDate& date,
                  const QString& table, NamelessTitles nameless);

} // namespace vz::notices
