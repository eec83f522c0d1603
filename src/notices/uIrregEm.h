#pragma once
// The import of special information from a file of the regulator's schema IrregEm.

#include <QString>
#include <QStringList>

namespace vz::xml {
class Element;
}

namespace vz::notices {

// The 40 kinds of special information, each the suffix of its element and the name of its table.
const QStringList& IrregEmKindList();

// The kind whose element is a child of `root` ("z:DTS" + kind, any letter case); empty when none.
QString FindKindElement(const xml::Element& root);

// Writes the notice of the file into the special-information database and registers it; a notice
// of the same kind and date is replaced, when the user agrees, only once the new one is written
// whole. True when it was imported and registered; every refusal or failure has shown its warning
// (a missing file says nothing), and so has a notice kept but not listed, with what lists it.
bool ImportIrregEmReport(const QString& IssuerCode, const QString& FileName);

} // namespace vz::notices
