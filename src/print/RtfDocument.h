#pragma once
// The RTF document a printout is written as: the head (code page 1251, the font and colour tables)
// with the page margins of the report kind, the printed pages, and the closing brace.

#include "framework/sections/RtfText.h" // RtfHead, the head without margins

#include <QString>

namespace vz::print {

// Page margins in twips.
struct Margins {
    int left;
    int right;
    int top;
    int bottom;
};

inline constexpr Margins QuarterlyMargins{1400, 850, 850, 850};   // the quarterly and the older annual report
inline constexpr Margins AnnualMargins{720, 720, 570, 570};       // the annual report of the current edition
inline constexpr Margins PublicationMargins{1132, 566, 566, 566}; // the older annual edition for publication
inline constexpr Margins NoticeMargins{850, 850, 850, 850};       // the auditors' notices

// "\margl1400\margr850\margt850\margb850"
QString marginWords(Margins m);
// The margin group repeated after a title page: "\viewkind1\uc1" and the margin words.
QString marginGroup(Margins m);
// RtfHead followed by the margin words.
QString documentHead(Margins m);
// A whole printout: the head, the title page, the margin group, the body and the closing brace.
QString document(Margins m, const QString& title, const QString& body);

} // namespace vz::print

namespace vz {

// The quarterly printout's head and margin group, as the quarterly save and print write them.
inline const QString RtfQuarterlyHead = print::documentHead(print::QuarterlyMargins);
inline const QString RtfQuarterlyMargins = print::marginGroup(print::QuarterlyMargins);

} // namespace vz
