// The text item 'Q': a notebook item of prose that owns a display-object tree (an eHeader
// around the typeset text, normally a paragraph). Its record holds the tree, the kind letter
// (every item the program makes is a comment, 'c'; other letters come from files and are
// written back unchanged) and the background colour packed as in pixel format 912.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/handle.h"
#include "display/display_context.h"
#include "display/objects/expr.h"
#include "display/objects/style_record.h"
#include "ports/ports/color.h"

namespace calvora {

class eExpr;
class eHeader;
class eDxString;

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
// A new item holding one paragraph of the text (in the unchanged style, colour 0). The
// paragraph is width points wide; 0 takes the notebook's text width.
ObjHandle NewTextItemFromString(std::string_view text, int width, int kind);
// The text appended to the end of the paragraph as words of at most 17 characters, each
// blank a space pseudo character, all in the style and colour. The paragraph given is
// consumed; the grown one is returned.
std::unique_ptr<eDxString> AppendTextRuns(std::unique_ptr<eDxString> paragraph, std::string_view text,
                                          const dobj::StyleRecord& style, int colour);
// The same runs as separate nodes, for callers that collect a row before making it.
void AppendTextRunNodes(std::vector<std::unique_ptr<eExpr>>& out, std::string_view text,
                        const dobj::StyleRecord& style, int colour);
// The duplicate and dispose handlers of type 'Q' (installed with the first item made): a
// copy has a deep copy of the display tree, the same kind and background colour, and the
// node's outline level and collapsed and locked flags.
ObjHandle DupTextItem(ObjHandle item);
void DisposeTextItem(ObjHandle item);
void InstallTextItemHandlers();
// A packed background (pixel format 912) as red, green and blue.
Rgba TextItemBackRgba(std::uint32_t backColor);
std::uint32_t PackTextItemBack(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The record of a text item, or null (not a 'Q' node, or one kept as file text only).
TextItem* TextItemRecord(ObjHandle item);
eHeader* TextItemRoot(ObjHandle item);
// The display tree proper (the root's child 0), or null.
eExpr* TextItemTree(ObjHandle item);

// The size handler: the tree measured (with the invisible marks of the show-ruler option),
// two icon sizes wider and two units taller than the tree, at least an icon high. The tree
// is placed right of the icon column, its axis one unit below the item's baseline.
LayoutSize SizeTextItem(DisplayContext& ctx, ObjHandle item);
// The draw handler (ctx.current is the item's absolute box): the text area filled with the
// item's background, the tree drawn at its place, the outline rules.
void DrawTextItem(DisplayContext& ctx, ObjHandle item);
// Drops the layout of the item's tree and the item's size up to the root.
void RelayoutTextItem(ObjHandle item);
// Every text item under the root laid out anew.
void RelayoutTextItemsBelow(ObjHandle root);
// The fonts of the item's measured tree added to the set (nothing for an item not measured).
void AddTextItemFonts(ObjHandle item, std::set<int>& fonts);
// The same for every text item at or under the node (the items of containers, nested).
void AddTextItemFontsBelow(ObjHandle node, std::set<int>& fonts);
// The font of every measured character of the tree added to the set.
void CollectExprFonts(eExpr& tree, std::set<int>& fonts);
// The font of every measured character of the tree added to the PostScript output's font
// list, so that a document's header names them.
void RegisterExprFonts(eExpr& tree);
// A comment (kind 'c') shows the comment icon.
bool IsCommentTextItem(ObjHandle item);

}  // namespace calvora
