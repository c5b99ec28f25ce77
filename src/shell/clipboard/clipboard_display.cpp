#include "shell/clipboard/clipboard_display.h"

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

}  // namespace calvora
