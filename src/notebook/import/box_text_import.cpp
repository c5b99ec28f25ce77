#include "notebook/import/box_text_import.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/nodes/tree_height.h"
#include "core/user_services.h"
#include "display/objects/leaf.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "message_numbers.h"
#include "notebook/import/import_row.h"
#include "ports/ports/pixel_format.h"

namespace calvora {
namespace {

using dobj::StyleRecord;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

struct FunctionName {
  const char* from;
  const char* to;
};
constexpr FunctionName kFunctionNames[] = {
    {"Sin", "sin"},         {"Cos", "cos"},         {"Tan", "tan"},         {"Sinh", "sinh"},
    {"Cosh", "cosh"},       {"Tanh", "tanh"},       {"ArcSin", "arcsin"},   {"ArcSinh", "arcsinh"},
    {"ArcCos", "arccos"},   {"ArcCosh", "arccosh"}, {"ArcTan", "arctan"},   {"ArcTanh", "arctanh"},
    {"Log", "ln"},
};

// Named characters drawn as one Symbol character: plain, larger with a quarter space on
// each side, or (Sum) with one more quarter space before.
enum class SymbolForm { kPlain, kSpaced, kSum };
struct NamedSymbol {
  const char* name;
  unsigned char code;
  SymbolForm form;
};
constexpr NamedSymbol kNamedSymbols[] = {
    {"CenterDot", 0xB7, SymbolForm::kPlain},     {"LongLeftRightArrow", 0xAB, SymbolForm::kPlain},
    {"PartialD", 0xB6, SymbolForm::kSpaced},     {"Sum", 0xE5, SymbolForm::kSum},
    {"LessEqual", 0xA3, SymbolForm::kSpaced},    {"GreaterEqual", 0xB3, SymbolForm::kSpaced},
    {"Union", 0xC8, SymbolForm::kSpaced},        {"Intersection", 0xC7, SymbolForm::kSpaced},
    {"Bullet", 0xB7, SymbolForm::kSpaced},       {"Infinity", 0xA5, SymbolForm::kPlain},
    {"TildeTilde", 0xBB, SymbolForm::kPlain},    {"Del", 0xD1, SymbolForm::kPlain},
    {"NotEqual", 0xB9, SymbolForm::kPlain},      {"Rule", 0xAE, SymbolForm::kPlain},
    {"FilledSmallSquare", 0xAE, SymbolForm::kPlain}, {"Cross", 0xB4, SymbolForm::kPlain},
    {"Pi", 'p', SymbolForm::kPlain},             {"Mu", 'm', SymbolForm::kPlain},
    {"Sigma", 's', SymbolForm::kPlain},
};

class BoxTextImporter {
 public:
  explicit BoxTextImporter(std::string_view text);
  std::unique_ptr<eDxMatrix> run();

 private:
  using Handler = void (BoxTextImporter::*)();
  struct Head {
    const char* name;
    Handler handler;
  };
  static const Head kHeads[];
  // What a string asks for once its closing quote is passed.
  enum class After { kNothing, kParenGroup, kBraceGroup, kNextBox };

  // ---- the cursor
  bool atText() const { return pos_ < text_.size(); }
  char peek() const { return atText() ? text_[pos_] : '\0'; }
  void skipBlanks();
  void skipString();
  void skipPastBalanced();

  // ---- boxes
  void parseBox();
  std::unique_ptr<eSimpString> parseBoxToRow();
  void parseList();
  void parseHead();
  void parseString();
  void parseGroup(std::uint32_t fenceKind);
  void handleWholeString(std::string_view run);
  void namedCharacter(std::string_view name);
  void readStyleOptions();
  void readColour();

  void cell();
  void boxData();
  void rowBox();
  void textData();
  std::unique_ptr<eSimpString> scriptBase(int* integralSign);
  std::unique_ptr<eSimpString> scriptRow();
  void superscript();
  void subscript();
  void subsuperscript();
  void styleBox();
  void contentOnly();
  void fraction();
  void sqrt();
  void radical();
  void grid();
  void underscript();
  void underoverscript();

  // ---- items
  void append(std::unique_ptr<eExpr> item);
  void appendWords(std::string_view text);
  void appendWord(std::string_view text, const StyleRecord& style);
  void appendSymbol(unsigned char code, bool larger);
  void appendPseudo(char code);
  void newImportLine();
  void tabRow();
  std::unique_ptr<eExpr> spaceRow() const;
  std::unique_ptr<eExpr> integral(std::unique_ptr<eExpr> integrand, std::unique_ptr<eExpr> lower,
                                  std::unique_ptr<eExpr> upper, std::uint32_t extraBits) const;
  template <class T>
  std::unique_ptr<T> coloured(std::unique_ptr<T> node) const {
    node->colour = colour_;
    return node;
  }

  // ---- styles
  StyleRecord leafStyle(const StyleRecord& s) const;
  StyleRecord symbolStyle(bool larger) const;
  StyleRecord largerStyle() const;
  void enterScriptStyle();
  void leaveScriptStyle();
  void restyle(eExpr& tree, bool withOptions) const;

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  std::vector<std::unique_ptr<eExpr>> rows_;
  ImportRow row_;
  StyleRecord base_, script_, script2_, current_;
  bool scriptMark_ = false;
  std::uint8_t colour_ = 0;
  bool atEnd_ = false, untranslated_ = false, inRowBox_ = false, inText_ = false, inStyleBox_ = false;
  bool prime_ = false, gotD_ = false, inScript_ = false, lastWasWord_ = false, closeSeen_ = false;
  int integral_ = 0;  // 1 integral sign, 2 contour integral sign
  int groupDepth_ = 0;
  After after_ = After::kNothing;
};

const BoxTextImporter::Head BoxTextImporter::kHeads[] = {
    {"Cell", &BoxTextImporter::cell},
    {"BoxData", &BoxTextImporter::boxData},
    {"RowBox", &BoxTextImporter::rowBox},
    {"TextData", &BoxTextImporter::textData},
    {"SuperscriptBox", &BoxTextImporter::superscript},
    {"SubscriptBox", &BoxTextImporter::subscript},
    {"SubsuperscriptBox", &BoxTextImporter::subsuperscript},
    {"StyleBox", &BoxTextImporter::styleBox},
    {"TagBox", &BoxTextImporter::contentOnly},
    {"FractionBox", &BoxTextImporter::fraction},
    {"SqrtBox", &BoxTextImporter::sqrt},
    {"RadicalBox", &BoxTextImporter::radical},
    {"GridBox", &BoxTextImporter::grid},
    {"UnderscriptBox", &BoxTextImporter::underscript},
    {"AdjustmentBox", &BoxTextImporter::contentOnly},
    {"FormBox", &BoxTextImporter::contentOnly},
    {"UnderoverscriptBox", &BoxTextImporter::underoverscript},
};

BoxTextImporter::BoxTextImporter(std::string_view text) : text_(text) {
  base_ = dobj::StyleEntry(dobj::kBaseTextStyle);
  script_ = base_;
  script_.size = dobj::SmallerSize(base_.size);
  script2_ = script_;
  script2_.size = dobj::SmallerSize(script_.size);
  current_ = base_;
}

std::unique_ptr<eDxMatrix> BoxTextImporter::run() {
  parseBox();
  newImportLine();
  auto result = NewDxMatrix(static_cast<int>(rows_.size()), 1, nullptr);
  result->options.horizontal = 0;
  result->options.ownRowHeights = 1;
  result->options.ownColumnWidths = 1;
  for (std::size_t r = 0; r < rows_.size(); ++r) result->setCell(static_cast<int>(r), 0, std::move(rows_[r]));
  if (untranslated_) GetUserServices().ShowError(kMsgPartlyTranslated);
  return result;
}

// ---- the cursor

void BoxTextImporter::skipBlanks() {
  while (atText() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n')) ++pos_;
}

// Past a quoted string whose opening quote is at the cursor.
void BoxTextImporter::skipString() {
  ++pos_;
  while (atText()) {
    const char c = text_[pos_++];
    if (c == '\\' && atText()) ++pos_;
    else if (c == '"') return;
  }
}

// Past the ']' that closes the head being read; nested brackets and strings are skipped whole.
void BoxTextImporter::skipPastBalanced() {
  int open = 0;
  while (atText()) {
    const char c = peek();
    if (c == '"') {
      skipString();
      continue;
    }
    ++pos_;
    if (c == '[') ++open;
    else if (c == ']' && open-- == 0) return;
  }
  atEnd_ = true;
}

// ---- boxes

void BoxTextImporter::parseBox() {
  if (atEnd_) return;
  if (depth_ >= kMaxTreeHeight) {
    // Deeper than any tree the display admits: the rest is not read.
    untranslated_ = atEnd_ = true;
    return;
  }
  ++depth_;
  skipBlanks();
  while (peek() == ',') {
    ++pos_;
    skipBlanks();
  }
  if (!atText()) atEnd_ = true;
  else if (peek() == '"') parseString();
  else if (peek() == '{') parseList();
  else if (peek() != ']' && peek() != '}') parseHead();
  --depth_;
}

std::unique_ptr<eSimpString> BoxTextImporter::parseBoxToRow() {
  ImportRow saved = std::exchange(row_, ImportRow{});
  const bool savedWord = std::exchange(lastWasWord_, false);
  parseBox();
  std::unique_ptr<eSimpString> made = row_.take();
  row_ = std::move(saved);
  lastWasWord_ = savedWord;
  return made;
}

void BoxTextImporter::parseList() {
  ++pos_;  // '{'
  for (;;) {
    parseBox();
    if (atEnd_) return;
    while (atText() && peek() != '}' && peek() != ',' && peek() != ']') {
      if (peek() == '"') skipString();
      else ++pos_;
    }
    if (!atText()) {
      atEnd_ = true;
      return;
    }
    if (peek() == ']') return;  // an unclosed list ends with the head around it
    if (text_[pos_++] == '}') return;
  }
}

void BoxTextImporter::parseHead() {
  const std::size_t start = pos_;
  while (atText() && peek() != '[' && peek() != ',' && peek() != ']' && peek() != '}' && peek() != '{' &&
         peek() != '"')
    ++pos_;
  const std::string_view name = Trim(text_.substr(start, pos_ - start));
  if (!atText()) {
    atEnd_ = true;
    if (!name.empty()) untranslated_ = true;
    return;
  }
  if (peek() != '[') {
    if (!name.empty()) untranslated_ = true;  // a bare word is no box
    return;
  }
  ++pos_;
  // Names are matched whole: an empty or shortened name is no head.
  const auto head = std::find_if(std::begin(kHeads), std::end(kHeads),
                                 [&](const Head& h) { return name == h.name; });
  if (head == std::end(kHeads)) {
    untranslated_ = true;
    skipPastBalanced();
    return;
  }
  const std::uint8_t savedColour = colour_;
  (this->*head->handler)();
  colour_ = savedColour;
}

void BoxTextImporter::parseString() {
  ++pos_;  // the opening quote
  std::string run;
  bool whole = true, lineEnded = false, closed = false;
  auto flush = [&] {
    if (!run.empty()) appendWords(run);
    run.clear();
  };
  while (atText() && !atEnd_) {
    const char c = text_[pos_++];
    if (c == '"') {
      closed = true;
      break;
    }
    if (c == '\\') {
      if (!atText()) break;
      const char e = text_[pos_++];
      whole = false;
      lineEnded = false;
      if (e == '\r' && peek() == '\n') ++pos_;
      if (e == '\r' || e == '\n') continue;  // the string goes on on the next line
      flush();
      if (e == 'n') newImportLine();
      else if (e == 't') appendPseudo('t');
      else if (e == '[') {
        const std::size_t start = pos_;
        while (atText() && peek() != ']' && peek() != '"') ++pos_;
        const std::string_view name = text_.substr(start, pos_ - start);
        if (peek() == ']') ++pos_;
        namedCharacter(name);
      }
      continue;  // '<', '>' and any other escaped character are dropped
    }
    if (c == '\r' || c == '\n' || c == '\t') {
      whole = false;
      flush();
      if (c == '\r' && peek() == '\n') ++pos_;
      if (c != '\t' && !lineEnded) newImportLine();
      else tabRow();
      lineEnded = c != '\t';
      continue;
    }
    lineEnded = false;
    run += c;
  }
  if (!closed) atEnd_ = true;
  if (whole) handleWholeString(run);
  else flush();
  const After after = std::exchange(after_, After::kNothing);
  if (atEnd_) return;
  if (after == After::kParenGroup) parseGroup(17);
  else if (after == After::kBraceGroup) parseGroup(34);
  else if (after == After::kNextBox) parseBox();
}

// The boxes that follow, up to the string that closes them or the end of the list, in a fence.
void BoxTextImporter::parseGroup(std::uint32_t fenceKind) {
  ImportRow saved = std::exchange(row_, ImportRow{});
  ++groupDepth_;
  closeSeen_ = false;
  while (!atEnd_ && !closeSeen_) {
    skipBlanks();
    if (!atText()) {
      atEnd_ = true;
      break;
    }
    if (peek() == ']' || peek() == '}') break;
    parseBox();
  }
  closeSeen_ = false;
  --groupDepth_;
  std::unique_ptr<eSimpString> inside = row_.take();
  row_ = std::move(saved);
  append(coloured(NewFence(std::move(inside), fenceKind)));
}

void BoxTextImporter::handleWholeString(std::string_view run) {
  if (run.empty()) return;
  if (run == "[" || run == "(") {
    after_ = After::kParenGroup;
  } else if (run == "{") {
    if (inStyleBox_) append(coloured(NewFence(spaceRow(), 32)));
    else after_ = After::kBraceGroup;
  } else if (run == "]" || run == ")" || run == "}") {
    if (inStyleBox_) append(coloured(NewFence(spaceRow(), 2)));
    else if (groupDepth_ > 0) closeSeen_ = true;
    else appendWords(run);  // a closing bracket without its opening one stays visible
  } else if (run == "=") {
    appendPseudo('s');
    appendWord("=", current_);
    appendPseudo('s');
  } else if (run == "'") {
    prime_ = true;
    StyleRecord s = symbolStyle(true);
    s.bold = dobj::kStyleOn;
    auto prime = NewWord(std::string(1, '\xA2'), 0, leafStyle(s), colour_);
    prime->nudgeX = 8;
    append(std::move(prime));
    appendPseudo('t');
  } else if (run == "I" || run == "E" || run == "e") {
    StyleRecord s = largerStyle();
    s.setItalicKind(1);
    appendWord(run == "I" ? "i" : "e", s);
  } else if (run == "-") {
    appendWord("-", largerStyle());
  } else if (run == "Mathematica") {
    appendWords(" Calvora");
  } else {
    for (const FunctionName& f : kFunctionNames)
      if (run == f.from) {
        appendWords(f.to);
        return;
      }
    appendWords(run);
  }
}

void BoxTextImporter::namedCharacter(std::string_view name) {
  if (name == "Integral" || name == "ContourIntegral" || name == "CounterClockwiseContourIntegral") {
    integral_ = name == "Integral" ? 1 : 2;
    if (inScript_) return;  // the script box around the sign makes the integral
    const std::uint32_t bits = name == "Integral" ? 0 : name == "ContourIntegral" ? 16 : 144;
    append(integral(spaceRow(), NewEmptySimpString(), NewEmptySimpString(), bits));
    return;
  }
  if (name == "DifferentialD") {
    appendPseudo('t');
    appendWord("d", current_);
    appendPseudo('t');
    gotD_ = true;
    after_ = After::kNextBox;
    return;
  }
  if (name == "ExponentialE" || name == "ImaginaryI") {
    StyleRecord s = largerStyle();
    s.setItalicKind(1);
    appendWord(name == "ExponentialE" ? "e" : "i", s);
    return;
  }
  if (name == "Prime") {
    appendPseudo('t');
    appendSymbol(0xA2, true);
    prime_ = true;
    return;
  }
  if (name == "LeftDoubleBracketingBar" || name == "RightDoubleBracketingBar") {
    append(coloured(NewFence(spaceRow(), name == "LeftDoubleBracketingBar" ? 10 : 160)));
    return;
  }
  for (const NamedSymbol& n : kNamedSymbols) {
    if (name != n.name) continue;
    if (n.form == SymbolForm::kPlain) {
      appendSymbol(n.code, false);
      return;
    }
    if (n.form == SymbolForm::kSum) appendPseudo('t');
    appendPseudo('t');
    appendSymbol(n.code, true);
    appendPseudo('t');
    return;
  }
  untranslated_ = true;  // a character we have no glyph for
}

// ---- heads (each is entered after its '[')

void BoxTextImporter::cell() {
  colour_ = 0;
  append(parseBoxToRow());
  skipPastBalanced();
}

void BoxTextImporter::boxData() {
  appendPseudo('s');
  const bool saved = std::exchange(inRowBox_, true);
  parseBox();
  inRowBox_ = saved;
  skipPastBalanced();
  gotD_ = true;
}

void BoxTextImporter::rowBox() {
  const bool saved = std::exchange(inRowBox_, true);
  parseBox();
  inRowBox_ = saved;
  skipPastBalanced();
}

void BoxTextImporter::textData() {
  const bool saved = std::exchange(inText_, true);
  parseBox();
  inText_ = saved;
  skipPastBalanced();
}

// The base of a script box, read as a script; with integralSign, the integral sign the base
// turned out to be (0 for none) is stored there.
std::unique_ptr<eSimpString> BoxTextImporter::scriptBase(int* integralSign) {
  const bool saved = std::exchange(inScript_, true);
  if (integralSign) integral_ = 0;
  std::unique_ptr<eSimpString> base = parseBoxToRow();
  inScript_ = saved;
  if (integralSign) *integralSign = std::exchange(integral_, 0);
  return base;
}

// One script of a script box, in the script style of its level.
std::unique_ptr<eSimpString> BoxTextImporter::scriptRow() {
  std::unique_ptr<eSimpString> row = parseBoxToRow();
  restyle(*row, false);
  return row;
}

void BoxTextImporter::superscript() {
  std::unique_ptr<eSimpString> base = scriptBase(nullptr);
  prime_ = false;
  enterScriptStyle();
  std::unique_ptr<eSimpString> sup = scriptRow();
  leaveScriptStyle();
  skipPastBalanced();
  if (prime_) {
    append(std::move(base));
    append(std::move(sup));
  } else {
    append(coloured(NewSSScript(std::move(base), NewEmptySimpString(), std::move(sup), 3)));
  }
}

void BoxTextImporter::subscript() {
  int sign = 0;
  std::unique_ptr<eSimpString> base = scriptBase(&sign);
  enterScriptStyle();
  std::unique_ptr<eSimpString> sub = scriptRow();
  leaveScriptStyle();
  skipPastBalanced();
  if (sign) append(integral(spaceRow(), std::move(sub), NewEmptySimpString(), sign == 2 ? 0x90 : 0));
  else append(coloured(NewSSScript(std::move(base), std::move(sub), nullptr, 2)));
}

void BoxTextImporter::subsuperscript() {
  int sign = 0;
  std::unique_ptr<eSimpString> base = scriptBase(&sign);
  enterScriptStyle();
  std::unique_ptr<eSimpString> sub = scriptRow();
  std::unique_ptr<eSimpString> sup = scriptRow();
  leaveScriptStyle();
  skipPastBalanced();
  if (!sign) {
    append(coloured(NewSSScript(std::move(base), std::move(sub), std::move(sup), 3)));
    return;
  }
  // The integrand is what follows, up to its differential.
  ImportRow saved_row = std::exchange(row_, ImportRow{});
  gotD_ = false;
  while (!atEnd_ && !gotD_) {
    skipBlanks();
    if (!atText() || peek() == ']' || peek() == '}') break;
    parseBox();
  }
  std::unique_ptr<eSimpString> integrand = row_.take();
  row_ = std::move(saved_row);
  append(integral(std::move(integrand), std::move(sub), std::move(sup), sign == 2 ? 0x90 : 0));
}

void BoxTextImporter::styleBox() {
  const StyleRecord savedStyle = current_;
  const bool savedMark = scriptMark_, savedInStyle = std::exchange(inStyleBox_, true);
  const std::uint8_t savedColour = colour_;
  std::unique_ptr<eSimpString> content = parseBoxToRow();
  skipBlanks();
  const bool options = peek() == ',';
  if (options) readStyleOptions();
  skipPastBalanced();
  restyle(*content, true);
  append(std::move(content));
  if (options) append(NewPseudo('s', nullptr, colour_));
  current_ = savedStyle;
  scriptMark_ = savedMark;
  inStyleBox_ = savedInStyle;
  colour_ = savedColour;
}

void BoxTextImporter::readStyleOptions() {
  while (atText() && peek() == ',') {
    ++pos_;
    skipBlanks();
    std::size_t start = pos_;
    while (atText() && peek() != '-' && peek() != ']' && peek() != ',' && peek() != '"') ++pos_;
    const std::string_view name = Trim(text_.substr(start, pos_ - start));
    if (peek() != '-') {
      if (peek() == '"') skipString();
      continue;
    }
    ++pos_;
    if (peek() == '>') ++pos_;
    skipBlanks();
    if (peek() == '"') ++pos_;
    start = pos_;
    while (atText() && peek() != '"' && peek() != ']' && peek() != '[' && peek() != ',') ++pos_;
    const std::string_view value = Trim(text_.substr(start, pos_ - start));
    if (peek() == '"') ++pos_;
    if (name == "FontSlant" && value == "Italic") {
      current_.setItalicKind(1);
    } else if (name == "FontSlant" && value == "Bold") {
      current_.bold = dobj::kStyleOn;
    } else if (name == "FontSize") {
      const long points = std::strtol(std::string(value).c_str(), nullptr, 10);
      if (points > 0)
        current_.size = static_cast<int>(std::clamp<long>(points, dobj::kMinFontPoints, dobj::kMaxFontPoints));
    } else if (name == "FontColor" && peek() == '[') {
      readColour();
    }
    if (peek() == '[') {
      ++pos_;
      skipPastBalanced();
    }
    skipBlanks();
  }
}

// "[r, g, b]" with each part from 0 to 1, into the current colour.
void BoxTextImporter::readColour() {
  ++pos_;  // '['
  int parts[3] = {0, 0, 0};
  for (int& part : parts) {
    skipBlanks();
    const std::size_t start = pos_;
    while (atText() && peek() != ',' && peek() != ']' && pos_ - start < 32) ++pos_;
    const double v = std::strtod(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr);
    part = static_cast<int>(std::clamp(v, 0.0, 1.0) * 255);
    if (peek() == ',') ++pos_;
  }
  colour_ = occPack332(Rgba{static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                            static_cast<std::uint8_t>(parts[2]), 255});
  while (atText() && peek() != ']') ++pos_;
  if (atText()) ++pos_;
}

void BoxTextImporter::contentOnly() {
  parseBox();
  skipPastBalanced();
}

void BoxTextImporter::fraction() {
  enterScriptStyle();
  std::unique_ptr<eSimpString> numerator = parseBoxToRow();
  restyle(*numerator, false);
  std::unique_ptr<eSimpString> denominator = parseBoxToRow();
  restyle(*denominator, false);
  leaveScriptStyle();
  skipPastBalanced();
  append(coloured(NewFraction(std::move(numerator), std::move(denominator))));
}

void BoxTextImporter::sqrt() {
  std::unique_ptr<eSimpString> radicand = parseBoxToRow();
  skipPastBalanced();
  append(coloured(NewRoot(std::move(radicand), NewEmptySimpString())));
}

void BoxTextImporter::radical() {
  std::unique_ptr<eSimpString> radicand = parseBoxToRow();
  enterScriptStyle();
  std::unique_ptr<eSimpString> index = parseBoxToRow();
  restyle(*index, false);
  leaveScriptStyle();
  skipPastBalanced();
  append(coloured(NewRoot(std::move(radicand), std::move(index))));
}

void BoxTextImporter::grid() {
  // The rows of a grid are read past; no typeset form is made for them.
  parseBoxToRow();
  untranslated_ = true;
  skipPastBalanced();
}

// Four positions: the operand (the box after the head), the base, below, above.
void BoxTextImporter::underscript() {
  std::unique_ptr<eSimpString> base = parseBoxToRow();
  enterScriptStyle();
  std::unique_ptr<eSimpString> under = parseBoxToRow();
  restyle(*under, false);
  leaveScriptStyle();
  skipPastBalanced();
  std::unique_ptr<eSimpString> operand = parseBoxToRow();
  auto t = NewSSScript(std::move(operand), std::move(base), std::move(under), 4);
  t->setChild(3, NewEmptySimpString());
  t->subtype = 14;
  append(coloured(std::move(t)));
}

void BoxTextImporter::underoverscript() {
  std::unique_ptr<eSimpString> base = parseBoxToRow();
  enterScriptStyle();
  std::unique_ptr<eSimpString> under = parseBoxToRow();
  restyle(*under, false);
  std::unique_ptr<eSimpString> over = parseBoxToRow();
  restyle(*over, false);
  leaveScriptStyle();
  skipPastBalanced();
  auto t = NewSSScript(NewEmptySimpString(), std::move(base), std::move(under), 4);
  t->setChild(3, std::move(over));
  t->subtype = 14;
  append(coloured(std::move(t)));
}

// ---- items

void BoxTextImporter::append(std::unique_ptr<eExpr> item) {
  lastWasWord_ = false;
  row_.append(std::move(item));
}

void BoxTextImporter::appendWords(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      while (i < text.size() && text[i] == ' ') ++i;
      appendPseudo('s');
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (lastWasWord_ && !inRowBox_) appendPseudo('s');
    for (std::unique_ptr<eWord>& w : NewWords(text.substr(i, j - i), leafStyle(current_), colour_))
      append(std::move(w));
    lastWasWord_ = true;
    i = j;
  }
}

void BoxTextImporter::appendWord(std::string_view text, const StyleRecord& style) {
  append(NewWord(text, 0, leafStyle(style), colour_));
}

void BoxTextImporter::appendSymbol(unsigned char code, bool larger) {
  append(NewWord(std::string(1, static_cast<char>(code)), 0, leafStyle(symbolStyle(larger)), colour_));
}

void BoxTextImporter::appendPseudo(char code) {
  const StyleRecord s = leafStyle(current_);
  append(NewPseudo(code, &s, colour_));
}

void BoxTextImporter::newImportLine() {
  rows_.push_back(row_.take());
  lastWasWord_ = false;
}

void BoxTextImporter::tabRow() {
  ImportRow tab;
  tab.append(NewPseudo('T', nullptr, colour_));
  rows_.push_back(tab.take());
  lastWasWord_ = false;
}

std::unique_ptr<eExpr> BoxTextImporter::spaceRow() const {
  const StyleRecord s = leafStyle(current_);
  return WrapInSimpString(NewPseudo('s', &s, colour_));
}

std::unique_ptr<eExpr> BoxTextImporter::integral(std::unique_ptr<eExpr> integrand, std::unique_ptr<eExpr> lower,
                                                 std::unique_ptr<eExpr> upper, std::uint32_t extraBits) const {
  auto t = NewIntegral(3, std::move(integrand), std::move(lower), std::move(upper));
  t->subtype |= extraBits;
  return coloured(std::move(t));
}

// ---- styles

// What a leaf keeps of a style: only what differs from the base text style, which every
// display tree inherits.
StyleRecord BoxTextImporter::leafStyle(const StyleRecord& s) const {
  StyleRecord r = dobj::UnsetStyle();
  if (s.face() != base_.face()) r.setFamily(s.face());
  if (s.size != base_.size) r.size = s.size;
  if (s.bold != base_.bold) r.bold = s.bold;
  if (s.italicKind != base_.italicKind) r.setItalicKind(s.italicKind);
  return r;
}

StyleRecord BoxTextImporter::symbolStyle(bool larger) const {
  StyleRecord s = larger ? largerStyle() : current_;
  s.setFamily("Symbol");
  return s;
}

StyleRecord BoxTextImporter::largerStyle() const {
  StyleRecord s = current_;
  s.size = dobj::LargerSize(s.size);
  return s;
}

void BoxTextImporter::enterScriptStyle() {
  if (dobj::EqualStyle(current_, script2_)) {
    scriptMark_ = true;
  } else if (dobj::EqualStyle(current_, script_)) {
    current_ = script2_;
    scriptMark_ = true;
  } else {
    current_ = script_;
    scriptMark_ = false;
  }
}

void BoxTextImporter::leaveScriptStyle() {
  current_ = dobj::EqualStyle(current_, script_) ? base_ : script_;
  scriptMark_ = false;
}

// Every character and word of the tree takes the current colour and, away from the base
// style, the current size (and with the options of a style box its bold and italic too).
void BoxTextImporter::restyle(eExpr& tree, bool withOptions) const {
  if (scriptMark_ && dobj::EqualStyle(current_, script_)) return;
  const bool plain = dobj::EqualStyle(current_, base_);
  StyleRecord change = dobj::UnsetStyle();
  if (current_.size != base_.size) change.size = current_.size;
  if (withOptions && current_.bold != base_.bold) change.bold = current_.bold;
  if (withOptions && current_.italicKind != base_.italicKind) change.setItalicKind(current_.italicKind);
  const std::uint8_t colour = colour_;
  tree.traverse(false, true, {}, [&](eExpr& leaf) {
    leaf.colour = colour;
    if (auto* c = dynamic_cast<eChar*>(&leaf); c && !plain) c->setFont(change);
  });
}

}  // namespace

std::unique_ptr<eDxMatrix> ImportMathematicaText(std::string_view text) {
  return BoxTextImporter(text).run();
}

}  // namespace calvora
