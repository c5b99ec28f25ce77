// Hit tests on trees whose boxes are set by hand (in the view's coordinates), measured with
// the fixed-metric port: every character 8 units wide, scale 16 (two units 2, quarter scale
// 4, unit 1, eighth size 1), and services that answer the clicks' questions from the test.
#pragma once
#include <functional>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/command_actions.h"
#include "editing/clicks/colour_question.h"
#include "core/nodes/menu_button.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_settings.h"
#include "editing/clicks/click_context.h"
#include "editing/clicks/rclick_command.h"
#include "editing/editing_fixture.h"
#include "editing/selection.h"
#include "support/test_ports.h"

namespace calvora::click_test {

// What a click asks of the layers above, answered and recorded.
class ClickServices : public editing_test::FakeEditing {
 public:
  bool DoubleClick() override { return doubleClick; }
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    ++tracks;
    for (Point p : drag) move(p);
    end(drag.empty() ? Point{} : drag.back(), !cancel);
  }
  // A menu pops up when the point is in the button's zone (moved by dx, dy); the answer is
  // the identifier in `choose` (0: dismissed).
  int TrackMenuButton(MenuButton& button, Point p, int dx, int dy) override {
    Zone z = button.zone;
    z.left += dx, z.right += dx, z.top += dy, z.bottom += dy;
    if (!PtInZone(z, p)) return 0;
    menus.push_back(button.menu);
    if (choose == 0) return 0;
    if (choose == button.command) return 1;
    button.command = choose;
    button.value = chosenValue;
    return 2;
  }
  void EnableValueMenuItem(int id, bool on) override {
    calls.push_back((on ? "enable " : "grey ") + std::to_string(id));
  }
  // The colour chooser answers colourAnswer (none: Cancel).
  int RunDialog(int dialogId, DialogArgs& args) override {
    auto* question = dynamic_cast<ColourQuestion*>(&args);
    if (dialogId != kDialogChooseColour || !question) return FakeEditing::RunDialog(dialogId, args);
    calls.push_back("ChooseColour " + std::to_string(question->title));
    if (!colourAnswer) return 0;
    question->red = colourAnswer->r, question->green = colourAnswer->g, question->blue = colourAnswer->b;
    return 1;
  }
  // The named actions the context menu runs record each run, with its arguments, while the
  // double lives.
  ClickServices() {
    for (std::size_t i = 0; i < RClickActionCount(); ++i)
      if (const char* name = RClickActions()[i].name) Record(name);
    Record(kDoKeyAction);
  }
  ~ClickServices() override { ClearCommandActions(); }
  void Record(std::string_view name) {
    RegisterCommandAction(name, [this, name = std::string(name)](const CommandArgs& a) {
      std::string call = name;
      for (int i = 0; i < a.count; ++i) call += " " + std::to_string(a.v[i]);
      commands.push_back(call);
    });
  }
  void ToggleCollapseItem(ObjHandle item) override {
    calls.push_back("fold");
    ObjPtr(item)->flags ^= kFlagCollapsed;
  }

  struct Colour {
    std::uint8_t r, g, b;
  };
  bool doubleClick = false, cancel = false;
  std::vector<Point> drag;  // the moves of the tracking loop; the last is the release
  int tracks = 0;
  std::int32_t choose = 0;
  std::int32_t chosenValue = 0;
  const Colour* colourAnswer = nullptr;
  std::vector<int> menus;
  std::vector<std::string> calls, commands;
};

class ClickTest : public editing_test::EditingTest {
 protected:
  ClickTest();

  // A detached tree of the builder's notation, owned by the test.
  ObjHandle Tree(std::string_view text);
  // Sets the node's box (relative to its parent's box) and names the node for Text().
  ObjHandle Box(ObjHandle node, int left, int top, int right, int bottom, std::string name = {});
  // The entry as "name range": runs as "s..e", blocks as "r0,c0..r1,c1", codes as numbers.
  std::string Text(const SelRec& entry) const;

  // The left and right hit tests from the root, anchor to point.
  SelRec Click(ObjHandle root, Point anchor, Point point, bool doubleClick = false);
  SelRec RightClick(ObjHandle root, Point point);

  testing::RecordingPort port_;
  DisplaySettings settings_;
  DisplayContext display_;
  ClickServices services_;
  bool acted_ = false;
  std::int32_t menuCommand_ = 0;

 private:
  ScopedServices<EditingServices> scoped_{services_};
  std::vector<UniqueTree> trees_;
  std::unordered_map<ObjHandle, std::string, ObjHandleHash> names_;
};

}  // namespace calvora::click_test
