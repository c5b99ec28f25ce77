#include "editing/editing_fixture.h"

#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "editing/undo_buffer.h"
#include "support/tree_builder.h"

namespace calvora::editing_test {

Notebook* FakeNotebook(int i) {
  static int tags[4];
  return reinterpret_cast<Notebook*>(&tags[i]);
}

EditingTest::EditingTest() {
  root_ = NewMainTheory(nullptr);
  core_.root = root_;
  core_.notebook = FakeNotebook(0);
  ClearSelList(list_);
  editing_.list = &list_;
  SetTheory(root_);
  UndoReset();
}

EditingTest::~EditingTest() {
  UndoNotebookClosed(FakeNotebook(0));
  UndoNotebookClosed(FakeNotebook(1));
  ClearTheory();
  DisposeObj(root_);
}

ObjHandle EditingTest::Declare(const char* name, int declClass) {
  return DeclareVar(name, declClass, root_);
}

ObjHandle EditingTest::AddGiven(std::string_view text) {
  ObjHandle given = NewProp(test::BuildTree(text));
  AppendProp(given, root_);
  return given;
}

std::vector<ObjHandle> EditingTest::Items() const {
  std::vector<ObjHandle> items;
  for (int i = FirstProp(root_); i < ChildCount(root_); ++i) items.push_back(GetChild(root_, i));
  return items;
}

std::string EditingTest::ItemText(ObjHandle item) const {
  if (TypeOf(item) == kObjDeclaration) return "V:" + test::TreeText(GetChild(item, 0));
  return std::string(1, TypeOf(item)) + ":" + test::TreeText(GetChild(item, 0));
}

std::vector<std::string> EditingTest::ItemTexts() const {
  std::vector<std::string> texts;
  for (ObjHandle item : Items()) texts.push_back(ItemText(item));
  return texts;
}

ObjHandle EditingTest::At(ObjHandle node, std::initializer_list<int> path) {
  ObjHandle n = node;
  for (int i : path) n = GetChild(n, i);
  return n;
}

}  // namespace calvora::editing_test
