#pragma once
// The reader of a guarantor's statements file: a report file of the regulator's format holding the
// guarantor's code and name on its document element and one statements element. It finds the
// statements and tells their kind, reads single values of the statement tables, and copies the
// statements into the XML of the report being saved.
//
// The file is read by namespace: the statements, their tables (elements "DTS" + table) and rows
// (elements "row") are those in the namespace of the document element, by whatever prefix, or
// none, the file binds it; a row's fields are its attributes of plain names. What else the file
// holds is never read, never copied, and named in leftOutText().
//
// The files come from outside: they are parsed safely (no DTD, no entities, no network), and a
// file that cannot be read throws a PlatformError whose message names the file, for the calling
// section to show.

#include "platform/xml/XmlDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vz::garfin {

class TGarfinWrapper {
public:
    // The file parsed; a null document for an empty name or a file that does not exist.
    xml::Document LoadXML(const QString& fileName) const;

    // The statements element: the first of Fin-general, Fin-small, Fin-smallsimple and Fin-bank
    // under the document element that holds a table; null when there is none.
    xml::Element GetFinNode(const xml::Document& doc) const;
    // Its kind: "Fin-general", "Fin-small", "Fin-smallsimple", "Fin-bank"; empty when none.
    QString GetFinType(const xml::Document& doc) const;

    // D_EDRPOU of the file's document element; empty when the file is missing or has none.
    QString GetFileEdrpou(const QString& fileName) const;
    // The same for a file the user picks as a guarantor's: a missing file is refused with a
    // PlatformError naming the file; one without D_EDRPOU gives an empty code, which the check names.
    QString RequireFileEdrpou(const QString& fileName) const;

    // The code of a file the user adds as a guarantor's (as RequireFileEdrpou), with what its
    // statements would lose in Report.xml kept for leftOutText(). A file that holds no statements
    // or whose code is longer than `codeWidth` is refused with a PlatformError naming the file.
    QString TakeFile(const QString& fileName, int codeWidth) const;

    // A copy of the file's statements appended as the last child of `target`, written as the
    // program writes statements ("z:" bound to the file's namespace, its tables, their rows and
    // their fields), what it leaves out kept for leftOutText(); nothing for a missing file or one
    // without statements. Always true.
    bool AppendFinNode(xml::Element target, const QString& fileName) const;
    // What the last AppendFinNode or TakeFile left out of the statements ("; " between, the first
    // ten named and the rest counted); empty when nothing.
    QString leftOutText() const;

    // Field access on the statements element: table and field names are turned to capitals
    // ("BP73_A", "kved" is the attribute KVED of the first row of DTSBP73_A).
    bool TableHasRows(const xml::Element& fin, const QString& table) const;
    // The rows of a table under `parent` (the statements or the document element), in order.
    QList<xml::Element> TableRows(const xml::Element& parent, const QString& table) const;
    QString GetFieldAsString(const xml::Element& fin, const QString& table, const QString& field) const;
    QString GetAttributeAsString(const xml::Element& element, const QString& name) const;
    // Whether the first z:row of `table` has a value that is more than blanks in an attribute whose
    // name `fieldPattern` matches whole (any letter case).
    bool AnyFieldFilled(const xml::Element& fin, const QString& table, const QString& fieldPattern) const;
    // "." or "," as the decimal point; an empty value is 0. A value that is no number reads as 0
    // and is kept in unreadableValues().
    double GetFieldAsFloat(const xml::Element& fin, const QString& table, const QString& field) const;
    // "yyyy-mm-dd" with or without "T00:00:00"; an empty or unreadable value is a null date (an
    // unreadable one kept in unreadableValues()).
    QDate GetFieldAsDate(const xml::Element& fin, const QString& table, const QString& field) const;
    // The date in the short date format; empty for an empty or unreadable value.
    QString GetFieldAsDateString(const xml::Element& fin, const QString& table, const QString& field) const;

    // The values read so far that were no number or date, as "TABLE.FIELD = value", each once:
    // a print reports them once per file instead of stopping.
    const QStringList& unreadableValues() const { return unreadable_; }
    void clearUnreadableValues() const { unreadable_.clear(); }
    // The message telling the user of those values of `fileName`; empty when there were none.
    QString unreadableValuesMessage(const QString& fileName) const;

private:
    void keepUnreadable(const QString& table, const QString& field, const QString& value) const;
    // The statements `fin` of the document element `root` walked as they are copied, under
    // `target` when one is given; what is left out noted.
    void copyStatements(const xml::Element& root, const xml::Element& fin, xml::Element* target) const;
    void leaveOut(const QString& what) const;
    void leaveOutExtras(const xml::Element& e, const QString& where) const;

    mutable QStringList unreadable_;
    mutable QStringList leftOut_;
    mutable qsizetype moreLeftOut_ = 0;
};

} // namespace vz::garfin
