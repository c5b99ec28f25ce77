// Pasted text: its classification (Asian text, a table of numbers, linear mathematics or
// other text), the turning of numbers into matrix text, and the replay of the text into the
// current selection through the notebook reader, as if it were typed. Pasted text changes
// content only: the records that lock a notebook or change its settings, keys, version,
// author or window are read and dropped.
#pragma once
#include <string>
#include <string_view>

namespace calvora {

// 'j' Asian text, 'n' a table of numbers, 't' linear mathematics, 0 other text. The Asian
// score is kept only when asian is set (the interface language is Japanese or Asian).
// A carriage return with its line feed is one line end.
char ClassifyText(std::string_view text, bool asian);
// Tab- and line-separated numbers as matrix text: each line end ';', each tab ',', trailing
// separators blanked. Texts under 3 characters, and texts that score as words, stay.
void NumbersToMatrixText(std::string& text);

// Replays the text into the current selection: undo is reset and the selected parts saved,
// a selected part inside an expression is replaced by the text typed in parentheses, and a
// selected matrix (or block of cells) takes the text as cells. Errors of the replay are
// raised again after the notebook is brought back to a consistent display.
void ReplayNotebookText(const std::string& text);

// The whole paste of text: the replay, then the knowledge rebuilt quietly, the selection refreshed,
// the notebook marked changed and redrawn; the highlight is off meanwhile.
void PasteNotebookText(const std::string& text);
// The same ending for any paste that added to the current notebook (a table of numbers, say):
// knowledge, layout, the changed mark, the selection and the redraw.
void RefreshNotebookAfterPaste();

}  // namespace calvora
