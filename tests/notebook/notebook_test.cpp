// The notebook document: construction and destruction, views, the current notebook, change
// marks, and the timer's one job per tick with the automatic save.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/switches.h"
#include "core/core_services.h"
#include "editing/keys/key_state.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "display/layout/obj_layout.h"
#include "display/objects/style_table.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"
#include "editing/highlight.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook_fakes.h"
#include "ports/ports/port.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

int gDeleted = 0;

struct CountedNotebook : Notebook {
  ~CountedNotebook() override { ++gDeleted; }
};

TEST(Notebook, ANewNotebookCopiesTheCurrentSettings) {
  test::NotebookFakes fakes;
  auto* first = new Notebook;
  EXPECT_EQ(first->settings.autosave, 0);
  EXPECT_EQ(first->settings.mainSize, 14);
  EXPECT_EQ(TypeOf(first->root), kObjMainTheory);
  EXPECT_EQ(TheoryNotebook(first->root), first);
  EXPECT_EQ(SelCount(first->selList), 0);
  EXPECT_EQ(Cur().notebookList, first);
  first->settings.autosave = 1;
  first->settings.displayDigits = 6;
  first->lockKey = 12345;
  SetCurrentNotebook(first);
  auto* second = new Notebook;
  EXPECT_EQ(second->settings.autosave, 1);
  EXPECT_EQ(second->settings.displayDigits, 6);
  EXPECT_EQ(second->lockKey, 0);  // the lock is not a setting
  EXPECT_EQ(second->editCount, 0);
  EXPECT_EQ(Cur().notebookList, second);
  EXPECT_EQ(second->next, first);
  delete first;  // the current notebook: nothing keeps pointing into it
  EXPECT_EQ(Cur().curNotebook, nullptr);
  EXPECT_EQ(Cur().curSelList, nullptr);
  EXPECT_EQ(Cur().curSettings, nullptr);
  EXPECT_FALSE(Cur().curRoot);
  EXPECT_EQ(Cur().notebookList, second);
  EXPECT_EQ(second->next, nullptr);
  delete second;
  EXPECT_EQ(Cur().notebookList, nullptr);
}

TEST(Notebook, TypedTextTakesTheCurrentNotebooksFace) {
  test::NotebookFakes fakes;
  Notebook arial, times;
  std::snprintf(arial.settings.mathFamily, sizeof arial.settings.mathFamily, "Arial");
  arial.settings.mainSize = 18;
  std::snprintf(times.settings.mathFamily, sizeof times.settings.mathFamily, "Times New Roman");
  times.settings.mainSize = 12;
  SetCurrentNotebook(&arial);
  EXPECT_EQ(dobj::StyleEntry(dobj::kBaseTextStyle).face(), "Arial");
  EXPECT_EQ(dobj::StyleEntry(dobj::kBaseTextStyle).size, 18);
  EXPECT_EQ(dobj::StyleEntry(dobj::kFaceStyle).label, 'A');
  SetCurrentNotebook(&times);
  EXPECT_EQ(dobj::StyleEntry(dobj::kBaseTextStyle).face(), "Times New Roman");
  EXPECT_EQ(dobj::StyleEntry(dobj::kFaceStyle).label, 'T');
  ClearCurrentNotebook();
  dobj::ResetStyleTable();
}

TEST(Notebook, CurrentNotebookGlobals) {
  test::NotebookFakes fakes;
  Notebook nb;
  nb.settings.autoCasing = 0;
  test::FakeView v1(&nb), v2(&nb);
  SetCurrentNotebook(&nb, &v1);
  SetCurrentNotebook(&nb, &v2);
  const CurrentState& cur = Cur();
  EXPECT_EQ(cur.curNotebook, &nb);
  EXPECT_EQ(cur.curSelList, &nb.selList);
  EXPECT_EQ(cur.curRoot, nb.root);
  EXPECT_EQ(cur.curSettings, &nb.settings);
  EXPECT_EQ(cur.activeView, &v2);
  EXPECT_EQ(cur.prevActiveView, &v1);
  // The engine's switches follow the current notebook's settings.
  EXPECT_EQ(AutoSimplifyFlag(), 1);
  EXPECT_EQ(AutoCasingFlag(), 0);
  // The lower layers change the notebook's selection through the core's services and read
  // it directly.
  ObjHandle x = test::BuildTree("x");
  GetCoreServices().SelectNode(x);
  EXPECT_EQ(SelectionCount(), 1);
  EXPECT_EQ(SelectedNode(0), x);
  EXPECT_EQ(&CurrentSettingsOrDefaults(), &nb.settings);
  ClearCurrentNotebook();
  EXPECT_EQ(cur.curNotebook, nullptr);
  EXPECT_EQ(cur.curSelList, nullptr);
  EXPECT_EQ(cur.activeView, &v2);
  EXPECT_EQ(SelectionCount(), 0);
  DisposeObj(x);
}

// The selection the engine works on is the current notebook's: entries with their range
// codes, added, replaced by one node and cleared.
TEST(Notebook, TheCoreWorksOnTheCurrentNotebooksSelection) {
  test::NotebookFakes fakes;
  Notebook nb;
  test::FakeView view(&nb);
  SetCurrentNotebook(&nb, &view);
  ObjHandle given = NewProp(test::BuildTree("=(+(x, y, z), w)"));
  AppendProp(given, nb.root);
  ObjHandle sum = GetChild(GetChild(given, 0), 0);
  ObjHandle w = GetChild(GetChild(given, 0), 1);
  CoreServices& core = GetCoreServices();
  core.Select(sum, RunRange(0, 2));
  core.Select(w, kSelWhole);
  ASSERT_EQ(SelCount(nb.selList), 2);
  EXPECT_EQ(SelectionEntry(0).obj, sum);
  EXPECT_EQ(SelectionEntry(0).range, RunRange(0, 2));
  EXPECT_EQ(SelectionEntry(1).obj, w);
  EXPECT_EQ(SelectionEntry(2).obj, kNoObj) << "past the entries: an empty entry";
  core.SelectNode(sum);
  ASSERT_EQ(SelectionCount(), 1) << "the node replaces the selection";
  EXPECT_EQ(SelectionEntry(0).obj, sum);
  EXPECT_EQ(SelectionEntry(0).range, kSelWhole);
  core.ClearSelection();
  EXPECT_EQ(SelCount(nb.selList), 0);
  ClearCurrentNotebook(true);
}

// The undo records every area asks the core for land in the editing layer's buffer, and
// the buffer forgets what it kept of a notebook that closes.
TEST(Notebook, TheCoresUndoRecordsGoToTheUndoBufferAndDieWithTheirNotebook) {
  test::NotebookFakes fakes;
  auto* nb = new Notebook;
  test::FakeView view(nb);
  SetCurrentNotebook(nb, &view);
  ObjHandle given = NewProp(test::BuildTree("=(x, 1)"));
  CoreServices& core = GetCoreServices();
  core.UndoReset();
  AppendProp(given, nb->root);
  core.UndoSavePropIns(given);
  core.UndoSaveReplace(GetChild(GetChild(given, 0), 1));
  ASSERT_EQ(UndoCount(), 2);
  EXPECT_EQ(UndoOwner(), nb);
  EXPECT_EQ(UndoEntry(0).kind, UndoKind::kInsert);
  EXPECT_EQ(UndoEntry(1).kind, UndoKind::kReplace);
  ClearCurrentNotebook(true);
  delete nb;
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(UndoOwner(), nullptr);
}

TEST(Notebook, ActivationMakesTheNotebookCurrentAndDeactivationEndsIt) {
  test::NotebookFakes fakes;
  Notebook a, b;
  test::FakeView va(&a), vb(&b);
  a.activate(&va);
  b.activate(&vb);
  EXPECT_EQ(Cur().curNotebook, &b);
  EXPECT_EQ(Cur().activeView, &vb);
  EXPECT_EQ(Cur().prevActiveView, &va);
  EXPECT_TRUE(HiliteShown());
  b.deactivate(&vb);
  EXPECT_EQ(Cur().curNotebook, nullptr);
  EXPECT_EQ(Cur().curSelList, nullptr);
  EXPECT_EQ(Cur().activeView, nullptr);
  EXPECT_FALSE(HiliteShown());
}

TEST(Notebook, MarkDirtyCountsAnEditAndActivityRestartsTheIdleCount) {
  test::NotebookFakes fakes;
  Notebook nb;
  Keys().somethingChanged = false;
  MarkNotebookDirty();  // no current notebook: only the command flag
  EXPECT_EQ(nb.dirty, 0);
  EXPECT_TRUE(Keys().somethingChanged);
  Keys().somethingChanged = false;
  SetCurrentNotebook(&nb);
  nb.idleTicks = 50;
  MutableCurrentState().pageBreaksStale = false;
  MarkNotebookDirty();
  EXPECT_EQ(nb.dirty, 1);
  EXPECT_EQ(nb.editCount, 1);
  EXPECT_EQ(nb.idleTicks, 0);
  EXPECT_TRUE(Cur().pageBreaksStale) << "the page-break marks paginate again";
  EXPECT_TRUE(Keys().somethingChanged);
  nb.idleTicks = 9;
  NoteActivity(0);
  EXPECT_EQ(nb.editCount, 1);
  EXPECT_EQ(nb.idleTicks, 0);
}

TEST(Notebook, FourViewsAtMost) {
  test::NotebookFakes fakes;
  Notebook nb;
  test::FakeView views[5];
  for (int i = 0; i < 4; ++i) nb.addView(&views[i]);
  EXPECT_EQ(RunGuarded([&] { nb.addView(&views[4]); }), kMsgNotebookAlreadyOpen);
  ClearErrorFlag();
  EXPECT_EQ(nb.viewCount, 4);
  nb.removeView(&views[1]);
  EXPECT_EQ(nb.viewCount, 3);
  EXPECT_EQ(nb.views[0], &views[0]);
  EXPECT_EQ(nb.views[1], &views[2]);
  EXPECT_EQ(nb.views[2], &views[3]);
  EXPECT_EQ(nb.views[3], nullptr);
  for (int i : {0, 2}) nb.removeView(&views[i]);
  nb.addView(&views[4]);
  EXPECT_EQ(nb.viewCount, 2);
  nb.removeView(&views[3]);
  EXPECT_EQ(nb.viewCount, 1);  // removing the last one would delete the notebook
}

TEST(Notebook, RemovingAViewItDoesNotHoldChangesNothing) {
  test::NotebookFakes fakes;
  gDeleted = 0;
  auto* nb = new CountedNotebook;
  test::FakeView own(nb), stranger;
  nb->addView(&own);
  nb->removeView(&stranger);
  EXPECT_EQ(nb->viewCount, 1);
  EXPECT_EQ(gDeleted, 0);
  EXPECT_EQ(test::NotebookFakes::Checks(), (std::vector<std::string>{"My view haven't found..."}));
  nb->removeView(&own);
  EXPECT_EQ(gDeleted, 1);
}

TEST(Notebook, TheLastOfTwoViewsDeletesTheNotebookOnce) {
  test::NotebookFakes fakes;
  gDeleted = 0;
  auto* nb = new CountedNotebook;
  test::FakeView a(nb), b(nb);
  nb->addView(&a);
  nb->addView(&b);
  SetCurrentNotebook(nb, &b);
  SetCurrentFileView(&b);
  nb->removeView(&a);
  EXPECT_EQ(gDeleted, 0);
  nb->removeView(&b);
  EXPECT_EQ(gDeleted, 1);
  EXPECT_EQ(Cur().curNotebook, nullptr);
  EXPECT_EQ(Cur().activeView, nullptr);  // the removed view is forgotten
  EXPECT_EQ(Cur().curFileView, nullptr);
}

// One timer tick: whether it did something, and the jobs it did joined by '+' ("recompute"
// when it took the first queued conclusion, which is only dropped when it was deleted since
// it was queued; then the graph jobs the services fake logged).
struct TickDone {
  bool ran;
  std::string jobs;
};
TickDone Tick(Notebook& nb, test::NotebookFakes& fakes) {
  std::size_t queued = nb.recomputeQueue.size();
  std::size_t logged = fakes.work.log.size();
  TickDone done{nb.tick(), ""};
  if (nb.recomputeQueue.size() < queued) done.jobs = "recompute";
  for (std::size_t i = logged; i < fakes.work.log.size(); ++i)
    done.jobs += (done.jobs.empty() ? "" : "+") + fakes.work.log[i];
  return done;
}

TEST(Notebook, OneJobPerTick) {
  const struct {
    int conclusions, graphs;
    bool autosave;
    const char* job;
    bool ran;
  } cases[] = {
      {2, 3, true, "recompute", true}, {0, 3, true, "graph", true},
      {0, 0, true, "", true},  // counts towards the automatic save
      {0, 0, false, "", false}, {1, 0, false, "recompute", true},
  };
  for (const auto& c : cases) {
    test::NotebookFakes fakes;
    Notebook nb;
    nb.settings.autosave = c.autosave;
    nb.recomputeQueue.assign(static_cast<std::size_t>(c.conclusions), kNoObj);
    fakes.services.graphs = c.graphs;
    TickDone done = Tick(nb, fakes);
    EXPECT_EQ(done.ran, c.ran);
    EXPECT_EQ(done.jobs, c.job);
    EXPECT_EQ(nb.idleTicks, c.autosave && !*c.job ? 1 : 0);
  }
}

TEST(Notebook, RecomputationGoesFirstUntilItsQueueIsEmpty) {
  test::NotebookFakes fakes;
  Notebook nb;
  nb.recomputeQueue.assign(2, kNoObj);
  fakes.services.graphs = 2;
  std::vector<std::string> jobs;
  for (int i = 0; i < 5; ++i) jobs.push_back(Tick(nb, fakes).jobs);
  EXPECT_EQ(jobs, (std::vector<std::string>{"recompute", "recompute", "graph", "graph", ""}));
}

// The number of ticks until the first save with that many edits (0: none within the limit).
int TicksUntilSave(int edits, int limit) {
  test::NotebookFakes fakes;
  Notebook nb;
  test::FakeView view(&nb);
  nb.addView(&view);
  nb.settings.autosave = 1;
  nb.editCount = edits;
  int ticks = 0;
  for (ticks = 1; ticks <= limit && view.saves == 0; ++ticks) nb.tick();
  int result = view.saves ? ticks - 1 : 0;
  EXPECT_EQ(fakes.services.beeps, view.saves);
  return result;
}

TEST(Notebook, AutosaveArithmetic) {
  EXPECT_EQ(TicksUntilSave(0, 30000), 0);
  EXPECT_EQ(TicksUntilSave(1, 30000), 10001);
  EXPECT_EQ(TicksUntilSave(100, 30000), 101);
  EXPECT_EQ(TicksUntilSave(10001, 10), 1);
}

TEST(Notebook, AutosaveWritesOnlyItsOwnNamedUnlockedViews) {
  test::NotebookFakes fakes;
  Notebook a, b;
  test::FakeView untitled(&a, true), named(&a), other(&b);
  a.addView(&untitled);
  a.addView(&named);
  b.addView(&other);
  a.settings.autosave = b.settings.autosave = 1;
  a.editCount = 20000;
  EXPECT_TRUE(a.tick());
  EXPECT_EQ(named.saves, 1);
  EXPECT_EQ(untitled.saves, 0);
  EXPECT_EQ(other.saves, 0);  // another notebook's view is not this notebook's business
  EXPECT_EQ(a.editCount, 0);

  b.editCount = 20000;
  b.lockedBody = 1;  // cannot be saved until the password is given
  b.tick();
  EXPECT_EQ(other.saves, 0);
}

TEST(Notebook, AFailedAutosaveIsReportedOnceAndTriedAgainLater) {
  test::NotebookFakes fakes;
  Notebook nb;
  test::FakeView view(&nb);
  view.failSave = true;
  nb.addView(&view);
  nb.settings.autosave = 1;
  nb.editCount = 100;
  nb.dirty = 1;
  nb.idleTicks = 100;
  EXPECT_EQ(RunGuarded([&] { nb.tick(); }), test::FakeView::kMsgSaveFailed);
  ClearErrorFlag();
  EXPECT_EQ(nb.editCount, 100);
  EXPECT_EQ(nb.dirty, 1);
  EXPECT_EQ(nb.idleTicks, 0);
  EXPECT_EQ(RunGuarded([&] { nb.tick(); }), 0);  // the next tick does not fail again at once
}

TEST(Notebook, LockedBodyRefusesWith855) {
  test::NotebookFakes fakes;
  Notebook nb;
  EXPECT_EQ(CheckNotLocked(&nb), &nb);
  EXPECT_EQ(CheckNotLocked(nullptr), nullptr);
  nb.lockedBody = 1;
  SetCurrentNotebook(&nb);
  EXPECT_EQ(RunGuarded([] { CheckNotLocked(nullptr); }), kMsgNotebookLocked);
  ClearErrorFlag();
}

TEST(Notebook, APressOnEmptySpaceRipplesWhenDeferred) {
  test::NotebookFakes fakes;
  Notebook nb;
  test::FakeView view(&nb);
  nb.addView(&view);
  nb.click(Point{1, 1});  // no current notebook: this one becomes current in its first view
  EXPECT_EQ(Cur().curNotebook, &nb);
  EXPECT_EQ(Cur().activeView, &view);
  EXPECT_TRUE(fakes.work.log.empty()) << "rippling immediately, the press queues nothing";

  // Deferred: the stale conclusions are queued and the changed graphs drawn again.
  ObjHandle stale = NewConclusion(test::BuildTree("=(x, 1)"));
  AppendProp(stale, nb.root);
  SetStatementFlags(stale, kStatementStale, 0);
  nb.settings.rippleImmediately = 0;
  nb.click(Point{1, 1});
  EXPECT_EQ(fakes.work.log, (std::vector<std::string>{"redraw graphs"}));
  EXPECT_EQ(nb.recomputeQueue, (std::deque<ObjHandle>{stale}));

  // A press on the tree ends a pending Apply and ripples nothing.
  ObjHandle given = NewProp(test::BuildTree("=(y, 2)"));
  AppendProp(given, nb.root);
  Select(GetChild(given, 0), kSelWhole);
  StartApplying();
  ASSERT_TRUE(ApplyPending());
  fakes.work.log.clear();
  // The press is tested in the metrics the layout used.
  testing::FixedMetricsPort measuring{testing::FixedMetrics{}};
  oMeasurePort* previous = std::exchange(Ports().measurePort, &measuring);
  LayoutNotebookForView(&view, &nb);
  Zone onGiven;
  ASSERT_TRUE(GetObjAbsBox(GetChild(given, 0), &onGiven));
  nb.click(Point{(onGiven.left + onGiven.right) / 2, (onGiven.top + onGiven.bottom) / 2});
  Ports().measurePort = previous;
  EXPECT_FALSE(ApplyPending());
  EXPECT_EQ(fakes.engine.applyChecks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(fakes.work.log.empty());
  EXPECT_EQ(nb.recomputeQueue.size(), 1u);
}

}  // namespace
}  // namespace calvora
