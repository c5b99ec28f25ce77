#include "shell/services/graphs_install.h"

#include <string_view>

#include "graphs/animation/graph_animation_commands.h"
#include "graphs/commands/graph_command.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/export/graph_export.h"
#include "graphs/export/vrml_export.h"
#include "graphs/interaction/graph_roots.h"
#include "graphs/tables/table_files_make.h"
#include "core/command_actions.h"
#include "core/command_table.h"

namespace calvora {

void RegisterGraphCommands(const TableCommandRegistrar& registrar) {
  RegisterTableCommands(registrar);
  RegisterGraphRootCommands(registrar);
  RegisterVrmlExport(registrar);
  RegisterMakeTable(registrar);
  RegisterNewGraphCommands([](std::string_view name, void (*action)(int, int)) {
    RegisterCommandAction(name, [action](const CommandArgs& a) {
      action(a.count > 0 ? a.v[0] : 0, a.count > 1 ? a.v[1] : 0);
    });
  });
  RegisterCommandAction("SaveAnimation", [](const CommandArgs& args) {
    if (args.count > 0) SaveAnimation(args.v[0]);
  });
  RegisterCommandAction("ExportGraph", [](const CommandArgs& args) {
    if (args.count > 0) ExportGraph(static_cast<char>(args.v[0]));
  });
}

bool RunGraphViewCode(int code) {
  switch (code) {
    case kCodeStartAnimation: StartAnimation(); return true;
    case kCodeStopAnimation: StopAnimation(); return true;
    case kCodeRedrawGraphs: RedrawChangedGraphs(); return true;
    default: return false;
  }
}

}  // namespace calvora
