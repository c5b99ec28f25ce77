#include "graphs/axes/graph_tag.h"
#include "graphs/model/plot_menus.h"

#include <algorithm>
#include <iterator>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

// Items 1-11 of the alignment menu; 0 at the separators 4 and 8.
constexpr std::int32_t kAlignmentValues[] = {11, 12, 13, 0, 21, 22, 23, 0, 31, 32, 33};
constexpr std::int32_t kLeaderValues[] = {kTagLeaderShown, kTagNoLeader};

bool IsAlignment(std::int32_t a) {
  return std::find(std::begin(kAlignmentValues), std::end(kAlignmentValues), a) !=
             std::end(kAlignmentValues) &&
         a != 0;
}

int LevelOf(ObjHandle node) { return ObjPtr(node)->level; }

}  // namespace

std::int32_t TagAlignmentValue(int item) {
  return item >= 1 && item <= static_cast<int>(std::size(kAlignmentValues)) ? kAlignmentValues[item - 1] : 0;
}

std::int32_t TagLeaderValue(int item) {
  return item >= 1 && item <= static_cast<int>(std::size(kLeaderValues)) ? kLeaderValues[item - 1] : 0;
}

MenuButton TagAlignmentButton(int item) {
  return MakeMenuButton(kMenuTagAlignment, item, TagAlignmentValue(item));
}

MenuButton TagLeaderButton(int item) {
  return MakeMenuButton(kMenuTagLeader, item, TagLeaderValue(item));
}

ObjHandle NewGraphTag(ObjHandle position, ObjHandle pointer, int exponent) {
  ObjHandle tag = NewOperator(kObjTag, 3, sizeof(TagStyle));
  PutSlot(tag, 0, NewPointArray(3 << std::clamp(exponent, 0, kMaxSamplingExponent)));
  SetChild(tag, kTagPositionSlot, position);
  SetChild(tag, kTagPointerSlot, pointer);
  TagStyle* style = TagStyleOf(tag);
  style->alignment = TagAlignmentButton(kTagCentredItem);
  style->leader = TagLeaderButton(kTagNoLeaderItem);
  Rgba c = NewItemColour();
  style->colour = ColourButtonOfValue(c.r << 16 | c.g << 8 | c.b);
  style->colourBytes = c;
  return tag;
}

TagStyle* TagStyleOf(ObjHandle tag) {
  TagStyle* style = TypeOf(tag) == kObjTag ? TailRecord<TagStyle>(tag) : nullptr;
  if (!style) CALVORA_INTERNAL_CHECK("TagStyle");
  return style;
}

void SetTagColour(ObjHandle tag, const MenuButton& colour) {
  if (TagStyle* style = TagStyleOf(tag)) {
    style->colour = colour;
    style->colourBytes = UnpackColourValue(colour.value);
  }
}

bool TagLeaderShown(ObjHandle tag) {
  const TagStyle* style = TagStyleOf(tag);
  return style && style->leader.value == kTagLeaderShown;
}

std::int32_t TagAlignment(ObjHandle tag) {
  const TagStyle* style = TagStyleOf(tag);
  return style && IsAlignment(style->alignment.value) ? style->alignment.value : kTagCentred;
}

ObjHandle GetTextComment1(ObjHandle tag) {
  ObjHandle container = ParentOf(tag);
  if (!IsTheory(container)) {
    CALVORA_INTERNAL_CHECK("GetTextComment1");
    RaiseErrorWithObj(kMsgTagNeedsComment, tag);
  }
  int i = IndexInParent(tag);
  ObjHandle text = GetChild(container, i + 1);
  if (TypeOf(text) != kObjTextItem || LevelOf(text) != OutlineLevel(container, i) + 1)
    RaiseErrorWithObj(kMsgTagNeedsComment, tag);
  return text;
}

void ResizeTagSamples(ObjHandle tag) {
  int n = TagLeaderShown(tag) ? 1 << GraphResolution(tag) : 1;
  ObjHandle array = ItemPointArray(tag);
  if (HandleKind(array) != BlockKind::kRaw) {
    PutSlot(tag, 0, NewPointArray(n));
    return;
  }
  ResizePointArray(array, n);
}

Point TagTextOrigin(int px, int py, int width, int height, std::int32_t alignment) {
  int column = alignment % 10, row = alignment / 10;
  return Point{px - (column - 1) * width / 2, py - (row - 1) * height / 2};
}

}  // namespace calvora
