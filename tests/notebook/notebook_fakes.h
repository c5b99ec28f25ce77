// Fakes of the subsystems around the notebook document, recording what it asks of them.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "algebra/algebra_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/core_services.h"
#include "core/forwarding_core_services.h"
#include "core/services.h"
#include "core/user_services.h"
#include "editing/editing_services.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_editing_services.h"
#include "core/text/language_class.h"
#include "notebook/notebook_services.h"

namespace calvora::test {

// The layers above the notebook: beeps and page-break marks recorded; graph jobs counted and logged into the work log.
class FakeNotebookServices : public NotebookServices, public UserServices {
 public:
  FakeNotebookServices() { SetLanguageClass('w'); }  // a western interface language
  ~FakeNotebookServices() override { SetLanguageClass(0); }

  void Beep() override { ++beeps; }

  bool GraphStep(Notebook&) override {
    if (graphs == 0) return false;
    --graphs;
    LogJob("graph");
    return true;
  }
  void RedrawChangedGraphs() override { LogJob("redraw graphs"); }

  int beeps = 0;
  int graphs = 0;
  std::vector<std::string>* workLog = nullptr;

 private:
  void LogJob(const char* job) {
    if (workLog) workLog->push_back(job);
  }
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

// The jobs done by the timer's work and by presses, in order (the graph jobs logged by the
// services fake).
struct WorkLog {
  std::vector<std::string> log;
};

// The engine's side of the notebook: the recompute queue is the notebook's own, as in the
// program; the check marks of the Apply item are recorded.
class FakeEngine : public AlgebraServices {
 public:
  std::deque<ObjHandle>* RecomputeQueue(Notebook* notebook) override {
    return notebook ? &notebook->recomputeQueue : nullptr;
  }
  void CheckApplyItem(bool on) override { applyChecks.push_back(on); }
  std::vector<bool> applyChecks;
};

// A view that counts its saves; a save resets the notebook's edit count as the real one does.
class FakeView : public FileView {
 public:
  explicit FakeView(Notebook* nb = nullptr, bool untitled = false)
      : notebook(nb), untitled_(untitled) {}
  bool isUntitled() const override { return untitled_; }
  void save() override {
    if (failSave) RaiseError(kMsgSaveFailed);
    ++saves;
    if (notebook) notebook->editCount = 0;
  }
  void invalidate() override { ++invalidations; }
  static constexpr int kMsgSaveFailed = 625;
  Notebook* notebook;
  bool failSave = false;
  int saves = 0;
  int invalidations = 0;

 private:
  bool untitled_;
};

// Installs the fakes for one test and puts the defaults back after it.
class NotebookFakes {
 public:
  NotebookFakes() {
    services.workLog = &work.log;
    Checks().clear();
  }
  ~NotebookFakes() {
    ClearCurrentNotebook(true);
  }
  static std::vector<std::string>& Checks() {
    static std::vector<std::string> checks;
    return checks;
  }
  FakeNotebookServices services;
  WorkLog work;
  FakeEngine engine;
  ScopedServices<NotebookServices> scopedServices{services};
  ScopedServices<AlgebraServices> algebra{engine};
  // The notebook's core services, with the internal checks collected in Checks().
  struct CheckingCoreServices : ForwardingCoreServices {
    CheckingCoreServices() : ForwardingCoreServices(NotebookCoreServices()) {}
    void InternalCheckFailed(const char* m, const char*, unsigned) override { Checks().push_back(m); }
  } coreServices;
  ScopedServices<CoreServices> core{coreServices};
  ScopedServices<EditingServices> editing{NotebookEditingServices()};
};

}  // namespace calvora::test
