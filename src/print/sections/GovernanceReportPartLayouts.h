#pragma once
// Parts 2 to 13 of the corporate-governance report in the current annual report's Part IV, and the
// sustainability report after it: general and bondholders' meetings, the board and the executive
// body (composition, meetings, committees, the sole head), the corporate secretary, internal
// control, significant holders, restrictions of shareholders, officers, remuneration, the
// disclosure policy and the adviser. A head is appended once as it stands, a row or a meeting
// formatted once per record, a table once with all its values. None clears the list: a head and
// the rows after it read as one table.

#include <QStringList>

namespace vz {

// ---- Parts 2 and 3: meetings

void LayoutACorpzzbory_rHead(QStringList& list);
// Date, the way it was held (an RTF text the caller builds), who convened it, the agenda and
// the decisions; then the minutes' web address, left empty, and a blank paragraph.
void LayoutACorpzzbory_rTable(QStringList& list); // 4 values

void LayoutACorpvzbory_rHead(QStringList& list);
// As the general meeting's, without the minutes' row and the blank paragraph.
void LayoutACorpvzbory_rTable(QStringList& list); // 4 values

// ---- Parts 4 and 5: composition of the board and of the collegial executive body

// The part's heading, the title and a two-row header whose first four columns span both rows.
void LayoutACorpssk_rHead(QStringList& list);
// Name with the term of office, RNOKPP, UNZR, the chair or deputy mark, the marks of the three
// committees.
void LayoutACorpssk_rRow(QStringList& list); // 7 values

void LayoutACorpssk_vHead(QStringList& list);
void LayoutACorpssk_vRow(QStringList& list); // 7 values

// ---- Parts 4 and 5: meetings of the board, of the executive body and of their committees

// Meetings, of which in person, of which in writing, the key decisions.
void LayoutACorppzr_orTable(QStringList& list); // 4 values
// Committees 1 to 3 row by row: meetings, in person, in writing, key decisions, the assessment of
// the auditors' independence; then the free text under the table.
void LayoutACorppkzr_orTable(QStringList& list); // 16 values
// The board's meeting table under a column-number row, in the board's wording.
void LayoutACorppzv_orTable(QStringList& list); // 4 values
// As the board's committees, without the auditors' row.
void LayoutACorppkzv_orTable(QStringList& list); // 13 values

// ---- Part 5: the sole executive body; part 6: the secretary; part 7: internal control

// The head, the deputy and the acting head: name (with the position for the acting head), RNOKPP
// and UNZR each; after the head's the key decisions, after the deputy's the responsibilities.
void LayoutACorpovo_prTable(QStringList& list); // 11 values
// Name, RNOKPP, UNZR, the regulating documents, the appointing body, the appointment's date and
// number, the report approval's date and number, the report's main points.
void LayoutACorpskr_rdTable(QStringList& list); // 10 values
// The rows top to bottom; the two decisions take their date and number each.
void LayoutACorpooh_vkTable(QStringList& list); // 14 values

// ---- Parts 8 to 10: significant holders, restrictions, officers (no column-number row)

void LayoutACorpovzp_aHead(QStringList& list);
// Name, RNOKPP, UNZR, the significant stake, the stake held directly and indirectly.
void LayoutACorpovzp_aRow(QStringList& list); // 5 values

void LayoutACorpopu_gaHead(QStringList& list);
// Name, RNOKPP, UNZR, the restriction.
void LayoutACorpopu_gaRow(QStringList& list); // 4 values

// Landscape-wide: the print driver opens the page.
void LayoutACorpppz_poHead(QStringList& list);
// Name, RNOKPP, UNZR, position and the decision, the powers, the order of appointment.
void LayoutACorpppz_poRow(QStringList& list); // 6 values

// ---- Part 11: remuneration

void LayoutACorpvcvorpHead(QStringList& list);
// One member: body, name, RNOKPP, UNZR, position, date of taking office; paid, to be paid and
// decided for the amount, the forms, the fixed and the variable part; the criteria, the
// compensation on dismissal, the report's web address; last the ratio under the table.
void LayoutACorpvcvorpTable(QStringList& list); // 22 values

// ---- Parts 12 and 13: disclosure policy, adviser

// The document, the approving body, the decision's date and number, the key provisions.
void LayoutACorppriosobTable(QStringList& list); // 5 values
// Name, code, website, the page with the adviser's research and recommendations.
void LayoutACorpinroradTable(QStringList& list); // 4 values

// ---- The sustainability report

// The free texts in the order of the rows: the assessment; the risks and the measures against
// them; the policies; the executive body's and the board's questions; the stakeholders the person
// influences, those that influence its goals, the engagement policy.
void LayoutASt_rozvTable(QStringList& list); // 9 values

} // namespace vz
