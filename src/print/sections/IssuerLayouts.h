#pragma once
// The issuer sections of the annual report's first part: licences (both editions), the rating
// agency, officials, separate subdivisions, officials' shareholdings, service providers, the
// secured securities issues, the persons providing security and the banks. A head is appended
// once as it stands, a row formatted once per record, a table once per record.

#include <QStringList>

namespace vz {

// The licences' heading and header; before 2010 the older edition's numbered heading and bold header.
void LayoutALicenceHead(QStringList& list, int year);
// Activity, licence number, date of issue, issuing authority, expiry date; the description.
void LayoutALicenceRow(QStringList& list); // 6 values

void LayoutARa_infoHead(QStringList& list);
// Number; the agency's name, country and website; its sign; the rating action with its date;
// the rating level.
void LayoutARa_infoRow(QStringList& list); // 7 values

// The officials' header, on the landscape page the print driver opens.
void LayoutAPerson_p854Head(QStringList& list);
// Number, position, name, the two personal numbers, year of birth, education, experience; the
// company, its code and the position held; the date of taking office and the term; the record.
void LayoutAPerson_p854Row(QStringList& list); // 14 values

// Opens its own landscape section.
void LayoutAOrgstr854Head(QStringList& list);
// Number, name, type, location, functions.
void LayoutAOrgstr854Row(QStringList& list); // 5 values

void LayoutAOwner_po854Head(QStringList& list);
// Clears the list first. Number, position, name, the two personal numbers, shares, percentage,
// ordinary and preferred registered shares.
void LayoutAOwner_po854Row(QStringList& list); // 9 values

// One service provider: the twelve labelled values.
void LayoutAObslug854Table(QStringList& list); // 12 values

void LayoutACp_zab854Head(QStringList& list);
// Number, ISIN, issuer's name, its code, the kind of security.
void LayoutACp_zab854Row(QStringList& list); // 5 values

void LayoutAOs_zab854Head(QStringList& list);
// Number, name, code, the kind of security.
void LayoutAOs_zab854Row(QStringList& list); // 4 values

// One bank: number, name, code, IBAN, currency.
void LayoutABanks854Table(QStringList& list); // 5 values

} // namespace vz
