// The width at which a list box shows its widest entry whole, with room kept for the vertical
// scroll bar that the entries out of sight need.
#pragma once

class QListView;

namespace ui {

int widthShowingWidestEntry(const QListView& list);

}  // namespace ui
