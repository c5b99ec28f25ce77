// The notebook layer's side of the settings record (core/notebook_settings.h): a new
// notebook starts with a copy of the current notebook's record (or the defaults); the
// notebook file writes it field by field.
#pragma once
#include <cstdint>
#include "core/notebook_settings.h"
#include "message_numbers.h"

namespace calvora {

// Every field to its default; the face and the sizes follow the standard text font 't' of
// the ports' font table.
void DefaultNotebookSettings(NotebookSettings& settings);
// The three size levels that follow a standard text font of that size.
void SizesFromTextFont(NotebookSettings& settings, int textSize);
// Fills the derived fields (font-cache indexes and tallDigits, measured on the ports'
// measuring port) from the face, sizes and italic setting. With checkFamily a face of the wrong character set is replaced by the default
// text font's family (except for one interface language class).
void ComputeNotebookFonts(NotebookSettings& settings, bool checkFamily);

}  // namespace calvora
