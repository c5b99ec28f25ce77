#include "editing/text/text_typing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "editing/editing_services.h"
#include "editing/text/text_insert.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {

TypingStyleState& TypingStyle() {
  static TypingStyleState state;
  return state;
}

std::unique_ptr<eExpr> CopySelDisplay(const TextSelRec& record) {
  if (!record.owner) return nullptr;
  std::unique_ptr<eExpr> copy = record.owner->extract(record);
  if (copy) copy->leaveAlignGroup(copy.get(), false);
  return copy;
}

std::unique_ptr<eExpr> DisplayObjForCode(TextEditState& ed, std::int32_t /*code*/) {
  // No palette cell remembers a tree of its own: every one gives a placeholder.
  return NewPlaceholder(ed, 0, false);
}

void UpdateTypingStyle(TextEditState& ed) {
  TypingStyleState& t = TypingStyle();
  dobj::StyleRecord style = dobj::UnsetStyle();
  bool first = true;
  for (const TextSelRec& r : ed.selections) {
    if (!r.owner) continue;
    CollectSelectionStyle(ed, r, style, first, false);
    first = false;
  }
  t.typingStyle = style;
  t.set = true;
}

bool SetTypingFont(bool /*force*/, bool onlyIfChanged) {
  TypingStyleState& t = TypingStyle();
  if (onlyIfChanged && dobj::EqualStyle(t.typingStyle, t.lastTypingStyle)) return false;
  t.lastTypingStyle = t.typingStyle;
  // The ports keep no editor font of their own: only the palette's label shows the style.
  GetEditingServices().TypingStyleChanged();
  return true;
}

std::string TypingStyleLabel(const dobj::StyleRecord& style) {
  char size[24] = "";
  if (style.size >= 0) std::snprintf(size, sizeof size, "%d", static_cast<int>(static_cast<short>(style.size)));
  else if (style.size != dobj::kSizeMixed) std::snprintf(size, sizeof size, "%+d", style.size + 1000);
  return ShortFontName(style.face()) + " " + size + " " + StyleMarks(style);
}

void DrawTypingStyle(oGraphPort& port, const Zone& zone) {
  const TypingStyleState& t = TypingStyle();
  if (zone.right <= zone.left || zone.bottom <= zone.top || !t.set) return;
  const dobj::StyleRecord& s = t.typingStyle;
  StyleRecord request;
  std::string_view face = s.face();
  if (face == "*" || face == "?" || face.empty()) face = "Times";
  if (face == "Symbol" && t.useCymbol) face = "Cymbol";
  const std::size_t n = std::min<std::size_t>(face.size(), sizeof request.face - 1);
  std::memcpy(request.face, face.data(), n);
  request.size = s.size > 0 ? std::min(s.size, zone.bottom - zone.top) : 12;
  request.bold = s.bold == dobj::kStyleOn ? 1 : 0;
  request.italic = s.italic == dobj::kStyleOn ? 1 : 0;
  request.underline = s.underline == dobj::kStyleOn ? 1 : 0;
  const int font = FontForStyle(request);
  port.paintZone(zone, kOpaqueWhite);
  port.clipToZone(&zone);
  port.drawDeluxeString(TypingStyleLabel(s), font, zone.left + 2, zone.top + (zone.bottom - zone.top) * 3 / 4,
                        kOpaqueBlack, 1);
  port.clipToZone(nullptr);
}

}  // namespace calvora
