// A fixture for the font and key dialogs: the real templates, the value menus 65, 66 and 103
// as the shell holds them, and a font table of three faces "Alpha", "Beta" and "Gamma" behind
// the family lists.
#pragma once
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/fake_menu_services.h"
#include "dialogs/dialogs/font_dialog_list.h"
#include "platform/surfaces/fonts.h"
#include "ports/ports/fonts.h"
#include "platform/dialog_host/list_control.h"

namespace calvora::testing {

// The three faces the family lists show, in face-name order.
inline const char* const kFakeFaces[] = {"Alpha", "Beta", "Gamma"};

// The font table holds the three faces (and the stock faces the standard fonts need, which
// sort after them) for as long as it lives, then the installed ones again.
struct FakeFaceTable {
  FakeFaceTable() {
    std::vector<platform::FaceInfo> faces;
    for (const char* name : kFakeFaces) {
      platform::FaceInfo f;
      f.name = name;
      f.family = "Liberation Sans";
      faces.push_back(f);
    }
    MakeFontTableFrom(faces);
  }
  ~FakeFaceTable() { MakeFontTable(); }
  FakeFaceTable(const FakeFaceTable&) = delete;
  FakeFaceTable& operator=(const FakeFaceTable&) = delete;
};

struct FontKeyDialogFixture : DialogFixture {
  FakeMenuServices menus;
  ScopedServices<DialogsServices> useMenus{menus};
  FakeFaceTable faces;
  void SetUp() override {
    DialogFixture::SetUp();
    menus.menus = {{65, {"ON", "OFF", "-", "same"}},
                   {66, {"ON", "알파벳 순서", "비함수(Non-Functions)", "OFF", "-", "same"}},
                   {103, {"새로운 가정", "새로운 주석", "새로운 행렬 행"}}};
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    for (int i = 0; i < 3; ++i) ASSERT_EQ(FaceAt(i)->name, kFakeFaces[i]);
  }
  static platform::ListControl* List(platform::DialogHandle d, int id) { return platform::FindListControl(d, id); }
};

}  // namespace calvora::testing
