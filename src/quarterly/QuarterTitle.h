#pragma once
// What the two quarterly title pages share: the report kind and the flags stored at the save, the
// title's own two check boxes, the legal form's printed name.

#include "framework/sections/SectionSpec.h"

#include <QString>

class QCheckBox;

namespace vz {

struct SelectionValues;

namespace data {
class DataSet;
class SqlConnection;
} // namespace data

namespace qtitle {

// The title's own two check boxes of a built window; null before it is first shown.
struct OwnBoxes {
    QCheckBox* konsfz = nullptr;
    QCheckBox* fstOzn = nullptr;
};
OwnBoxes ownBoxes(const form::FormView* view);

// The controls both windows show alike: the form's issuer code, read-only; the line "за _ квартал
// _ року" of the form's key; the two own boxes, stored from at the save.
form::Control issuerCodeBox();
form::Control periodLine();
QList<form::Control> ownFlagControls();
// On show: the issuer code and the period in their read-only boxes.
void showKey(const form::FormView& view, const QString& edrpou, int quarter, int year);

// The legal form's name, or a single blank when the classifier has no such code.
QString legalFormName(const QString& code, data::SqlConnection& reference);

// What both title pages print of the section's key and of the legal form (E_OPF), as print
// fields made of the row.
section::PrintField quarterValue();
section::PrintField yearValue();
section::PrintField issuerCodeValue();
section::PrintField legalFormValue();

// At the save: E_OZN from the main window's statement type; in an ordinary report also the nine
// issuer and placement flags and E_KONSFZ from its box; FST_OZN from its box in both. A box of a
// window never shown (null) keeps what the row holds.
void storeChoices(data::DataSet& ds, const SelectionValues& s, bool ordinary, const OwnBoxes& boxes);

// On show: each of the two boxes ticked exactly when its flag holds 1, when the title has a row.
void showOwnFlags(data::DataSet& ds, const OwnBoxes& boxes);

} // namespace qtitle
} // namespace vz
