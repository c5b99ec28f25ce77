#include "dialogs/dialog_keys.h"

#include <cstdio>

#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_state.h"

namespace calvora {

namespace {

DialogKeyLink g_link;

struct Capture {
  platform::DialogHandle dialog = platform::kNoDialog;
  int id = 0;
  int lastCode = 0;
};
Capture g_capture;

// Without the shell's key map: the key's virtual key with the modifier bits above it.
int FallbackCode(const platform::KeyEvent& key) {
  return static_cast<int>(key.modifiers << 8) | (key.virtualKey & 0xFF);
}

void OnKey(int id, const platform::KeyEvent& key) {
  int code = g_link.keystrokeFromKey ? g_link.keystrokeFromKey(key) : FallbackCode(key);
  SetDlgKeystroke(id, code);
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
  if (g_link.keystrokeName) g_link.keystrokeName(code, buffer, static_cast<int>(kSharedTextSize));
  else std::snprintf(buffer, kSharedTextSize, "%d", code);
  return SetDlgText(id, buffer);
}

int GetDlgKeystroke() { return g_capture.lastCode; }

void SetDialogKeyLink(const DialogKeyLink& link) { g_link = link; }

}  // namespace calvora
