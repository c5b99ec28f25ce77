// What the symbolic engine needs of the layers above it: the cutting and pasting of selected
// parts (the editing layer), the in-place modifier and the Apply check mark (the window
// layer and the menus), the notebook's recompute queue and settings, the graphs and tables
// that read statements, and the questions the engine asks through dialogs. The selection,
// the undo records and the re-layout of a change are the expression core's (CoreServices).
// The shell installs the real services at start-up; until then (and in tests that install
// none) each does the least that keeps the engine sound: whole-node cuts only, no queue, no
// graphs, every dialog "cannot be shown" (which each question counts as Cancel), and the
// commands that need the graphs' tables raise 873 (not available).
#pragma once
#include <complex>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/handle.h"
#include "core/services.h"

namespace calvora {

struct Notebook;
struct TaylorArgs;

class AlgebraServices {
 public:
  virtual ~AlgebraServices() = default;

  // ---- Selected parts (the editing layer).
  // A detached copy of the selected part (null when the part is empty); may raise. The
  // default copies whole nodes (range -1 or -2) and raises 0 for any other range.
  virtual ObjHandle ExtractSel(ObjHandle obj, std::int32_t range);
  // Puts the replacement in place of the part and returns the node that must stand where
  // obj stood (the engine puts it into obj's old slot). The default replaces whole nodes
  // (obj is freed) and raises 0 for any other range (the replacement is freed).
  virtual ObjHandle ReplaceSel(ObjHandle obj, std::int32_t range, ObjHandle replacement);

  // ---- The window layer and the menus.
  // Whether the in-place modifier (Alt) is held: the command then changes the selected
  // statements instead of deriving new conclusions.
  virtual bool InPlaceModifier() { return false; }
  // The check mark of the Apply menu item.
  virtual void CheckApplyItem(bool /*on*/) {}

  // ---- The notebook.
  // The notebook's queue of conclusions to recompute (null: the notebook keeps none).
  virtual std::deque<ObjHandle>* RecomputeQueue(Notebook* /*notebook*/) { return nullptr; }
  // The update after the recompute queue ran empty (the active view's scrollable area and
  // its invalidation).
  virtual void RecomputeQueueEmptied(Notebook* /*notebook*/) {}

  // ---- The graphs and tables.
  // A statement the graph read was changed: its image is dropped (and rescaled when asked).
  virtual void InvalidateGraph(ObjHandle /*graph*/, bool /*rescale*/) {}
  // An animation slot of the graph was edited.
  virtual void SyncAnimationRange(ObjHandle /*graph*/) {}
  // Convert Table List: the values of a table item, in order (a value never written is
  // NaN), false when the node is no table; and a new table item whose k-th value (argument
  // k, from 1) is values[k - 1]. Both raise 873 by default.
  virtual bool TableValues(ObjHandle table, std::vector<std::complex<double>>* values);
  virtual ObjHandle NewTableOfValues(const std::vector<std::complex<double>>& values);
  // The graphing macros: every argument is borrowed from the notebook; `statement` is the
  // (first) selected statement, after which the new graph belongs; a variable the macro has
  // no use for is none. Each raises 873 by default.
  virtual void GraphSolutions(ObjHandle statement, ObjHandle left, ObjHandle right,
                              ObjHandle variable);
  virtual void Graph1DInequality(ObjHandle statement, ObjHandle inequality, ObjHandle variable);
  virtual void Graph2DInequalities(ObjHandle statement, const std::vector<ObjHandle>& inequalities,
                                   ObjHandle x, ObjHandle y);

  // ---- The engine's dialogs. Each run returns the dialog's result, or -1 when the dialog
  // cannot be shown.
  // Dialog 4119 ("Load Integration Tables?"): 1 load the table, 0 not this time.
  virtual int RunLoadIntegralTable() { return -1; }
  // Factor's question whether a quadratic factor is split over the reals: 1 split, 0 keep.
  virtual int AskSplitOverReals(ObjHandle /*factor*/) { return -1; }
  // Dialog 4113 with the part as its expression: 0 Cancel, 1-4 a shown candidate, 5 the
  // next page, 6 the previous page; and dialog 4114 with the name node as its expression.
  virtual int RunResultChoice(ObjHandle /*part*/) { return -1; }
  virtual int RunChooseOneOfTwo(ObjHandle /*name*/) { return -1; }
  // Draws a candidate of the result choice centred in a view of the dialog.
  virtual void DrawRuleCandidate(void* /*view*/, ObjHandle /*candidate*/) {}
  // Dialog 4112 over the expression. The check box "don't ask again" starts as
  // *dontAskAgain and is written back on results 1 and 2. 1 expand, 2 numerically, 0 no.
  virtual int RunBigExpansion(ObjHandle /*expression*/, std::uint8_t* /*dontAskAgain*/) {
    return -1;
  }
  // Dialog 4115 with the part as its expression: 1 OK (the record holds the answers), 0
  // Cancel.
  virtual int RunTaylorDialog(ObjHandle /*part*/, TaylorArgs* /*args*/) { return -1; }
};

inline AlgebraServices& GetAlgebraServices() { return ServiceSlot<AlgebraServices>::Get(); }
inline AlgebraServices* SetAlgebraServices(AlgebraServices* s) {
  return ServiceSlot<AlgebraServices>::Set(s);
}

}  // namespace calvora
