// Core services that pass every call on to another services object: the base of an object
// that answers a few members itself and leaves the rest to the one it is layered on (the
// shell's services over the notebook's, a test double over a fixture's). A member added to
// CoreServices gets its forwarding line here, or the layered objects silently stop passing
// it on.
#pragma once
#include <cstdint>
#include <string>

#include "core/core_services.h"

namespace calvora {

class ForwardingCoreServices : public CoreServices {
 public:
  explicit ForwardingCoreServices(CoreServices& next) : next_(next) {}

  void ClearSelection() override { next_.ClearSelection(); }
  void Select(ObjHandle obj, std::int32_t range) override { next_.Select(obj, range); }
  void SelectNode(ObjHandle node) override { next_.SelectNode(node); }

  void MarkNotebookChanged(Notebook* notebook) override { next_.MarkNotebookChanged(notebook); }
  void UndoReset() override { next_.UndoReset(); }
  void UndoSaveReplace(ObjHandle node) override { next_.UndoSaveReplace(node); }
  void UndoSavePropIns(ObjHandle item) override { next_.UndoSavePropIns(item); }
  void UndoSavePropDel(ObjHandle item) override { next_.UndoSavePropDel(item); }

  void InvalChange(ObjHandle node) override { next_.InvalChange(node); }
  void RelayoutNotebook(Notebook* notebook) override { next_.RelayoutNotebook(notebook); }
  void InvalidateNotebook(Notebook* notebook) override { next_.InvalidateNotebook(notebook); }
  void RebuildNamePalettes() override { next_.RebuildNamePalettes(); }


  void ShowErrorWithNoFrame(int message) override { next_.ShowErrorWithNoFrame(message); }
  void InternalCheckFailed(const char* message, const char* file, unsigned line) override {
    next_.InternalCheckFailed(message, file, line);
  }
  void DrawErrorFileName(oGraphPort& port, const Zone& zone) override { next_.DrawErrorFileName(port, zone); }
  void DrawErrorObj(oGraphPort& port, const Zone& zone) override { next_.DrawErrorObj(port, zone); }

  void CheckUserAbort() override { next_.CheckUserAbort(); }

  std::string MenuItemText(int commandId) override { return next_.MenuItemText(commandId); }

  void* NewDlgListBox(const VarListSetup& setup) override { return next_.NewDlgListBox(setup); }
  void DrawListName(void* list, int index, ObjHandle name) override { next_.DrawListName(list, index, name); }
  void DrawListText(void* list, int index, const std::string& text) override {
    next_.DrawListText(list, index, text);
  }

 protected:
  CoreServices& next() { return next_; }

 private:
  CoreServices& next_;
};

}  // namespace calvora
