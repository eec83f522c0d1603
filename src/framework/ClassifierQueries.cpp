/*
 * Runs one-off select statements and hands each result back as an open dataset that the caller
 * owns. The two classifier functions share one helper, which picks the connection and the optional
 * kd filter and then goes through OpenQuery.
 */
#include "framework/ClassifierQueries.h"

#include "framework/DataModules.h"
#include "framework/tBaseForm.h"

using namespace Qt::Literals::StringLiterals;

namespace vz {

namespace {

std::unique_ptr<data::DataSet> classifier(const QString& table, const QString& code, data::SqlConnection* reference)
{
    data::Connection& conn = reference ? *reference : *dmQuarter().adocReference;
    const QString all = u"select * from "_s + table;
    if (code.isEmpty())
        return OpenQuery(all, conn);
    // The code travels as a bound parameter, while the table name is joined into the text, so
    // callers must pass a fixed name.
    return OpenQuery(all + u" where kd = ?"_s, conn, {code});
}

} // namespace

std::unique_ptr<data::DataSet> OpenQuery(const QString& sql, data::Connection& connection, const QVariantList& params)
{
    auto ds = std::make_unique<data::DataSet>(u"adoqQuery"_s);
    ds->setConnection(&connection);
    ds->setCommandText(sql);
    ds->setParameters(params);
    // If open throws, the unique_ptr frees the half-prepared dataset.
    ds->open();
    return ds;
}

std::unique_ptr<data::DataSet> GetOblSql(const QString& code, data::SqlConnection* reference)
{
    return classifier(u"a_obl_katottg"_s, code, reference);
}

std::unique_ptr<data::DataSet> GetTotalFormSql(tBaseForm& form, const QString& code, data::SqlConnection* reference)
{
    form.EnsureKey();
    return classifier(u"total_form_cp_1160"_s, code, reference);
}

} // namespace vz
