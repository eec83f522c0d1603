#pragma once
// What an auditor notice writes: its regulator file (schema IrregPIE_P) and its printout, from the
// notice's values alone, for each of the three notice windows.

#include "platform/xml/XmlDocument.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vz::notices {

// The three windows, by the notice's pie_type: "1" a legal person for the entities it serves, "2"
// an asset management company for its funds, anything else the entity itself.
enum class PieKind { Entity, LegalPerson, AssetManager };
PieKind PieKindOf(const QVariant& pieType);

// One row as the window holds it: field name (any letter case) -> value.
class PieRecord {
public:
    PieRecord() = default;
    void set(const QString& name, const QVariant& value) { values_.insert(name.toLower(), value); }
    QVariant value(const QString& name) const { return values_.value(name.toLower()); }
    // The text as stored: integer codes as digits, dates yyyy-mm-dd; "" for null.
    QString text(const QString& name) const;
    QDate date(const QString& name) const; // null when the field holds no date
    bool empty(const QString& name) const { return text(name).isEmpty(); }

private:
    QHash<QString, QVariant> values_;
};

// A notice: its PIE row, its list in entry order and (asset management company) its fund's auditor.
struct PieValues {
    PieKind kind = PieKind::Entity;
    PieRecord notice;
    QList<PieRecord> list;
    PieRecord fundAuditor;
};

// The regulator's file of the notice; its STD must hold a date (the window refuses the command
// before, naming the field).
xml::Document PieXml(const PieValues& v);

// The body lines of the printout, every value RTF-escaped (the notes as the notes print).
QStringList GetReportText(const PieValues& v);
// The whole document: the head, the body lines, each followed by a line break, and "}".
QString PieReportDocument(const PieValues& v);

// A value of the printout: "\par\b " + text + "\b0", empty for an empty text.
QString OutText(const QString& text);
// The notes: "{" as "(", "}" and "\" as "/", line feeds as paragraph breaks.
QString ReplaceEnterToPar(const QString& text);

} // namespace vz::notices
