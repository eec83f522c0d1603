#pragma once
// The row writers that put a section's cached rows into the fresh tables of a report folder,
// and the row copying between tables that carry-over uses.

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/TableCommand.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace vz {

class tBaseForm;

// One row that its table refused: the table kept the other rows, this one is not in it.
struct RefusedRow {
    QString table;   // the table written
    int row = 0;     // 1-based place of the row in the dataset
    QString field;   // one-row tables: the field whose update was refused; else empty
    QString message; // the provider's message

    // "Titlist, row 2: Text too long for field E_NAME: 300 characters, width 254"
    // ("Zmist, row 1, field PRYM: ..." for a field of a one-row table).
    QString text() const;
};

// What a writer could not write. A writer goes on with the other rows after a refusal, so
// the rest are saved; nothing refused is dropped in silence.
struct WriteReport {
    QList<RefusedRow> refused;

    bool ok() const { return refused.isEmpty(); }
    QStringList lines() const; // RefusedRow::text() of each
    void append(const WriteReport& other) { refused += other.refused; }
};

// For a window that writes its rows itself: the rows a writer refused become one PlatformError
// ("не збережено рядки:" and each row), which the save reports with the window's name. The
// generic section reports each refused row to the report's error sink instead.
void ThrowIfRefused(const WriteReport& report);

// A value from outside the report (its Report.xml, an earlier report's table) for the field `to`
// of row `row` (from 1) of `table`: throws PlatformError naming the table, the row, the field and
// the value when the field would round it or cannot hold it (data::values::requireWhole), before
// anything is written, so that no digit goes without a word.
void RequireWholeValue(const data::FieldInfo& to, const QVariant& value, const QString& table, int row);

// Key fields: a field whose lower-case name occurs in "e_edrpou zvit_god zvit_kv"
// ("e_edrpou zvit_god" with `annual`). Their values always come from the window's key.
bool IsKeyField(const QString& fieldName, bool annual = false);

// The table a dataset's rows go to: the component name without "adods", renamed where the
// table file has a shorter name (disknames::tableFile). The quarterly writer (`annualWriter`
// false) renames only adodsTitlist1 (to Titlist while the key has a quarter); the annual writer
// takes every rename that holds for the key.
QString TableNameOf(const tBaseForm& form, const data::DataSet& ds, bool annualWriter);
QString TableNameOf(const QString& componentName, int zvitKv, bool annualWriter);

// The components whose table holds one row: written as an insert of the key followed by an
// update of each field (quarterly writer only).
bool IsOneRowComponent(const QString& componentName);

// Texts as the report tables take them: a text field cut to 254 characters (not a memo), "ґ" "Ґ"
// "і" "І" as "г" "Г" and Latin "i" "I", guillemets as '"'.
QString CleanTableText(const QString& text, bool memo);

// Quarterly writer: every row of `ds` into its table in the folder of `Command`, with the
// window's key (e_edrpou, zvit_god, zvit_kv). Each row's texts are cleaned in the dataset
// first. A row the table refuses is reported and the writer goes on with the next one. When
// every row went in, the dataset is closed and reopened, so it shows what the table holds;
// when a row was refused, the dataset keeps its (cleaned) rows, so the user's edits are not
// lost and can be corrected and saved again. Throws only what is not a refusal of the table.
WriteReport WriteDataSetToTableQ(tBaseForm& form, data::TableCommand& Command, data::DataSet& ds);

// Annual writer: the same with the annual key (e_edrpou, zvit_god) and the annual table map;
// every dataset is written one insert per row.
WriteReport WriteDataSetToTable(tBaseForm& form, data::TableCommand& Command, data::DataSet& ds);

// Statement windows of both report kinds: the annual writer while any statement module is in
// annual mode, else the quarterly one; both through dmFinzvit73().ADOCommand1.
WriteReport WriteFinDataSetToTable(tBaseForm& form, data::DataSet& ds);

// One row into the target's table from the source's current record: the key (with zvit_kv
// when `WithQuarter`), then an update of each non-empty, non-key source field the target has.
// The target is closed and reopened. Throws PlatformError when the table refuses a value.
void WriteRecordToTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, bool WithQuarter,
                        data::TableCommand& Command);
// The same with the key given as its fields' values, for a conversion that has no window.
void WriteRecordToTable(const data::FieldValues& key, data::DataSet& target, data::DataSet& source,
                        data::TableCommand& Command);

// Every source row into the target's table, e_edrpou taken from the issuer selected in the
// main window, zvit_god and zvit_kv from the row. The target is closed and reopened.
// Throws PlatformError when the table refuses a row (the rows before it are in the table).
void CopyRowsToTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, data::TableCommand& Command);

// Carry-over: replaces every target row by the source's rows, stamped with the window's key,
// and applies the target's cached changes to its table. `skip` names fields left out; a
// non-empty `fields` names the only fields copied. With an empty source the target keeps its
// rows. Always true; throws PlatformError when the table refuses the rows (nothing is written).
bool CopyRowsFromOldTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, QStringList skip,
                          QStringList fields);
// The same, keeping the target's rows.
bool AppendRowsFromOldTable(tBaseForm& form, data::DataSet& target, data::DataSet& source, QStringList skip,
                            QStringList fields);

// Carry-over from the table `tableName` of an earlier report folder (which `connection` is
// pointed at): false when the folder has no such table file (the target is left untouched),
// else the rows are copied (the fields of `skip` left out; with `moves`, only each earlier field
// into the field it names) and the answer is whether the table had any.
bool LoadTableFromFolder(tBaseForm& form, const QString& folder, const QString& tableName,
                         data::DbfConnection& connection, data::DataSet& target, const QStringList& skip = {},
                         const QList<std::pair<QString, QString>>& moves = {});

} // namespace vz

Q_DECLARE_METATYPE(vz::RefusedRow)
