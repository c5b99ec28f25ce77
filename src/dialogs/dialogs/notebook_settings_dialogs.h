// The notebook commands that run a settings or information dialog on the current notebook
// and apply what it changed: print options, comment (text item) options, notebook
// information. Each does nothing without a current notebook.
#pragma once
#include <cstdint>
#include "message_numbers.h"

namespace calvora {

// The least and the most text width (points) that a notebook file can hold.
inline constexpr std::int32_t kMinTextWidth = 10;
inline constexpr std::int32_t kMaxTextWidth = 32000;

// Dialog 4132: the print header and the vertical-pages switch; applied on OK.
void AskPrintOptions();
// Dialog 4130: ruler units, ruler, text width and the picture formats of text items; the
// notebook is laid out again on OK.
void AskCommentOptions();
// The largest name counter a notebook file can hold.
inline constexpr std::int32_t kMaxNameCounter = 999999999;

// Dialog 4131: the declared names the generated constants and variables are made from, and
// the counter of their subscripts; applied on OK. A base name the notebook does not declare
// is shown with message 709 first.
void AskArbitraryNames();
// Dialog 4142 about the current notebook.
void ShowNotebookInfo();

}  // namespace calvora
