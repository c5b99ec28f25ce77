// The document's font list, string escaping and the Symbol glyph names.
#include "ports/ports/postscript_fonts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ports/ports/fonts.h"

namespace calvora {

namespace {

std::vector<PSFontEntry>& List() {
  static std::vector<PSFontEntry> list;
  return list;
}

// Codes 32-126.
const char* const kLow[] = {
    "space", "exclam", "universal", "numbersign", "existential", "percent", "ampersand",
    "suchthat", "parenleft", "parenright", "asteriskmath", "plus", "comma", "minus", "period",
    "slash", "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "colon", "semicolon", "less", "equal", "greater", "question", "congruent", "Alpha", "Beta",
    "Chi", "Delta", "Epsilon", "Phi", "Gamma", "Eta", "Iota", "theta1", "Kappa", "Lambda", "Mu",
    "Nu", "Omicron", "Pi", "Theta", "Rho", "Sigma", "Tau", "Upsilon", "sigma1", "Omega", "Xi",
    "Psi", "Zeta", "bracketleft", "therefore", "bracketright", "perpendicular", "underscore",
    "radicalex", "alpha", "beta", "chi", "delta", "epsilon", "phi", "gamma", "eta", "iota",
    "phi1", "kappa", "lambda", "mu", "nu", "omicron", "pi", "theta", "rho", "sigma", "tau",
    "upsilon", "omega1", "omega", "xi", "psi", "zeta", "braceleft", "bar", "braceright",
    "similar"};

// Codes 161-254 (240 has none).
const char* const kHigh[] = {
    "Upsilon1", "minute", "lessequal", "fraction", "infinity", "florin", "club", "diamond",
    "heart", "spade", "arrowboth", "arrowleft", "arrowup", "arrowright", "arrowdown", "degree",
    "plusminus", "second", "greaterequal", "multiply", "proportional", "partialdiff", "bullet",
    "divide", "notequal", "equivalence", "approxequal", "ellipsis", "arrowvertex",
    "arrowhorizex", "carriagereturn", "aleph", "Ifraktur", "Rfraktur", "weierstrass",
    "circlemultiply", "circleplus", "emptyset", "intersection", "union", "propersuperset",
    "reflexsuperset", "notsubset", "propersubset", "reflexsubset", "element", "notelement",
    "angle", "gradient", "registerserif", "copyrightserif", "trademarkserif", "product",
    "radical", "dotmath", "logicalnot", "logicaland", "logicalor", "arrowdblboth",
    "arrowdblleft", "arrowdblup", "arrowdblright", "arrowdbldown", "lozenge", "angleleft",
    "registersans", "copyrightsans", "trademarksans", "summation", "parenlefttp",
    "parenleftex", "parenleftbt", "bracketlefttp", "bracketleftex", "bracketleftbt",
    "bracelefttp", "braceleftmid", "braceleftbt", "braceex", nullptr, "angleright", "integral",
    "integraltp", "integralex", "integralbt", "parenrighttp", "parenrightex", "parenrightbt",
    "bracketrighttp", "bracketrightex", "bracketrightbt", "bracerighttp", "bracerightmid",
    "bracerightbt"};

static_assert(sizeof kLow / sizeof *kLow == 95);
static_assert(sizeof kHigh / sizeof *kHigh == 94);

}  // namespace

void AddPSFont(int fontIndex) {
  std::vector<PSFontEntry>& list = List();
  auto sameIndex = [&](const PSFontEntry& e) { return e.fontIndex == fontIndex; };
  if (std::any_of(list.begin(), list.end(), sameIndex)) return;
  PostScriptFont font = GetPostScriptFont(fontIndex);
  if (!IsPostScriptNameToken(font.name)) return;
  auto sameName = [&](const PSFontEntry& e) { return e.name == font.name; };
  if (std::any_of(list.begin(), list.end(), sameName)) return;
  list.insert(list.begin(), PSFontEntry{fontIndex, font.kind, font.name});
}

void FreePSFonts() { List().clear(); }

const std::vector<PSFontEntry>& PSFontList() { return List(); }

bool IsPostScriptNameToken(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || std::strchr("()<>[]{}/%", c)) return false;
  }
  return true;
}

const char* SymbolGlyphName(unsigned char code) {
  if (code >= 32 && code <= 126) return kLow[code - 32];
  if (code >= 161 && code <= 254) return kHigh[code - 161];
  return nullptr;
}

std::string EscapePostScriptString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(u));
      out += octal;
      continue;
    }
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace calvora
