// Message boxes on the window system: application-modal, above every other window and with a
// beep when asked. A test installs an answerer, and then no box is shown at all.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calvora::platform {

// A window that can own a box: the identity of a live dialog, or one of the two values below.
using DialogHandle = std::intptr_t;
inline constexpr DialogHandle kNoDialog = 0;
inline constexpr DialogHandle kBoxIsUp = -1;

// True when the handle names a top-level window of the program that still exists and is
// shown.
bool IsLiveWindow(DialogHandle handle);

inline namespace box_words {
// Buttons (the low four bits of a type word).
inline constexpr unsigned kMbOk = 0x0;
inline constexpr unsigned kMbOkCancel = 0x1;
inline constexpr unsigned kMbAbortRetryIgnore = 0x2;
inline constexpr unsigned kMbYesNoCancel = 0x3;
inline constexpr unsigned kMbYesNo = 0x4;
inline constexpr unsigned kMbRetryCancel = 0x5;
inline constexpr unsigned kMbCancelTryContinue = 0x6;
// Icons.
inline constexpr unsigned kMbIconHand = 0x10;
inline constexpr unsigned kMbIconQuestion = 0x20;
inline constexpr unsigned kMbIconExclamation = 0x30;
inline constexpr unsigned kMbIconInformation = 0x40;
// The default button.
inline constexpr unsigned kMbDefButton2 = 0x100;
inline constexpr unsigned kMbDefButton3 = 0x200;
// Modality (every box here is modal to the whole program).
inline constexpr unsigned kMbSystemModal = 0x1000;
inline constexpr unsigned kMbTaskModal = 0x2000;

inline constexpr unsigned kMbButtonMask = 0xF;
inline constexpr unsigned kMbIconMask = 0xF0;
inline constexpr unsigned kMbDefMask = 0xF00;

// Results: the button that closed the box.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdAbort = 3;
inline constexpr int kIdRetry = 4;
inline constexpr int kIdIgnore = 5;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;
inline constexpr int kIdTryAgain = 10;
inline constexpr int kIdContinue = 11;
}  // namespace box_words

// A picture shown below the text (the offending expression): pixels 0xAARRGGBB, row by row.
struct BoxPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

struct BoxRequest {
  std::string text;     // in the program's code page
  std::string caption;  // in the program's code page
  unsigned type = kMbOk;
  // The owner: a live window, else the active modal window, else the active window.
  DialogHandle owner = kNoDialog;
  bool beep = false;
  bool topmost = false;                 // above the windows of every program
  const BoxPicture* picture = nullptr;  // null: none
};

// Shows the box and returns the kId result of the button that closed it; closing it without a
// button gives EscapeResult(type). Before the application object exists the text is written
// to the standard error stream instead, and the result is EscapeResult(type).
int ShowBox(const BoxRequest& request);

// With an answerer installed, ShowBox shows nothing: it returns what the answerer returns.
using BoxAnswerer = std::function<int(const BoxRequest& request)>;
void SetBoxAnswerer(BoxAnswerer answerer);

// The result a box of that type gives when it is closed without a button (Escape or the
// window's close button): Cancel when it has one, No for Yes/No, Abort for Abort/Retry/Ignore,
// else OK.
int EscapeResult(unsigned type);

}  // namespace calvora::platform
