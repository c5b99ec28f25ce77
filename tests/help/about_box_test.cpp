// The About box from its template: the version line, its two buttons, and Escape ignored.
#include "help/about_box.h"

#include <gtest/gtest.h>

#include "core/text/resstrings.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct AboutBoxTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
  }
};

TEST_F(AboutBoxTest, OkEndsItAndAcknowledgementsFollowOnlyTheirButton) {
  std::string version;
  int acknowledgements = 0;
  for (auto [button, shown] : {std::pair{1, 0}, {kItemAboutAcknowledgements, 1}}) {
    acknowledgements = 0;
    Answer([&, button = button](DialogHandle d) {
      version = platform::ItemText(d, kItemAboutVersion);
      platform::SimulateEscape(d);
      EXPECT_EQ(Dialogs().result, -1);
      platform::SimulateButton(d, button);
    });
    ShowAbout([&] { ++acknowledgements; });
    EXPECT_EQ(acknowledgements, shown) << button;
  }
  EXPECT_EQ(version, GetResString(600));
}

}  // namespace
}  // namespace calvora
