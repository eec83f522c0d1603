/*
 * Turns codes stored in reports into the names that windows and printouts show, from classifier
 * tables with a code in kd and a name in nu. Lookups pass through classifier, which picks the
 * connection and binds the code, and OpenQuery, which opens a new dataset. RegionName and
 * AddressText both build on RegionText. What a missing row yields differs: ClassifierName and
 * RegionName give a single blank, RegionText an empty string.
 */
#include "framework/sections/ClassifierQueries.h"

#include "framework/data/DataModules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/data/tBaseForm.h"

using namespace Qt::Literals::StringLiterals;

namespace vz {

namespace {

std::unique_ptr<data::DataSet> classifier(const QString& table, const QString& code, data::SqlConnection* reference)
{
    // Without a connection from the caller, the quarterly module's reference connection is
    // dereferenced, so it must exist by then.
    data::Connection& conn = reference ? *reference : *dmQuarter().adocReference;
    const QString all = u"select * from "_s + table;
    // An empty code means the whole table, so a caller after a single name has to rule it out
    // first.
    if (code.isEmpty())
        return OpenQuery(all, conn);
    return OpenQuery(all + u" where kd = ?"_s, conn, {code});
}

// The cities of special status carry no " обл." after their name.
bool isSpecialCity(const QString& code)
{
    // Whole codes are compared, so the caller trims the code first, as RegionText does.
    static const QStringList cities = {u"01000"_s,
                                       u"80000"_s,
                                       u"85000"_s,
                                       u"UA01000000000013043"_s,
                                       u"UA80000000000093317"_s,
                                       u"UA85000000000065278"_s};
    return cities.contains(code);
}

} // namespace

std::unique_ptr<data::DataSet> OpenQuery(const QString& sql, data::Connection& connection, const QVariantList& params)
{
    auto ds = std::make_unique<data::DataSet>(u"adoqQuery"_s);
    ds->setConnection(&connection);
    ds->setCommandText(sql);
    ds->setParameters(params);
    ds->open();
    return ds;
}

std::unique_ptr<data::DataSet> GetOblSql(const QString& code, data::SqlConnection* reference)
{
    return classifier(u"a_obl_katottg"_s, code, reference);
}

QList<std::pair<QVariant, QString>> RegionItems(const QString& stored, data::SqlConnection* reference)
{
    const auto isCurrent = [](const QString& kd) { return kd.startsWith(u"UA"_s); };
    QList<std::pair<QVariant, QString>> items;
    QString storedName;
    const QString storedCode = stored.trimmed();
    const auto q = GetOblSql(QString(), reference);
    const auto kd = q->findField(u"kd"_s);
    const auto nu = q->findField(u"nu"_s);
    if (!kd || !nu)
        return items;
    // One pass gathers the current regions and notes the name of the stored older code, since the
    // name is all that links the two code systems.
    for (q->first(); !q->eof(); q->next()) {
        const QString code = kd->asString().trimmed();
        const QString name = nu->asString().trimmed();
        if (isCurrent(code))
            items.append({code, name});
        else if (!storedCode.isEmpty() && code == storedCode)
            storedName = name;
    }
    // No name was noted when the stored code is empty, current or unknown; the list then needs no
    // change.
    if (storedName.isEmpty())
        return items;
    for (auto& [code, name] : items)
        if (name == storedName) {
            // `code` refers into the list, so the item keeps its place and only its code changes:
            // if 80000 and UA80000000000093317 bear the same name, a stored 80000 replaces the
            // longer code.
            code = storedCode;
            return items;
        }
    items.append({storedCode, storedName}); // a region the current codes no longer have
    return items;
}

std::unique_ptr<data::DataSet> GetTotalFormSql(tBaseForm& form, const QString& code, data::SqlConnection* reference)
{
    form.EnsureKey();
    return classifier(u"total_form_cp_1160"_s, code, reference);
}

QString ClassifierName(const QString& table, const QString& code, data::SqlConnection* reference)
{
    // Without this test an empty code would select every row and the first one's name would be
    // printed.
    if (code.isEmpty())
        return u" "_s;
    const std::unique_ptr<data::DataSet> rows = classifier(table, code, reference);
    if (rows->isEmpty())
        return u" "_s;
    rows->first();
    return rows->value(u"nu"_s).toString();
}

QString RegionName(const QString& code, data::SqlConnection* reference)
{
    const QString text = RegionText(code, Oblast::UnlessCity, reference);
    return text.isEmpty() ? u" "_s : text;
}

QString RegionText(const QString& code, Oblast rule, data::SqlConnection* reference)
{
    const QString kd = code.trimmed();
    if (kd.isEmpty())
        return {};
    const std::unique_ptr<data::DataSet> rows = GetOblSql(kd, reference);
    if (rows->isEmpty())
        return {};
    rows->first();
    const QString name = rows->value(u"nu"_s).toString().trimmed();
    // "Київська" gives "Київська обл.", while "м.Київ" gives an empty text.
    if (rule == Oblast::WhenFeminine)
        return name.endsWith(u'а') ? name + u" обл."_s : QString();
    return isSpecialCity(kd) ? name : name + u" обл."_s;
}

QString AddressText(const AddressParts& parts, Oblast rule, data::SqlConnection* reference, bool countryFirst)
{
    // Trimming turns the single blank of an unknown country into an empty part, which the joined
    // address leaves out.
    const QString country = parts.country.trimmed().isEmpty()
                                ? QString()
                                : ClassifierName(u"total_country"_s, parts.country.trimmed(), reference).trimmed();
    const QString region = RegionText(parts.region, rule, reference);
    const QString district = parts.district.isEmpty() ? QString() : parts.district + u" р-н"_s;
    const QStringList head = countryFirst ? QStringList{country, parts.post} : QStringList{parts.post, country};
    return layout::addressText(head + QStringList{region, district, parts.locality, parts.street});
}

QString ActivityName(const QString& kved, data::SqlConnection* reference)
{
    // The search starts at the fourth character, past the first dot of a code such as 01.11, which
    // goes to kved2010; 01.11.0 has a second dot and goes to kved.
    return ClassifierName(kved.indexOf(u'.', 3) >= 0 ? u"kved"_s : u"kved2010"_s, kved, reference);
}

} // namespace vz
