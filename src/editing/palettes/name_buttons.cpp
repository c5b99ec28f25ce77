#include "editing/palettes/name_buttons.h"

#include "core/core_services.h"
#include "core/knowledge/decl.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/display_context.h"
#include "display/display_services.h"
#include "display/handlers/names.h"
#include "display/text/symbol_text.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

constexpr char kPlainName = '\'';

FontSet LabelSet(const std::string& label) { return IsOneLetterName(label) ? kVarFonts : kPlainFonts; }

}  // namespace

std::string GetNameStrFromKeyNum(std::int32_t code, bool* isFunction) {
  ObjHandle name = GetNameFromKeyNum(code, isFunction);
  if (!name || TypeOf(name) != kPlainName) return {};
  return LeafText(name);
}

std::string NameButtonLabel(std::int32_t code) {
  bool function = false;
  std::string label = GetNameStrFromKeyNum(code, &function);
  if (!label.empty() && function) label += "(x)";
  return label;
}

int NameButtonMargin(bool large) { return large ? 4 : 2; }

int NameButtonLabelWidth(DisplayContext& ctx, const std::string& label, bool large) {
  return SymTextWidth(ctx, NameButtonLevel(large), LabelSet(label), label);
}

void DrawNameButton(oGraphPort& port, const Zone& zone, std::int32_t code, bool large, const Rgba& colour) {
  std::string label = NameButtonLabel(code);
  if (label.empty()) return;
  DisplayContext ctx(port, CurrentDisplaySettings());
  int level = NameButtonLevel(large);
  FontSet set = LabelSet(label);
  LayoutSize size = SymTextSize(ctx, level, set, label);
  int margin = NameButtonMargin(large);
  Zone at = zone;
  at.left = zone.left + margin * (large ? 2 : 1);
  at.top = zone.top + (zone.bottom - zone.top - size.height) / 2 + (large ? margin : 0);
  at.bottom = at.top + size.height;
  at.baseline = size.baseline;
  Rgba oldFore = port.foreColor;
  port.setColors(&colour, nullptr);
  port.clipToZone(&zone);
  DrawSymText(ctx, level, set, label, at);
  port.clipToZone(nullptr);
  port.setColors(&oldFore, nullptr);
}

void DrawLetterButton(oGraphPort& port, const Zone& zone, int letter, bool large, const Rgba& colour) {
  if (letter <= 0) return;
  DisplayContext ctx(port, CurrentDisplaySettings());
  std::string text(1, static_cast<char>(letter));
  int level = large ? -1 : 0;
  LayoutSize size = SymTextSize(ctx, 0, kBoldFonts, text);
  Zone at = zone;
  at.left = zone.left + (zone.right - zone.left - size.width) / 2;
  at.top = zone.top + (zone.bottom - zone.top - size.height) / 2;
  at.bottom = at.top + size.height;
  at.right = at.left + size.width;
  at.baseline = size.baseline;
  Rgba oldFore = port.foreColor;
  port.setColors(&colour, nullptr);
  port.clipToZone(&zone);
  DrawOutlinedText(ctx, text, at, level);
  port.clipToZone(nullptr);
  port.setColors(&oldFore, nullptr);
}

}  // namespace calvora
