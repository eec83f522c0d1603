#pragma once
// Lists and grids open their current entry with Enter, as they do with a double click, so that the
// keyboard and assistive technology reach what the mouse does.

#include <functional>

class QAbstractItemView;

namespace vz {

// Enter or Return on `view` (a cell being edited keeps its keys) calls `open` and goes no further:
// the window's default button does not also take it.
void openOnEnter(QAbstractItemView* view, std::function<void()> open);

} // namespace vz
