// The pictures of the help, about and first-run pages and of the About box: every picture a
// page paints is one of the program's own pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_bitmap_loader.h"
#include "dialogs/dialog_fixture.h"
#include "help/about_box.h"
#include "help/about_pages.h"
#include "help/help_pages.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/dialog_template.h"

namespace calvora {
namespace {

using platform::DialogHandle;

std::vector<int> gAsked;
std::vector<int> gMissing;

const platform::Bitmap* RecordingLoader(int id) {
  gAsked.push_back(id);
  const platform::Bitmap* bitmap = LoadDialogBitmap(id);
  if (!bitmap) gMissing.push_back(id);
  return bitmap;
}

struct HelpPicturesTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    SetDialogBitmapLoader(RecordingLoader);
  }
  void TearDown() override {
    SetDialogBitmapLoader(nullptr);
    DialogFixture::TearDown();
  }
};

TEST_F(HelpPicturesTest, EveryPagePaintsOnlyPicturesTheProgramHas) {
  struct Row {
    const char* name;
    int (*launcher)(void*);
    int closeButton;
  };
  // The context-menu and documentation pages have no pictures.
  const Row rows[] = {
      {"About box", AboutBoxDialog, 1},
      {"new notebook", NewNotebookHelpDialog, 1},
      {"starter library", StarterLibraryHelpDialog, 1},
      {"secret keys", SecretKeysHelpDialog, 1},
      {"function names", FunctionNamesHelpDialog, 1},
      {"quick reference", QuickReferenceDialog, 2},
      {"sibling editor", AboutSiblingEditorDialog, 1},
      {"plug-in", AboutPlugInDialog, 1},
      {"web page how-to", WebPageHowToDialog, 1},
      {"previous use", PreviousUseDialog, 56940},
  };
  const std::string png = ::testing::TempDir() + "help_picture.png";
  for (const Row& r : rows) {
    gAsked.clear();
    gMissing.clear();
    Answer([&](DialogHandle d) {
      platform::GrabDialogToPng(d, png);
      platform::SimulateButton(d, r.closeButton);
    });
    char unused = 0;
    r.launcher(&unused);
    EXPECT_FALSE(gAsked.empty()) << r.name;
    EXPECT_EQ(gMissing, std::vector<int>{}) << r.name;
  }
  std::remove(png.c_str());
}

}  // namespace
}  // namespace calvora
