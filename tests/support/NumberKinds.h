#pragma once
// What every number field of the template tables holds: its kind (money, a count of securities,
// a per cent ...) with the whole digits real issuers' values need, and the decimals its window
// shows and its printout's mask prints. Both the template check and the walk that types the
// largest values into the windows read it from here.

#include <QString>
#include <QStringList>

namespace vz::support {

enum class NumberKind {
    Hryvnias,     // an amount in hryvnias
    Thousands,    // an amount in thousands of hryvnias, kept to the hryvnia
    Securities,   // a count of securities, shares or votes
    PerShare,     // an amount per share: a dividend, a nominal value
    ShareOfWhole, // a stake, a part of the capital, of the assets, of production: per cent
    PerCent,      // a per cent of no whole: interest, a cover ratio, a growth rate
    Code,         // the report's key, a period, a choice or a flag
    Count,        // a count of anything else (persons, meetings, months), a length of service
};

// The magnitude every field of a kind keeps: at least `whole` digits before the point and at
// least `decimals` after it.
struct KindRule {
    NumberKind kind;
    const char* name;
    int whole;
    int decimals;
};
const KindRule& ruleOf(NumberKind kind);

// The room of a dBase number: sign, point and digits.
inline constexpr int DbaseNumberWidth = 20;

// One row of the classification: the fields matched whole (without regard to case) by `fields`
// in the tables matched by `tables` (the table's name, or its folder and name: "Annual/cp/Oblig_pr").
struct NumberClass {
    const char* tables;
    const char* fields;
    NumberKind kind;
    int decimals; // those its mask, format or tolerance shows
    const char* why;
};

// The first row naming the field; nullptr when none does.
const NumberClass* numberClassOf(const QString& folder, const QString& table, const QString& field);

// The decimals a field of the class must keep: its mask's, at least its kind's, as far as dBase's
// 20 characters leave room beside the kind's whole digits.
int requiredDecimals(const NumberClass& c);

// The largest value of its kind a user types into a field of `width` and `decimals`: the kind's
// whole digits (a code's or a count's: the field's own), all nines, with as many decimals as the
// mask shows and dBase's 20 characters and the program's 15 significant digits leave room for.
struct TopValue {
    QString typed;   // with a decimal comma
    QString written; // as a table's text and Report.xml hold it, with a point
    QString dbfread; // as python3-dbfread reads it back
    // The mask's every decimal beside one whole digit ("1,999"), where the top's 15 significant
    // digits leave some out: the field must take them too.
    QString finest;
};
// `printed`: the decimals of the printout's mask where it has one (the value then prints as typed).
TopValue topValue(const NumberClass& c, int width, int decimals, int printed = -1);

// What the field cannot keep as typed: one whole digit more than it holds, and one decimal more
// (a fraction in a field of whole numbers).
QString pastTheTop(int width, int decimals);
QString pastTheDecimals(int decimals);

// The numbers an RTF printout shows, each as one token with a decimal point ("9 999,5" as
// "9999.5"); the digits of a control word ("\fs24") are none.
QStringList printedNumbers(const QString& rtf);

} // namespace vz::support
