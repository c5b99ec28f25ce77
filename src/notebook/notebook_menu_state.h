// The menu state that follows the current notebook: which items carry a check mark and which
// are enabled, the document commands greyed while no notebook window is active, the palette
// window following the notebook's layout, and the key and typing globals taken from the
// notebook's settings. The menus and the palette belong to the layers above; they are reached
// through NotebookMenuLink, which the shell installs at start-up (until then nothing happens).
#pragma once
#include <cstdint>

namespace calvora {

class FileView;

class NotebookMenuLink {
 public:
  virtual ~NotebookMenuLink() = default;
  // A main-menu command by its identifier.
  virtual void CheckMenu(int /*id*/, bool /*on*/) {}
  virtual void EnableMenu(int /*id*/, bool /*on*/) {}
  // The view's item in the Window menu.
  virtual void CheckWindowItem(FileView* /*view*/, bool /*on*/) {}
  // Whether the palette window is open.
  virtual bool PaletteOpen() { return false; }
  // The palette layout in effect (0 none, 1-4 the layouts).
  virtual void SetPaletteLayoutInEffect(int /*layout*/) {}
  // Closes the palette window (layout 0) or builds it again in the layout.
  virtual void UpdatePaletteLayout(int /*layout*/) {}
  // Typing in FORTRAN form.
  virtual void SetFortranTyping(bool /*on*/) {}
  // The command code a keystroke code is sent as.
  virtual void SetKeyCommand(int /*keystroke*/, std::int32_t /*code*/) {}
};

// The installed link (never null); null restores the do-nothing default.
NotebookMenuLink& MenuLink();
void SetNotebookMenuLink(NotebookMenuLink* link);

// Keystroke codes whose commands come from the notebook's settings.
inline constexpr int kReturnKeystroke = 0x10D;
inline constexpr int kEnterKeystroke = 0x103;
inline constexpr int kShiftReturnKeystroke = 0x14D;
inline constexpr int kShiftEnterKeystroke = 0x143;

// Checks and enables of the notebook's menu items from the current notebook's settings, the
// palette window and the key and typing globals. Nothing without a current notebook.
void UpdateNotebookMenus();
// A file view activated (on) or deactivated (off): the document commands are enabled or greyed
// and the view's Window-menu item checked or unchecked.
void EnableNotebookMenus(bool on, FileView* view);
// Forgets the palette layout seen at the last update (tests, shutdown).
void ResetNotebookMenuState();

}  // namespace calvora
