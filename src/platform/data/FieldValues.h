#pragma once
// Value conversions shared by datasets and table commands: field kinds, in-memory form, text forms
// and the values the dBase engine takes.

#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vz::data::values {

// True for a null or invalid value, and for an empty text.
bool isBlank(const QVariant& v);

// The kind a dBase field takes in a dataset: N with no decimals and up to 9 digits is Integer
// (it fits an int); any other N, and F, is Float, as the original driver gave numbers as doubles.
FieldInfo fieldFromDbf(const dbf::FieldDef& def);

// The kind of a database column from its declared type ("VARCHAR(50)", "MEMO", "INTEGER", ...).
FieldInfo fieldFromDeclared(const QString& name, const QString& declaredType, bool primaryKey);

// The value as the dataset keeps it for a field of `kind`: QString for texts, double for Float,
// int (qlonglong when it does not fit) for integers, bool, QDate for Date, QDateTime for DateTime.
// Texts holding numbers or dates are converted; a value that cannot be converted is kept as it
// came, so that the table reports it when the updates are applied.
QVariant normalize(FieldKind kind, const QVariant& v);

// Text forms of a value of `kind` (see Field::asString and Field::displayText).
QString asString(FieldKind kind, const QVariant& v);
QString displayText(FieldKind kind, const QVariant& v);

// The date a text writes as yyyy-MM-dd (as the files and databases write dates), read without
// Qt's format parser, which took most of a large table's reading; invalid for any other text.
QDate isoDate(QStringView text);

double toDouble(const QVariant& v); // 0 when blank or not a number
QDate toDate(const QVariant& v);    // null when blank or not a date
QDateTime toDateTime(const QVariant& v);

// Two values are the same master-detail key: numbers by value, anything else by its text.
// A blank value matches nothing.
bool sameKey(const QVariant& a, const QVariant& b);

// The value for field `def` of a dBase table, as the engine takes it. Throws PlatformError
// naming the field when the value cannot become that field's type.
QVariant toDbf(const dbf::FieldDef& def, const QVariant& v);

// Throws PlatformError, naming the field and the value, when the number field `f` of a table (N, F
// or I) would not keep `v` whole: a digit after its decimals rounded away, or more digits before
// the point than it holds. A text is judged on its digits in every spelling the reader takes (an
// exponent shifting the point), not on the double it reads as. Other fields, blank values and
// texts that are no number (which the write refuses itself) pass. For values from outside the
// program, and for a table's value going into a field that keeps less, before they are written.
void requireWhole(const FieldInfo& f, const QVariant& v);

// The value bound for a database column of `kind`: dates as text ("yyyy-MM-dd" for a date,
// "yyyy-MM-dd hh:mm:ss" for a date-time, as the database layer binds them), booleans as 1/0.
QVariant toSql(FieldKind kind, const QVariant& v);

} // namespace vz::data::values
