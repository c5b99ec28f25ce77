#include "platform/dialog_host/dialog_template.h"

#include <charconv>
#include <string>

#include "core/errors.h"
#include "platform/system/codepage.h"
#include "resource_tables.h"

namespace calvora::platform {

namespace {

struct ClassWord {
  ControlClass cls;
  const char* word;
};
constexpr ClassWord kClassWords[] = {
    {ControlClass::kButton, "button"}, {ControlClass::kCheck, "check"},
    {ControlClass::kRadio, "radio"},   {ControlClass::kStatic, "static"},
    {ControlClass::kGroup, "group"},   {ControlClass::kEdit, "edit"},
    {ControlClass::kCombo, "combo"},   {ControlClass::kList, "list"},
    {ControlClass::kOtherPort, "otherport"}, {ControlClass::kArrow, "arrow"},
};

struct StyleWord {
  unsigned bit;
  const char* word;
};
constexpr StyleWord kStyleWords[] = {
    {kStyleDefault, "default"},     {kStyleDisabled, "disabled"}, {kStyleHidden, "hidden"},
    {kStyleGroup, "group"},         {kStyle3State, "3state"},     {kStyleCenter, "center"},
    {kStyleRight, "right"},         {kStyleMultiline, "multiline"},
    {kStyleReadOnly, "readonly"},   {kStylePassword, "password"}, {kStyleNumber, "number"},
    {kStyleOwnerDraw, "ownerdraw"},
};

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and quoted texts (escapes resolved); false on an open quote.
bool Tokenize(std::string_view line, std::vector<Token>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          t.text += e == 'n' ? '\n' : e;
        } else {
          t.text += d;
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return true;
}

bool ToInt(const Token& t, int& value) {
  if (t.quoted || t.text.empty()) return false;
  const char* end = t.text.data() + t.text.size();
  auto [p, ec] = std::from_chars(t.text.data(), end, value);
  return ec == std::errc() && p == end;
}

bool Fail(std::string* error, int line, const std::string& why) {
  if (error) *error = "line " + std::to_string(line) + ": " + why;
  return false;
}

bool ParseControl(const std::vector<Token>& t, ControlTemplate& c, std::string& why) {
  int x, y, w, h;
  if (t.size() < 8 || !ToInt(t[1], c.id) || t[2].quoted || !t[3].quoted || !ToInt(t[4], x) ||
      !ToInt(t[5], y) || !ToInt(t[6], w) || !ToInt(t[7], h)) {
    why = "CONTROL id class \"text\" x y width height expected";
    return false;
  }
  if (!ControlClassFromName(t[2].text, c.cls)) {
    why = "unknown class " + t[2].text;
    return false;
  }
  c.text = Utf8ToAnsi(t[3].text);
  c.rect = Zone{x, y, x + w, y + h};
  for (std::size_t i = 8; i < t.size(); ++i) {
    unsigned bit = 0;
    for (const StyleWord& s : kStyleWords)
      if (t[i].text == s.word) bit = s.bit;
    if (!bit || t[i].quoted) {
      why = "unknown style " + t[i].text;
      return false;
    }
    c.style |= bit;
  }
  return true;
}

bool ParseHeader(const std::vector<Token>& t, DialogTemplate& out) {
  return t.size() == 5 && ToInt(t[1], out.id) && t[2].quoted && ToInt(t[3], out.width) &&
         ToInt(t[4], out.height) && out.width > 0 && out.height > 0;
}

}  // namespace

const ControlTemplate* DialogTemplate::find(int id) const {
  for (const ControlTemplate& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

const char* ControlClassName(ControlClass cls) {
  for (const ClassWord& w : kClassWords)
    if (w.cls == cls) return w.word;
  return "";
}

bool ControlClassFromName(std::string_view word, ControlClass& out) {
  for (const ClassWord& w : kClassWords)
    if (word == w.word) {
      out = w.cls;
      return true;
    }
  return false;
}

bool ParseDialogTemplate(std::string_view text, DialogTemplate& out, std::string* error) {
  out = DialogTemplate{};
  enum { kBefore, kInside, kAfter } state = kBefore;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    std::vector<Token> t;
    if (!Tokenize(line, t)) return Fail(error, lineNo, "unclosed quote");
    if (t.empty() || (!t[0].quoted && t[0].text[0] == '#')) continue;
    const std::string& key = t[0].quoted ? std::string() : t[0].text;
    if (state == kAfter) return Fail(error, lineNo, "text after END");
    if (state == kBefore) {
      if (key != "DIALOG" || !ParseHeader(t, out))
        return Fail(error, lineNo, "DIALOG id \"caption\" width height expected");
      out.caption = Utf8ToAnsi(t[2].text);
      state = kInside;
    } else if (key == "END" && t.size() == 1) {
      state = kAfter;
    } else if (key == "CONTROL") {
      ControlTemplate c;
      std::string why;
      if (!ParseControl(t, c, why)) return Fail(error, lineNo, why);
      if (c.id != -1 && out.find(c.id)) return Fail(error, lineNo, "id used twice");
      out.controls.push_back(std::move(c));
    } else {
      return Fail(error, lineNo, "CONTROL or END expected");
    }
  }
  if (state != kAfter) return Fail(error, lineNo, "END missing");
  return true;
}

bool LoadDialogTemplate(int id, DialogTemplate& out) {
  std::string name = "dialogs/" + std::to_string(id) + ".txt";
  const resources::EmbeddedFile* file = resources::FindEmbedded(name.c_str());
  if (!file) return false;
  std::string error;
  if (!ParseDialogTemplate(std::string_view(file->data, file->size), out, &error) ||
      out.id != id) {
    CALVORA_INTERNAL_CHECK("LoadDialogTemplate");
    return false;
  }
  return true;
}

}  // namespace calvora::platform
