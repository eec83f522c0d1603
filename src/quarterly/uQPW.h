#pragma once
// The quarterly RTF layouts: fixed wording and page geometry of the quarterly forms.
//
// Each layout appends RTF fragments (no braces, no document head) to the caller's list; the
// caller joins the lines with CR LF and fills the %s / %g placeholders with one Format call.
// Character formatting is never reset, so bold and size carry over from one fragment to the next.

#include "framework/RtfText.h" // LayoutWrongsPage, the printed error list

#include <QStringList>

namespace vz {

// Title pages and contents page (the printed error list, LayoutWrongsPage, is in RtfText.h).
void LayoutQTitlist72Page(QStringList& list);        // 14 values; before the 2010 edition
void LayoutQTitlist854Page(QStringList& list);       // 17 values; the current edition
void LayoutQZmistTable(QStringList& list, int year); // 33 marks and the note

// Memo paragraph: a title and an escaped text.
void LayoutQMemoParagraph(QStringList& list);

// Text sections: one escaped memo value each.
void LayoutQKonv_cpText(QStringList& list);
void LayoutQKer_ipText(QStringList& list);
void LayoutQTrans_iaText(QStringList& list);
void LayoutQZm_rzisText(QStringList& list);
void LayoutQZam_ofuText(QStringList& list);
void LayoutQManrepText(QStringList& list);
void LayoutQRepconsText(QStringList& list);

// Label lists, formatted once per record.
void LayoutQPerson_pText(QStringList& list, int year); // 8 values
void LayoutQPerson_p854Text(QStringList& list);        // 7 values
void LayoutQStv_uoText(QStringList& list);             // 5 values

// Section tables.

} // namespace vz
