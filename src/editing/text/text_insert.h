// Insertion, pasting and unmarking at the selection of a display tree, the colour of the
// selection and the label of the typing style.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "display/objects/style_record.h"
#include "editing/text/text_edits.h"

namespace calvora {

inline constexpr int kMsgUnmarkNeedsCompound = 662;
inline constexpr int kStrStyleMarks = 103;

// The last '?' of the first word holding one in the selected part becomes the record.
bool FindPlaceholderSel(TextEditState& ed, TextSelRec& record);
// The node (a row, or a node wrapped in one) replaces the first selected part; with
// wrapSelection the part replaced goes into the node's first placeholder. The caret goes
// into the first placeholder left in what was inserted, else after it.
void InsertAtSel(TextEditSession& s, std::unique_ptr<eExpr> node, bool wrapSelection);
// As InsertAtSel, without taking the part replaced in; the caret goes after the row.
void PasteAtSel(TextEditSession& s, std::unique_ptr<eExpr> row);
// The compounds that enclose the selected parts give way to the parts, which stay selected.
void DoUnmark(TextEditSession& s);

void SetSelColor(TextEditSession& s, const TextSelRec& record, int colour);
int GetSelColor(TextEditState& ed, const TextSelRec& record);

// The face name as the palette's typing-style cell shows it.
std::string ShortFontName(std::string_view face);
// The marks of the features of the style that are on.
std::string StyleMarks(const dobj::StyleRecord& style);

}  // namespace calvora
