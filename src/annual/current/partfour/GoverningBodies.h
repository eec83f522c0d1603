#pragma once
// The four sections the board and the collegial executive body each have in the governance report:
// the composition (one row per member with the marks of chair and committees; the personal numbers
// kept, never printed; not carried over), the meetings (counts and the key decisions), the
// committees' meetings (three committees on pages of their own, only the first checked) and the
// report (one text). Each body's records give only their texts and layouts.

#include "annual/current/partfour/PartFour.h"

namespace vz::partfour {

struct Composition {
    QString nameCaption;   // the name column's caption
    QString nameLabel;     // its name in the finding
    QString chairCaption;  // the chair column's
    QString chair;         // the pick list's words for the marks X and Y
    QString deputy;
    QString committeeCaption; // "%1" the committee's number
    QString footnote;
    QSize minimumSize;
    section::LayoutFn head;
    section::LayoutFn row;
};
section::SectionSpec compositionSection(const Item& item, const Composition& c);

struct MeetingCounts {
    QString countLabel;    // the number of meetings, as the box and the finding name it
    QString decisionsLabel;
    section::LayoutFn table;
};
section::SectionSpec meetingsSection(const Item& item, const MeetingCounts& m);

// The committees' meetings; with `auditors`, each committee's assessment of the auditors'
// independence as well.
section::SectionSpec committeesSection(const Item& item, bool auditors, section::LayoutFn table);

// One text under the caption, found when empty.
section::SectionSpec reportSection(const Item& item, QSize minimumSize);

} // namespace vz::partfour
