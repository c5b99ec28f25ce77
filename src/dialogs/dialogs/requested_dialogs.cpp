#include "dialogs/dialogs/requested_dialogs.h"

#include "algebra/commands/manipulations/taylor.h"
#include "algebra/engine/calculus/integrate_table.h"
#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "core/dialog_args.h"
#include "core/errors.h"
#include "core/knowledge/decl_questions.h"
#include "dialogs/dialogs/colour_chooser.h"
#include "dialogs/dialogs/graph_vars_dialog.h"
#include "dialogs/dialogs/insert_index_dialog.h"
#include "dialogs/dialogs/name_choice_dialogs.h"
#include "dialogs/dialogs/new_table_dialog.h"
#include "dialogs/dialogs/notebook_info_dialog.h"
#include "dialogs/dialogs/num_integ_dialog.h"
#include "dialogs/dialogs/ode_dialog.h"
#include "dialogs/dialogs/tag_text_dialog.h"
#include "dialogs/dialogs/taylor_dialog.h"
#include "dialogs/dialogs/text_style_dialog.h"
#include "editing/clicks/colour_question.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/commands/new_graph_items.h"
#include "graphs/tables/ode_settings.h"
#include "graphs/tables/table_files_make.h"

namespace calvora {
namespace {

using DialogRun = int (*)(DialogArgs& args);

// Runs the dialog on the record when it is of the dialog's own type.
template <class Args, int (*Run)(Args&)>
int Checked(DialogArgs& args) {
  auto* record = dynamic_cast<Args*>(&args);
  if (!record) {
    CALVORA_INTERNAL_CHECK("RunRequestedDialog: a record of another dialog");
    return -1;
  }
  return Run(*record);
}

struct RequestedDialog {
  int dialogId;
  DialogRun run;
};

template <int Id>
int DeclareName(DeclNameArgs& args) {
  return RunDeclareName(Id, args);
}

constexpr RequestedDialog kRequestedDialogs[] = {
    {kDlgDeclareName0, Checked<DeclNameArgs, DeclareName<kDlgDeclareName0>>},
    {kDlgDeclareName0 + 1, Checked<DeclNameArgs, DeclareName<kDlgDeclareName0 + 1>>},
    {kDlgDeclareName0 + 2, Checked<DeclNameArgs, DeclareName<kDlgDeclareName0 + 2>>},
    {kDlgDeclareName0 + 3, Checked<DeclNameArgs, DeclareName<kDlgDeclareName0 + 3>>},
    {kDlgPredefinedName, Checked<NameProposal, RunPredefinedName>},
    {kDlgChooseName, Checked<NameProposal, RunChooseName>},
    {kDialogLoadIntegralTable, Checked<DialogArgs, RunLoadIntegralTable>},
    {kDialogBigExpansion, Checked<BigExpansionQuestion, RunBigExpansionQuestion>},
    {kDialogResultChoice, Checked<RuleChoiceArgs, RunResultChoice>},
    {kDialogChooseOneOfTwo, Checked<RuleChoiceArgs, RunChooseOneOfTwo>},
    {kDialogTaylor, Checked<TaylorArgs, RunTaylorDialog>},
    {kDialogNewTable, Checked<NewTableRequest, RunNewTableDialog>},
    {kDialogOdeSolver, Checked<OdeSolverArgs, RunOdeSolverDialog>},
    {kDialogInitialValue, Checked<InitialValueArgs, RunInitialValueDialog>},
    {kDialogTagText, Checked<TagTextArgs, RunTagTextDialog>},
    {kDialogCellNumbering, Checked<CellNumberingArgs, RunCellNumberingDialog>},
    {kDialogTextStyle, Checked<TextStyleQuestion, RunTextStyleQuestion>},
    {kDialogChooseColour, Checked<ColourQuestion, RunColourQuestion>},
    {kDialogRevertConfirm, Checked<DialogArgs, RunRevertConfirm>},
    {kDialogGraphVarsFirst, Checked<GraphVarsArgs, RunGraphVarsDialog>},
    {kDialogGraphVarsFirst + 1, Checked<GraphVarsArgs, RunGraphVarsDialog>},
    {kDialogGraphVarsFirst + 2, Checked<GraphVarsArgs, RunGraphVarsDialog>},
    {kDialogGraphVarsFirst + 3, Checked<GraphVarsArgs, RunGraphVarsDialog>},
    {kDialogGraphVarsFirst + 4, Checked<GraphVarsArgs, RunGraphVarsDialog>},
};

}  // namespace

int RunRequestedDialog(int dialogId, DialogArgs& args) {
  for (const RequestedDialog& d : kRequestedDialogs)
    if (d.dialogId == dialogId) return d.run(args);
  return -1;
}

}  // namespace calvora
