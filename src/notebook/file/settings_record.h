// The "~f" record: the notebook's settings, written once at the start of a body, field by
// field in a fixed order, and read back with the range of each field.
#pragma once
#include "notebook/notebook_settings.h"
#include "message_numbers.h"

namespace calvora {

class oOStream;

inline constexpr int kDefaultGraphColour = 8405120;  // red 128, green 64, blue 128

void WriteNotebookSettings(oOStream& out, const NotebookSettings& settings);
// Reads the fields after "~f" from the reader's stream into settings.
void ReadNotebookSettings(NotebookSettings& settings);

// Whether a key code is one a notebook may bind Return or Enter to (the values of their
// own menu).
bool IsFileKeyCode(int code);

}  // namespace calvora
