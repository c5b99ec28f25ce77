#include "shell/errors/message_boxes.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "core/code_page_copy.h"
#include "core/errors.h"
#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "shell/errors/error_env.h"

namespace calvora {
namespace {

constexpr std::size_t kNoteLimit = 259;

ErrorBoxPainter g_painter = nullptr;

// While a box is up: the current-dialog handle is kBoxIsUp and the abort poll is suspended.
// Both are put back as they were, also when the box is left by an exception.
class BoxUp {
 public:
  BoxUp() : saved_(GetModalState()) {
    GetModalState().currentDialog = platform::kBoxIsUp;
    GetModalState().abortPollSuspended = true;
  }
  ~BoxUp() { GetModalState() = saved_; }
  BoxUp(const BoxUp&) = delete;
  BoxUp& operator=(const BoxUp&) = delete;
  platform::DialogHandle savedDialog() const { return saved_.currentDialog; }

 private:
  ModalState saved_;
};

std::string CaptionOr(const char* caption) {
  if (caption) return caption;
  return GetErrorEnv() ? GetErrorEnv()->caption : std::string();
}

void ShowSystemError() {
  int err = errno;
  platform::BoxRequest request;
  request.text = platform::Utf8ToAnsi(std::strerror(err));  // the C library speaks UTF-8
  request.caption = "Error";
  request.type = kMbOk | kMbIconInformation;
  platform::ShowBox(request);
}

}  // namespace

void ShowError(int n) {
  if (n == -1) return ShowSystemError();
  platform::BoxRequest request;
  request.text = ComposeErrorText(n);
  if (ErrorEnv* env = GetErrorEnv()) env->messageBuffer = request.text;
  request.caption = CaptionOr(nullptr);
  request.type = kMbTaskModal | kMbIconHand;
  request.beep = true;
  request.topmost = true;
  platform::BoxPicture picture;
  if (g_painter && ErrorContextDrawer() == ErrorContextKind::kObj && g_painter(GetErrorObj(), picture))
    request.picture = &picture;
  BoxUp up;
  platform::ShowBox(request);
}

void ShowErrorWithObj(int n, ObjHandle node) {
  SetErrorObj(node);
  ShowError(n);
  ClearErrorObj();
}

int ShowNote(int n) {
  const char* text = GetResString(n);
  if (!text) return 0;
  std::string note = CutString(text, kNoteLimit);
  std::string caption = GetResString(kMsgNoteCaption) ? GetResString(kMsgNoteCaption) : "";
  return ShowMessageBox(note.c_str(), caption.c_str(), kMbTaskModal | kMbIconInformation);
}

int ShowMessageBox(const char* text, const char* caption, unsigned type) {
  platform::BoxRequest request;
  request.text = text ? text : "";
  request.caption = CaptionOr(caption);
  request.type = type;
  BoxUp up;
  if (platform::IsLiveWindow(up.savedDialog())) request.owner = up.savedDialog();
  return platform::ShowBox(request);
}

void SetErrorBoxPainter(ErrorBoxPainter painter) { g_painter = painter; }

}  // namespace calvora
