#include "dialogs/framework/dialog_keys.h"

#include <cstdio>

#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/dialogs_services.h"

namespace calvora {

namespace {

struct Capture {
  platform::DialogHandle dialog = platform::kNoDialog;
  int id = 0;
  int lastCode = 0;
};
Capture g_capture;

void OnKey(int id, const platform::KeyEvent& key) {
  SetDlgKeystroke(id, GetDialogsServices().KeystrokeOfKey(key));
}

}  // namespace

bool CaptureDlgKeys(platform::DialogHandle dialog, int id) {
  if (g_capture.dialog != platform::kNoDialog) ReleaseDlgKeys(g_capture.dialog, g_capture.id);
  if (!platform::SetItemKeyCapture(dialog, id, OnKey)) return false;
  g_capture.dialog = dialog;
  g_capture.id = id;
  return true;
}

bool ReleaseDlgKeys(platform::DialogHandle dialog, int id) {
  bool done = platform::SetItemKeyCapture(dialog, id, nullptr);
  if (g_capture.dialog == dialog && g_capture.id == id) {
    g_capture.dialog = platform::kNoDialog;
    g_capture.id = 0;
  }
  return done;
}

bool SetDlgKeystroke(int id, int code) {
  g_capture.lastCode = code;
  char* buffer = SharedTextBuffer();
  std::snprintf(buffer, kSharedTextSize, "%s", GetDialogsServices().KeystrokeName(code).c_str());
  return SetDlgText(id, buffer);
}

int GetDlgKeystroke() { return g_capture.lastCode; }


}  // namespace calvora
