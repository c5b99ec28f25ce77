#include "shell/startup/editing_services_impl.h"

#include <string_view>

#include "editing/commands/do_key.h"
#include "editing/commands/key_map.h"
#include "editing/editing_services.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/graph_drop.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_editing_services.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook_settings_commands.h"
#include "notebook/outline.h"
#include "platform/key_event.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "shell/menus/command_actions.h"
#include "shell/menus/key_maps.h"
#include "shell/startup/graphs_install.h"
#include "shell/startup/graphs_view_services.h"
#include "ui/pane.h"

namespace calvora {
namespace {

// The notebook and file commands of the interpreter that run as named actions; a command
// whose action nobody registered does nothing.
std::string_view ActionOfCode(std::int32_t code) {
  switch (code) {
    case 0x7507: return "GetInfo";
    case 0x7508: return "MathFontDialog";
    case 0x7520: return "NewTable";
    case 0x7560: return "NewNotebook";
    case 0x7561: return "OpenNotebook";
    case 0x7562: return "CloseNotebook";
    case 0x7563: return "SaveNotebook";
    case 0x7564: return "PrintNotebook";
    case 0x7565: return "QuitAll";
    case 0x7566: return "StarterLibrary";
    case 0x7567: return "RevertNotebook";
    case 0x7568: return "SaveNotebookAs";
    case 0x7569: return "SaveAsWebPage";
    default: return {};
  }
}

bool RunNamed(std::int32_t code) {
  std::string_view name = ActionOfCode(code);
  if (name.empty() || !HasCommandAction(name)) return false;
  return RunCommandAction(name);
}

// The notebook's answers, with the keys' questions answered from the current notebook's
// settings, the graphs and the named actions.
class ShellEditingServices : public EditingServices {
 public:
  EditingServices& nb = NotebookEditingServices();

  SelList* CurrentSelectionList() override { return nb.CurrentSelectionList(); }
  void ClearTextFocus() override { nb.ClearTextFocus(); }
  bool DoubleClick() override { return nb.DoubleClick(); }
  // The active view's drag loop (the window system breaks no drag off: released is true).
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    oWidget* widget = ActiveViewWidget();
    if (!widget) return nb.TrackMouse(move, end);
    widget->trackMouse([&](Point p) { if (move) move(p); },
                       [&](Point p) {
                         if (end) end(p, true);
                         return 0;
                       });
  }
  bool DragOnGraph(Point p, bool drop) override { return DragDropOnGraph(p, drop); }
  bool DragItems(Point p, bool drop) override { return nb.DragItems(p, drop); }
  SelectedPart PartAt(Point p) override { return nb.PartAt(p); }
  bool ToggleCollapseSelected() override { return nb.ToggleCollapseSelected(); }
  void ClearFeedbackRegion() override { nb.ClearFeedbackRegion(); }
  void XorRegionZone(const Zone& zone) override { nb.XorRegionZone(zone); }
  oGraphPort* ActiveViewPort() override { return nb.ActiveViewPort(); }
  // A key's or command's error is shown in the task-modal box.
  void ShowError(int message) override { calvora::ShowError(message); }
  void PauseAnimation() override { nb.PauseAnimation(); }
  bool RestoreTextSnapshot() override { return nb.RestoreTextSnapshot(); }
  void DiscardTextSnapshot() override { nb.DiscardTextSnapshot(); }
  // After a key changed the notebook: typed names are bound (and removed ones unbound) by
  // the next rebuild of the knowledge, which the commands that read it then run first.
  void UpdateViews(ObjHandle node, std::int32_t range) override {
    GetCoreServices().MarkKnowledgeStale(nullptr);
    nb.UpdateViews(node, range);
  }
  void UpdateTableData(ObjHandle table) override { nb.UpdateTableData(table); }

  bool FortranKeys() override {
    const NotebookSettings* s = Cur().curSettings;
    return s ? s->fortranKeys != 0 : true;
  }
  bool HyphenIsMinus() override {
    const NotebookSettings* s = Cur().curSettings;
    return s && (s->hyphenIsMinus & 1);
  }
  std::int32_t ReturnKeyCode() override {
    const NotebookSettings* s = Cur().curSettings;
    return s ? s->returnKeyCode : 0x6641;
  }
  bool ShiftDown() override { return (platform::QueryKeyboardModifiers() & platform::kModShift) != 0; }
  bool SelectionCommand(std::int32_t code) override {
    if (code == 0x6203) {
      ToggleRuler();
      return true;
    }
    return false;
  }
  bool GlobalCommand(std::int32_t code) override { return RunNamed(code); }
  bool NotebookCommand(std::int32_t code) override {
    if (DoGraphKey(code) || RunGraphViewCode(code)) return true;
    NotebookSettings* s = Cur().curSettings;
    if ((code & 0xFFF0) == 0x7540) {
      CommandArgs args;
      args.count = 1;
      args.v[0] = code & 15;
      return HasCommandAction("SetDisplayDigits") && RunCommandAction("SetDisplayDigits", args);
    }
    if (s && (code == 0x6208 || code == 0x6209 || code == 0x7503)) {
      if (code == 0x6208) s->autoSimplify = !s->autoSimplify;
      if (code == 0x6209) s->autoCasing = !s->autoCasing;
      if (code == 0x7503) s->paletteLayout = s->paletteLayout == 0 ? 1 : 0;
      ApplyNotebookSettings();
      return true;
    }
    switch (code) {
      case 0x7502: calvora::RefreshNotebook(); return true;
      case 0x750A: ShowHideSelected(true); return true;
      case 0x750B: ShowHideSelected(false); return true;
      case 0x750E: ToggleLockItem(); return true;
      default: return RunNamed(code);
    }
  }
  void OutlineCommand(std::int32_t code, ObjHandle item) override {
    if (!item) return;
    SelRec entry{item, kSelWhole};
    if (code == 0x6631)
      OutdentProp(entry);
    else
      IndentProp(entry);
  }
  void RevealProp(ObjHandle item) override {
    if (item) calvora::RevealProp(item);
  }
  void RevealAndSelect(ObjHandle item) override { calvora::RevealAndSelect(item); }
  void RefreshNotebook() override { calvora::RefreshNotebook(); }
};

}  // namespace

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
