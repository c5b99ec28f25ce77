// The menu state that follows the current notebook: which items carry a check mark and which
// are enabled, the document commands greyed while no notebook window is active, the palette
// window following the notebook's layout, and the key and typing globals taken from the
// notebook's settings. The menus and the palette belong to the layers above; they are reached
// through NotebookServices (until the shell installs it nothing happens).
#pragma once
namespace calvora {

class FileView;

// Keystroke codes whose commands come from the notebook's settings.
inline constexpr int kReturnKeystroke = 0x10D;
inline constexpr int kEnterKeystroke = 0x103;
inline constexpr int kShiftReturnKeystroke = 0x14D;
inline constexpr int kShiftEnterKeystroke = 0x143;

// Checks and enables of the notebook's menu items from the current notebook's settings, the
// palette window and the key map's Return and Enter roles; run when a notebook is activated.
// Nothing without a current notebook.
void UpdateNotebookMenus();
// A file view activated (on) or deactivated (off): the document commands are enabled or greyed
// and the view's Window-menu item checked or unchecked.
void EnableNotebookMenus(bool on, FileView* view);
// Forgets the palette layout seen at the last update (tests, shutdown).
void ResetNotebookMenuState();

}  // namespace calvora
