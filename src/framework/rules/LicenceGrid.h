#pragma once
// The licences' grid as every report declares it: the kind of activity, the licence number, the
// date of issue, the issuing authority and the expiry date, with the description under the grid;
// each checked in that order but the expiry date (a licence may have none), and printed in it.

#include "framework/sections/ControlKinds.h"

namespace vz::form {

// The titles that differ between the reports: the authority's and the expiry date's columns, each
// named so in the check, and shown otherwise where the window retitles them when it is shown.
struct LicenceTitles {
    QString authority;
    QString expiry;
    QString authorityShown{};
    QString expiryShown{};
};

QList<Control> LicenceControls(const LicenceTitles& titles);

} // namespace vz::form
