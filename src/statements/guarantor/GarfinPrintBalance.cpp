// The balance of a guarantor's general statements on the report's balance pages: the codes block
// from the file and the classifiers, the interim titles in a quarterly report.

#include "statements/guarantor/GarfinGeneralPages.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

QString balanceTitle(bool interim, bool consolidated)
{
    // A second-quarter report of the consolidated set is headed "Консолідований проміжний баланс";
    // the annual one drops the word for interim.
    if (consolidated)
        return interim ? u"Консолідований проміжний баланс"_s : u"Консолідований баланс"_s;
    return interim ? u"Проміжний баланс"_s : u"Баланс"_s;
}

QStringList assetsSide(const TGarfinPrint& print, const xml::Element& fin, bool consolidated, bool transition)
{
    finzvit::StatementTexts texts = GeneralTexts(print, fin);
    // Quarter 0 means an annual report, so any other value makes the title interim.
    texts.title = balanceTitle(print.Quarter != 0, consolidated);
    // The header codes come from the assets table of the same set as the figures, never from the
    // other set's.
    texts.codesBlock = print.CodesBlockValues(fin, finzvit::tableName(finzvit::Sheet::Assets, consolidated));
    // The values object is a temporary that refers to the print's wrapper; it lives until the page
    // call returns, and the page comes back as finished lines.
    return finzvit::BalanceAssetsPage(GarfinStatementValues(print.wrapper(), fin), consolidated, transition, texts);
}

QStringList liabilitiesSide(const TGarfinPrint& print, const xml::Element& fin, bool consolidated, bool transition)
{
    // This side continues the balance, so it gets neither title nor codes block, only the general
    // texts with the escaping of the notes.
    return finzvit::BalanceLiabPage(GarfinStatementValues(print.wrapper(), fin), consolidated, transition,
                                    GeneralTexts(print, fin));
}

} // namespace

QStringList TGarfinPrint::PrintBalanceAssets(const xml::Element& fin, bool Consolidated) const
{
    // The plain and transition variants share one path and differ only in the last argument.
    return assetsSide(*this, fin, Consolidated, false);
}

QStringList TGarfinPrint::PrintBalanceAssetsTransition(const xml::Element& fin, bool Consolidated) const
{
    return assetsSide(*this, fin, Consolidated, true);
}

QStringList TGarfinPrint::PrintBalanceLiab(const xml::Element& fin, bool Consolidated) const
{
    return liabilitiesSide(*this, fin, Consolidated, false);
}

QStringList TGarfinPrint::PrintBalanceLiabTransition(const xml::Element& fin, bool Consolidated) const
{
    return liabilitiesSide(*this, fin, Consolidated, true);
}

} // namespace vz::garfin
