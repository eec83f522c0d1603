/*
 * Moves and copies dataset rows by value, reading the cursor's row into a list in field order and
 * writing it over whichever row is current later.
 */
#include "framework/widgets/GridHelpers.h"

#include <QVariantList>

namespace vz {

namespace {

QVariantList rowValues(data::DataSet& ds)
{
    QVariantList values;
    for (int i = 0; i < ds.fieldCount(); ++i)
        values.append(ds.field(i).value());
    return values;
}

void setRowValues(data::DataSet& ds, const QVariantList& values)
{
    for (int i = 0; i < ds.fieldCount() && i < values.size(); ++i)
        ds.field(i).setValue(values[i]);
}

// Enables the controls again however the move ends.
class ControlsOff {
public:
    explicit ControlsOff(data::DataSet& ds) : ds_(ds) { ds_.disableControls(); }
    ~ControlsOff() { ds_.enableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    data::DataSet& ds_;
};

} // namespace

void MoveRecord(data::DataSet& ds, bool Down)
{
    if (!ds.isActive() || ds.isEmpty())
        return;
    ControlsOff off(ds);
    const int from = ds.recNo();
    const QVariantList moved = rowValues(ds);
    if (Down)
        ds.next();
    else
        ds.prior();
    // The step past the last or first row shows here, before any edit, so nothing needs undoing.
    if (Down ? ds.eof() : ds.bof())
        return;
    const int to = ds.recNo();
    const QVariantList other = rowValues(ds);
    // With A in row 1 and B in row 2, moving down writes A to row 2, then B to row 1, and returns
    // to row 2.
    ds.edit();
    setRowValues(ds, moved);
    ds.post();
    ds.setRecNo(from);
    ds.edit();
    setRowValues(ds, other);
    ds.post();
    ds.setRecNo(to);
}

void DuplicateRecord(data::DataSet& ds)
{
    if (!ds.isActive() || ds.isEmpty())
        return;
    const QVariantList values = rowValues(ds);
    ds.append();
    setRowValues(ds, values);
}

} // namespace vz
