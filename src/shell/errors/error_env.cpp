#include "shell/errors/error_env.h"

#include <memory>

#include "core/code_page_copy.h"
#include "core/errors.h"
#include "core/text/resstrings.h"
#include "platform/system/codepage.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/message_boxes.h"

namespace calvora {
namespace {

std::unique_ptr<ErrorEnv>& Env() {
  static std::unique_ptr<ErrorEnv> env;
  return env;
}

// The buffer texts are loaded into: the record's, or one of its own before the record exists.
std::string& MessageBuffer() {
  static std::string early;
  return Env() ? Env()->messageBuffer : early;
}

std::string TextOr(int n, std::string_view fallback) {
  const char* text = GetResString(n);
  return text ? std::string(text) : std::string(fallback);
}

}  // namespace

ErrorEnv* GetErrorEnv() { return Env().get(); }


void InitErrorEnv() {
  if (!GetCrashReporter()) InitCrashReporter();
  if (Env()) return;
  auto env = std::make_unique<ErrorEnv>();
  env->crashText = CutString(TextOr(kMsgCrashText, ""), kMessageBufferSize - 1);
  env->caption = TextOr(kMsgProductName, "");
  Env() = std::move(env);
}

void DisposeErrorEnv() {
  Env().reset();
}

const char* LoadResText(int n) {
  const char* text = GetResString(n);
  if (!text) return nullptr;
  std::string& buffer = MessageBuffer();
  buffer = CutString(text, kMessageBufferSize - 1);
  return buffer.c_str();
}

void DrawErrorFileName(oGraphPort& port, const Zone& zone) {
  const char* name = ErrorFileNameText();
  int font = FontForKind('d');
  FontMetrics m = GetFontMetrics(font, port.scale);
  int width = port.stringWidth(name, font);
  int x = (zone.left + zone.right - width) / 2;
  int y = (zone.top + zone.bottom - m.ascent - m.descent) / 2 + m.ascent;
  port.drawString(name, font, x, y);
}

std::string ComposeErrorText(int n) {
  std::string crashText = Env() ? Env()->crashText : CutString(TextOr(kMsgCrashText, ""), kMessageBufferSize - 1);
  if (n == 0) return crashText;
  std::string text = TextOr(n, crashText) + "\n" + ErrorFileNameText();
  return CutString(text, kMessageBufferSize - 1);
}

}  // namespace calvora
