#include "dialogs/framework/dialog_menu_combo.h"

#include <algorithm>
#include <map>
#include <memory>

#include "dialogs/framework/dialog_state.h"
#include "platform/surfaces/fonts.h"
#include "platform/surfaces/screen.h"

namespace calvora {

namespace {

// Per menu: the combo box filled from it last (the item data of the menu's first entry).
std::map<std::intptr_t, int>& FilledFrom() {
  static std::map<std::intptr_t, int> owners;
  return owners;
}

// System colour indices of the entries.
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kColorHighlight = 13;
constexpr int kColorHighlightText = 14;
constexpr int kColorBtnFace = 15;
constexpr int kColorBtnShadow = 16;
constexpr int kColorGrayText = 17;
constexpr int kBand = 2;

platform::Rgba SysColour(int index) {
  platform::Rgba c = platform::SystemColour(index);
  c.a = 255;
  return c;
}

const platform::RealFont& GuiFont() {
  static std::unique_ptr<platform::RealFont> font;
  if (!font) font = std::make_unique<platform::RealFont>(platform::DialogFontRequest());
  return *font;
}

bool MenuEntry(std::intptr_t menu, int position, DialogMenuEntry& out) {
  return menu && position >= 0 && GetDialogsServices().MenuEntry(menu, position, out);
}

bool IsSeparatorAt(std::intptr_t menu, int position) {
  DialogMenuEntry e;
  return MenuEntry(menu, position, e) && e.separator;
}

// What an entry shows: its text and its bands.
struct EntryLook {
  std::string text;
  bool above = false;
  bool below = false;
};

EntryLook LookOf(platform::DialogHandle dialog, const platform::ComboItemRequest& item, bool drawing) {
  EntryLook look;
  if (item.index < 0) {
    look.text = drawing ? "" : "MMM";
    return look;
  }
  std::intptr_t menu = platform::ItemUserData(dialog, item.controlId);
  int position = static_cast<int>(item.itemData);
  look.above = IsSeparatorAt(menu, position - 1) || item.index == 0;
  look.below = IsSeparatorAt(menu, position + 1);
  DialogMenuEntry e;
  look.text = MenuEntry(menu, position, e) ? e.text : "error";
  return look;
}

// The combo box named by a menu id (the box filled from it last) or by its own id.
int ComboNamed(int id) {
  std::intptr_t menu = GetDialogsServices().LoadPopupMenu(id);
  auto it = menu ? FilledFrom().find(menu) : FilledFrom().end();
  return it != FilledFrom().end() ? it->second : id;
}

}  // namespace

bool FillMenuComboBox(int menuId, std::intptr_t* menuOut, int* positionOut, int comboId,
                      const std::int32_t* values, std::int32_t key, int count) {
  platform::DialogHandle dialog = CurrentDialog();
  std::intptr_t menu = GetDialogsServices().LoadPopupMenu(menuId);
  *menuOut = menu;
  *positionOut = -1;
  platform::SetItemUserData(dialog, comboId, menu);
  platform::ComboReset(dialog, comboId);
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    if (values[i] == key) *positionOut = i;
    if (values[i] == kMenuSeparatorValue) continue;
    DialogMenuEntry e;
    std::string text = MenuEntry(menu, i, e) ? e.text.substr(0, 1024) : "error";
    platform::ComboAddItem(dialog, comboId, i);
    widest = std::max(widest, GuiFont().textWidth(text));
  }
  // The entry's list index: its position less the separators before it.
  int index = *positionOut;
  for (int i = 0; i < *positionOut; ++i)
    if (values[i] == kMenuSeparatorValue) --index;
  platform::ComboSetSelection(dialog, comboId, *positionOut < 0 ? -1 : index);
  Zone r = platform::ItemRect(dialog, comboId);
  r.right = std::min(r.left + widest + 25, platform::DialogClientWidth(dialog) - 10);
  platform::MoveItem(dialog, comboId, r);
  if (menu) FilledFrom()[menu] = comboId;
  return platform::HasItem(dialog, comboId);
}

int ComboIndexToMenuPosition(int comboId, std::intptr_t menu) {
  int i = platform::ComboSelection(CurrentDialog(), comboId);
  if (i < 0) return -1;
  for (int p = 0; p <= i; ++p)
    if (IsSeparatorAt(menu, p)) ++i;
  return i;
}

int GetMenuComboIndex(int id) { return platform::ComboSelection(CurrentDialog(), ComboNamed(id)); }

bool EnableMenuComboBox(int id, bool enable) {
  return platform::EnableItem(CurrentDialog(), ComboNamed(id), enable);
}

void MeasureMenuComboItem(platform::DialogHandle dialog, const platform::ComboItemRequest& item,
                          int* width, int* height) {
  EntryLook look = LookOf(dialog, item, false);
  *width = GuiFont().textWidth(look.text) + 10;
  *height = GuiFont().metrics().height + 2 + (look.above ? kBand : 0) + (look.below ? kBand : 0);
}

void DrawMenuComboItem(platform::DialogHandle dialog, const platform::ComboItemPaint& p) {
  if (!p.surface) return;
  EntryLook look = LookOf(dialog, p.item, true);
  platform::Rgba back = SysColour(kColorWindow), text = SysColour(kColorWindowText);
  if (p.selected && !p.drawEntire) {
    back = SysColour(kColorHighlight);
    text = SysColour(kColorHighlightText);
  }
  if (p.disabled) text = SysColour(kColorGrayText);
  if (p.item.editField) look.above = look.below = false;
  Zone fill = p.rect;
  if (look.above) fill.top += kBand;
  if (look.below) fill.bottom -= kBand;
  p.surface->fillRect(fill, back);
  const Zone& r = p.rect;
  if (look.above) p.surface->fillRect(Zone{r.left, r.top, r.right - 1, r.top + 1}, SysColour(kColorBtnFace));
  if (look.below)
    p.surface->fillRect(Zone{r.left, r.bottom - 1, r.right - 1, r.bottom}, SysColour(kColorBtnShadow));
  int top = r.top + 1 + (look.above ? kBand : 0);
  const platform::RealFont& font = GuiFont();
  p.surface->drawText(font, look.text, r.left + 3, top + font.metrics().ascent, text, nullptr, false, 0);
}

void ForgetMenuComboOwners() { FilledFrom().clear(); }

}  // namespace calvora
