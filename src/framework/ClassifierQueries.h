#pragma once
// Ad-hoc queries and the classifier queries that several sections share.

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace vz {

class tBaseForm;

// A new dataset on `connection` with the statement `sql` ("?" marks bound to `params`), open;
// the caller owns it. Throws PlatformError for a bad statement.
std::unique_ptr<data::DataSet> OpenQuery(const QString& sql, data::Connection& connection,
                                         const QVariantList& params = {});

// The regions of a_obl_katottg: every row for an empty code, else the rows whose kd is `code`.
// On `reference`, or dmQuarter().adocReference when none is given.
std::unique_ptr<data::DataSet> GetOblSql(const QString& code, data::SqlConnection* reference = nullptr);

// The forms of securities of total_form_cp_1160, every row or those whose kd is `code`;
// the window's key is completed first (EnsureKey).
std::unique_ptr<data::DataSet> GetTotalFormSql(tBaseForm& form, const QString& code,
                                               data::SqlConnection* reference = nullptr);

} // namespace vz
