#include "shell/services/editing_services_impl.h"

#include "core/text/language_class.h"
#include "core/knowledge/knowledge_state.h"
#include "core/user_services.h"
#include "shell/services/developer_test_mode.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/command_table.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/text/resstrings.h"
#include "editing/commands/do_key.h"
#include "editing/commands/key_map.h"
#include "editing/editing_services.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection.h"
#include "editing/text/text_edits.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_commands.h"
#include "editing/textitems/text_item_input.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_drop.h"
#include "graphs/model/graph_node.h"
#include "graphs/motion/animation_state.h"
#include "graphs/tables/table_cells.h"
#include "shell/clipboard/foreign_object.h"
#include "graphs/tables/table_paste.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "core/file_view.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_editing_services.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook_settings_commands.h"
#include "notebook/outline.h"
#include "notebook/textitems/insert_text_item.h"
#include "editing/textitems/text_item_commands.h"
#include "notebook/textitems/apply_text_command.h"
#include "notebook/textitems/paste_text_item.h"
#include "platform/windows/key_event.h"
#include "platform/windows/window.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/notebook_clipboard.h"
#include "shell/clipboard/text_clipboard.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "shell/windows/input_method_font.h"
#include "shell/windows/palette_window.h"
#include "core/command_actions.h"
#include "shell/menus/key_maps.h"
#include "shell/menus/menu_buttons.h"
#include "shell/menus/menus.h"
#include "shell/services/graphs_install.h"
#include "shell/services/platform_utils.h"
#include "shell/menus/status_bar.h"
#include "shell/services/graphs_install.h"
#include "shell/services/platform_utils.h"
#include "ui/event_routing.h"
#include "ui/pane.h"

namespace calvora {

namespace {

// The typeset-text styles, colours and the font command.
bool IsTextItemCode(std::int32_t code) {
  const std::int32_t family = code & 0xFF00;
  return family == 0x6000 || family == 0x6700 || code == kCodeTextFont;
}

// A paste into the focused text item takes what the clipboard holds.
void PasteClipboardIntoTextItem() {
  TextItemClip clip;
  const int flags = ProbeClipboard();
  if (auto own = GetClipboardData(ClipKind::kExpression)) {
    clip.ownFormat = true;
    clip.text = *own;
  } else if (flags & kClipHasText) {
    clip.hasText = GetClipboardText(&clip.text);
  } else if (flags & kClipHasPicture) {
    clip.picture = NewUfoFromClipboard();
    clip.carried.reset(ExprFromUfo(clip.picture));
  }
  clip.pasteTable = &PasteTable;
  PasteIntoTextItem(clip);
}

// The notebook's answers, with the keys' questions answered from the current notebook's
// settings, the graphs and the named actions.
class ShellEditingServices : public EditingServices {
 public:
  EditingServices& nb = NotebookEditingServices();

  void ClearTextFocus() override { nb.ClearTextFocus(); }
  bool DragOnGraph(Point p, bool drop) override { return DragDropOnGraph(p, drop); }
  bool DragItems(Point p, bool drop) override { return nb.DragItems(p, drop); }
  bool ToggleCollapseSelected() override { return nb.ToggleCollapseSelected(); }
  void PauseAnimation() override { calvora::PauseAnimation(); }
  bool RestoreTextSnapshot() override { return RestoreTextItemSnapshot(); }
  void DiscardTextSnapshot() override {
    calvora::DiscardTextSnapshot();
    TextFocus().snapshotItem = kNoObj;
  }
  // After a key changed the notebook: typed names are bound (and removed ones unbound) by
  // the next rebuild of the knowledge, which the end of the statement and the commands that
  // read it run first. The paint never does: it does not change the tree.
  void UpdateViews(ObjHandle node, std::int32_t range) override {
    MarkNamesTyped(Cur().curNotebook);
    nb.UpdateViews(node, range);
  }
  void ScrollToShow(ObjHandle item, const Zone& zone) override { LayoutViews(item, kSelWhole, &zone); }
  void TextItemCommand(std::int32_t code) override {
    if (code == kCodePaste) {
      PasteClipboardIntoTextItem();
      return;
    }
    TextCopyForm how;
    if (TextCopyFormOf(code, &how)) {
      // A cut deletes the selected text once it is on the clipboard.
      if (CopyFocusedTextSelection(how) && how.cut) (void)DoTextItemCommand(kCodeClear);
      return;
    }
    (void)DoTextItemCommand(code);
  }
  void TextItemAsianChar(std::int32_t code) override {
    calvora::TextItemAsianChar(static_cast<std::uint16_t>(code));
  }
  bool NewTextItemAfter(ObjHandle item) override { return InsertNewTextItem(item, true, 'c') != kNoObj; }
  bool NewTextItemWithKey(std::int32_t code) override {
    if (InsertNewTextItem(kNoObj, false, 'c') == kNoObj) return false;
    DoTextItemCommand(code);
    return true;
  }
  void FocusTextItemWithKey(ObjHandle item, std::int32_t code) override {
    calvora::FocusTextItemWithKey(item, code);
  }
  bool SelectionCommand(std::int32_t code) override {
    if (IsTextItemCode(code)) {
      if (FocusedTextItem()) (void)DoTextItemCommand(code);
      else ApplyTextCommandToItems(code);
      return true;
    }
    if (code == kCodeToggleRuler) {
      ToggleRuler();
      return true;
    }
    return RunClipboardCommand(code);
  }
  bool TestModeKey(std::int32_t keystroke) override { return DeveloperTestKey(keystroke); }
  bool RefuseUnavailableCode(std::int32_t code) override {
    if (CommandCodeAvailable(code)) return false;
    RefuseUnavailableCommand();
    return true;
  }
  bool NotebookCommand(std::int32_t code) override {
    if (DoGraphKey(code) || RunGraphViewCode(code)) return true;
    NotebookSettings* s = Cur().curSettings;
    if ((code & 0xFFF0) == kCodeDisplayDigits) {
      CommandArgs args;
      args.count = 1;
      args.v[0] = code & 15;
      return HasCommandAction("SetDisplayDigits") && RunCommandAction("SetDisplayDigits", args);
    }
    if (s && (code == kCodeAutoSimplify || code == kCodeAutoCasing || code == kCodeTogglePalette)) {
      if (code == kCodeAutoSimplify) s->autoSimplify = !s->autoSimplify;
      if (code == kCodeAutoCasing) s->autoCasing = !s->autoCasing;
      if (code == kCodeTogglePalette) s->paletteLayout = s->paletteLayout == 0 ? 1 : 0;
      ApplyNotebookSettings();
      return true;
    }
    switch (code) {
      case kCodeRefresh: calvora::RefreshNotebook(); return true;
      case kCodeHideSelected: ShowHideSelected(true); return true;
      case kCodeShowSelected: ShowHideSelected(false); return true;
      case kCodeLockItem: ToggleLockItem(); return true;
      default: return RunCodeAction(code);
    }
  }
  void OutlineCommand(std::int32_t code, ObjHandle item) override {
    if (!item) return;
    SelRec entry{item, kSelWhole};
    if (code == kCodeOutdent)
      OutdentProp(entry);
    else
      IndentProp(entry);
  }
  void RevealProp(ObjHandle item) override {
    if (item) calvora::RevealProp(item);
  }
  void RevealAndSelect(ObjHandle item) override { calvora::RevealAndSelect(item); }
  void TypingStyleChanged() override { RefreshTypingStyleLabel(); }
  void UseInputMethodFont(char kind, const Zone& caret) override { calvora::UseInputMethodFont(kind, caret); }

  int TrackMenuButton(MenuButton& button, Point p, int dx, int dy) override {
    MenuButtonPlace place;
    if (oWidget* view = ActiveWidget()) {
      place.originX = view->originX;
      place.originY = view->originY;
      if (platform::Window* native = view->nativeWindow())
        place.toScreen = [native](Point q) { return native->contentToScreen(q); };
    }
    return calvora::TrackMenuButton(button, p, place, dx, dy);
  }
  void EnableValueMenuItem(int id, bool on) override {
    if (MenuNode* menu = LoadPopupMenu(id >> 8))
      if (MenuNode* item = menu->findItemDeep(id)) item->enabled = on;
  }
  void ToggleCollapseItem(ObjHandle item) override { calvora::ToggleCollapseItem(item); }
  void RelayoutNotebook() override {
    InvalCurrentNotebook();
    calvora::UpdateNotebook();
  }

  // The cell editor of data tables.
  void TableCellKey(std::int32_t code, ObjHandle number) override { calvora::TableCellKey(code, number); }
  bool TableCellDelete(ObjHandle table) override {
    calvora::TableCellDelete(table);
    return true;
  }

 private:
  static oWidget* ActiveWidget() { return dynamic_cast<oWidget*>(Cur().activeView); }
};

}  // namespace

std::vector<std::string_view> InterpreterActionNames() {
  std::vector<std::string_view> names;
  for (const CommandInfo& c : kCommandList)
    if (c.flags & kCmdNamed) names.push_back(c.name);
  return names;
}

void InstallEditingServices() {
  static ShellEditingServices services;
  SetEditingServices(&services);
}

void InitEditingKeys() {
  SetKeyMapTable(KeystrokeTable());
  InitDefaultKeyMap(GetLanguageClass());
  InitRandomPool();
}

void RegisterDoKey() {
  RegisterCommandAction(kDoKeyAction, [](const CommandArgs& args) {
    if (args.count >= 1) DoKey(args.v[0]);
  });
}

}  // namespace calvora
