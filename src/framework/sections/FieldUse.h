#pragma once
// What a field's control declares beside the window: its check rule and its place in the
// printout, so that a section lists each field once (SectionSpec's `declared` reads them).

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace vz::section {

// How a value enters a layout: text and memo are escaped for RTF, a number goes to a %g as a
// double (an empty number is 0), a classifier code becomes its name (escaped), a choice its
// fixed text. The rest are made, not stored: the program's own text, fields joined into one
// text, the row's number, or a value the field's function makes of the row, as text to escape or
// as RTF it has made itself (several texts in paragraphs, the rows of a table).
enum class ValueKind { Text, Memo, Number, Classifier, Choice, Fixed, Joined, RowNumber, Computed, ComputedRtf };

enum class Rule {
    Required, // the field's text is empty: "   Не заповнене поле "<label>"" (or `text`)
    Isin,     // filled and not an ISIN: "   Значення поля "<label>" має невірний формат"
    RequiredIsin, // empty: as Required; filled and not an ISIN: as Isin
    Whole,    // a number with a fractional part: `text` (there is no standard wording)
    // Filled and beginning with neither "http://" nor "https://" as typed: a warning box
    // "Значення поля "<label>" має починатись з 'http://' або 'https://'", and no finding.
    WebAddress,
    // The field, a total, is more than a thousandth off the sum of the rule's `terms` on the row:
    // `text` followed by the sum ("  (12.5)."), at its place among the row's rules.
    Sum,
    // A date given and earlier than the rule's `notBefore`: `text` (a date equal to it passes).
    NotBefore,
};

// A classifier of the reports before 2010 that names a field's codes in their printouts: it
// serves reports up to `upTo`; one the program made in this run with the new format forced passes
// it over unless `whenForced`.
struct OlderClassifier {
    int upTo = 0;
    QString table{};
    bool whenForced = false;
    // Where it serves, the window's pick list offers its rows too, under the column title
    // `caption` (empty: the column's own).
    bool listed = false;
    QString caption{};
    // The rows the pick list offers of it, as a grid column bounds its classifier's (kd like one
    // of `kdLike`, id within `ids`); empty: every row.
    QStringList kdLike{};
    std::optional<std::pair<int, int>> ids{};
};

// The first of `older` that serves a report of the year, made in this run with the new format
// forced or not; null when the control's own classifier names the codes.
const OlderClassifier* servingClassifier(const QList<OlderClassifier>& older, int year, bool forced);
// Whether the older classifiers serve such a report at all: one before 2010 not made with the new
// format forced.
bool olderClassifiersServe(int year, bool forced);

} // namespace vz::section

namespace vz::form {

struct FieldUse {
    int check = 0; // the place of the field's rule among the check's rules (1 first); 0: none
    section::Rule rule = section::Rule::Required;
    QString checkLabel{}; // the field's name in a finding; empty: the control's caption
    int print = 0;        // the place of its value among the print layout's (1 first); 0: none
    // How it prints; a control with a classifier or fixed choices prints their names (choices
    // stored as they are shown print the stored text).
    section::ValueKind printAs = section::ValueKind::Text;
    QString pattern{}; // a number printed as text by this mask
    // Before 2010: the first of these that serves the report names the codes; none: the control's.
    QList<section::OlderClassifier> olderClassifiers{};
    // A field of the older classifiers alone (the current one holds it in another field's code):
    // its column is shown only where they serve the report.
    bool olderOnly = false;
    // Reports up to this year name the field in their findings by `olderLabel`.
    int olderLabelUpTo = 0;
    QString olderLabel{};
};

} // namespace vz::form
