#include "shell/clipboard/clipboard_display.h"

#include <memory>
#include <string_view>

#include "core/errors.h"
#include "display/objects/expr.h"
#include "display/objects/paragraph.h"
#include "notebook/encoding/expr_encoding.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

ClipboardDisplay* g_host = nullptr;

}  // namespace

ExprLayoutBox ClipboardDisplay::relayout(eExpr*, oMeasurePort&) { return {}; }
void ClipboardDisplay::drawPicture(eExpr*, oGraphPort&) {}
std::string ClipboardDisplay::writeEncoding(eExpr*, const EditorColours&) { return {}; }
eExpr* ClipboardDisplay::readEncoding(const std::uint8_t*, std::size_t) { return nullptr; }
void ClipboardDisplay::disposeTree(eExpr*) {}
eExpr* ClipboardDisplay::newEmptyParagraph() { return nullptr; }
EditorColours ClipboardDisplay::activeEditorColours() { return {}; }
bool ClipboardDisplay::infoWindowOpen() { return false; }
void ClipboardDisplay::resetInfoWindowPreview() {}

ClipboardDisplay& GetClipboardDisplay() {
  static ClipboardDisplay fallback;
  return g_host ? *g_host : fallback;
}

void SetClipboardDisplay(ClipboardDisplay* host) { g_host = host; }

ExprLayoutBox TypesetClipboardDisplay::relayout(eExpr* tree, oMeasurePort& port) {
  if (!tree) return {};
  ExprDisplayState st(port);
  RelayoutExprTree(*tree, st);
  const ExprBox& b = tree->box;
  return {b.left, b.top, b.right, b.bottom, b.baseline, tree->size};
}

void TypesetClipboardDisplay::drawPicture(eExpr* tree, oGraphPort& port) {
  if (!tree) return;
  ExprDisplayState st(port, &port);
  DrawExprTree(*tree, st, tree->box.left, tree->box.top);
}

std::string TypesetClipboardDisplay::writeEncoding(eExpr* tree, const EditorColours& colours) {
  if (!tree) return {};
  ExprEncodingOptions options;
  options.hasBackground = !colours.transparent;
  options.backRed = colours.table[0].r;
  options.backGreen = colours.table[0].g;
  options.backBlue = colours.table[0].b;
  return ExprEncodingText(*tree, options);
}

// Pictures come from other programs too: text that does not read is no expression.
eExpr* TypesetClipboardDisplay::readEncoding(const std::uint8_t* bytes, std::size_t length) {
  std::unique_ptr<eExpr> tree;
  const std::string_view text(reinterpret_cast<const char*>(bytes), length);
  if (RunGuarded([&] { tree = FindExprEncoding(text); }) != 0) {
    ClearErrorFlag();
    return nullptr;
  }
  return tree.release();
}

void TypesetClipboardDisplay::disposeTree(eExpr* tree) { delete tree; }

eExpr* TypesetClipboardDisplay::newEmptyParagraph() { return NewDxString(0, nullptr).release(); }

TypesetClipboardDisplay& TypesetClipboardHost() {
  static TypesetClipboardDisplay host;
  return host;
}

}  // namespace calvora
