#include "lessons/lesson_script.h"

#include <cstdlib>
#include <sstream>

#include "core/errors.h"
#include "resource_tables.h"

namespace calvora {

namespace {

constexpr std::string_view kCommandNames[] = {"DoCalculate", "DoSimplify"};
constexpr int kRememberedNodes = 3;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The text between the first and the last double quote, taken as it stands.
bool QuotedText(std::string_view s, std::string& out) {
  std::size_t a = s.find('"'), b = s.rfind('"');
  if (a == std::string_view::npos || b <= a) return false;
  out = std::string(s.substr(a + 1, b - a - 1));
  return !out.empty();
}

bool ParseNumber(std::string_view s, std::int32_t& out) {
  std::string text(Trim(s));
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 0);
  if (*end != '\0') return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool ParseSwitch(std::string_view word, std::string_view arg, LessonAction& a) {
  a.kind = LessonActionKind::kSwitch;
  a.text = std::string(word);
  if (arg == "on") a.code = 1;
  else if (arg == "off") a.code = 0;
  else return false;
  // The lessons switch Fortran form and the ripple only on, casing only off.
  if (word == "fortran" || word == "ripple") return a.code == 1;
  if (word == "casing") return a.code == 0;
  return word == "simplify";
}

bool ParseAction(std::string_view text, LessonAction& a) {
  text = Trim(text);
  std::size_t blank = text.find(' ');
  std::string_view word = text.substr(0, blank);
  std::string_view arg = blank == std::string_view::npos ? std::string_view{} : Trim(text.substr(blank));
  if (word == "P") a.kind = LessonActionKind::kPause;
  else if (word == "Tab") {
    a.kind = LessonActionKind::kKey;
    a.code = 9;
  } else if (word == "key") {
    a.kind = LessonActionKind::kKey;
    return ParseNumber(arg, a.code) && a.code > 0 && a.code <= 0xFFFF;
  } else if (word == "type" || word == "each") {
    a.kind = word == "type" ? LessonActionKind::kType : LessonActionKind::kTypeEach;
    if (!QuotedText(arg, a.text)) return false;
    for (char c : a.text)
      if (c < 0x20 || c > 0x7E) return false;
  } else if (word == "call") {
    a.kind = LessonActionKind::kCall;
    a.text = std::string(arg);
    return IsLessonCommandName(arg);
  } else if (word == "clear") a.kind = LessonActionKind::kClearSelection;
  else if (word == "remember" || word == "select") {
    a.kind = word == "remember" ? LessonActionKind::kRemember : LessonActionKind::kSelect;
    return ParseNumber(arg, a.code) && a.code >= 1 && a.code <= kRememberedNodes;
  } else if (word == "simplify" || word == "casing" || word == "fortran" || word == "ripple") {
    return ParseSwitch(word, arg, a);
  } else if (word == "restore") a.kind = LessonActionKind::kRestore;
  else if (word == "refresh") a.kind = LessonActionKind::kRefresh;
  else return false;
  return word == "type" || word == "each" || arg.empty() || word == "key";
}

bool ParseActions(std::string_view list, std::vector<LessonAction>& out) {
  while (!Trim(list).empty()) {
    // A ';' inside quotes belongs to the typed text.
    std::size_t end = 0;
    bool quoted = false;
    for (; end < list.size(); ++end) {
      if (list[end] == '"') quoted = !quoted;
      if (list[end] == ';' && !quoted) break;
    }
    LessonAction a;
    if (!ParseAction(list.substr(0, end), a)) return false;
    out.push_back(std::move(a));
    list = end < list.size() ? list.substr(end + 1) : std::string_view{};
  }
  return true;
}

bool ParseLine(std::string_view line, std::vector<LessonScript>& out) {
  std::size_t blank = line.find(' ');
  std::string_view word = line.substr(0, blank);
  std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trim(line.substr(blank));
  if (word == "LESSON") {
    std::size_t b = rest.find(' ');
    LessonScript s;
    s.name = std::string(rest.substr(0, b));
    if (b == std::string_view::npos || !ParseNumber(rest.substr(b), s.commandId)) return false;
    out.push_back(std::move(s));
    return true;
  }
  if (out.empty()) return false;
  if (word == "START") return out.back().steps.empty() && ParseActions(rest, out.back().start);
  if (word != "STEP") return false;
  std::size_t b = rest.find(' ');
  LessonStep step;
  std::int32_t id = 0;
  if (!ParseNumber(rest.substr(0, b), id)) return false;
  step.dialogId = id;
  if (b != std::string_view::npos && !ParseActions(rest.substr(b), step.actions)) return false;
  // Every lesson shows its steps once each, in increasing order.
  if (!out.back().steps.empty() && out.back().steps.back().dialogId >= id) return false;
  out.back().steps.push_back(std::move(step));
  return true;
}

}  // namespace

bool IsLessonCommandName(std::string_view name) {
  for (std::string_view n : kCommandNames)
    if (n == name) return true;
  return false;
}

bool ParseLessonScripts(std::string_view text, std::vector<LessonScript>& out, std::string* error) {
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (!ParseLine(line, out)) {
      if (error) *error = "line " + std::to_string(number) + ": " + std::string(line);
      return false;
    }
  }
  return true;
}

std::span<const LessonScript> LessonScripts() {
  static const std::vector<LessonScript> scripts = [] {
    std::vector<LessonScript> s;
    const resources::EmbeddedFile* file = resources::FindEmbedded("lessons/scripts.txt");
    std::string error;
    if (!file || !ParseLessonScripts(std::string_view(file->data, file->size), s, &error)) {
      CALVORA_INTERNAL_CHECK(("lesson scripts: " + error).c_str());
      s.clear();
    }
    return s;
  }();
  return scripts;
}

const LessonScript* FindLesson(std::string_view name) {
  for (const LessonScript& s : LessonScripts())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace calvora
