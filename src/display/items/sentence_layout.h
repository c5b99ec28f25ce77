// Sentences: the prose in which declarations, independence statements, rules and plot items
// show themselves. A template from the string table holds words and numbered fields: "&"
// followed by one or two digits (the field's number into the list of arguments, from 1) and
// a kind letter, "i" an icon, "t" an expression, "p" a pop-up menu button. The measure pass
// breaks the template into lines that fit a width, only between runs of words and fields,
// places the expressions and buttons and records where each line starts; the draw pass
// walks the lines again from those records.
#pragma once
#include <string_view>
#include <vector>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "display/display_context.h"
#include "display/items/item_icons.h"
#include "display/pictures/item_state.h"

namespace calvora {

// One argument of a sentence. A field whose argument is missing, of another kind, or holds
// nothing (a plot item without that button) shows nothing.
struct SentenceField {
  enum Kind { kIcon, kExpr, kButton };
  Kind kind = kExpr;
  ItemIcon icon = ItemIcon::kGiven;
  ObjHandle node;
  MenuButton* button = nullptr;

  static SentenceField Icon(ItemIcon icon) { return {kIcon, icon, kNoObj, nullptr}; }
  static SentenceField Expr(ObjHandle node) { return {kExpr, ItemIcon::kGiven, node, nullptr}; }
  static SentenceField Button(MenuButton* button) { return {kButton, ItemIcon::kGiven, kNoObj, button}; }
};

inline constexpr int kMaxSentenceFields = 20;
// The last line allowed takes the rest of the template, whatever its width.
inline constexpr int kLastLineLimit = 30000;

struct Sentence {
  std::string_view text;  // the template (empty when the string table has none)
  int maxLines = 1;       // at most kMaxSentenceLines
  std::vector<SentenceField> fields;
};

// The template of a string-table entry ("" when there is none).
std::string_view SentenceTemplate(int stringId);

// Lays the sentence out from y (in the item's box) within the width (0: 27 times the screen
// scale; never less than 16 level-0 sizes): moves the boxes of its expressions and buttons
// into place and fills the line records. Width = the widest line, height = the y below the
// last line, baseline = the first line's ascent.
LayoutSize SizeSentence(DisplayContext& ctx, int y, const Sentence& sentence, int width,
                        SentenceLines& lines);
// Draws the lines of a laid-out sentence in ctx.current (the item's absolute box).
void DrawSentenceLines(DisplayContext& ctx, const Sentence& sentence, const SentenceLines& lines);

}  // namespace calvora
