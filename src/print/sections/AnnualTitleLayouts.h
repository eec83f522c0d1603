#pragma once
// The first pages of the annual report: the title pages of the older edition (report years before
// 2010) and of the current one, the older edition's contents page with its marks, and the issuer's
// basic data of both editions. Each appends to the caller's list, which formats the whole text once.

#include <QStringList>

namespace vz {

// Older title page. Values: the signer's position and name, the signing date, the report year; the
// issuer's name, legal form, code, address, telephone and fax; item 6 (the e-mail label and value
// as two paragraphs); the date of placing in the Commission's database; the journal and its date;
// the web page's label, the page and its date; the first cell under the web page (empty).
void LayoutATitlistPage(QStringList& list); // 17 values

// Current title page. Values: date and outgoing number of the electronic document, the signer's
// position and name, the issuer's name and code, the report year, the approving decision, the
// person who publishes the regulated information, the person who submits the reports, the
// website's address and the date of placing there.
void LayoutATitlist854Page(QStringList& list); // 12 values

// Older contents page: a mark ("X" or empty) for each of the 49 items in order, then the notes.
void LayoutAZmistTable(QStringList& list); // 50 values

// Older basic data: items 1 to 10, then the six lines of the serving banks. Leaves its section open.
void LayoutAUrosob1Text(QStringList& list); // 16 values

// Current identification data: one value for each of the eighteen rows. No section line.
void LayoutAUrosob854Table(QStringList& list); // 18 values

} // namespace vz
