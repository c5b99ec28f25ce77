// A current notebook for the table and command tests: statements and tables are put into
// its root, the selection and the undo records are observed, and every test must leave the
// value stack and the temporary bindings empty.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "algebra/commands/steps/recompute.h"
#include "calc/calc_services.h"
#include "core/handle.h"
#include "core/core_services.h"
#include "core/services.h"
#include "notebook/current_notebook.h"
#include "editing/editing_services.h"
#include "notebook/notebook_editing_services.h"
#include "core/forwarding_core_services.h"
#include "graphs/tables/table_function.h"
#include "support/core_doubles.h"

namespace calvora {
struct Notebook;
}

namespace calvora::graphs_test {

// The notebook's own answers to the core, with the inserted items of the undo records kept.
class RecordingUndo : public ForwardingCoreServices {
 public:
  RecordingUndo() : ForwardingCoreServices(NotebookCoreServices()) {}
  void UndoSavePropIns(ObjHandle item) override { inserted.push_back(item); }
  void UndoSaveReplace(ObjHandle node) override {
    replaced.push_back(node);
    ForwardingCoreServices::UndoSaveReplace(node);
  }
  std::vector<ObjHandle> inserted;
  std::vector<ObjHandle> replaced;
};

// The calculator's services as the program has them: data tables have their values and
// the definitions read are recorded for the current conclusion.
class TableCalcServices : public RecomputeCalcServices {
 public:
  void CalcTableValue(ObjHandle argument, ObjHandle table) override { CalcTableFunction(argument, table); }
};

class NotebookTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A tree of the shared tree builder, disposed of with the fixture.
  ObjHandle Tree(const std::string& text);
  // A new item at the end of the notebook's root; the notebook owns it.
  ObjHandle AddItem(ObjHandle item);
  ObjHandle AddStatement(const std::string& expression);
  // Makes the items the selection (each as a whole).
  void SelectItems(const std::vector<ObjHandle>& items);
  // The item at position i among the root's items.
  ObjHandle ItemAt(int i);
  int ItemCount();
  // The message that running f raises (0: none).
  template <class F>
  int Raised(F&& f);

  Notebook* notebook_ = nullptr;
  RecordingUndo undo_;
  ScopedServices<CoreServices> core_{undo_};
  ScopedServices<EditingServices> editing_{NotebookEditingServices()};
  TableCalcServices calcServices_;
  ScopedServices<CalcServices> calc_{calcServices_};
  test::CheckRecorder checkRecorder_;  // layered on undo_
  std::vector<std::string>& checks_ = checkRecorder_.messages;

 private:
  std::vector<ObjHandle> trees_;
};

int RaisedByFn(const std::function<void()>& f);

template <class F>
int NotebookTest::Raised(F&& f) {
  return RaisedByFn(std::function<void()>(std::forward<F>(f)));
}

}  // namespace calvora::graphs_test
