// Menu-backed choice lists: drop-down combo boxes of a dialog whose entries are the
// non-separator entries of a pop-up value menu, drawn with the menu's texts and a 2-pixel
// band where the menu has a separator (light above an entry, shadowed below it; the first
// entry always has the band above; the closed box's field never shows bands).
//
// Each list entry's item data is the menu position (from 0, separators counted) it shows; the
// combo box's user data is the menu. The menus are the shell's value menus, reached through
// the dialogs' services. The dialogs layer remembers, per menu, the combo box filled from it
// last.
#pragma once
#include <cstdint>
#include <string>

#include "dialogs/dialogs_services.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {

inline constexpr std::int32_t kMenuSeparatorValue = static_cast<std::int32_t>(0x80000000u);

// Fills the combo box `comboId` of CurrentDialog from menu `menuId`, whose value list has
// `count` entries, and selects the entry whose value is `key` (the last such position). The
// menu goes to menuOut and the matched menu position (or -1) to positionOut. The box is
// widened to its longest text + 25 pixels, no wider than the dialog's client width - 10.
bool FillMenuComboBox(int menuId, std::intptr_t* menuOut, int* positionOut, int comboId,
                      const std::int32_t* values, std::int32_t key, int count);
// The menu position of the selected entry; -1 when nothing is selected.
int ComboIndexToMenuPosition(int comboId, std::intptr_t menu);
// The selected list index of the combo box named by `id`: the box filled from menu `id`
// last, or else the box with that id; -1 when nothing is selected.
int GetMenuComboIndex(int id);
// Enables or disables the combo box named by `id` as GetMenuComboIndex finds it.
bool EnableMenuComboBox(int id, bool enable);

// The measure and draw requests of the entries (the procedure pattern passes them on).
void MeasureMenuComboItem(platform::DialogHandle dialog, const platform::ComboItemRequest& item,
                          int* width, int* height);
void DrawMenuComboItem(platform::DialogHandle dialog, const platform::ComboItemPaint& paint);

// Forgets which box was filled from which menu (the menus may have changed).
void ForgetMenuComboOwners();

}  // namespace calvora
