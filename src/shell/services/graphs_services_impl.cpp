#include "shell/services/graphs_services_impl.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/text/resstrings.h"
#include "calc/evaluator/range.h"
#include "core/core_services.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "graphs/drawing/graph_image.h"
#include "core/nodes/unique_tree.h"
#include "dialogs/dialogs/graph_vars_dialog.h"
#include "dialogs/dialogs/new_table_dialog.h"
#include "dialogs/dialogs/ode_dialog.h"
#include "dialogs/dialogs/tag_text_dialog.h"
#include "editing/clicks/track_button.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/keys/key_state.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/drawing/graph_item_handlers.h"
#include "graphs/drawing/graph_typeset.h"
#include "graphs/graphs_services.h"
#include "graphs/tables/table_draw.h"
#include "graphs/tables/table_files_make.h"
#include "notebook/notebook.h"
#include "platform/windows/application.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/key_translate.h"
#include "shell/services/abort_poll.h"
#include "shell/services/platform_utils.h"
#include "shell/services/graphs_view_services.h"

namespace calvora {
namespace {

// The new-table dialog on the make-table settings: the range the fields last showed is kept
// after Cancel too; on OK the chosen variable (a copy this runner keeps until the next run)
// and the kind. The count is the dialog's whole number of rows.
class NewTableDialogRunner {
 public:
  int Run(ObjHandle /*theory*/, MakeTableState& state) {
    Range range;
    range.start = state.start;
    range.end = state.end;
    range.step = state.step;
    range.last = state.count - 1;
    bool complex = state.complex;
    ObjHandle chosen = kNoObj;
    const int result = AskNewTableSettings(state.expression, range, state.variable, &complex, &chosen);
    UniqueTree variable(chosen);
    state.start = range.start;
    state.end = range.end;
    state.step = range.step;
    state.count = range.count();
    if (result != 1) return result;
    state.complex = complex;
    if (variable) {
      // The settings name the new choice from now on; the previous one can go.
      DisposeObj(chosen_);
      chosen_ = variable.release();
      state.variable = chosen_;
    }
    return result;
  }

 private:
  ObjHandle chosen_;  // kept for the settings as long as the program runs
};

class ShellGraphsServices final : public GraphsViewServices {
 public:


  bool ClipboardText(std::string& text) override {
    std::string read;
    if (!GetClipboardText(&read) || read.empty()) return false;
    text = std::move(read);
    return true;
  }
  void PutClipboardText(std::string_view text) override {
    BeginClipboardWrite();
    calvora::PutClipboardText(text);
    EndClipboardWrite();
  }
  bool HasPictureClipboard() override { return true; }
  void CopyPicture(WinUfo* picture) override {
    BeginClipboardWrite();
    CopyUfoToClipboard(picture, kCopyPicture);
    EndClipboardWrite();
    DisposeUfo(picture);
  }



  // The graph item's typeset sentence and details.
  Zone SizeSentence(ObjHandle graph, int y, int width) override {
    return TypesetAnimationSentence(graph, y, width);
  }
  void DrawSentence(oGraphPort& port, ObjHandle graph, const Zone& /*zone*/) override {
    DrawAnimationSentence(port, graph);
  }
  GraphDetailsLayout SizeDetails(ObjHandle graph, int y, int width) override {
    return TypesetGraphDetails(graph, y, width);
  }
  void DrawDetails(oGraphPort& port, ObjHandle graph) override { DrawGraphDetails(port, graph); }

  int RunGraphVarsDialog(int rows, std::vector<GraphVarsRowAnswer>* answers) override {
    return graphVars_.RunGraphVarsDialog(rows, answers);
  }
  void FillGraphVarsRowList(int listItem, const std::vector<ObjHandle>& names,
                            ObjHandle selected) override {
    graphVars_.FillRowList(listItem, names, selected);
  }
  void DrawGraphVarsRowLabel(int labelItem, const GraphVarsRowLabel& label) override {
    graphVars_.DrawRowLabel(labelItem, label);
  }
  int RunOdeSolverDialog(ObjHandle expression, OdeSolverArgs& args) override {
    return ode_.RunOdeSolverDialog(expression, args);
  }
  int RunInitialValueDialog(ObjHandle expression, InitialValueArgs& args) override {
    return ode_.RunInitialValueDialog(expression, args);
  }
  bool AskTagText(const char* initial, char* text, int size) override {
    return tagText_.AskTagText(initial, text, size);
  }
  int RunNewTableDialog(ObjHandle theory, MakeTableState& state) override {
    return newTable_.Run(theory, state);
  }


 private:
  GraphVarsDialogLayer graphVars_;
  OdeDialogs ode_;
  TagTextDialogAsker tagText_;
  NewTableDialogRunner newTable_;
};

}  // namespace

void InstallGraphsServices() {
  static ShellGraphsServices services;
  SetGraphsServices(&services);
  InstallGridLineHandlers();
  InstallGraphItemHandlers();
  InstallTableItemHandlers();
  InstallGraphImageHandlers();
}

}  // namespace calvora
