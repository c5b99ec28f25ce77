#include <algorithm>

#include "platform/windows/clipboard.h"
#include "platform/system/codepage.h"
#include "ports/ports/packed_dib.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"

namespace calvora {
namespace {

bool Offers(const std::vector<std::string>& types, const char* type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Text up to its first NUL.
std::string UpToNul(std::string text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace

int ProbeClipboard() {
  const std::vector<std::string> types = platform::Clipboard().mimeTypes();
  int flags = 0;
  if (Offers(types, kMimeNotebookText) || Offers(types, kMimeExpression)) flags |= kClipHasOwnExpression;
  if (Offers(types, kMimePlainText) || Offers(types, "text/plain;charset=utf-8")) flags |= kClipHasText;
  if (Offers(types, kMimeMetafile) || Offers(types, kMimePng) || Offers(types, platform::kMimeImage))
    flags |= kClipHasPicture;
  return flags;
}

std::optional<std::string> GetClipboardData(ClipKind kind) {
  return platform::Clipboard().data(MimeTypeOf(kind));
}

bool GetClipboardText(std::string* text) {
  if (auto plain = GetClipboardData(ClipKind::kPlainText)) {
    if (text) *text = platform::Utf8ToAnsi(UpToNul(std::move(*plain)));
    return true;
  }
  for (ClipKind kind : {ClipKind::kNotebookText, ClipKind::kExpression}) {
    if (auto own = GetClipboardData(kind)) {
      if (text) *text = UpToNul(std::move(*own));
      return true;
    }
  }
  return false;
}

eExpr* FindEncodingInDib(const std::vector<std::uint8_t>& dib) {
  std::vector<std::uint8_t> extra = DibTrailingBytes(dib);
  if (extra.empty()) return nullptr;
  return GetClipboardDisplay().readEncoding(extra.data(), extra.size());
}

eExpr* ExprFromUfo(WinUfo* picture) {
  eExpr* tree = nullptr;
  if (picture && !picture->metafile().empty()) tree = FindEncodingComment(picture->metafile());
  else if (picture && !picture->dib().empty()) tree = FindEncodingInDib(picture->dib());
  return tree ? tree : GetClipboardDisplay().newEmptyParagraph();
}

}  // namespace calvora
