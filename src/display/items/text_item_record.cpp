#include <algorithm>
#include <cstring>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "display/items/text_items.h"
#include "display/objects/paragraph.h"
#include "display/templates/template.h"
#include "ports/ports/pixel_format.h"

namespace calvora {

TextItem::TextItem() = default;
TextItem::~TextItem() = default;

// A copy deep-copies the display tree and keeps the kind and colour; the generic copy of
// the node header brings the outline level and the collapsed and locked flags.
ObjHandle DupTextItem(ObjHandle node) {
  const TextItem* from = TextItemRecord(node);
  ObjHandle copy = UnDup(node);
  Obj* o = ObjPtr(copy);
  std::memset(PayloadOf(o), 0, std::min<std::size_t>(o->payloadBytes, sizeof(void*)));
  if (!from) return copy;
  auto item = std::make_unique<TextItem>();
  eExpr* tree = from->root ? from->root->child(0) : nullptr;
  item->root = NewHeader(tree ? tree->copy() : nullptr, 0);
  item->root->owner = copy;
  item->kind = from->kind;
  item->backColor = from->backColor;
  SetTextItemOf(copy, item.release());
  return copy;
}

void DisposeTextItem(ObjHandle node) {
  delete TextItemOf(node);
  if (TypeOf(node) == kObjTextItem && ObjPtr(node)->payloadBytes >= sizeof(void*))
    SetTextItemOf(node, nullptr);
  UnDispose(node);
}

void InstallTextItemHandlers() {
  static const bool installed = (InstallDupHandler(kObjTextItem, DupTextItem),
                                 InstallDisposeHandler(kObjTextItem, DisposeTextItem), true);
  (void)installed;
}

Rgba TextItemBackRgba(std::uint32_t backColor) { return occUnpackPixel(backColor, kFormatXrgb32); }

std::uint32_t PackTextItemBack(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return occPackPixel(Rgba{r, g, b, 255}, kFormatXrgb32);
}

ObjHandle NewTextItemColored(std::unique_ptr<eExpr> tree, int kind, std::uint32_t backColor) {
  InstallTextItemHandlers();
  if (!tree) tree = NewDxString(0, nullptr);
  auto item = std::make_unique<TextItem>();
  item->kind = kind;
  item->backColor = backColor;
  ObjHandle node = NewTextItemNode(nullptr);
  item->root = NewHeader(std::move(tree), 0);
  item->root->owner = node;
  SetTextItemOf(node, item.release());
  return node;
}

ObjHandle NewTextItem(std::unique_ptr<eExpr> tree, int kind) {
  return NewTextItemColored(std::move(tree), kind, kTextItemWhite);
}

ObjHandle NewTextItemKind(std::unique_ptr<eExpr> tree, int kind) {
  return NewTextItemColored(std::move(tree), kind, kTextItemWhite);
}

TextItem* TextItemRecord(ObjHandle item) { return TextItemOf(item); }

eHeader* TextItemRoot(ObjHandle item) {
  TextItem* t = TextItemRecord(item);
  return t ? t->root.get() : nullptr;
}

eExpr* TextItemTree(ObjHandle item) {
  eHeader* root = TextItemRoot(item);
  return root ? root->child(0) : nullptr;
}

}  // namespace calvora
