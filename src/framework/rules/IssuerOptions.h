#pragma once
// The fourteen yes/no options a securities issuer's annual title page keeps (1 ticked, 2 not), in
// the order of the window: their fields and captions, the same in both annual editions.

#include <QStringList>

namespace vz {

namespace data {
class DataSet;
}
struct SelectionValues;

const QStringList& IssuerOptionFields();
const QStringList& IssuerOptionCaptions();

// Into the title row being edited: the main window's statement type and placements (1 placed, 2
// not), no local-loan bonds, and each option as 1 ticked or 2 not, whatever the row held before.
void StoreIssuerChoices(data::DataSet& title, const SelectionValues& s);

} // namespace vz
