#include "ui/name_list_box.h"

#include "core/knowledge/binding.h"
#include "core/text/name_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "ports/ports/fonts.h"

namespace calvora {

namespace {

oListBox* ListOf(void* list) { return static_cast<oListBox*>(list); }

// Draws the text centred across the entry and on its middle line.
void DrawCentred(oListBox* list, const std::string& text) {
  int font = ListBoxFont();
  int w = list->stringWidth(text, font);
  FontMetrics m = TextMetricsOf(font, list->scale);
  int x = (list->width - w) / 2;
  int y = (list->itemHeight - m.height) / 2 + m.ascent;
  list->drawDeluxeString(text, font, x, y, list->foreColor, 1);
}

}  // namespace

std::string NameEntryText(ObjHandle name) {
  if (!name) return std::string();
  if (const char* text = NameTextOf(name)) return NameToTypedText(text);
  switch (TypeOf(name)) {
    case kObjInteger: return std::to_string(IntValue(name));
    case kObjSubscript: {
      std::string out;
      int n = 0;
      for (int i = FirstChildIndex(name); i < ChildCount(name); ++i) {
        if (!IsOperandSlot(name, i)) continue;
        out += NameEntryText(GetChild(name, i));
        out += n++ == 0 ? "_" : ",";
      }
      if (!out.empty()) out.pop_back();
      return out;
    }
    default: return "?";
  }
}

void* NewNameListBox(const VarListSetup& setup, int minimumHeight) {
  int count = setup.nameCount + (setup.hasExtra ? 1 : 0);
  return NewDlgListBox(setup.itemId, count, setup.selection, minimumHeight,
                       [](oListBox* l, int index) { drawNameItem(l, index); });
}

void DrawNameListEntry(void* list, ObjHandle name) {
  if (list) DrawCentred(ListOf(list), NameEntryText(name));
}

void DrawNameListExtra(void* list, const std::string& text) {
  oListBox* l = ListOf(list);
  if (!l) return;
  int font = ListBoxFont();
  int ascent = TextMetricsOf(font, l->scale).ascent;
  l->drawDeluxeString(text, font, 2, 1 + ascent, l->foreColor, 1);
  l->startDeluxeLine(1, l->foreColor, 0, 1);
  l->moveTo(0, l->itemHeight - 1);
  l->lineTo(l->width, l->itemHeight - 1);
  l->endLine();
}

}  // namespace calvora
