// What the symbolic engine needs of the layers above it: the cutting and pasting of selected
// parts (the editing layer), the in-place modifier and the Apply check mark (the window
// layer and the menus), the notebook's recompute queue and settings, the graphs and tables
// that read statements, and the question the engine has no dialog for yet. The selection,
// the undo records and the re-layout of a change are the expression core's (CoreServices).
// The shell installs the real services at start-up; until then (and in tests that install
// none) each does the least that keeps the engine sound: whole-node cuts only, no queue, no
// graphs, every question "cannot be asked" (which each counts as Cancel), and the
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

  // ---- The engine's questions that have no dialog yet. Each returns the answer, or -1
  // when it cannot be asked. (The engine's dialogs are the user services' RunDialog.)
  // Factor's question whether a quadratic factor is split over the reals: 1 split, 0 keep.
  virtual int AskSplitOverReals(ObjHandle /*factor*/) { return -1; }
};

inline AlgebraServices& GetAlgebraServices() { return ServiceSlot<AlgebraServices>::Get(); }
inline AlgebraServices* SetAlgebraServices(AlgebraServices* s) {
  return ServiceSlot<AlgebraServices>::Set(s);
}

}  // namespace calvora
