// The small-enterprise (forms 1-м and 2-м) and micro-enterprise (1-мс and 2-мс) statements of a
// guarantor's file: each balance with its heading and codes block, then the financial results,
// on the layouts of the report's own statements.

#include "statements/guarantor/GarfinPrint.h"

#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/LayoutValues.h"
#include "platform/Format.h"
#include "print/statements/MicroLayouts.h"
#include "print/statements/SmallLayouts.h"

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

// One kind's balance and results: their tables, layouts and lines in the layouts' order.
struct EnterpriseForms {
    // Names the table the balance amounts are read from; results() also reads the two signatures
    // from it, so it is needed even when only the results are printed.
    const char16_t* balance;
    const char16_t* results;
    // Each layout function fills an empty list with RTF lines, and FilledLines then puts the
    // values into them by position.
    void (*assetsLayout)(QStringList&);
    void (*liabLayout)(QStringList&);
    void (*resultsLayout)(QStringList&);
    // A line number gives two values, so 1000 here is read from the fields BM1000_03 and
    // BM1000_04. Adding, removing or moving a number shifts every later value, so it must go
    // together with the same change in the layout.
    QList<int> assets;
    QList<int> liabilities;
    QList<int> resultLines;
};

// The set is built on the first call and shared by PrintBm48 and PrintFm48, which keeps a balance
// and its results on the same pair of tables.
const EnterpriseForms& small()
{
    // The result lines are deliberately not ascending: 2280 comes before 2050 because the values
    // follow the places in the layout. Sorting them would print amounts against the wrong
    // captions.
    static const EnterpriseForms forms = {
        u"BM48", u"FM48", LayoutBm48BalanceAssets, LayoutBm48BalanceLiab, LayoutFm48Results,
        {1000, 1001, 1002, 1005, 1010, 1011, 1012, 1020, 1030, 1090, 1095, 1100, 1103, 1110, 1125, 1135, 1136, 1155, 1160,
         1165, 1170, 1190, 1195, 1200, 1300},
        {1400, 1410, 1415, 1420, 1425, 1495, 1595, 1600, 1610, 1615, 1620, 1621, 1625, 1630, 1665, 1690, 1695, 1700, 1900},
        {2000, 2120, 2240, 2280, 2050, 2180, 2270, 2285, 2290, 2300, 2350}};
    return forms;
}

// The micro-enterprise counterpart of small(), used by PrintBms48 and PrintFms48. Its field
// prefixes are still BM and FM; only the table names differ.
const EnterpriseForms& micro()
{
    static const EnterpriseForms forms = {
        u"BMS48", u"FMS48", LayoutBms48BalanceAssets, LayoutBms48BalanceLiab, LayoutFms48Results,
        {1010, 1011, 1012, 1090, 1095, 1100, 1155, 1165, 1190, 1195, 1300},
        {1400, 1420, 1425, 1495, 1595, 1600, 1615, 1620, 1625, 1630, 1690, 1695, 1900},
        {2000, 2160, 2280, 2050, 2165, 2285, 2290, 2300, 2310, 2350}};
    return forms;
}

// The lines' amounts, the start (or this period) before the end (or the previous year): one
// decimal at most, no grouping.
QVariantList amounts(const TGarfinPrint& print, const xml::Element& fin, const QString& table, const QString& prefix,
                     const QList<int>& lines)
{
    QVariantList values;
    for (const int line : lines)
        for (const char16_t* column : {u"_03", u"_04"})
            values << fmt::FormatFloat(u"0.#"_s,
                                       print.wrapper().GetFieldAsFloat(fin, table, prefix + QString::number(line)
                                                                                       + QString::fromUtf16(column)));
    return values;
}

// The address line: postal code, region and district (in a quarterly report), settlement, street
// and telephone, the gaps of empty parts closed.
QString address(const TGarfinPrint& print, const xml::Element& root)
{
    // Both stay empty in an annual report but are still passed on, so the parts keep their
    // positions.
    QString region;
    QString district;
    if (print.Quarter != 0) {
        region = RegionName(print.GetUrosobField(root, u"e_obl"_s), print.Reference());
        // The suffix is added only to a district that is present; otherwise an empty one would
        // print as a lone abbreviation.
        if (const QString rayon = print.GetUrosobField(root, u"e_rayon"_s); !rayon.isEmpty())
            district = rayon + u" р-н"_s;
    }
    return layout::addressText({print.GetUrosobField(root, u"e_post"_s), region, district,
                                print.GetUrosobField(root, u"e_adres"_s), print.GetUrosobField(root, u"e_street"_s),
                                print.GetUrosobField(root, u"e_phone"_s)});
}

QStringList balance(const TGarfinPrint& print, const xml::Element& fin, const EnterpriseForms& forms)
{
    const TGarfinWrapper& w = print.wrapper();
    const QString table = QString::fromUtf16(forms.balance);
    // The name, code and address belong to the element that encloses the statements, so fin must
    // still be attached to its document.
    const xml::Element root = fin.parent();
    // Trimmed first, so that a code of blanks alone counts as empty and skips the classifier.
    const QString kopfg = w.GetFieldAsString(fin, table, u"kopfg"_s).trimmed();
    // The legal form the classifier lacks is left empty; the activity it lacks is a blank.
    QString legalForm = kopfg.isEmpty() ? QString() : ClassifierName(u"total_opf"_s, kopfg, print.Reference());
    if (legalForm == u" "_s)
        legalForm.clear();
    // These 13 values fill the first places of the assets layout, ahead of the amounts. Their
    // order is the layout's, and a blank or empty value still has to hold its place.
    QVariantList head = {
        print.GetFormDate(),
        TGarfinPrint::EscapeRtf(print.GetNodeAttribute(root, u"D_NAME"_s)),
        TGarfinPrint::EscapeRtf(print.GetNodeAttribute(root, u"D_EDRPOU"_s)),
        u" "_s, // the territory: the region, when printed, is part of the address
        print.FieldText(fin, table, u"KATOTTG"_s),
        TGarfinPrint::EscapeRtf(legalForm),
        print.FieldText(fin, table, u"KOPFG"_s),
        TGarfinPrint::EscapeRtf(ActivityName(w.GetFieldAsString(fin, table, u"kved"_s).trimmed(), print.Reference())),
        print.FieldText(fin, table, u"KVED"_s),
        fmt::FormatFloat(u"#,##0"_s, w.GetFieldAsFloat(fin, table, u"bm_chisp"_s)),
        TGarfinPrint::EscapeRtf(address(print, root)),
        print.Quarter != 0 ? u"Проміжний баланс"_s : u"Баланс"_s,
        w.GetFieldAsDateString(fin, table, u"DATE1"_s),
    };
    QStringList assets;
    forms.assetsLayout(assets);
    QStringList liab;
    forms.liabLayout(liab);
    // Assets and liabilities are filled separately, each counting its values from the start. The
    // small form's liabilities take 19 lines by 2 columns, 38 amounts, and then the notes as the
    // last value.
    return TGarfinPrint::FilledLines(assets, head + amounts(print, fin, table, u"BM"_s, forms.assets))
           + TGarfinPrint::FilledLines(liab, amounts(print, fin, table, u"BM"_s, forms.liabilities)
                                                 << print.NotesParagraph(fin, table));
}

QStringList results(const TGarfinPrint& print, const xml::Element& fin, const EnterpriseForms& forms)
{
    const QString table = QString::fromUtf16(forms.results);
    // The manager and accountant are taken from the balance table of the same statements, while
    // the amounts and notes come from the results table.
    const QString signers = QString::fromUtf16(forms.balance);
    // Quarter 2 of 2024 gives "2 квартал 2024", and an annual report gives just "2024".
    const QString period = print.Quarter == 0 ? QString::number(print.Year)
                                              : u"%1 квартал %2"_s.arg(print.Quarter).arg(print.Year);
    QStringList layout;
    forms.resultsLayout(layout);
    // Title and period come first, then the amounts, then the notes and the two signatures: for
    // the small form 2 + 22 + 3 = 27 values.
    return TGarfinPrint::FilledLines(
        layout, QVariantList{print.Quarter != 0 ? u"Проміжний звіт про фінансові результати"_s
                                                : u"Звіт про фінансові результати"_s,
                             period}
                    + amounts(print, fin, table, u"FM"_s, forms.resultLines)
                    + QVariantList{print.NotesParagraph(fin, table), print.FieldText(fin, signers, u"kerivnyk"_s),
                                   print.FieldText(fin, signers, u"BUHG"_s)});
}

} // namespace

QStringList TGarfinPrint::PrintBm48(const xml::Element& fin) const
{
    return balance(*this, fin, small());
}

QStringList TGarfinPrint::PrintFm48(const xml::Element& fin) const
{
    return results(*this, fin, small());
}

QStringList TGarfinPrint::PrintBms48(const xml::Element& fin) const
{
    return balance(*this, fin, micro());
}

QStringList TGarfinPrint::PrintFms48(const xml::Element& fin) const
{
    return results(*this, fin, micro());
}

// The balance date is the first day after the reported period, as year.month.day: quarter 1 of
// 2024 gives 2024.04.01, while quarter 4 and the annual report of 2024 both give 2025.01.01.
QString TGarfinPrint::GetFormDate() const
{
    // Indexed by quarter, with 0 for the annual report, which shares January with quarter 4.
    static const char16_t* const months[] = {u"01", u"04", u"07", u"10", u"01"};
    // A quarter outside 0 to 4 is treated as annual, which also keeps the index within the five
    // months.
    const int q = Quarter >= 0 && Quarter <= 4 ? Quarter : 0;
    // Only quarters 1 to 3 end before the year does; the others roll over into the next January.
    const int year = q >= 1 && q <= 3 ? Year : Year + 1;
    return u"%1.%2.01"_s.arg(year).arg(QString::fromUtf16(months[q]));
}

} // namespace vz::garfin
