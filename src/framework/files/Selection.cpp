/*
 * Creates the one shared selection on first use.
 */
#include "framework/files/Selection.h"

namespace vz {

Selection& Selection::instance()
{
    static Selection s;
    return s;
}

void Selection::reset()
{
    // Assigns the value base alone; QObject cannot be assigned.
    static_cast<SelectionValues&>(*this) = SelectionValues{};
    emit changed();
}

} // namespace vz
