#pragma once
// The annual information of an issuer of local-loan bonds (reports before 2010): its title page
// and its bond information. Both append to the caller's list, which formats the whole text once.

#include <QStringList>

namespace vz {

// Title page. Values: the head's position and name, the signing date, the report year, the
// issuer's full name, address, telephone and fax, e-mail; the date of placing in the
// Commission's database; the journal's number and name and the date of publication; the web
// page and the date of placing there.
void LayoutAOmpTitlistPage(QStringList& list); // 13 values

// Bond information. Values: registration date, certificate number, circulation term, purpose,
// number placed, amount received, use of the funds, goods or services of redemption, domestic
// markets, foreign markets, listing, delisting, interest paid, income paid, interest unpaid,
// income unpaid, development-budget receipts, amount redeemed, number unredeemed, amount
// unredeemed, other information.
void LayoutAOmpObl_infText(QStringList& list); // 21 values

} // namespace vz
