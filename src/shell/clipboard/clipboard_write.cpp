#include "platform/windows/clipboard.h"
#include "platform/system/codepage.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"

namespace calvora {
namespace {

bool Publish(const std::vector<ClipEntry>& entries) {
  std::vector<platform::ClipboardEntry> out;
  out.reserve(entries.size());
  for (const ClipEntry& e : entries) out.push_back({MimeTypeOf(e.kind), e.bytes});
  return platform::Clipboard().publish(out, nullptr);
}

}  // namespace

ClipboardGlobals& Clip() {
  static ClipboardGlobals globals;
  return globals;
}

const char* MimeTypeOf(ClipKind kind) {
  switch (kind) {
    case ClipKind::kNotebookText: return kMimeNotebookText;
    case ClipKind::kExpression: return kMimeExpression;
    case ClipKind::kPlainText: return kMimePlainText;
    case ClipKind::kMetafile: return kMimeMetafile;
    case ClipKind::kPng: return kMimePng;
    case ClipKind::kEps: return kMimeEps;
  }
  return kMimePlainText;
}

bool BeginClipboardWrite() {
  ClipboardGlobals& c = Clip();
  if (c.openWrites++ == 0) c.pending.clear();
  return true;
}

bool EndClipboardWrite() {
  ClipboardGlobals& c = Clip();
  if (c.openWrites <= 0) return false;  // a close without an open changes nothing
  if (--c.openWrites > 0) return true;
  std::vector<ClipEntry> entries = std::move(c.pending);
  c.pending.clear();
  if (entries.empty()) return false;
  return Publish(entries);
}

void PutClipboardData(ClipKind kind, std::string bytes) {
  ClipboardGlobals& c = Clip();
  if (c.openWrites == 0) {
    Publish({ClipEntry{kind, std::move(bytes)}});
    return;
  }
  for (const ClipEntry& e : c.pending)
    if (e.kind == kind) return;  // the first entry of a kind is the one served
  c.pending.push_back(ClipEntry{kind, std::move(bytes)});
}

void PutClipboardText(std::string_view text, int /*copyKind*/, ClipKind kind) {
  const std::size_t nul = text.find('\0');
  std::string_view body = nul == std::string_view::npos ? text : text.substr(0, nul);
  if (kind == ClipKind::kPlainText)
    PutClipboardData(kind, platform::AnsiToUtf8(body));
  else
    PutClipboardData(kind, std::string(body));
}

void CopyUfoToClipboard(WinUfo* picture, int copyKind) {
  if (picture) PutUfoOnClipboard(*picture, copyKind);
  ClipboardDisplay& display = GetClipboardDisplay();
  if (display.infoWindowOpen()) {
    Clip().bitmapTarget = false;
    Clip().pictureDpi = 600;
    display.resetInfoWindowPreview();
  }
}

}  // namespace calvora
