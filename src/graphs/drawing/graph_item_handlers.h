// The graphs' items in the typeset display: the size and draw handlers of graphs 'G' and
// 'Z', the wrap width of the sentences inside a graph (its frame's width), and
// the menu buttons of the plot items, installed in the display's per-type tables.
#pragma once
#include "core/handle.h"
#include "core/nodes/menu_button.h"

namespace calvora {

// Installs them (start-up; again does nothing new).
void InstallGraphItemHandlers();

// Button k (from 1) of a plot item, in the order its record holds them; null past them.
MenuButton* PlotItemButton(ObjHandle item, int k);

}  // namespace calvora
