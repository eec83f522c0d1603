#pragma once
// "Завантажити з проміжної інформації" of the annual report from 2010: nine tables of an interim
// report's Report.xml (as this program saves one) go into the sections that hold them in the
// contents, into their datasets' caches only: the next save writes them.

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace vz {

class TfAZmist854;
class tBaseForm;

// The nine tables' item codes (each also its table's element, "z:DTS" + code), in reading order.
std::span<const char* const> InterimTables();

struct InterimLoad {
    QStringList loaded;   // the codes whose table replaced its section's rows
    QStringList notBuilt; // the codes whose element has rows that their section cannot take yet
    QString refusal;      // why nothing was taken, in the user's words; empty when the file was read
    bool fault = false;   // the refusal is a fault of the file (else its schema or issuer)
};

// Reads `file` into the sections `sectionOf` gives for the codes (its TableDataSet of the table;
// a section that keeps none, as a stand-in, takes nothing), keyed as `form` (the contents window)
// is: each table whose element has rows replaces its dataset's rows. A file that cannot be read
// (not well-formed, declaring a document type, too large), one of another schema than the interim
// report's or of another issuer, and one whose values a table refuses are refused with every
// dataset as it was (each one's rows kept while the tables are read); a refused value is told with its section, as `captionOf` names it (its contents line;
// none: the section's window caption).
InterimLoad LoadFromInterimXml(tBaseForm& form, const QString& file,
                               const std::function<tBaseForm*(const QString& code)>& sectionOf,
                               const std::function<QString(const QString& code)>& captionOf = {});

// The command of the contents window: the question, the file chosen, the load, its refusal, the
// items that took a table ticked with those they relate to, and the sections that could not.
void btnLoadFromQClick(TfAZmist854& window);

} // namespace vz
