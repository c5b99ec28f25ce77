#include "ui/font_list_box.h"

#include <cstring>
#include <string>

#include "platform/surfaces/fonts.h"

namespace calvora {

namespace {

int FaceCount() {
  int n = 0;
  while (FaceAt(n)) ++n;
  return n;
}

// The list's font with the face, or the list's own font for a symbol face.
int EntryFont(const platform::FaceInfo& face) {
  int own = ListBoxFont();
  if (face.charset == platform::kSymbolCharset) return own;
  StyleRecord style;
  GetFontStyle(own, &style);
  std::memset(style.face, 0, sizeof style.face);
  std::strncpy(style.face, face.name.c_str(), sizeof style.face - 1);
  return FontForStyle(style);
}

}  // namespace

oListBox* AttachFontListBox(int itemId, const StyleRecord& style) {
  std::string face(style.face, strnlen(style.face, sizeof style.face));
  int selection = FacePosition(face.c_str());
  oListBox* list = NewDlgListBox(itemId, FaceCount(), selection, 0, FontListDrawItem);
  list->fillItems();
  list->setSelection(selection);
  return list;
}

void FontListDrawItem(oListBox* list, int index) {
  const platform::FaceInfo* face = FaceAt(index);
  if (!list || !face) return;
  int font = EntryFont(*face);
  int ascent = TextMetricsOf(font, list->scale).ascent;
  Zone saved = list->clip;
  list->clip = Zone{0, 0, list->width, list->itemHeight};
  list->drawDeluxeString(face->name, font, 2, 1 + ascent, list->foreColor, 1);
  list->clip = saved;
}

}  // namespace calvora
