#include "dialogs/framework/dialog_controls.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/framework/dialog_state.h"
#include "platform/dialog_host/list_control.h"

namespace calvora {

namespace {

constexpr std::size_t kMaxText = kSharedTextSize - 2;  // 1023 bytes and the terminator

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Copies at most 1023 bytes into the shared buffer without splitting a double-byte pair.
const char* ToShared(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size()) {
    std::size_t step = IsLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
    if (n + step > kMaxText) break;
    n += step;
  }
  char* buffer = SharedTextBuffer();
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return buffer;
}

bool SetShared(int id) { return platform::SetItemText(CurrentDialog(), id, SharedTextBuffer()); }

}  // namespace

bool SetDlgText(int id, const char* text) {
  return platform::SetItemText(CurrentDialog(), id, text ? text : "");
}

const char* GetDlgText(int id) { return ToShared(platform::ItemText(CurrentDialog(), id)); }

void CopyDlgText(char* out, std::size_t size, int id) { std::snprintf(out, size, "%s", GetDlgText(id)); }

bool SetDlgInt(int id, std::int32_t value) {
  std::snprintf(SharedTextBuffer(), kSharedTextSize, "%d", static_cast<int>(value));
  return SetShared(id);
}

bool ParseDlgInt(const char* text, std::int32_t* value) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = *p == '-';
  if (negative) ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  long long v = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    v = v * 10 + (*p - '0');
    if (v > 2147483648LL) return false;
  }
  if (*p != '\0') return false;
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  *value = static_cast<std::int32_t>(v);
  return true;
}

std::int32_t GetDlgInt(int id) {
  std::int32_t v = 0;
  return ParseDlgInt(GetDlgText(id), &v) ? v : 0;
}

bool SetDlgReal(int id, double value) {
  std::snprintf(SharedTextBuffer(), kSharedTextSize, "%lg", value);
  return SetShared(id);
}

double ParseLeadingReal(const char* text) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  const char* start = p;
  auto digits = [&p] {
    const char* from = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    return p > from;
  };
  if (*p == '+' || *p == '-') ++p;
  bool whole = digits();
  bool fraction = false;
  if (*p == '.') {
    ++p;
    fraction = digits();
  }
  if (!whole && !fraction) return 0;
  const char* end = p;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (digits()) end = p;
  }
  return std::strtod(std::string(start, end).c_str(), nullptr);
}

double GetDlgReal(int id) { return ParseLeadingReal(GetDlgText(id)); }

bool SetDlgRadioIndex(int first, int last, int index) {
  bool any = false;
  for (int id = first; id <= last; ++id) {
    any |= platform::HasItem(CurrentDialog(), id);
    platform::SetCheckState(CurrentDialog(), id, id - first == index ? platform::kChecked : platform::kUnchecked);
  }
  return any;
}

int GetDlgRadioIndex(int first, int last) {
  for (int id = first; id <= last; ++id)
    if (platform::CheckState(CurrentDialog(), id) == platform::kChecked) return id - first;
  return -1;
}

void CheckDlgRadio(int first, int last, int id) {
  if (id >= first && id <= last) SetDlgRadioIndex(first, last, id - first);
}

void SetDlgCheck(int id, bool on) {
  platform::SetCheckState(CurrentDialog(), id, on ? platform::kChecked : platform::kUnchecked);
}

bool GetDlgCheck(int id) { return platform::CheckState(CurrentDialog(), id) != platform::kUnchecked; }

void ToggleDlgCheck(int id) {
  bool unchecked = platform::CheckState(CurrentDialog(), id) == platform::kUnchecked;
  SetDlgCheck(id, unchecked);
}

bool EnableDlgItem(int id, bool enable) { return platform::EnableItem(CurrentDialog(), id, enable); }
bool SetDlgItemEnabled(int id, bool enable) { return EnableDlgItem(id, enable); }
void ShowDlgItem(int id, bool show) { platform::ShowItem(CurrentDialog(), id, show); }

void SetDlgSelection(int id, int start, int end) {
  if (start < 0 || end < 0) return;
  platform::SetEditSelection(CurrentDialog(), id, start, end);
}

bool SwapDefaultButton(int oldId, int newId) {
  platform::SetDefaultButton(CurrentDialog(), oldId, false);
  platform::SetDefaultButton(CurrentDialog(), newId, true);
  return platform::HasItem(CurrentDialog(), newId);
}

Zone GetDlgItemRect(platform::DialogHandle dialog, int id) { return platform::ItemRect(dialog, id); }

void DialogUnitsToPixels(int x, int y, int* px, int* py) {
  platform::BaseUnits u = platform::DialogBaseUnits();
  *px = x * u.x / 4;
  *py = y * u.y / 8;
}

void HalveRect(const Zone& rect, Zone* halved, int* width, int* height) {
  *halved = rect;
  halved->left = rect.left / 2;
  halved->top = rect.top / 2;
  halved->right = rect.right / 2;
  halved->bottom = rect.bottom / 2;
  *width = halved->right - halved->left;
  *height = halved->bottom - halved->top;
}

bool TrackListNotification(int itemId, int code, int* selection) {
  switch (code) {
    case platform::kListSelChange: {
      SetDoubleClickFlag(false);
      platform::ListControl* c = platform::FindListControl(CurrentDialog(), itemId);
      *selection = c ? c->currentSelection() : -1;
      return true;
    }
    case platform::kListDoubleClick: SetDoubleClickFlag(true); return true;
    default: SetDoubleClickFlag(false); return false;
  }
}

}  // namespace calvora
