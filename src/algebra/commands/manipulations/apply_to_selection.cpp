#include "algebra/commands/manipulations/apply_to_selection.h"

#include <algorithm>
#include <vector>

#include "algebra/algebra_services.h"
#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/manipulations/manip_site.h"
#include "algebra/commands/manipulations/manip_work.h"
#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/record/conclusion.h"
#include "algebra/record/step_context.h"
#include "algebra/record/switches.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

constexpr int kMaxEntries = kManipWorkEntries - 1;

// One selected statement and where its parts change.
struct StatementJob {
  ObjHandle source;
  ObjHandle target;   // the source itself in place, else its new detached conclusion
  bool detached = false;
  bool changed = false;
  // The new conclusion holds a zero in place of the statement's expression, which the
  // operation's copying form reads instead of a copy.
  bool unfilled = false;
  std::vector<ObjHandle> more;  // further conclusions (one per further root of Isolate)
};

// A new detached conclusion derived from the statement, holding the expression given.
ObjHandle NewDerivedHolding(ObjHandle source, ObjHandle expression) {
  ObjHandle conclusion = NewConclusion(expression);
  ObjPtr(conclusion)->level = ObjPtr(source)->level;
  AddConting(conclusion, source);
  return conclusion;
}

// A new detached conclusion holding a copy of the statement's expression, derived from it.
ObjHandle NewDerived(ObjHandle source) { return NewDerivedHolding(source, DupObj(GetChild(source, 0))); }

// The step as the operation left it (its answers, Taylor's terms), with where it acted.
void RecordStep(ObjHandle target, const Step& built, std::vector<std::int32_t> path,
                std::int32_t range, int solution, ObjHandle rule) {
  if (TypeOf(target) != kObjConclusion) return;
  Step step = built;
  step.path = std::move(path);
  if (range != -1) {
    step.path.push_back(range);
    step.flags |= kStepFlagRangeInPath;
  }
  step.flags |= solution & kStepFlagSolutionMask;
  step.autoSimplify = AutoSimplifyFlag();
  step.autoCasing = AutoCasingFlag();
  if (rule) step.rule = rule;
  AppendStep(target, step);
  if (rule) AddConting(target, rule);
}

bool Within(ObjHandle node, ObjHandle ancestor) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (n == ancestor) return true;
  return false;
}

// The equation a selection entry stands for: the entry's node, else its statement's.
ObjHandle EntryEquation(const SelectedPart& e) {
  if (TypeOf(e.obj) == kObjEqual) return e.obj;
  ObjHandle statement = FindProp(e.obj);
  ObjHandle expression = IsStatement(statement) ? GetChild(statement, 0) : kNoObj;
  return TypeOf(expression) == kObjEqual ? expression : kNoObj;
}

class ManipRun {
 public:
  explicit ManipRun(const ManipOp& op) : op_(op), work_(ManipWork()) {}

  // True when a statement changed, or when nothing selected could be worked on.
  bool Run() {
    EndApplying();
    // Names typed since the last rebuild are bound first, whichever route runs the command
    // (a key binds them itself; a menu row, a palette button or a lesson does not).
    UpdateKnowledge();
    int n = Gather();
    if (n == 0) return true;
    GetCoreServices().UndoReset();
    try {
      RunEntries(n);
    } catch (...) {
      Abandon();
      throw;
    }
    return Commit(n);
  }

 private:
  // Copies the selection into the work arrays; the number of entries to work on.
  int Gather() {
    int n = std::min(SelectionCount(), kMaxEntries);
    int target = -1;
    for (int i = 0; i < n; ++i) {
      work_.entries[i] = SelectionEntry(i);
      work_.placed[i] = kNoObj;
      work_.changed[i] = 0;
      ObjHandle statement = FindProp(work_.entries[i].obj);
      work_.sources[i] = IsStatement(statement) ? statement : kNoObj;
      if (work_.sources[i] && work_.entries[i].obj == statement) {
        // A whole statement selected: its expression is the part.
        work_.entries[i].obj = GetChild(statement, 0);
        work_.entries[i].range = -1;
      }
      if (work_.sources[i]) target = i;
    }
    if (op_.shape == ManipShape::kSubstitute && target >= 0) {
      // The last selected part takes the equations of the others.
      for (int i = 0; i < n; ++i) {
        if (i == target) continue;
        if (ObjHandle eq = EntryEquation(work_.entries[i])) {
          equations_.push_back(eq);
          equationSources_.push_back(FindProp(eq));
        }
        work_.sources[i] = kNoObj;
      }
    }
    inPlace_ = GetAlgebraServices().InPlaceModifier();
    // Every entry is mapped to its node in the target before anything changes, so that a
    // change made for one entry can never send a later one to another node.
    for (int i = 0; i < n; ++i) {
      if (!work_.sources[i]) continue;
      StatementJob& job = JobFor(work_.sources[i], ReadsWholeStatement(i, n));
      work_.targets[i] = job.target;
      if (job.detached) work_.entries[i].obj = NodeAt(job.target, PathFrom(job.source, work_.entries[i].obj));
    }
    entryCount_ = n;
    return jobs_.empty() ? 0 : n;
  }

  // Whether entry i of n can leave its statement uncopied: the operation has a copying form,
  // works on the part itself, and this entry, the only one of its statement, is the
  // statement's whole expression, which goes into a new conclusion.
  bool ReadsWholeStatement(int i, int n) const {
    ObjHandle source = work_.sources[i];
    if (!op_.copying || op_.shape != ManipShape::kPart || inPlace_) return false;
    if (!IsWholeRange(work_.entries[i].range) || work_.entries[i].obj != GetChild(source, 0)) return false;
    for (int k = 0; k < n; ++k)
      if (k != i && work_.sources[k] == source) return false;
    return true;
  }

  StatementJob& JobFor(ObjHandle source, bool unfilled = false) {
    for (StatementJob& job : jobs_)
      if (job.source == source) return job;
    StatementJob job;
    job.source = source;
    job.detached = !inPlace_;
    job.unfilled = unfilled;
    if (inPlace_) job.target = source;
    else job.target = unfilled ? NewDerivedHolding(source, MakeZero()) : NewDerived(source);
    jobs_.push_back(job);
    return jobs_.back();
  }

  // Each entry runs under its statement's theory; the theory current before comes back.
  void RunEntries(int n) {
    TheoryScope theory(CurrentTheory());
    try {
      for (int i = 0; i < n; ++i) RunEntry(i);
    } catch (...) {
      SetCurConc(kNoObj);
      throw;
    }
    SetCurConc(kNoObj);
  }

  void RunEntry(int i) {
    ObjHandle source = work_.sources[i];
    ObjHandle node = work_.entries[i].obj;
    if (!source || !IsLiveHandle(node) || !IsNode(node)) return;
    StatementJob& job = JobFor(source);
    // A part that an earlier entry's change took away is not there any more.
    if (!Within(node, job.target)) return;
    std::vector<std::int32_t> path = PathFrom(job.target, node);
    std::int32_t range = work_.entries[i].range;

    SetTheory(FindTheory(source));
    SetCurConc(TypeOf(job.target) == kObjConclusion ? job.target : kNoObj);
    RememberConting(kNoObj);
    SiteContext ctx;
    ctx.autoSimplify = AutoSimplifyFlag() != 0;
    ctx.equations = equations_;
    Step built;
    built.kind = op_.kind;
    ObjHandle site = node;
    if (job.unfilled) {
      ctx.readPart = NodeAt(job.source, path);
      if (!ctx.readPart) return;
    } else if (CanHandOver(job, node, range))
      site = HandOver(job, node, path, &ctx);
    SiteResult r;
    {
      StepScope scope(&built, false);
      r = ComputeAt(op_, site, range, ctx);
    }
    if (r.results.empty()) return;
    ObjHandle rule = op_.kind == kStepTransform ? RememberedRule() : kNoObj;

    std::vector<std::int32_t> sitePath = PathFrom(job.target, r.site);
    if (!job.detached && r.results.size() > 1) {
      // Several roots never replace the statement: each goes into a conclusion of its own.
      for (std::size_t k = 0; k < r.results.size(); ++k) {
        ObjHandle more = NewDerived(source);
        job.more.push_back(more);
        PlaceResult(NodeAt(more, sitePath), r.range, r.results[k]);
        r.results[k] = kNoObj;
        RecordStep(more, built, path, range, static_cast<int>(k), rule);
      }
      job.changed = true;
      return;
    }
    for (std::size_t k = 1; k < r.results.size(); ++k) {
      ObjHandle more = job.detached ? DupObj(job.target) : NewDerived(source);
      job.more.push_back(more);
      PlaceResult(NodeAt(more, sitePath), r.range, r.results[k]);
      r.results[k] = kNoObj;
      RecordStep(more, built, path, range, static_cast<int>(k), rule);
    }
    if (!job.detached) GetCoreServices().UndoSaveReplace(r.site);
    work_.placed[i] = PlaceResult(r.site, r.range, r.results[0]);
    r.results.clear();
    RecordStep(job.target, built, path, range, 0, rule);
    for (ObjHandle s : equationSources_) AddConting(job.target, s);
    work_.changed[i] = 1;
    job.changed = true;
  }

  // Whether the node of a new conclusion can be given to the operation itself instead of a
  // copy of it: the conclusion is still an untouched copy of its statement, this is the only
  // entry that works on it, and the whole node is selected. (If nothing changes, the
  // conclusion is dropped; an entry on a relation works on copies of its own.)
  bool CanHandOver(const StatementJob& job, ObjHandle node, std::int32_t range) const {
    if (!job.detached || job.changed || !IsWholeRange(range) || !ParentOf(node)) return false;
    if (op_.shape == ManipShape::kInRelation || op_.shape == ManipShape::kSolve) return false;
    int entries = 0;
    for (int k = 0; k < entryCount_; ++k) entries += work_.sources[k] == job.source ? 1 : 0;
    return entries == 1;
  }

  // Takes the node out of the new conclusion for the operation, a zero holding its place
  // until the result goes there; the result is compared with the statement's own node.
  ObjHandle HandOver(const StatementJob& job, ObjHandle node, const std::vector<std::int32_t>& path,
                     SiteContext* ctx) {
    ObjHandle original = NodeAt(job.source, path);
    if (!original) return node;
    ObjHandle holder = MakeZero();
    ObjHandle parent = ParentOf(node);
    int index = IndexInParent(node);
    ctx->ownPart = TakeChild(parent, index);
    SetChild(parent, index, holder);
    ctx->sameAs = original;
    return holder;
  }

  // After a raise: the new conclusions are dropped; a statement already changed in place
  // stays changed, and what depends on it learns of it.
  void Abandon() {
    for (StatementJob& job : jobs_) {
      for (ObjHandle m : job.more) DisposeObj(m);
      if (job.detached) DisposeObj(job.target);
      else if (job.changed) PropChanged(job.source);
    }
    jobs_.clear();
  }

  // An item that finds no place is freed; the first such message is raised once every
  // other result is in.
  void Insert(ObjHandle item, ObjHandle after) {
    int message = RunGuarded([&] { InsertPropAfter(item, after); });
    if (message) {
      DisposeObj(item);
      if (!insertError_) insertError_ = message;
      return;
    }
    GetCoreServices().UndoSavePropIns(item);
    GetCoreServices().InvalChange(item);
  }

  void CommitJob(StatementJob& job) {
    if (!job.changed) {
      if (job.detached) DisposeObj(job.target);
      for (ObjHandle m : job.more) DisposeObj(m);
      return;
    }
    std::vector<ObjHandle> items;
    if (job.detached) items.push_back(job.target);
    for (ObjHandle m : job.more) items.push_back(m);
    if (job.more.size() > 0 && AutoCasingFlag()) {
      // Each root in a case theory of its own.
      for (ObjHandle& item : items) {
        ObjHandle theory = NewCaseTheory();
        ObjPtr(theory)->level = ObjPtr(job.source)->level;
        ObjPtr(item)->level = 0;
        AppendProp(item, theory);
        item = theory;
      }
    }
    // Each goes right after the statement's outline subtree, so the last goes in first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) Insert(*it, job.source);
    if (!job.detached) {
      PropChanged(job.source);
      GetCoreServices().InvalChange(job.source);
    }
  }

  bool Commit(int n) {
    bool any = false;
    for (StatementJob& job : jobs_) any = any || job.changed;
    for (StatementJob& job : jobs_) CommitJob(job);
    jobs_.clear();
    if (!any) return false;
    CoreServices& core = GetCoreServices();
    core.ClearSelection();
    for (int i = 0; i < n; ++i)
      if (work_.changed[i] && IsLiveHandle(work_.placed[i]) && IsNode(work_.placed[i]))
        core.Select(work_.placed[i], -1);
    GetCoreServices().MarkNotebookChanged(nullptr);
    RaiseIfError(insertError_);
    return true;
  }

  const ManipOp& op_;
  ManipWorkArrays& work_;
  bool inPlace_ = false;
  int insertError_ = 0;
  int entryCount_ = 0;
  std::vector<StatementJob> jobs_;
  std::vector<ObjHandle> equations_;
  std::vector<ObjHandle> equationSources_;
};

}  // namespace

bool ApplyOpToSelection(const ManipOp& op) {
  ErrorFrame frame;
  return ManipRun(op).Run();
}

void ApplyToSelection(ManipFn fn, int kind) {
  if (!fn) {
    CALVORA_INTERNAL_CHECK("ApplyToSelection");
    return;
  }
  ManipOp op;
  op.kind = kind;
  op.part = fn;
  const ManipOp* known = FindManipOp(kind);
  if (known && known->part == fn) {
    op = *known;
  } else if (!known || known->part) {
    // The replay of the kind's steps runs the same callback.
    RegisterManipOp(op);
    if (const ManipOp* now = FindManipOp(kind); now && now->part == fn) op = *now;
  }
  ApplyOpToSelection(op);
}

}  // namespace calvora
