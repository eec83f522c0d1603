// The balance of a statement set: the codes block from the title page, the issuer and the
// classifiers, then the assets page and the equity-and-liabilities page with the notes and
// signatures, each with or without the column for the date of transition to international
// standards.

#include "statements/general/uQFinzvit73.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/sections/RtfText.h"
#include "statements/general/StatementPrint.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

QStringList codesBlock(const TfQFinzvit73& form, const StatementValues& values, bool consolidated)
{
    const QString table = tableName(Sheet::Assets, consolidated);
    // The issuer's region: of the annual report's issuer, of the quarterly issuer for the
    // individual set and of the title page for the consolidated one. The consolidated report keeps
    // no issuer table of its own (its save leaves none in its folder): its title page gives the
    // region for both sets.
    QString region;
    if (dmFinzvit73().AnnualMode || consolidated || dmQuarter().IsConsolidated) {
        region = dmFinzvit73().AnnualMode ? form.GetIssuerField(u"e_obl"_s) : form.GetTitlistField(u"e_obl"_s);
    } else if (data::DataSet* issuer = dmQuarter().ds(u"adodsUrosob_o"_s)) {
        if (!issuer->isActive())
            issuer->open();
        if (const auto f = issuer->findField(u"e_obl"_s); f && !issuer->isEmpty())
            region = f->asString().trimmed();
    }
    const QString kved = values.text(table, u"KVED"_s).trimmed();
    const QString kopfg = values.text(table, u"KOPFG"_s).trimmed();
    data::SqlConnection* reference = dmFinzvit73().adocReference;
    QString address = form.GetIssuerField(u"e_post"_s) + u' ' + form.GetIssuerField(u"e_adres"_s);
    if (const QString street = form.GetIssuerField(u"e_street"_s); !street.isEmpty())
        address += u", "_s + street;
    const int basis = int(values.number(table, u"FST_OZN"_s));
    return {values.date(table, u"DATE"_s),
            TextToRtf(form.GetTitlistField(u"E_NAME"_s)),
            TextToRtf(form.Edrpou),
            TextToRtf(RegionName(region, reference)),
            TextToRtf(values.text(table, u"KATOTTG"_s).trimmed()),
            TextToRtf(ClassifierName(u"total_opf"_s, kopfg, reference)),
            TextToRtf(kopfg),
            TextToRtf(ActivityName(kved, reference)),
            TextToRtf(kved),
            TextToRtf(values.text(table, u"BP_CHISP"_s).trimmed()),
            TextToRtf(address),
            TextToRtf(form.GetIssuerField(u"e_phone"_s)),
            basis == 1 ? u"v"_s : QString(),
            basis == 2 ? u"v"_s : QString()};
}

QStringList assetsSide(const TfQFinzvit73& form, bool consolidated, bool transition)
{
    const ReportStatementValues values;
    StatementTexts texts;
    texts.codesBlock = codesBlock(form, values, consolidated);
    texts.title = consolidated ? u"Консолідований баланс"_s : u"Баланс"_s;
    return BalanceAssetsPage(values, consolidated, transition, texts);
}

QStringList liabilitiesSide(bool consolidated, bool transition)
{
    StatementTexts texts;
    texts.escape = TextToRtf;
    return BalanceLiabPage(ReportStatementValues(), consolidated, transition, texts);
}

} // namespace

QStringList TfQFinzvit73::PrintBalanceAssets(bool Consolidated)
{
    return assetsSide(*this, Consolidated, false);
}

QStringList TfQFinzvit73::PrintBalanceAssetsTransition(bool Consolidated)
{
    return assetsSide(*this, Consolidated, true);
}

QStringList TfQFinzvit73::PrintBalanceLiab(bool Consolidated)
{
    return liabilitiesSide(Consolidated, false);
}

QStringList TfQFinzvit73::PrintBalanceLiabTransition(bool Consolidated)
{
    return liabilitiesSide(Consolidated, true);
}

} // namespace vz::finzvit
