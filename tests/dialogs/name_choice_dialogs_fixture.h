// A fixture for the dialogs the engine opens: the real templates, the dialogs installed as
// the engine's answerers as the shell installs them (the declaration questions through the
// core services, the big-expansion question and the result choice through the user
// services' dialogs), menu 69 (the declaration classes), labels that name a built-in as
// "menu<command id>", and a drawer that records what each expression view showed.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/forwarding_core_services.h"
#include "core/services.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/dialogs_services_fake.h"
#include "dialogs/fake_menu_services.h"
#include "dialogs/framework/dialog_widget.h"
#include "dialogs/dialogs/name_choice_dialogs.h"
#include "platform/dialog_host/dialog_host.h"
#include "support/tree_builder.h"
#include "support/temp_path.h"

namespace calvora::testing {

// Menu 69, the declaration classes.
struct ClassMenu : FakeMenuServices {
  ClassMenu() { menus[69] = {"상수", "변수", "행렬", "D-선형 연산자", "함수"}; }
};

// What the views drew: the expression's tree text per drawing port.
struct DrawnViews {
  static inline std::vector<std::pair<const oGraphPort*, std::string>> drawn;
  static void Record(oGraphPort& port, ObjHandle expr, const Zone&) {
    drawn.push_back({&port, test::TreeText(expr)});
  }
  static std::vector<std::string> On(const void* port) {
    std::vector<std::string> out;
    for (auto& d : drawn)
      if (d.first == port) out.push_back(d.second);
    return out;
  }
};

// The engine's questions answered by the dialogs, as the shell runs them.
using EngineChoiceDialogs = ShellDialogs;

// The built-ins' menu item texts "menu<command id>" for the labels of the declaration
// questions (whose dialogs the shell's dialogs run); layered on the core services in place
// when it is made, and installed for as long as it lives.
class NameQuestionDialogs : public ForwardingCoreServices {
 public:
  NameQuestionDialogs() : ForwardingCoreServices(GetCoreServices()) {}
  std::string MenuItemText(int commandId) override { return "menu" + std::to_string(commandId); }

 private:
  ScopedServices<CoreServices> scoped_{*this};
};

struct NameChoiceFixture : DialogFixture {
  ClassMenu menus;
  EngineChoiceDialogs engineDialogs;
  ScopedServices<DialogsServices> useMenus{menus};
  // Made at SetUp, so that it is layered on the services of the test's own members (a fake
  // notebook among them).
  std::optional<NameQuestionDialogs> questions;

  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);  // the program's own templates
    questions.emplace();
    DrawnViews::drawn.clear();
    SetDialogExprDrawer(DrawnViews::Record);
  }
  void TearDown() override {
    SetDialogExprDrawer(nullptr);
    DialogExpr() = kNoObj;
    questions.reset();
    DialogFixture::TearDown();
  }
  // Paints the dialog offscreen, so that its views draw.
  static void Paint(platform::DialogHandle d) {
    platform::GrabDialogToPng(d, test::UniqueTempPath("name_choice_dialog", ".png"));
  }
};

}  // namespace calvora::testing
