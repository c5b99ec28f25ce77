// A notebook-less setting for the manipulation engine: a root theory, a selection and an
// undo buffer that records what it is told (the core's services), and a recompute queue,
// settings and graphs that record their notices (the algebra services).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "algebra/algebra_services.h"
#include "core/notebook_settings.h"
#include "core/core_services.h"
#include "core/handle.h"
#include "core/services.h"
#include "support/test_selection.h"

namespace calvora::engine_test {

// The current notebook as the core sees it: its root, its selection and its undo buffer.
class EngineDoc : public CoreServices {
 public:
  void ClearSelection() override { selection.clear(); }
  void Select(ObjHandle obj, std::int32_t range) override { selection.push_back({obj, range}); }
  void UndoReset() override { undoLog.push_back("reset"); }
  void UndoSaveReplace(ObjHandle) override { undoLog.push_back("replace"); }
  void UndoSavePropIns(ObjHandle item) override {
    undoLog.push_back("ins");
    inserted.push_back(item);
  }
  void UndoSavePropDel(ObjHandle) override { undoLog.push_back("del"); }

  // The current state while the double lives: its root and selection; a test makes the
  // settings the current notebook's to change a preference.
  NotebookSettings settings;
  ScopedCurrentState current_{CurrentState{}};
  ObjHandle& root = MutableCurrentState().curRoot;
  test::TestSelection selection;
  std::vector<std::string> undoLog;
  std::vector<ObjHandle> inserted;
};

// The engine's environment above the core: one recompute queue, the modifier as the test
// sets it, and the notices to the menus and the graphs recorded.
class EngineEnv : public AlgebraServices {
 public:
  bool InPlaceModifier() override { return inPlace; }
  std::deque<ObjHandle>* RecomputeQueue(Notebook*) override { return &queue; }
  void RecomputeQueueEmptied(Notebook*) override { ++emptied; }
  void CheckApplyItem(bool on) override { applyChecked = on; }
  void InvalidateGraph(ObjHandle graph, bool) override { invalidated.push_back(graph); }
  void SyncAnimationRange(ObjHandle graph) override { synced.push_back(graph); }

  std::deque<ObjHandle> queue;
  bool inPlace = false;
  int emptied = 0;
  bool applyChecked = false;
  std::vector<ObjHandle> invalidated, synced;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A given of the tree's text appended to the root.
  ObjHandle AddGiven(const std::string& text);
  // Makes the node the whole selection.
  void SelectOnly(ObjHandle node, std::int32_t range = -1);
  // The items of a container, and the text of an item's expression ("A:" or "C:" first).
  std::vector<ObjHandle> Items(ObjHandle container) const;
  std::string ItemText(ObjHandle item) const;
  std::vector<std::string> ItemTexts(ObjHandle container) const;
  // The node at the operand path from the root.
  static ObjHandle At(ObjHandle root, std::initializer_list<int> path);
  // Replaces a statement's expression with the tree of the text.
  void Edit(ObjHandle statement, const std::string& text);

  ObjHandle root_;
  EngineDoc doc_;
  EngineEnv env_;

 private:
  ScopedServices<CoreServices> scopedDoc_{doc_};
  ScopedServices<AlgebraServices> scopedEnv_{env_};
};

}  // namespace calvora::engine_test
