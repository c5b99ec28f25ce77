#include "dialogs/dialogs/notebook_settings_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "core/user_services.h"
#include "dialogs/dialogs/arbitrary_names_dialog.h"
#include "dialogs/dialogs/comment_options_dialog.h"
#include "dialogs/dialogs/notebook_info_dialog.h"
#include "dialogs/dialogs/print_options_dialog.h"
#include "notebook/current_notebook.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "notebook/notebook_settings_commands.h"
#include "notebook/views/document_view.h"

namespace calvora {
namespace {

NotebookSettings* CurrentSettings() { return Cur().curNotebook ? Cur().curSettings : nullptr; }

}  // namespace

void AskPrintOptions() {
  NotebookSettings* s = CurrentSettings();
  if (s && EditPrintOptions(*s)) ApplyNotebookSettings();
}

void AskCommentOptions() {
  NotebookSettings* s = CurrentSettings();
  if (!s || !EditCommentOptions(*s)) return;
  MarkNotebookDirty();
  InvalCurrentNotebook();
  UpdateNotebook();
  UpdateNotebookMenus();
}

namespace {

// The root is the current theory until the end of the scope; the name lists go with it.
class RootTheoryScope {
 public:
  explicit RootTheoryScope(ObjHandle root) : theory_(root) {}
  ~RootTheoryScope() { FreeVarListBoxes(); }
  RootTheoryScope(const RootTheoryScope&) = delete;
  RootTheoryScope& operator=(const RootTheoryScope&) = delete;

 private:
  TheoryScope theory_;
};

// The entry of the gathered names that the base name is bound to (-1 when it is none); an
// undeclared base name is shown with message 709.
std::int32_t EntryOfBase(const char* base) {
  UniqueTree name(MakeName(base));
  if (BindVarName(name.get()) != kObjVarRef) {
    GetUserServices().ShowError(kMsgBaseNameNotDeclared);
    return -1;
  }
  ObjHandle decl = getvardef(name.get());
  for (int i = 0; i < PreparedNameCount(); ++i)
    if (getvardef(PreparedName(i)) == decl) return i;
  return -1;
}

// The chosen entry's name becomes the base name.
void TakeBase(std::int32_t entry, char* base) {
  if (entry < 0) return;
  UniqueTree name(VarListBoxItem(entry));
  if (!name.get()) return;
  UnbindVarRef(name.get());
  if (const char* text = NameTextOf(name.get())) std::snprintf(base, kSettingsNameBytes, "%s", text);
}

}  // namespace

void AskArbitraryNames() {
  NotebookSettings* s = CurrentSettings();
  if (!s) return;
  RootTheoryScope theory(Cur().curRoot);
  PrepVarListBox(false, true, false, false);
  // The root is the theory the base names are bound in.
  ArbitraryNamesArgs args;
  args.realSelection = EntryOfBase(s->realConstBase);
  args.intSelection = EntryOfBase(s->intConstBase);
  args.variableSelection = EntryOfBase(s->varBase);
  std::snprintf(args.counterText, sizeof args.counterText, "%ld", static_cast<long>(s->nameCounter));
  if (ArbitraryNamesDialog(&args) != 1) return;
  TakeBase(args.realSelection, s->realConstBase);
  TakeBase(args.intSelection, s->intConstBase);
  TakeBase(args.variableSelection, s->varBase);
  // Kept within what a notebook file can hold, so that a save stays readable.
  long counter = std::strtol(args.counterText, nullptr, 10);
  s->nameCounter = static_cast<std::int32_t>(std::clamp<long>(counter, 0, kMaxNameCounter));
  ApplyNotebookSettings();
}

void ShowNotebookInfo() {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  NotebookInfoRecord record;
  NotebookInfoFromNotebook(*nb, &record);
  auto* view = nb->viewCount > 0 ? dynamic_cast<DocumentView*>(nb->views[0]) : nullptr;
  SetInfoFileName(view ? view->path.c_str() : "", !view || view->untitled, &record);
  record.minReaderVersion = MinReaderVersion(*nb);
  NotebookInfoDialog(&record);
}

}  // namespace calvora
