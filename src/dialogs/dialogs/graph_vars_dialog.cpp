#include "dialogs/dialogs/graph_vars_dialog.h"

#include <array>
#include <memory>
#include <string>

#include "core/nodes/equality.h"
#include "display/views/expression_view.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/framework/dialog_widget.h"
#include "graphs/commands/graph_command_roles.h"
#include "graphs/scales/auto_scale_var_rows.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"
#include "ui/list_box.h"

namespace calvora {
namespace {

constexpr GraphVarsMember kMembers[] = {
    {4144, 2, 12135, {12138, 12141}, {12139, 12142}, {12140, 12143}, 8, 12},
    {4145, 3, 12391, {12394, 12397, 12400}, {12395, 12398, 12401}, {12396, 12399, 12402}, 8, 18},
    {4146, 4, 12648, {12650, 12653, 12656, 12659}, {12651, 12654, 12657, 12660},
     {12652, 12655, 12658, 12661}, 8, 24},
    {4147, 5, 12904, {12906, 12909, 12912, 12915, 12918}, {12907, 12910, 12913, 12916, 12919},
     {12908, 12911, 12914, 12917, 12920}, 8, 24},
    {4148, 6, 13160, {13162, 13165, 13168, 13171, 13174, 13177},
     {13163, 13166, 13169, 13172, 13175, 13178}, {13164, 13167, 13170, 13173, 13176, 13179}, 8, 24},
};

constexpr int kCurvePictureBitmap = 17328;
constexpr int kWhiteTransparent = 1;
// Commands of the label rectangles beside the Dep boxes: a click there toggles the row's box
// itself (the box may be disabled), unlike a click on the box, which flips it on its own.
constexpr int kDepLabelCommand = 30000;
constexpr int kLabelPad = 2;

// Every entry of a row's list is this many pixels high.
constexpr int kRowEntryHeight = 16;

// The running dialog: its member and the names its rows list.
struct GraphVarsRun {
  const GraphVarsMember* member = nullptr;
  std::array<std::vector<ObjHandle>, kGraphVarsMaxRows> names;  // the graph code's handles
};
GraphVarsRun gRun;

int RowOf(const int* ids, int id) {
  if (!gRun.member) return -1;
  for (int r = 0; r < gRun.member->rows; ++r)
    if (ids[r] == id) return r;
  return -1;
}

ObjHandle NameAt(int row, int selection) {
  const std::vector<ObjHandle>& names = gRun.names[static_cast<std::size_t>(row)];
  return selection >= 1 && selection <= static_cast<int>(names.size()) ? names[selection - 1] : kNoObj;
}

bool SameName(ObjHandle a, ObjHandle b) { return a == b || (a && b && IsEqual(a, b)); }

// Row r's list: entry 0, then one entry per name the graph code offers; the entry of the
// row's variable (entry 0 when it has none).
int OfferRowNames(int r, const GraphVarsRowList& offered) {
  const std::vector<ObjHandle>& names = *offered.names;
  gRun.names[static_cast<std::size_t>(r)] = names;
  for (int i = 1; i <= static_cast<int>(names.size()); ++i)
    if (offered.selected && SameName(names[i - 1], offered.selected)) return i;
  return 0;
}

// An entry of row r's list: its name typeset and centred (entry 0 shows nothing).
void DrawRowEntry(int r, oListBox* list, int index) {
  ObjHandle name = NameAt(r, index);
  if (list && name) DrawExprCentred(*list, name, list->width, list->itemHeight);
}

class GraphVarsDialogProc : public DialogProc {
 public:
  GraphVarsDialogProc(const GraphVarsMember& m, GraphVarsRecord* record)
      : DialogProc(m.dialogId), m_(m), record_(record) {}

 protected:
  void fillControls() override {
    record_->exprView = AttachDlgWidget(m_.topView, [this](std::int32_t id) { DrawView(id); });
    for (int r = 0; r < m_.rows; ++r) FillRow(r);
    Balance(0);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    if (int r = RowOf(m_.lists, id); r >= 0) return ListCommand(r, code);
    if (int r = RowOf(m_.depBoxes, id); r >= 0) return Balance(r);
    if (id >= kDepLabelCommand && id < kDepLabelCommand + m_.rows) {
      ToggleDlgCheck(m_.depBoxes[id - kDepLabelCommand]);
      return Balance(id - kDepLabelCommand);
    }
    return id == m_.topView || RowOf(m_.labelViews, id) >= 0;
  }

  void readBack() override {
    for (int r = 0; r < m_.rows; ++r) {
      record_->rows[r].selection = selections_[static_cast<std::size_t>(r)];
      record_->rows[r].dep = GetDlgCheck(m_.depBoxes[r]) ? 1 : 0;
    }
  }

  std::span<const LabelRect> labelRects() const override {
    return {labelRects_.data(), static_cast<std::size_t>(m_.rows)};
  }

  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kCurvePictureBitmap, m_.bitmapX, m_.bitmapY, kWhiteTransparent);
  }

  void deleteViews() override {
    delete record_->exprView;
    record_->exprView = nullptr;
    for (int r = 0; r < m_.rows; ++r) {
      delete record_->rows[r].labelView;
      record_->rows[r].labelView = nullptr;
      lists_[static_cast<std::size_t>(r)].reset();
    }
  }

 private:
  void FillRow(int r) {
    GraphVarsDialogRow& row = record_->rows[r];
    row.labelView = AttachDlgWidget(m_.labelViews[r], [this](std::int32_t id) { DrawView(id); });
    gRun.names[static_cast<std::size_t>(r)].clear();
    platform::ListControl* c = platform::FindListControl(window(), m_.lists[r]);
    if (c) {
      const int selection = OfferRowNames(r, GraphVarsRowChoice(CurrentGraphVarsDialog(), r));
      const int count = static_cast<int>(gRun.names[static_cast<std::size_t>(r)].size()) + 1;
      auto& list = lists_[static_cast<std::size_t>(r)];
      list.reset(NewDlgListBox(m_.lists[r], count, selection, kRowEntryHeight,
                               [r](oListBox* box, int index) { DrawRowEntry(r, box, index); }));
      list->fillItems();
      list->setSelection(selection);
    }
    selections_[static_cast<std::size_t>(r)] = c ? c->currentSelection() : 0;
    SetDlgCheck(m_.depBoxes[r], row.dep != 0);
    labelRects_[static_cast<std::size_t>(r)] = {GetDlgItemRect(window(), m_.depBoxes[r]), kDepLabelCommand + r};
  }

  // A choice in a list only selects; a double click has no further effect.
  bool ListCommand(int r, int code) {
    if (Dialogs().result >= 0) return true;
    if (code == platform::kListSelChange)
      if (platform::ListControl* c = platform::FindListControl(window(), m_.lists[r]))
        selections_[static_cast<std::size_t>(r)] = c->currentSelection();
    SetDoubleClickFlag(false);
    return true;
  }

  // The Dep boxes keep the count of marks the graph code requires after row r's changed;
  // a kind whose marks are fixed has them all disabled.
  bool Balance(int r) {
    std::vector<bool> marks(static_cast<std::size_t>(m_.rows));
    for (int i = 0; i < m_.rows; ++i) marks[static_cast<std::size_t>(i)] = GetDlgCheck(m_.depBoxes[i]);
    const std::vector<bool> before = marks;
    BalanceGraphVarsChecks(r, marks);
    for (int i = 0; i < m_.rows; ++i)
      if (marks[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)])
        SetDlgCheck(m_.depBoxes[i], marks[static_cast<std::size_t>(i)]);
    if (!CurrentGraphVarsDialog().marksChangeable)
      for (int i = 0; i < m_.rows; ++i) EnableDlgItem(m_.depBoxes[i], false);
    return true;
  }

  void DrawView(std::int32_t id) {
    if (id == m_.topView && record_->exprView) {
      DrawFramedDialogExpr(*record_->exprView);
      return;
    }
    const int r = RowOf(m_.labelViews, id);
    oDlgWidget* view = r >= 0 ? record_->rows[r].labelView : nullptr;
    if (!view) return;
    view->frameZone(view->frame, 1, kOpaqueBlack, 0, 0);
    DrawGraphVarsLabel(*view, GraphVarsRowLabelOf(CurrentGraphVarsDialog(), r));
  }

  const GraphVarsMember& m_;
  GraphVarsRecord* record_;
  std::array<std::unique_ptr<oListBox>, kGraphVarsMaxRows> lists_;
  std::array<int, kGraphVarsMaxRows> selections_{};
  std::array<LabelRect, kGraphVarsMaxRows> labelRects_{};
};

int RunMember(int rows, GraphVarsRecord* record) {
  const GraphVarsMember* m = GraphVarsMemberOf(rows);
  if (!m || !record) return -1;
  record->rowCount = rows;
  gRun.member = m;
  GraphVarsDialogProc proc(*m, record);
  const int result = RunDialog(m->dialogId, proc);
  gRun.member = nullptr;
  return result;
}

// The new-graph command's default mark of the row.
bool DefaultDep(int row) {
  const std::vector<bool>& marks = CurrentGraphRoles().defaultMarks;
  return row >= 0 && row < static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(row)];
}

// The selected equation, else the selected table (none: DialogExpr as the caller left it).
ObjHandle GraphedStatement() {
  const GraphRoles& r = CurrentGraphRoles();
  return r.definingEquation ? r.definingEquation : r.table;
}

}  // namespace

const GraphVarsMember* GraphVarsMemberOf(int rows) {
  for (const GraphVarsMember& m : kMembers)
    if (m.rows == rows) return &m;
  return nullptr;
}

int GraphVarsDialog2(GraphVarsRecord* record) { return RunMember(2, record); }
int GraphVarsDialog3(GraphVarsRecord* record) { return RunMember(3, record); }
int GraphVarsDialog4(GraphVarsRecord* record) { return RunMember(4, record); }
int GraphVarsDialog5(GraphVarsRecord* record) { return RunMember(5, record); }
int GraphVarsDialog6(GraphVarsRecord* record) { return RunMember(6, record); }
int GraphVarsDialogOf(GraphVarsRecord* record) { return record ? RunMember(record->rowCount, record) : -1; }

int RunGraphVarsDialog(GraphVarsArgs& args) {
  const int rows = args.rows;
  std::vector<GraphVarsRowAnswer>* answers = &args.answers;
  const GraphVarsMember* m = GraphVarsMemberOf(rows);
  if (!m) return 0;
  GraphVarsRecord record;
  record.rowCount = rows;
  CurrentGraphVarsDialog().checkIds.assign(m->depBoxes, m->depBoxes + rows);
  for (int r = 0; r < rows; ++r) record.rows[r].dep = DefaultDep(r) ? 1 : 0;
  const ObjHandle shown = GraphedStatement();
  DialogExprScope scope(shown ? shown : DialogExpr());
  if (GraphVarsDialogOf(&record) != 1) return 0;
  answers->assign(static_cast<std::size_t>(rows), GraphVarsRowAnswer{});
  for (int r = 0; r < rows; ++r) {
    (*answers)[static_cast<std::size_t>(r)].variable = NameAt(r, record.rows[r].selection);
    (*answers)[static_cast<std::size_t>(r)].dependent = record.rows[r].dep != 0;
  }
  return 1;
}

void DrawGraphVarsLabel(oGraphPort& port, const GraphVarsRowLabel& label) {
  const int font = StandardFont(0);
  const Zone& z = port.frame;
  int x = z.left + kLabelPad;
  const int baseline = (z.top + z.bottom) / 2 + kLabelPad * 2;
  const std::string letter(label.letter ? 1 : 0, static_cast<char>(label.letter));
  for (const std::string* piece : {&label.before, &letter, &label.after}) {
    if (piece->empty()) continue;
    port.drawString(*piece, font, x, baseline);
    x += port.stringWidth(*piece, font);
  }
}

}  // namespace calvora
