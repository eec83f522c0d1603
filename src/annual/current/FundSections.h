#pragma once
// What the construction-financing fund's sections (items 109-113) share: they serve both
// editions, numbered 23 to 27 in the older one (its window captions and check headers), print their
// heads also without rows under the fund chapter's heading that the first ticked item of the
// chapter carries, and name a holder's or an institution's location on one line.

#include "framework/sections/LayoutValues.h"
#include "framework/sections/SectionSpec.h"

#include <QString>

namespace vz::annual854 {

// The record made a standard annual section of both editions: `title` is the section's name, its
// check header "V.2.<n>. <title>:" from 2010 and "<olderNumber><title>:" before; its window caption
// `spec.caption`, or before 2010 the older number before the title (when the record names none of
// its own).
section::SectionSpec fundSection(section::SectionSpec spec, const QString& title, const QString& number,
                                 const QString& olderNumber);

// The fields of a location, as the row stores them: the region is a code of a_obl_katottg.
struct FundPlace {
    const char16_t* region;
    const char16_t* district;
    const char16_t* post;
    const char16_t* country;
    const char16_t* locality;
    const char16_t* street;
};

// Postcode, country, region (its name with " обл." when it ends in "а", else left out), district
// with " р-н", locality and street, joined by ", " with no gap an empty part leaves.
QString FundLocation(const section::PrintRow& row, const FundPlace& place);

// Whether the country's text names Ukraine (any letter case).
bool InUkraine(const QString& country);

} // namespace vz::annual854
