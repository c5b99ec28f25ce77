// For the tests that drive a real notebook window on the program's own start-up wiring, as a
// user does: a new notebook made from the shipped template (as File > New makes it), shown,
// sized and active, with keys sent to its content area through the window system's own key
// events. Message boxes and dialogs are answered and recorded, never left waiting.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "display/layout/obj_layout.h"
#include "platform/system/codepage.h"
#include "platform/windows/menu_bar.h"
#include "notebook/notebook.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_files.h"
#include "platform/windows/application.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/windows/key_event.h"
#include "platform/dialog_host/message_box.h"
#include "platform/windows/window.h"
#include "ports/ports/graphics_init.h"
#include "shell/menus/key_maps.h"
#include "shell/menus/menus.h"
#include "shell/services/editing_services_impl.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/install_hooks.h"
#include "shell/windows/notebook_window.h"
#include "shell/windows/palette_window.h"
#include "support/tree_builder.h"
#include "ui/cursors.h"
#include "ui/window.h"

namespace calvora::test {

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraphics();
    InstallSubsystemHooks();
    // The menus and the key map, as the start-up makes them.
    InitMainMenu();
    InitKeyMaps();
    InitEditingKeys();
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return 1;
    });
    platform::SetDialogAnswerer([this](platform::DialogHandle dialog, int id) {
      dialogs_.push_back(id);
      dialogKeys_.push_back(keysSent_);
      if (onDialog_) onDialog_(dialog, id);
      else platform::EndModalDialog(dialog, dialogAnswer_);
    });
    view_ = OpenTemplate();
    ASSERT_TRUE(view_);
  }
  void TearDown() override {
    platform::SetBoxAnswerer(nullptr);
    platform::SetDialogAnswerer(nullptr);
    for (NotebookWindow* w : windows_)
      if (Alive(w)) w->destroyWithoutAsking();
    if (PaletteWindowOpen()) UpdatePaletteLayout(0);
    // A shown document window started listening for files handed over: that ends with it.
    StopHandOffListening();
    EndBusyCursor();
    FreeKeyMaps();
    FreeMenus();
    ShutdownGraphics();
    std::error_code ec;
    if (!copies_.empty()) std::filesystem::remove_all(copies_, ec);
  }

  // A copy of a shipped test notebook in a folder of this test's own, removed at the end:
  // an open notebook's file is locked, so tests that run at the same time must not open
  // one file (the second would be told that it is in use).
  std::string PrivateCopy(const std::string& path) {
    if (copies_.empty()) {
      char pattern[] = "/tmp/calvora-window-XXXXXX";
      if (::mkdtemp(pattern)) copies_ = pattern;
    }
    const std::filesystem::path to = std::filesystem::path(copies_) / std::filesystem::path(path).filename();
    std::filesystem::copy_file(path, to, std::filesystem::copy_options::overwrite_existing);
    return to.string();
  }

  // A new untitled notebook from the shipped template, shown and active.
  NotebookWindow* OpenTemplate() {
    return Show(OpenNotebookPath(std::string(CALVORA_TEST_DATA) + "/../../data/NewNote.wqk", true));
  }
  NotebookWindow* Show(DocumentView* opened) {
    auto* w = dynamic_cast<NotebookWindow*>(opened);
    if (!w) return nullptr;
    windows_.push_back(w);
    w->showWindow();
    platform::SimulateResize(*w->windowPane()->native(), 720, windowHeight_);
    w->windowPane()->native()->activate();
    platform::ProcessPendingEvents();
    w->activate();
    return w;
  }

  // Whether a window made here is still open (a command may have closed it).
  static bool Alive(NotebookWindow* w) {
    for (DocumentView* v = FirstDocumentView(); v; v = v->nextFileView)
      if (v == w) return true;
    return false;
  }

  platform::Window& Native(NotebookWindow* w = nullptr) { return *(w ? w : view_)->windowPane()->native(); }
  Notebook& Nb(NotebookWindow* w = nullptr) { return *(w ? w : view_)->notebook; }

  // One event-loop turn that draws the window, as the window system's paint between two keys.
  void PaintNow() {
    view_->invalidate();
    Native().updateNow();
    platform::ProcessPendingEvents();
  }

  // Types `keys` as a user does, one key at a time: a character types itself ('\n' is Return,
  // '\t' Tab, '\b' Backspace); with `paints`, the window is drawn between every two keys.
  void Type(const std::string& keys, bool paints = false) {
    for (char c : keys) {
      if (c == '\n') platform::SimulateVirtualKey(Native(), platform::kVkReturn, 0, "\r");
      else if (c == '\t') platform::SimulateVirtualKey(Native(), platform::kVkTab, 0, "\t");
      else if (c == '\b') platform::SimulateVirtualKey(Native(), platform::kVkBack, 0, "\b");
      else if (c >= 'a' && c <= 'z') platform::SimulateKey(Native(), c - 'a' + 'A', std::string(1, c));
      else platform::SimulateKey(Native(), static_cast<unsigned char>(c), std::string(1, c));
      ++keysSent_;
      if (paints) PaintNow();
    }
  }
  // A named key (kVk...) with modifiers (kMod...).
  void Press(int virtualKey, unsigned modifiers = 0, bool keypad = false) {
    platform::SimulateVirtualKey(Native(), virtualKey, modifiers, {}, keypad);
    ++keysSent_;
  }

  // Ctrl with a letter or digit key, as a user holds it.
  void Ctrl(int key) { Press(key, platform::kModCtrl); }

  // The main-menu item whose text (UTF-8, shortcut excluded) starts with `text`, chosen from
  // the window's own menu bar as the user does. False when there is none.
  bool ChooseMenu(const std::string& text) {
    const int id = MenuIdIn(MainMenu(), text);
    if (!id || !platform::ChooseMenuItemInWindow(Native(), id)) return false;
    // What the menu's closing left queued (the window's activation back) runs before the
    // user's next key or click, as in the event loop.
    platform::ProcessPendingEvents();
    return true;
  }
  static int MenuIdIn(MenuNode& node, const std::string& text) {
    for (auto& c : node.children) {
      if (c->isPopup()) {
        if (int id = MenuIdIn(*c, text)) return id;
      } else if (c->kind == MenuNode::Kind::kItem &&
                 platform::AnsiToUtf8(c->text).rfind(text, 0) == 0) {
        return c->id;
      }
    }
    return 0;
  }

  // The node's box in the window's content coordinates (the window drawn first, so that
  // every box is laid out).
  Zone WindowBox(ObjHandle node) {
    PaintNow();
    Zone z;
    EXPECT_TRUE(GetObjAbsBox(node, &z)) << TreeText(node);
    OffsetZone(z, view_->originX, view_->originY);
    return z;
  }
  // A press at `down`, moves through `moves` and the release at `up`, as the mouse does: the
  // moves and the release wait in the event queue for the drag loop the press starts.
  void Mouse(Point down, std::initializer_list<Point> moves, Point up) {
    platform::Window* native = &Native();
    for (Point m : moves)
      platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kMove, m.x, m.y); });
    platform::PostTask([=] { platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftUp, up.x, up.y); });
    platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftDown, down.x, down.y);
    platform::ProcessPendingEvents();
  }
  // A click in the middle of the node.
  void ClickOn(ObjHandle node) {
    const Zone z = WindowBox(node);
    const Point c{(z.left + z.right) / 2, (z.top + z.bottom) / 2};
    Mouse(c, {}, c);
  }
  // A drag from just inside the node's left edge to just inside its right edge.
  void DragOver(ObjHandle node) {
    const Zone z = WindowBox(node);
    const int y = (z.top + z.bottom) / 2;
    const Point from{z.left + 1, y}, to{z.right - 2, y};
    Mouse(from, {Point{(z.left + z.right) / 2, y}, to}, to);
  }
  // The expression of the statement `index` (from the first statement after the template's
  // declarations; negative counts from the last).
  ObjHandle StatementExpr(int index) {
    std::vector<ObjHandle> found;
    ObjHandle root = Nb().root;
    for (int i = FirstProp(root); i < ChildCount(root); ++i)
      if (IsStatement(GetChild(root, i))) found.push_back(GetChild(GetChild(root, i), 0));
    if (index < 0) index += static_cast<int>(found.size());
    return index >= 0 && index < static_cast<int>(found.size()) ? found[index] : kNoObj;
  }

  // The statements after the template's declarations, in the test builder's notation.
  std::vector<std::string> Statements(NotebookWindow* w = nullptr) {
    std::vector<std::string> out;
    ObjHandle root = Nb(w).root;
    for (int i = FirstProp(root); i < ChildCount(root); ++i) {
      ObjHandle item = GetChild(root, i);
      if (IsStatement(item))
        out.push_back(TreeText(GetChild(item, 0)));
    }
    return out;
  }

  // The content height a window is shown with (set before SetUp).
  int windowHeight_ = 480;
  NotebookWindow* view_ = nullptr;
  std::vector<NotebookWindow*> windows_;
  std::vector<std::string> boxes_;
  std::string copies_;  // the folder of PrivateCopy's copies
  std::vector<int> dialogs_;
  std::vector<int> dialogKeys_;  // how many keys had been sent when each dialog came up
  int dialogAnswer_ = 0;
  // When set, answers the dialogs in place of dialogAnswer_ (it must end the dialog).
  std::function<void(platform::DialogHandle, int)> onDialog_;
  int keysSent_ = 0;
};

}  // namespace calvora::test
