#pragma once
// The audit sections of both editions (the older information on the auditor and the text of the
// opinion, the current audit report to the annual statements), the issuer's participation in other
// legal entities and the corporate secretary of either edition. A head is appended once as it
// stands, a row formatted once per record, a table once per record; none clears the list.

#include <QStringList>

namespace vz {

// Older edition, on a page of its own: the thirteen numbered items on the auditor (19 values), the
// fourteenth with its value cell empty, and the text of the opinion across the table.
void LayoutAAuditTable(QStringList& list); // 20 values

// The current edition's audit report: the fourteen numbered items (19 values) and its text.
void LayoutAAudit854Table(QStringList& list); // 20 values

// Older edition, on a page of its own: the thirteen numbered items on the auditor.
void LayoutAAuditinfoTable(QStringList& list); // 19 values

// Appended unformatted: its header prints a plain percent sign.
void LayoutAStv_uoHead(QStringList& list);
// Number; full name, then the legal form; address; code; direct, indirect and total share; assets.
void LayoutAStv_uoRow(QStringList& list); // 9 values

// Called for report years before 2010 with the four-column table; the heading follows the year.
void LayoutAKorp_secHeadPre2010(QStringList& list, int year);
// The four columns and the description under them.
void LayoutAKorp_secRowPre2010(QStringList& list); // 5 values

// From 2010, on the landscape page the print driver opens.
void LayoutAKorp_secHead(QStringList& list);
// Appointment date, name, the two personal numbers, experience; company, then its code; the
// conviction ("Так" or "Ні"); telephone, then e-mail address.
void LayoutAKorp_secRow(QStringList& list); // 10 values

} // namespace vz
