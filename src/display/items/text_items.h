// The text item 'Q': a notebook item of prose that owns a display-object tree (an eHeader
// around the typeset text, normally a paragraph). Its record holds the tree, the kind letter
// (every item the program makes is a comment, 'c'; other letters come from files and are
// written back unchanged) and the background colour packed as in pixel format 912.
#pragma once
#include <cstdint>
#include <memory>

#include "core/handle.h"
#include "display/display_context.h"

namespace calvora {

class eExpr;
class eHeader;

// White in pixel format 912 (every new item's background).
inline constexpr std::uint32_t kTextItemWhite = 0xFFFFFFFFu;

struct TextItem {
  std::unique_ptr<eHeader> root;
  std::int32_t kind = 'c';
  std::uint32_t backColor = kTextItemWhite;
  TextItem();
  ~TextItem();
};

// A new 'Q' node owning the tree (which may be null: an empty paragraph is made then).
ObjHandle NewTextItem(std::unique_ptr<eExpr> tree, int kind);
// The engine's generated items: the same, with the normal white background.
ObjHandle NewTextItemKind(std::unique_ptr<eExpr> tree, int kind);
ObjHandle NewTextItemColored(std::unique_ptr<eExpr> tree, int kind, std::uint32_t backColor);

// The record of a text item, or null (not a 'Q' node, or one kept as file text only).
TextItem* TextItemRecord(ObjHandle item);
eHeader* TextItemRoot(ObjHandle item);
// The display tree proper (the root's child 0), or null.
eExpr* TextItemTree(ObjHandle item);

LayoutSize SizeTextItem(DisplayContext& ctx, ObjHandle item);
void DrawTextItem(DisplayContext& ctx, ObjHandle item);
// Drops the layout of the item's tree (a full relayout of its notebook).
void RelayoutTextItem(ObjHandle item);
// A comment (kind 'c') shows the comment icon.
bool IsCommentTextItem(ObjHandle item);

}  // namespace calvora
