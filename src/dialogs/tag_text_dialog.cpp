#include "dialogs/tag_text_dialog.h"

#include <cstdio>
#include <cstring>

#include "dialogs/dialog_bitmap.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_proc.h"
#include "dialogs/dialog_runner.h"

namespace calvora {
namespace {

constexpr int kTagPictureBitmap = 17424;
constexpr int kTagPictureX = 8;
constexpr int kTagPictureY = 8;
constexpr int kWhiteTransparent = 1;

// Copies at most size - 1 bytes, never ending inside a two-byte code page character.
void CopyWhole(char* out, int size, const char* text) {
  int n = 0;
  const int limit = size - 1;
  while (text[n] && n < limit) {
    const bool lead = static_cast<unsigned char>(text[n]) >= 0x81 && text[n + 1];
    if (lead && n + 2 > limit) break;
    n += lead ? 2 : 1;
  }
  std::memcpy(out, text, static_cast<std::size_t>(n));
  out[n] = 0;
}

class TagTextDialogProc : public DialogProc {
 public:
  explicit TagTextDialogProc(char* text) : DialogProc(kDialogTagText), text_(text) {}

 protected:
  void fillControls() override { SetDlgText(kItemTagText, text_); }
  bool ownCommand(int id, int, std::intptr_t) override { return id == kItemTagText || id == kItemTagText + 1; }
  void readBack() override {
    text_[0] = 0;
    CopyWhole(text_, kTagTextBytes, GetDlgText(kItemTagText));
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

bool TagTextDialogAsker::AskTagText(const char* initial, char* text, int size) {
  if (!text || size <= 0) return false;
  char buffer[kTagTextBytes] = {};
  CopyWhole(buffer, kTagTextBytes, initial ? initial : "");
  if (TagTextDialog(buffer) != 1) return false;
  CopyWhole(text, size, buffer);
  return true;
}

}  // namespace calvora
