#pragma once
// Ad-hoc queries and the classifier queries that several sections share.

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>
#include <utility>

namespace vz {

class tBaseForm;

// A new dataset on `connection` with the statement `sql` ("?" marks bound to `params`), open;
// the caller owns it. Throws PlatformError for a bad statement.
std::unique_ptr<data::DataSet> OpenQuery(const QString& sql, data::Connection& connection,
                                         const QVariantList& params = {});

// The regions of a_obl_katottg: every row for an empty code, else the rows whose kd is `code`.
// On `reference`, or dmQuarter().adocReference when none is given.
std::unique_ptr<data::DataSet> GetOblSql(const QString& code, data::SqlConnection* reference = nullptr);

// What a region drop-down offers, as (kd, nu): each region once, by its current code (the
// KATOTTG codes, "UA" and 17 digits), in the classifier's order. A `stored` code of the older
// system (KOATUU) stands in for its region's current code, so a report of that time shows its
// region and keeps its code until the user picks another.
QList<std::pair<QVariant, QString>> RegionItems(const QString& stored, data::SqlConnection* reference = nullptr);

// The forms of securities of total_form_cp_1160, every row or those whose kd is `code`;
// the window's key is completed first (EnsureKey).
std::unique_ptr<data::DataSet> GetTotalFormSql(tBaseForm& form, const QString& code,
                                               data::SqlConnection* reference = nullptr);

// The name (nu) of the classifier row of `table` whose kd is `code`, as a printout shows it: a
// single blank when no row has that code or the code is empty.
QString ClassifierName(const QString& table, const QString& code, data::SqlConnection* reference = nullptr);

// The region of a_obl_katottg as a statement's codes block names it: its name with " обл."
// after it, except the cities of special status; a single blank for an empty or unknown code.
QString RegionName(const QString& code, data::SqlConnection* reference = nullptr);

// Ukraine's code in total_country.
inline constexpr char UkraineCode[] = "804";

// How a region's name takes " обл." in a printed address.
enum class Oblast {
    UnlessCity,   // always, except the cities of special status (by their older and current codes)
    WhenFeminine, // only after a name ending in "а"; a name ending otherwise leaves the region out
};

// The region of a_obl_katottg as an address names it by `rule`; empty for an empty or unknown code.
QString RegionText(const QString& code, Oblast rule, data::SqlConnection* reference = nullptr);

// An address as its table stores it: the country and the region are codes of their classifiers.
struct AddressParts {
    QString post, country, region, district, locality, street;
};

// The address printed on one line: the country's and the region's names (the region by `rule`),
// the district with " р-н", joined by ", " with no gap an empty part would leave; the postcode
// first, or after the country with `countryFirst`.
QString AddressText(const AddressParts& parts, Oblast rule, data::SqlConnection* reference = nullptr,
                    bool countryFirst = false);

// The activity of a KVED code as a codes block names it: a code with a dot at its fourth
// character or later is of the older classification (kved), any other of kved2010; a single
// blank when the classifier lacks it.
QString ActivityName(const QString& kved, data::SqlConnection* reference = nullptr);

} // namespace vz
