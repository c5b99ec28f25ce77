// A fixture for the font and key dialogs: the real templates, the value menus 65, 66 and 103
// as the shell holds them, and three installed faces "Alpha", "Beta" and "Gamma" behind the
// family lists.
#pragma once
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/font_key_dialogs.h"
#include "platform/list_control.h"

namespace calvora::testing {

struct FontKeyMenus : DialogMenuSource {
  std::map<int, std::vector<std::string>> menus{
      {65, {"ON", "OFF", "", "same"}},
      {66, {"ON", "알파벳 순서", "비함수(Non-Functions)", "OFF", "", "same"}},
      {103, {"새로운 가정", "새로운 주석", "새로운 행렬 행"}}};
  std::intptr_t loadPopupMenu(int id) override { return menus.count(id) ? id + 1000 : 0; }
  bool entry(std::intptr_t menu, int position, DialogMenuEntry& out) override {
    auto it = menus.find(static_cast<int>(menu) - 1000);
    if (it == menus.end() || position < 0 || position >= static_cast<int>(it->second.size())) return false;
    out.text = it->second[static_cast<std::size_t>(position)];
    out.separator = out.text.empty();
    return true;
  }
};

inline const char* const kFakeFaces[] = {"Alpha", "Beta", "Gamma"};
inline int gFontListsMade = 0;
inline int gFontListsDeleted = 0;

inline void* AttachFakeFontList(int, const char* face, int* count, int* selection) {
  ++gFontListsMade;
  *count = 3;
  *selection = -1;
  for (int i = 0; i < 3; ++i)
    if (std::strcmp(face, kFakeFaces[i]) == 0) *selection = i;
  return &gFontListsMade;
}
inline void DeleteFakeFontList(void*) { ++gFontListsDeleted; }

struct FontKeyDialogFixture : DialogFixture {
  FontKeyMenus menus;
  void SetUp() override {
    DialogFixture::SetUp();
    InstallDialogs(DialogShellLink{}, &menus);
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    gFontListsMade = gFontListsDeleted = 0;
    FontAndKeyDialogLinks links;
    links.fontList.attach = AttachFakeFontList;
    links.fontList.destroy = DeleteFakeFontList;
    InstallFontAndKeyDialogs(links);
  }
  void TearDown() override {
    InstallFontAndKeyDialogs();
    DialogFixture::TearDown();
  }
  static platform::ListControl* List(platform::DialogHandle d, int id) { return platform::FindListControl(d, id); }
};

}  // namespace calvora::testing
