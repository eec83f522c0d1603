#pragma once
// The quarterly RTF layouts: fixed wording and page geometry of the quarterly forms.
//
// Each layout appends RTF fragments (no braces, no document head) to the caller's list; the
// caller fills the %s / %g placeholders with layout::fill (the lines joined with CR LF, one
// value per placeholder).
// Character formatting is never reset, so bold and size carry over from one fragment to the next.

#include "framework/sections/RtfText.h" // LayoutWrongsPage, the printed error list
#include "print/RtfDocument.h" // the printout's head
#include "print/SharedLayouts.h" // LayoutQMemoParagraph

#include <QStringList>

namespace vz {

// Title pages and contents page (the printed error list, LayoutWrongsPage, is in RtfText.h; the
// memo paragraph, LayoutQMemoParagraph, in print/SharedLayouts.h).
void LayoutQTitlist72Page(QStringList& list);        // 14 values; before the 2010 edition
void LayoutQTitlist854Page(QStringList& list);       // 17 values; the current edition
void LayoutQZmistTable(QStringList& list, int year); // 34 values: 33 marks and the note

// Text sections: one escaped memo value each.
void LayoutQKonv_cpText(QStringList& list); // 1 value
void LayoutQKer_ipText(QStringList& list); // 1 value
void LayoutQTrans_iaText(QStringList& list); // 1 value
void LayoutQZm_rzisText(QStringList& list); // 1 value
void LayoutQZam_ofuText(QStringList& list); // 1 value
void LayoutQManrepText(QStringList& list); // 1 value
void LayoutQRepconsText(QStringList& list); // 1 value

// Label lists, formatted once per record.
void LayoutQPerson_pText(QStringList& list, int year); // 8 values
void LayoutQPerson_p854Text(QStringList& list);        // 7 values
void LayoutQStv_uoText(QStringList& list);             // 5 values

// Section tables. A header layout is appended once; its row layout is formatted once per
// record and joins the header's table (the same cell boundaries). Counts are the values; a
// header without one holds none.

// Issuer information before the current edition: one page with the founders table inside.
void LayoutQUrosob_o72Table(QStringList& list); // 19 values; the 10th is the formatted founder rows
void LayoutQUrosob_o72Row(QStringList& list);   // 3 values per founder

// Business licences, corporate secretary.
void LayoutQLicenceHead(QStringList& list);
void LayoutQLicenceRow(QStringList& list); // 6 values
void LayoutQKorp_secHead(QStringList& list);
void LayoutQKorp_secRow(QStringList& list); // 4 values

// Liabilities table, in the caller's order: Head, Row per bank credit, Head2, Row per bond,
// Row2 and Row per mortgage security, Row2 and Row per fund certificate, Head3, Row per other
// security, Row2 and Row3 per investment, Total.
void LayoutQZobovyazHead(QStringList& list);  // 1 value
void LayoutQZobovyazRow(QStringList& list);   // 5 values
void LayoutQZobovyazHead2(QStringList& list); // 2 values
void LayoutQZobovyazRow2(QStringList& list);  // 2 values: caption and total
void LayoutQZobovyazHead3(QStringList& list); // 2 values
void LayoutQZobovyazRow3(QStringList& list);  // 4 values
void LayoutQZobovyazTotal(QStringList& list); // 5 values

// Production and sales (on the caller's landscape page), cost of sales.
void LayoutQObs_prodHead(QStringList& list);
void LayoutQObs_prodRow(QStringList& list); // 8 values
void LayoutQCvrpHead(QStringList& list);
void LayoutQCvrpRow(QStringList& list); // 3 values

// Securities: share issues (opens a landscape page), bonds, other and derivative securities.
void LayoutQPapery_aHead(QStringList& list);
void LayoutQPapery_aRow(QStringList& list); // 11 values
void LayoutQObligHead(QStringList& list);
void LayoutQObligRow(QStringList& list); // 14 values
void LayoutQPaper_dr72Head(QStringList& list);
void LayoutQPaper_dr72Row(QStringList& list); // 8 values
void LayoutQPohid_cp72Head(QStringList& list);
void LayoutQPohid_cp72Row(QStringList& list); // 13 values

// Significant and interested-party transactions (each opens a landscape page).
void LayoutQDeal_bcHead(QStringList& list, int year);
void LayoutQDeal_bcRow(QStringList& list); // 11 values
void LayoutQDeal_wiHead(QStringList& list, int year);
void LayoutQDeal_wiRow(QStringList& list); // 11 values

// Voting shares and restrictions on circulation.
void LayoutQVshqtyHead(QStringList& list, int year);
void LayoutQVshqtyRow(QStringList& list); // 9 values
void LayoutQVshqty854SeclimHead(QStringList& list);
void LayoutQVshqty854SeclimRow(QStringList& list); // 7 values

// Security for debt securities (opens a landscape page).
void LayoutQGar_toHead(QStringList& list);
void LayoutQGar_toRow(QStringList& list); // 9 values

// Change of manager and mortgage cover (landscape pages).
void LayoutQZam_uprHead(QStringList& list);
void LayoutQZam_uprRow(QStringList& list); // 11 values
void LayoutQZam_iaHead(QStringList& list);
void LayoutQZam_iaRow(QStringList& list); // 8 values
void LayoutQRozm_ipHead(QStringList& list);
void LayoutQRozm_ipRow(QStringList& list); // 7 values
void LayoutQZob_ipHead(QStringList& list);
void LayoutQZob_ipRow(QStringList& list); // 7 values
void LayoutQZminy_iaHead(QStringList& list);
void LayoutQZminy_iaRow(QStringList& list); // 9 values

// Review report, one complete table per record.
void LayoutQAuditqTable(QStringList& list);    // 7 values; before the current edition, opens a portrait page
void LayoutQAuditq854Table(QStringList& list); // 17 values; the current edition, keeps the page

// What frames the sections that share a part of the report or lie on a page of their own. A
// group's opening, which a later member prints when no earlier member is ticked (the first
// member's head opens the group itself): section III on the portrait page, section VI within the
// page, section VII and the mortgage cover each on a landscape section they open.
QString LayoutQIssuerOpening();
QString LayoutQActivityOpening();
QString LayoutQSecuritiesOpening();
QString LayoutQMortgageCoverOpening(); // ends with a blank: the head follows on its line
// A landscape section of its own: its start as one line (production and sales), or as the two
// lines and the heading of the restrictions and voting shares.
QString LayoutQLandscapeStart();
QStringList LayoutQLandscapePage(const QString& heading);
// The sub-headings the heads of production, cost of sales and derivative securities lack.
QString LayoutQObs_prodHeading();
QString LayoutQCvrpHeading();
QString LayoutQPohid_cp72Heading();

} // namespace vz
