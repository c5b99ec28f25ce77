// The starter library commands: File > Starter Library runs the chooser over the "Starters"
// folder next to the program and opens the chosen notebook as an untitled copy (or a blank
// notebook); Edit Starter Library opens that folder in the desktop's file manager, where
// notebooks are added, renamed and sorted into the three levels.
#pragma once
#include "message_numbers.h"

namespace calvora {

inline constexpr const char* kStartersFolder = "Starters";

void ShowStarterLibrary();
void EditStarterLibrary();

}  // namespace calvora
