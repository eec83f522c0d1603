// The statement of financial results of a set (form 2, or 2-к for the consolidated set).
#include "statements/general/uQFinzvit73.h"

#include "framework/DataModules.h"
#include "framework/LayoutValues.h"
#include "print/statements/ResultsLayouts.h"
#include "statements/general/StatementPrint.h"

using namespace Qt::StringLiterals;

namespace vz::finzvit {

namespace {

// The lines in the order the layout takes their amounts, around the consolidated rows.
constexpr int LinesBefore[] = {2000, 2010, 2011, 2012, 2013, 2014, 2050, 2070, 2090, 2095, 2105, 2110,
                               2111, 2112, 2120, 2121, 2122, 2123, 2130, 2150, 2180, 2181, 2182, 2190,
                               2195, 2200, 2220, 2240, 2241, 2250, 2255, 2270, 2275, 2290, 2295, 2300,
                               2305, 2350, 2355, 2400, 2405, 2410, 2415, 2445, 2450, 2455, 2460, 2465};
constexpr int Attribution[] = {2470, 2475, 2480, 2485};
constexpr int LinesAfter[] = {2500, 2505, 2510, 2515, 2520, 2550, 2600, 2605, 2610, 2615, 2650};

// The per-share amounts are printed with their decimals, every other line as a whole number.
int decimalsOf(int line)
{
    if (line == 2610 || line == 2615)
        return 6;
    return line == 2650 ? 2 : 0;
}

template <std::size_t N>
void addAmounts(QVariantList& values, data::DataSet& ds, const int (&lines)[N])
{
    for (const int line : lines)
        for (const char* suffix : {"_03", "_04"})
            values << amountText(ds, u"FP%1"_s.arg(line) + QLatin1StringView(suffix), decimalsOf(line));
}

QString layoutText(void (*layout)(QStringList&), const QVariantList& values)
{
    QStringList list;
    layout(list);
    return layout::fill(list, values);
}

} // namespace

QStringList TfQFinzvit73::PrintResults(bool Consolidated)
{
    data::DataSet& results = printTable("Fp73", Consolidated);
    data::DataSet& balance = printTable("Bp73_a", Consolidated);

    QVariantList values{dateText(results, u"DATE"_s),
                        GetTitlistField(u"E_NAME"_s),
                        Edrpou,
                        Consolidated ? u"Консолідований звіт про фінансові результати"_s
                                     : u"Звіт про фінансові результати"_s,
                        dmFinzvit73().GetPeriod(ZvitGod, ZvitKv),
                        Consolidated ? u"2-к"_s : u"2"_s,
                        Consolidated ? u"1801008"_s : u"1801003"_s};
    addAmounts(values, results, LinesBefore);
    QString attribution;
    if (Consolidated) {
        QVariantList amounts;
        addAmounts(amounts, results, Attribution);
        attribution = layoutText(LayoutQFinzvit73ResultsAttribution, amounts);
    }
    values << attribution;
    addAmounts(values, results, LinesAfter);
    values << notesParagraph(results) << plainText(balance, u"KERIVNYK"_s) << plainText(balance, u"BUHG"_s);
    return layoutText(LayoutQFinzvit73Results, values).split(u"\r\n"_s);
}

} // namespace vz::finzvit
