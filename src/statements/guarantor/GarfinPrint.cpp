/*
 * Decides which statements of a guarantor's element are printed and in what order, and supplies
 * the escaping, number formats and header values their printers share. PrintFinOfKind leads to an
 * entry point, which strings together the lines of its statements. Values are read through
 * wrapper_, made ready as text and set into a layout by FilledLines, so they must come in the
 * layout's order. Quarter has to be set before printing: it settles both the period's wording and
 * the reference database.
 */
#include "statements/guarantor/GarfinPrint.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/data/DataModules.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/RtfText.h"
#include "platform/Format.h"
#include "print/SharedLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

QStringList TGarfinPrint::PrintFinGeneral(const xml::Element& fin) const
{
    QStringList out;
    // A set is printed when its assets table has a row; its other statements when they were filled.
    for (const bool k : {false, true}) {
        const QString assets = k ? u"BP73K_A"_s : u"BP73_A"_s;
        if (!wrapper_.TableHasRows(fin, assets))
            continue;
        // One answer serves both pages, so the assets and the liabilities of a set have the same
        // columns.
        if (HasTransitionColumn(fin, k))
            out << PrintBalanceAssetsTransition(fin, k) << PrintBalanceLiabTransition(fin, k);
        else
            out << PrintBalanceAssets(fin, k) << PrintBalanceLiab(fin, k);
        // The results have no row test of their own: a row in the assets table is enough to print
        // them, unlike the cash flows and equity below.
        out << PrintResults(fin, k);
        if (wrapper_.TableHasRows(fin, k ? u"RK73K_1"_s : u"RK73_1"_s))
            out << PrintCashFlowDirect(fin, k);
        if (wrapper_.TableHasRows(fin, k ? u"RK73K_2"_s : u"RK73_2"_s))
            out << PrintCashFlowIndirect(fin, k);
        if (wrapper_.TableHasRows(fin, k ? u"VK73K"_s : u"VK73"_s))
            out << PrintEquity(fin, k);
    }
    // The break goes in once, before whichever set came first; with no set printed there is no
    // first line to put it on.
    if (!out.isEmpty())
        out.first().prepend(u"\\sect"_s);

    // The notes of the individual set, when their main text is more than blanks.
    const QString table = u"IFRSPRIM"_s;
    const QString main = wrapper_.GetFieldAsString(fin, table, u"PRIM_OSN"_s);
    if (main.trimmed().isEmpty())
        return out;
    // Each piece is escaped before joining, because escaping the whole would turn the backslash of
    // the \par between them into a slash. A main text "A" with PRIM_D1 blank and PRIM_D2 "B" gives
    // "A\par B".
    QString memo = EscapeRtf(main);
    for (const QString& field : {u"PRIM_D1"_s, u"PRIM_D2"_s, u"PRIM_D3"_s})
        if (const QString more = wrapper_.GetFieldAsString(fin, table, field); !more.trimmed().isEmpty())
            memo += u"\\par "_s + EscapeRtf(more);
    QStringList layout;
    LayoutQMemoParagraph(layout);
    QStringList notes = FilledLines(
        layout,
        {u"Примітки до фінансової звітності, складеної відповідно до міжнародних стандартів фінансової звітності"_s,
         memo});
    notes.first().prepend(u"\\sect"_s);
    return out << notes;
}

bool TGarfinPrint::HasTransitionColumn(const xml::Element& fin, bool Consolidated) const
{
    const QString assets = Consolidated ? u"BP73K_A"_s : u"BP73_A"_s;
    if (wrapper_.GetFieldAsString(fin, assets, u"fill_00"_s).trimmed() == u"1"_s)
        return true;
    // The column's fields end in _00, such as BP1000_00. A value on either side of the balance is
    // enough, so a file with one only among the liabilities still gets the column on both pages.
    const QString transition = u"BP\\d{4}_00"_s;
    return wrapper_.AnyFieldFilled(fin, assets, transition)
        || wrapper_.AnyFieldFilled(fin, Consolidated ? u"BP73K_P"_s : u"BP73_P"_s, transition);
}

QStringList TGarfinPrint::PrintFinSmall(const xml::Element& fin) const
{
    return PrintBm48(fin) << PrintFm48(fin);
}

QStringList TGarfinPrint::PrintFinSmallSimple(const xml::Element& fin) const
{
    return PrintBms48(fin) << PrintFms48(fin);
}

QStringList TGarfinPrint::PrintFinOfKind(const QString& kind, const xml::Element& fin) const
{
    // The kinds are compared with case: "fin-bank" would match none of them and print nothing.
    if (kind == u"Fin-general"_s)
        return PrintFinGeneral(fin);
    if (kind == u"Fin-small"_s)
        return PrintFinSmall(fin);
    if (kind == u"Fin-smallsimple"_s)
        return PrintFinSmallSimple(fin);
    if (kind == u"Fin-bank"_s)
        return PrintFinBank(fin);
    return {};
}

QString TGarfinPrint::GetUrosobField(const xml::Element& root, const QString& field) const
{
    const QList<xml::Element> rows = wrapper_.TableRows(root, u"UROSOB_O"_s);
    // A file without an issuer row gives empty text, which leaves blanks in the codes block
    // instead of taking the first of an empty list.
    return rows.isEmpty() ? QString() : GetNodeAttribute(rows.first(), field);
}

QString TGarfinPrint::GetNodeAttribute(const xml::Element& element, const QString& name) const
{
    return wrapper_.GetAttributeAsString(element, name);
}

QString TGarfinPrint::EscapeRtf(const QString& text)
{
    // The report's own balance escapes with the same function. Being static, this can be handed to
    // the pages as a plain function, as GeneralTexts does.
    return TextToRtf(text);
}

QStringList TGarfinPrint::CodesBlockValues(const xml::Element& fin, const QString& table) const
{
    const xml::Element root = fin.parent();
    data::SqlConnection* reference = Reference();
    const QString kopfg = wrapper_.GetFieldAsString(fin, table, u"kopfg"_s);
    const QString kved = wrapper_.GetFieldAsString(fin, table, u"kved"_s);
    // Post code "01001", place "Kyiv" and street "Main 1" give "01001 Kyiv, Main 1"; without a
    // street no comma is left hanging.
    QString address = GetUrosobField(root, u"e_post"_s) + u' ' + GetUrosobField(root, u"e_adres"_s);
    if (const QString street = GetUrosobField(root, u"e_street"_s); !street.isEmpty())
        address += u", "_s + street;
    // The last two values are tick boxes: 1 ticks the first, 2 the second, and anything else
    // leaves both empty.
    const QString basis = wrapper_.GetFieldAsString(fin, table, u"fst_ozn"_s).trimmed();
    return {wrapper_.GetFieldAsDateString(fin, table, u"DATE"_s),
            EscapeRtf(GetNodeAttribute(root, u"D_NAME"_s)),
            EscapeRtf(GetNodeAttribute(root, u"D_EDRPOU"_s)),
            EscapeRtf(RegionName(GetUrosobField(root, u"e_obl"_s).trimmed(), reference)),
            FieldText(fin, table, u"KATOTTG"_s),
            EscapeRtf(ClassifierName(u"total_opf"_s, kopfg.trimmed(), reference)),
            EscapeRtf(kopfg),
            EscapeRtf(ActivityName(kved.trimmed(), reference)),
            EscapeRtf(kved),
            FieldText(fin, table, u"bp_chisp"_s),
            EscapeRtf(address),
            EscapeRtf(GetUrosobField(root, u"e_phone"_s)),
            basis == u"1"_s ? u"v"_s : QString(),
            basis == u"2"_s ? u"v"_s : QString()};
}

QString TGarfinPrint::PeriodText() const
{
    return Quarter != 0 ? u"%1 квартал %2 року"_s.arg(Quarter).arg(Year) : u"%1 рік"_s.arg(Year);
}

QString TGarfinPrint::AmountText(const xml::Element& fin, const QString& table, const QString& field, int decimals) const
{
    // Two decimals make the mask "#,##0.00", none "#,##0"; a negative count is taken as none.
    const QString mask = decimals > 0 ? u"#,##0."_s + QString(decimals, u'0') : u"#,##0"_s;
    return fmt::FormatFloat(mask, wrapper_.GetFieldAsFloat(fin, table, field));
}

QString TGarfinPrint::FieldText(const xml::Element& fin, const QString& table, const QString& field) const
{
    return EscapeRtf(wrapper_.GetFieldAsString(fin, table, field));
}

QString TGarfinPrint::NotesParagraph(const xml::Element& fin, const QString& table) const
{
    const QString prim = wrapper_.GetFieldAsString(fin, table, u"prim"_s);
    return prim.isEmpty() ? u"\\pard"_s : u"\\pard\\qj Примітки: "_s + EscapeRtf(prim) + u"\\par"_s;
}

data::SqlConnection* TGarfinPrint::Reference() const
{
    return Quarter != 0 ? dmQuarter().adocReference : dmAnnual().adocReference;
}

QStringList TGarfinPrint::FilledLines(const QStringList& layout, const QVariantList& values)
{
    // The filled layout comes back as one text, cut here at CR LF so that callers can append lines
    // or put a break before the first. Splitting gives at least one line even for empty text, so
    // first() is valid on the result.
    return layout::fill(layout, values).split(u"\r\n"_s);
}

} // namespace vz::garfin
