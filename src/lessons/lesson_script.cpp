#include "lessons/lesson_script.h"

#include <cstdlib>
#include <sstream>

#include "core/errors.h"
#include "lessons/display_theory.h"
#include "resource_tables.h"

namespace calvora {

namespace {

constexpr std::string_view kCommandNames[] = {"DoCalculate", "DoSimplify", "DoFactor",    "DoCollect",
                                              "DoMoveOver",  "DoIsolate",  "StartApplying", "EndApplying"};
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

bool ParseRemembered(std::string_view arg, LessonAction& a) {
  return ParseNumber(arg, a.code) && a.code >= 1 && a.code <= kRememberedNodes;
}

// "graph WHAT KIND": the command's two numbers, each one byte.
bool ParseGraph(std::string_view arg, LessonAction& a) {
  std::size_t blank = arg.find(' ');
  std::int32_t what = 0, kind = 0;
  if (blank == std::string_view::npos || !ParseNumber(arg.substr(0, blank), what) ||
      !ParseNumber(arg.substr(blank), kind))
    return false;
  a.code = what << 8 | kind;
  return what >= 2 && what <= 4 && kind >= 0 && kind <= 0xFF;
}

// "wildcard N x": the name, one lower-case letter, in remembered node N.
bool ParseWildcard(std::string_view arg, LessonAction& a) {
  std::size_t blank = arg.find(' ');
  if (blank == std::string_view::npos || !ParseRemembered(arg.substr(0, blank), a)) return false;
  a.text = std::string(Trim(arg.substr(blank)));
  return a.text.size() == 1 && a.text[0] >= 'a' && a.text[0] <= 'z';
}

bool ParseText(std::string_view arg, LessonAction& a) {
  if (!QuotedText(arg, a.text)) return false;
  for (char c : a.text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// An action with no argument of its own.
bool Plain(std::string_view arg, LessonActionKind kind, LessonAction& a) {
  a.kind = kind;
  return arg.empty();
}

bool ParseAction(std::string_view text, LessonAction& a) {
  text = Trim(text);
  std::size_t blank = text.find(' ');
  std::string_view word = text.substr(0, blank);
  std::string_view arg = blank == std::string_view::npos ? std::string_view{} : Trim(text.substr(blank));
  using K = LessonActionKind;
  if (word == "P") return Plain(arg, K::kPause, a);
  if (word == "Tab") {
    a.code = 9;
    return Plain(arg, K::kKey, a);
  }
  if (word == "key") {
    a.kind = K::kKey;
    return ParseNumber(arg, a.code) && a.code > 0 && a.code <= 0xFFFF;
  }
  if (word == "type" || word == "each") {
    a.kind = word == "type" ? K::kType : K::kTypeEach;
    return ParseText(arg, a);
  }
  if (word == "call") {
    a.kind = K::kCall;
    a.text = std::string(arg);
    return IsLessonCommandName(arg);
  }
  if (word == "clear") return Plain(arg, K::kClearSelection, a);
  if (word == "remember") {
    a.kind = K::kRemember;
    return ParseRemembered(arg, a);
  }
  if (word == "select") {
    if (arg == "graph") return Plain({}, K::kSelectGraph, a);
    if (arg == "last") return Plain({}, K::kSelectLastItem, a);
    if (arg == "other") return Plain({}, K::kSelectOtherSide, a);
    a.kind = K::kSelect;
    return ParseRemembered(arg, a);
  }
  if (word == "simplify" || word == "casing" || word == "fortran" || word == "ripple") return ParseSwitch(word, arg, a);
  if (word == "restore") return Plain(arg, K::kRestore, a);
  if (word == "refresh") return Plain(arg, K::kRefresh, a);
  if (word == "show") {
    a.kind = K::kShow;
    a.text = std::string(arg);
    std::vector<DisplayTerm> items;
    return ParseDisplayItems(arg, items);
  }
  if (word == "graph") {
    a.kind = K::kGraph;
    return ParseGraph(arg, a);
  }
  if (word == "kind") {
    a.kind = K::kRuleKind;
    return arg == "simplify";
  }
  if (word == "wildcard") {
    a.kind = K::kWildcard;
    return ParseWildcard(arg, a);
  }
  if (word == "details") return Plain(arg, K::kShowDetails, a);
  if (word == "red") {
    a.kind = K::kMakeRed;
    return ParseRemembered(arg, a);
  }
  return false;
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
