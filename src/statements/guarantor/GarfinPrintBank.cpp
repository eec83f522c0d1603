// The bank statements of a guarantor's file: the statement of financial position, profit or loss
// and other comprehensive income in one report or two, the changes in equity in two parts, the
// cash flows by both methods and the notes page, each filled into the bank layouts from the file.

#include "statements/guarantor/GarfinPrint.h"

#include "print/statements/BankLayouts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace vz::garfin {

namespace {

// One statement as the print fills it: its table and field prefix, its titles (annual individual,
// annual consolidated, interim individual, interim consolidated), and its items in the layout's
// order: a line's code stands for its values, "T" and a code for the description of a group's
// added lines.
struct BankStatement {
    const char16_t* table;
    const char16_t* prefix;
    // title() computes an index into these, so their order can't change without changing that sum.
    std::array<const char16_t*, 4> titles;
    // The values are laid by position: a code added, dropped or moved here without the same change
    // in the layout shifts everything after it.
    const char16_t* items;
};

// A group's description comes just before its amounts: "T1990 1990" reads the text BB1990, then
// BB1990_03 and BB1990_04.
const BankStatement Balance = {
    u"ISBB", u"BB",
    {u"Звіт про фінансовий стан (Баланс)", u"Консолідований звіт про фінансовий стан (Баланс)",
     u"Проміжний скорочений звіт про фінансовий стан (Баланс)",
     u"Проміжний консолідований скорочений звіт про фінансовий стан (Баланс)"},
    u"1000 1010 1020 1030 1040 1050 1060 1070 1080 1090 1100 1110 1120 1130 1140 1150 T1990 1990 1999 "
    u"2000 2010 2020 2030 2040 2050 2060 2070 2080 2090 2100 2110 T2990 2990 2999 "
    u"3000 3010 3020 3030 3040 3050 3060 T3490 3490 3500 3999 9999"};

// Holds the lines of both ProfitLoss and Comprehensive, with 1999 once where the two separate
// reports each have it. A line changed here usually concerns one of them as well.
const BankStatement OneReport = {
    u"ISFB", u"FB",
    {u"Звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)",
     u"Консолідований звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)",
     u"Проміжний скорочений звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові результати)",
     u"Проміжний скорочений консолідований звіт про прибутки і збитки та інший сукупний дохід (Звіт про фінансові "
     u"результати)"},
    u"1000 1005 1010 1020 1030 1040 1045 1050 1060 1070 1080 1090 1100 1110 1120 1130 1140 1150 1160 1170 1180 1190 "
    u"T1390 1390 T1395 1395 1500 1510 1520 1530 1999 2000 2040 T2190 2190 T2195 2195 "
    u"2250 2360 2510 2520 2530 2540 T2690 2690 T2695 2695 "
    u"2750 2860 2900 2999 3010 3020 3210 3220 4110 4120 4210 4220 4310 4320"};

const BankStatement ProfitLoss = {
    u"ISPZ", u"PZ",
    {u"Звіт про прибутки і збитки", u"Консолідований звіт про прибутки і збитки",
     u"Проміжний скорочений звіт про прибутки і збитки", u"Проміжний скорочений консолідований звіт про прибутки і збитки"},
    u"1000 1005 1010 1020 1030 1040 1045 1050 1060 1070 1080 1090 1100 1110 1120 1130 1140 1150 1160 1170 1180 1190 "
    u"T1390 1390 T1395 1395 1500 1510 1520 1530 1999 3010 3020 4110 4120 4210 4220 4310 4320"};

const BankStatement Comprehensive = {
    u"ISSD", u"SD",
    {u"Звіт про сукупний дохід", u"Консолідований звіт про сукупний дохід",
     u"Проміжний скорочений звіт про сукупний дохід", u"Проміжний скорочений консолідований звіт про сукупний дохід"},
    u"1999 2000 2040 T2190 2190 T2195 2195 2250 2360 2510 2520 2530 2540 T2690 2690 T2695 2695 "
    u"2750 2860 2900 2999 3210 3220"};

// These are the lines of the first part only. EquityPart2 lists the rest, read from the same table
// with the same prefix.
const BankStatement Equity = {
    u"ISVK", u"VK",
    {u"Звіт про зміни у власному капіталі (Звіт про власний капітал)",
     u"Консолідований звіт про зміни у власному капіталі (Звіт про власний капітал)",
     u"Проміжний скорочений звіт про зміни у власному капіталі (Звіт про власний капітал)",
     u"Проміжний скорочений консолідований звіт про зміни у власному капіталі (Звіт про власний капітал)"},
    u"1000 1110 1120 1200 1205 1300 1310 1320 1330 1340 1345 1350 1354 1358 1360 1370"};
// The equity statement's second part continues its table: no title, no period line.
const char16_t* const EquityPart2 =
    u"2000 2200 2205 2300 2310 2320 2330 2340 2345 2350 2354 2358 2360 2370 T9990 9990 9999";

// The codes follow the layout, not their numbers: 1800 stands before 1510 and 1600. Sorting the
// list would print amounts against the wrong lines.
const BankStatement CashFlowDirect = {
    u"ISRD", u"RD",
    {u"Звіт про рух грошових коштів за прямим методом", u"Консолідований звіт про рух грошових коштів за прямим методом",
     u"Проміжний скорочений звіт про рух грошових коштів за прямим методом",
     u"Проміжний скорочений консолідований звіт про рух грошових коштів за прямим методом"},
    u"1010 1015 1020 1025 1060 1070 1080 1100 1110 1120 1800 1510 "
    u"1600 1610 1620 1630 1640 1650 1660 1670 1680 1690 1700 1710 1720 1730 1999 "
    u"2010 2020 2030 2040 2050 2060 2070 2080 2090 2100 2110 2120 2130 2140 2150 2999 "
    u"3010 3020 3030 3040 3050 3060 3070 3080 3090 3100 3110 3120 3130 3999 5100 5200 5300 5400"};

const BankStatement CashFlowIndirect = {
    u"ISRI", u"RI",
    {u"Звіт про рух грошових коштів за непрямим методом",
     u"Консолідований звіт про рух грошових коштів за непрямим методом",
     u"Проміжний скорочений звіт про рух грошових коштів за непрямим методом",
     u"Проміжний скорочений консолідований звіт про рух грошових коштів за непрямим методом"},
    u"1000 1030 1040 1050 1060 1070 1080 1150 1155 1200 1300 1400 1520 "
    u"1600 1610 1620 1630 1640 1650 1660 1670 1680 1690 1700 1710 1720 1730 1750 1800 1999 "
    u"2010 2020 2030 2040 2050 2060 2070 2080 2090 2100 2110 2120 2130 2140 2150 2999 "
    u"3010 3020 3030 3040 3050 3060 3070 3080 3090 3100 3110 3120 3130 3999 5100 5200 5300 5400"};

QString str(const char16_t* s)
{
    // The text must end in a zero character, as the literals above do. The tables stay plain
    // pointers, and strings are made from them only while printing.
    return QString::fromUtf16(s);
}

// Prints one file's bank statements: each method appends finished lines to the caller's list, with
// the fields read through the TGarfinPrint it was given. It keeps references only, so that print
// and the element must outlive it.
class BankPrint {
public:
    BankPrint(const TGarfinPrint& print, const xml::Element& fin) : print_(print), fin_(fin) {}

    // The statement's title by its own consolidated mark and the report's period kind.
    QString title(const BankStatement& s) const
    {
        const bool consolidated = print_.wrapper().GetFieldAsString(fin_, str(s.table), u"K_OZN"_s) == u"1"_s;
        // Interim adds 2 and consolidated adds 1: a consolidated quarterly statement takes title
        // 3, an annual individual one title 0. A mark other than "1", an empty one included,
        // counts as individual.
        return str(s.titles[(print_.Quarter != 0 ? 2 : 0) + (consolidated ? 1 : 0)]);
    }

    QString balanceDate() const
    {
        // Indexed by quarter, with 0 for the annual report, which closes on the same day as the
        // fourth quarter. Quarter 1 of 2024 gives "на 31.03.2024 року".
        static const char16_t* const dates[] = {u"31.12.", u"31.03.", u"30.06.", u"30.09.", u"31.12."};
        // A quarter outside 0 to 4 falls back to the annual date, so the index can't leave the
        // array.
        const int q = print_.Quarter >= 0 && print_.Quarter <= 4 ? print_.Quarter : 0;
        return u"на "_s + str(dates[q]) + QString::number(print_.Year) + u" року"_s;
    }

    QString period() const
    {
        // An annual report of 2024 reads "за 2024 рік", its second quarter "за 2 квартал 2024
        // року".
        if (print_.Quarter == 0)
            return u"за "_s + QString::number(print_.Year) + u" рік"_s;
        return u"за "_s + QString::number(print_.Quarter) + u" квартал "_s + QString::number(print_.Year) + u" року"_s;
    }

    // The items' values: each line's columns from 03 up, each description as stored.
    QVariantList items(const BankStatement& s, const char16_t* items, int columns) const
    {
        QVariantList values;
        const QString table = str(s.table);
        const QString prefix = str(s.prefix);
        // The lists are joined from several literals; skipping empty parts keeps a doubled space
        // at a joint from becoming an item and shifting the values.
        for (const QString& item : str(items).split(u' ', Qt::SkipEmptyParts)) {
            if (item.startsWith(u'T')) {
                // A description adds one value whatever the number of columns, and its field has
                // no column suffix: T1990 becomes BB1990.
                values << print_.FieldText(fin_, table, prefix + item.mid(1));
                continue;
            }
            // The number is padded to two digits to match the field names: two columns read _03
            // and _04, the nine of the equity statement _03 to _11. A field that is empty or
            // missing still adds its 0, so the later values keep their places.
            for (int c = 3; c < 3 + columns; ++c)
                values << print_.AmountText(fin_, table, prefix + item + u'_' + QString::number(c).rightJustified(2, u'0'));
        }
        return values;
    }

    // Notes, signing date and the three signers from the statement's own table.
    QVariantList footer(const BankStatement& s) const
    {
        const QString table = str(s.table);
        const QString prim = print_.wrapper().GetFieldAsString(fin_, table, u"prim"_s);
        // The notes position is filled even when there are no notes, with an empty paragraph;
        // leaving it out would move the date and the signers up by one.
        return {prim.isEmpty() ? u"\\pard\\par"_s : u"\\pard\\qj Примітки: "_s + TGarfinPrint::EscapeRtf(prim) + u"\\par\\par"_s,
                print_.wrapper().GetFieldAsDateString(fin_, table, u"date"_s), print_.FieldText(fin_, table, u"KERIVNYK"_s),
                print_.FieldText(fin_, table, u"vykon"_s), print_.FieldText(fin_, table, u"buhg"_s)};
    }

    // A two-column statement: title, period line, items, footer.
    void statement(QStringList& out, void (*layout)(QStringList&), const BankStatement& s, const QString& periodLine) const
    {
        // The caller gives the period line because the balance is drawn up at a date and the other
        // statements for a period.
        fill(out, layout, QVariantList{title(s), periodLine} + items(s, s.items, 2) + footer(s));
    }

    void equity(QStringList& out) const
    {
        fill(out, LayoutISVKEquity, QVariantList{title(Equity), period()} + items(Equity, Equity.items, 9));
        // The notes and signatures are held back to this part, so they close the whole statement
        // and not its first half.
        fill(out, LayoutISVKEquityPart2, items(Equity, EquityPart2, 9) + footer(Equity));
    }

    void notes(QStringList& out) const
    {
        const TGarfinWrapper& w = print_.wrapper();
        // Read once before the loop, since every note goes through the whole list to find its own
        // references.
        const QList<xml::Element> refs = w.TableRows(fin_, u"ISPREF"_s);
        QString text;
        for (const xml::Element& note : w.TableRows(fin_, u"ISPRYM"_s)) {
            const QString nn = w.GetAttributeAsString(note, u"NN"_s);
            QString lines;
            for (const xml::Element& ref : refs) {
                // Notes and references are paired by NN as text, so "1" and "01" don't match. With
                // references numbered 1, 1 and 2, note 1 gets two lines and note 2 one; a
                // reference whose number no note has is not printed.
                if (w.GetAttributeAsString(ref, u"NN"_s) != nn)
                    continue;
                const QString form = w.GetAttributeAsString(ref, u"FORM"_s);
                // A code the notes window never offers names itself.
                const QString name = NoteStatementName(form);
                lines += NoteReferenceLine(name.isEmpty() ? form : name, w.GetAttributeAsString(ref, u"POINT"_s),
                                           w.GetAttributeAsString(ref, u"POINT_NN"_s));
            }
            // A note without references still gets its block, with no lines in it.
            text += NoteBlock(nn, lines, w.GetAttributeAsString(note, u"PRYM"_s));
        }
        // Done even when the file has no notes: the page then carries the period and an empty
        // text.
        fill(out, LayoutISPrymNotes, {period(), text});
    }

private:
    static void fill(QStringList& out, void (*layout)(QStringList&), const QVariantList& values)
    {
        QStringList lines;
        // The layout function writes into a fresh list, so the filling touches this statement's
        // lines alone and not those already in the output.
        layout(lines);
        out << TGarfinPrint::FilledLines(lines, values);
    }

    const TGarfinPrint& print_;
    const xml::Element& fin_;
};

} // namespace

QStringList TGarfinPrint::PrintFinBank(const xml::Element& fin) const
{
    const BankPrint bank(*this, fin);
    QStringList out;
    // The order of these calls is the order of the printed statements. Apart from the choice of
    // income reports no rows are tested: a statement missing from the file is printed with zeros
    // and blanks.
    bank.statement(out, LayoutISBBBalance, Balance, bank.balanceDate());
    // A bank reports its income in one statement or in two.
    if (wrapper_.TableHasRows(fin, u"ISFB"_s)) {
        // Rows in ISFB settle it: a file that also fills ISPZ and ISSD prints the single report
        // only, and one that fills none of the three prints the two separate ones.
        bank.statement(out, LayoutISFBResults, OneReport, bank.period());
    } else {
        bank.statement(out, LayoutISPZProfitLoss, ProfitLoss, bank.period());
        bank.statement(out, LayoutISSDComprehensiveIncome, Comprehensive, bank.period());
    }
    bank.equity(out);
    bank.statement(out, LayoutISRDCashFlowDirect, CashFlowDirect, bank.period());
    bank.statement(out, LayoutISRICashFlowIndirect, CashFlowIndirect, bank.period());
    bank.notes(out);
    return out;
}

} // namespace vz::garfin
