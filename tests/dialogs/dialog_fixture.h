// A fixture for dialog tests: templates given as texts, a scripted answerer instead of the
// user, the screen pinned to 1024 x 768 at 96 dots per inch, and the dialog state reset.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "dialogs/framework/dialog_reset.h"
#include "dialogs/framework/dialog_runner.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"
#include "platform/surfaces/screen.h"

namespace calvora::testing {

struct DialogFixture : ::testing::Test {
  std::map<int, std::string> templates;
  platform::ScreenInfo screen;

  void SetUp() override {
    platform::PinScreenForTesting(&screen);
    ResetDialogs();
    SetDialogTemplateLoader([this](int id, platform::DialogTemplate& out) {
      auto it = templates.find(id);
      return it != templates.end() && platform::ParseDialogTemplate(it->second, out);
    });
  }
  void TearDown() override {
    platform::SetDialogAnswerer(nullptr);
    SetDialogTemplateLoader(nullptr);
    ResetDialogs();
    platform::PinScreenForTesting(nullptr);
  }
  // The next dialogs are answered by the script (given the running dialog).
  void Answer(std::function<void(platform::DialogHandle)> script) {
    platform::SetDialogAnswerer([script](platform::DialogHandle d, int) { script(d); });
  }
};

}  // namespace calvora::testing
