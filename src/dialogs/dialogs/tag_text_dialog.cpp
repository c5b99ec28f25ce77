#include "dialogs/dialogs/tag_text_dialog.h"

#include <cstdio>
#include <cstring>

#include "core/code_page_copy.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"

namespace calvora {
namespace {

constexpr int kTagPictureBitmap = 17424;
constexpr int kTagPictureX = 8;
constexpr int kTagPictureY = 8;
constexpr int kWhiteTransparent = 1;


class TagTextDialogProc : public DialogProc {
 public:
  explicit TagTextDialogProc(char* text) : DialogProc(kDialogTagText), text_(text) {}

 protected:
  void fillControls() override { SetDlgText(kItemTagText, text_); }
  bool ownCommand(int id, int, std::intptr_t) override { return id == kItemTagText || id == kItemTagText + 1; }
  void readBack() override {
    text_[0] = 0;
    CopyStringCut(text_, kTagTextBytes, GetDlgText(kItemTagText));
  }
  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kTagPictureBitmap, kTagPictureX, kTagPictureY, kWhiteTransparent);
  }

 private:
  char* text_;
};

}  // namespace

int TagTextDialog(char* text) {
  TagTextDialogProc proc(text);
  return RunDialog(kDialogTagText, proc);
}

int RunTagTextDialog(TagTextArgs& args) {
  if (!args.text || args.size <= 0) return 0;
  char buffer[kTagTextBytes] = {};
  CopyStringCut(buffer, kTagTextBytes, args.initial ? args.initial : "");
  const int result = TagTextDialog(buffer);
  if (result == 1) CopyStringCut(args.text, static_cast<std::size_t>(args.size), buffer);
  return result;
}

}  // namespace calvora
