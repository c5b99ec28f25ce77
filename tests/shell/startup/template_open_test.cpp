// The new-notebook template shipped next to the program, read through the program's own
// start-up wiring, declares its names itself: reading it asks no declaration question.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/knowledge/decl_questions.h"
#include "core/user_services_overlay.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj_tree.h"
#include "core/services.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_file.h"
#include "notebook/notebook.h"
#include "ports/ports/graphics_init.h"
#include "shell/startup/install_hooks.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// Records each declaration question (the tree around the name asked about) and answers it
// with Cancel.
class QuestionLog : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs& args) override {
    auto* declArgs = test::RecordOf<DeclNameArgs>(args);
    if (!declArgs) return UserServicesOverlay::Answer(dialogId, args);
    ObjHandle name = declArgs->name;
    ObjHandle around = ParentOf(name) ? ParentOf(name) : name;
    if (ParentOf(around)) around = ParentOf(around);
    asked.push_back(test::TreeText(around));
    return -1;
  }
  std::vector<std::string> asked;
};

TEST(TemplateOpen, TheShippedTemplateAsksNoDeclarationQuestion) {
  InitGraphics();
  InstallSubsystemHooks();
  QuestionLog log;
  EditingKeySink keys;
  ReadReport report;
  std::unique_ptr<Notebook> notebook;
  const std::string path = std::string(CALVORA_TEST_DATA) + "/../../data/NewNote.wqk";
  const int error = RunGuarded([&] { notebook = OpenNotebookFile(path, keys, ReadOptions{}, report); });
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(notebook);
  EXPECT_TRUE(log.asked.empty()) << log.asked.size() << " questions, first about " << log.asked.front();
  notebook.reset();
  ShutdownGraphics();
}

}  // namespace
}  // namespace calvora
