// The forwarding core services pass every member on: each call reaches the next object once,
// with its own arguments, and the next object's answer comes back. The table below has a row
// for every virtual member of CoreServices (checked against the header), so a member added
// to CoreServices without its forwarding line fails here instead of answering the default.
#include "core/forwarding_core_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/knowledge/name_list.h"
#include "core/zone.h"

namespace calvora {
namespace {

// The arguments every call is made with and the answers the next object gives; none of
// them is a default answer of CoreServices.
struct Tokens {
  char cellTag = 0, notebookTag = 0, listTag = 0;
  alignas(16) unsigned char portTag[64] = {};
  ObjHandle obj{reinterpret_cast<ObjCell*>(&cellTag), 5};
  Notebook* notebook = reinterpret_cast<Notebook*>(&notebookTag);
  oGraphPort& port = *reinterpret_cast<oGraphPort*>(portTag);  // only its address is passed on
  void* list = &listTag;
  Zone zone{};
  VarListSetup setup;
  const char* message = "check";
  const char* file = "file.cpp";
  std::string text = "text";
  int number = 7;
};

Tokens& T() {
  static Tokens tokens;
  return tokens;
}

// The next object: records each member called, and whether its arguments were the tokens.
class RecordingCore : public CoreServices {
 public:
  std::vector<std::string> calls;

  void ClearSelection() override { Saw("ClearSelection", true); }
  void Select(ObjHandle obj, std::int32_t range) override {
    Saw("Select", obj == T().obj && range == T().number);
  }
  void SelectNode(ObjHandle node) override { Saw("SelectNode", node == T().obj); }
  void MarkNotebookChanged(Notebook* nb) override { Saw("MarkNotebookChanged", nb == T().notebook); }
  void UndoReset() override { Saw("UndoReset", true); }
  void UndoSaveReplace(ObjHandle node) override { Saw("UndoSaveReplace", node == T().obj); }
  void UndoSavePropIns(ObjHandle item) override { Saw("UndoSavePropIns", item == T().obj); }
  void UndoSavePropDel(ObjHandle item) override { Saw("UndoSavePropDel", item == T().obj); }
  void InvalChange(ObjHandle node) override { Saw("InvalChange", node == T().obj); }
  void RelayoutNotebook(Notebook* nb) override { Saw("RelayoutNotebook", nb == T().notebook); }
  void InvalidateNotebook(Notebook* nb) override { Saw("InvalidateNotebook", nb == T().notebook); }
  void RebuildNamePalettes() override { Saw("RebuildNamePalettes", true); }
  void ShowErrorWithNoFrame(int message) override { Saw("ShowErrorWithNoFrame", message == T().number); }
  void InternalCheckFailed(const char* message, const char* file, unsigned line) override {
    Saw("InternalCheckFailed", message == T().message && file == T().file && line == 42u);
  }
  void DrawErrorFileName(oGraphPort& port, const Zone& zone) override {
    Saw("DrawErrorFileName", &port == &T().port && &zone == &T().zone);
  }
  void DrawErrorObj(oGraphPort& port, const Zone& zone) override {
    Saw("DrawErrorObj", &port == &T().port && &zone == &T().zone);
  }
  void CheckUserAbort() override { Saw("CheckUserAbort", true); }
  std::string MenuItemText(int commandId) override {
    return Saw("MenuItemText", commandId == T().number), T().text;
  }
  void* NewDlgListBox(const VarListSetup& setup) override {
    return Saw("NewDlgListBox", &setup == &T().setup), T().list;
  }
  void DrawListName(void* list, int index, ObjHandle name) override {
    Saw("DrawListName", list == T().list && index == T().number && name == T().obj);
  }
  void DrawListText(void* list, int index, const std::string& text) override {
    Saw("DrawListText", list == T().list && index == T().number && &text == &T().text);
  }

 private:
  void Saw(const char* member, bool sameArguments) {
    calls.push_back(std::string(member) + (sameArguments ? "" : " (other arguments)"));
  }
};

// A member, and a call of it with the tokens that tells whether the token answer came back.
struct Row {
  const char* member;
  std::function<bool(CoreServices&)> call;
};

template <class F>
Row Void(const char* member, F f) {
  return {member, [f](CoreServices& s) { return f(s), true; }};
}

std::vector<Row> Rows() {
  Tokens& t = T();
  return {
      Void("ClearSelection", [&](CoreServices& s) { s.ClearSelection(); }),
      Void("Select", [&](CoreServices& s) { s.Select(t.obj, t.number); }),
      Void("SelectNode", [&](CoreServices& s) { s.SelectNode(t.obj); }),
      Void("MarkNotebookChanged", [&](CoreServices& s) { s.MarkNotebookChanged(t.notebook); }),
      Void("UndoReset", [&](CoreServices& s) { s.UndoReset(); }),
      Void("UndoSaveReplace", [&](CoreServices& s) { s.UndoSaveReplace(t.obj); }),
      Void("UndoSavePropIns", [&](CoreServices& s) { s.UndoSavePropIns(t.obj); }),
      Void("UndoSavePropDel", [&](CoreServices& s) { s.UndoSavePropDel(t.obj); }),
      Void("InvalChange", [&](CoreServices& s) { s.InvalChange(t.obj); }),
      Void("RelayoutNotebook", [&](CoreServices& s) { s.RelayoutNotebook(t.notebook); }),
      Void("InvalidateNotebook", [&](CoreServices& s) { s.InvalidateNotebook(t.notebook); }),
      Void("RebuildNamePalettes", [&](CoreServices& s) { s.RebuildNamePalettes(); }),
      Void("ShowErrorWithNoFrame", [&](CoreServices& s) { s.ShowErrorWithNoFrame(t.number); }),
      Void("InternalCheckFailed", [&](CoreServices& s) { s.InternalCheckFailed(t.message, t.file, 42); }),
      Void("DrawErrorFileName", [&](CoreServices& s) { s.DrawErrorFileName(t.port, t.zone); }),
      Void("DrawErrorObj", [&](CoreServices& s) { s.DrawErrorObj(t.port, t.zone); }),
      Void("CheckUserAbort", [&](CoreServices& s) { s.CheckUserAbort(); }),
      {"MenuItemText", [&](CoreServices& s) { return s.MenuItemText(t.number) == t.text; }},
      {"NewDlgListBox", [&](CoreServices& s) { return s.NewDlgListBox(t.setup) == t.list; }},
      Void("DrawListName", [&](CoreServices& s) { s.DrawListName(t.list, t.number, t.obj); }),
      Void("DrawListText", [&](CoreServices& s) { s.DrawListText(t.list, t.number, t.text); }),
  };
}

// The names of the virtual members declared in core/core_services.h.
std::set<std::string> HeaderMembers() {
  std::ifstream in(std::string(CALVORA_TEST_DATA) + "/../../src/core/core_services.h");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> members;
  const std::regex member(R"(virtual\s+[^;{(~]*\b(\w+)\s*\()");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), member); it != std::sregex_iterator(); ++it)
    members.insert((*it)[1]);
  return members;
}

TEST(ForwardingCoreServices, TheTableHasARowForEveryMemberOfCoreServices) {
  std::set<std::string> rows;
  for (const Row& r : Rows()) rows.insert(r.member);
  std::set<std::string> header = HeaderMembers();
  ASSERT_GT(header.size(), 5u) << "the header was not read";
  EXPECT_EQ(rows, header);
}

TEST(ForwardingCoreServices, EveryCallReachesTheNextObjectWithItsArgumentsAndItsAnswerComesBack) {
  for (const Row& r : Rows()) {
    RecordingCore next;
    ForwardingCoreServices forwarding(next);
    EXPECT_TRUE(r.call(forwarding)) << r.member << ": the next object's answer was lost";
    EXPECT_EQ(next.calls, std::vector<std::string>{r.member}) << r.member;
  }
}

}  // namespace
}  // namespace calvora
