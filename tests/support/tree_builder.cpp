#include "support/tree_builder.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"

namespace calvora::test {
namespace {

bool IsNameByte(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool HasWord(char type) { return type == kObjLimit || type == kObjDerivative; }

std::string WordText(std::int32_t word) {
  if (word > ' ' && word < 127 && !IsDigit(static_cast<char>(word)))
    return "[" + std::string(1, static_cast<char>(word)) + "]";
  return "[" + std::to_string(word) + "]";
}

class Parser {
 public:
  Parser(TreeBuilder& builder, std::string_view text) : builder_(builder), text_(text) {}

  ObjHandle ParseAll() {
    ObjHandle tree = ParseExpr();
    SkipBlanks();
    if (pos_ != text_.size()) {
      DisposeObj(tree);
      Fail("text after the expression");
    }
    return tree;
  }

 private:
  [[noreturn]] void Fail(const char* what) {
    throw std::invalid_argument(std::string(what) + " at " + std::to_string(pos_) + " in \"" +
                                std::string(text_) + "\"");
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  char Peek(std::size_t ahead = 0) {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  void Expect(char c) {
    SkipBlanks();
    if (Peek() != c) Fail("unexpected character");
    ++pos_;
  }

  ObjHandle ParseExpr() {
    SkipBlanks();
    char c = Peek();
    if (c == '\0') Fail("missing expression");
    if (NextIsOpenParen(c)) return ParseOperator(c);
    if (c == '~') return ++pos_, kNoObj;
    if (c == '?') return ++pos_, MakeUndefined();
    if (c == '`') return pos_ += 2, MakeWildcard(text_[pos_ - 1]);
    if (c == '#') return ParseBuiltin();
    if (c == '@') return ParseDeclRef();
    if (c == 'n' && Peek(1) == '"') return ParseTypedNumber();
    if (IsDigit(c) || c == '.') return ParseNumber();
    if (IsNameByte(c)) return MakeName(TakeWhile(IsNameByte).c_str());
    Fail("unknown token");
  }

  std::string TakeWhile(bool (*pred)(char)) {
    std::size_t from = pos_;
    while (pos_ < text_.size() && pred(text_[pos_])) ++pos_;
    return std::string(text_.substr(from, pos_ - from));
  }

  // Whether the character after the current one, blanks passed over, opens the operands
  // (or, for a limit or derivative operator, its word).
  bool NextIsOpenParen(char type) {
    std::size_t i = pos_ + 1;
    while (i < text_.size() && text_[i] == ' ') ++i;
    if (i >= text_.size()) return false;
    return text_[i] == '(' || (text_[i] == '[' && HasWord(type));
  }

  // "[+]" gives the character's code, "[12]" the number.
  std::int32_t ParseWord() {
    Expect('[');
    std::size_t close = text_.find(']', pos_);
    if (close == std::string_view::npos || close == pos_) Fail("word expected");
    std::string word(text_.substr(pos_, close - pos_));
    pos_ = close + 1;
    if (word.size() == 1 && !IsDigit(word[0])) return static_cast<unsigned char>(word[0]);
    return std::stoi(word);
  }

  std::string ScanNumber() {
    std::size_t from = pos_;
    while (IsDigit(Peek()) || Peek() == '.') ++pos_;
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '-' || Peek(1) == '+') && IsDigit(Peek(2))))) {
      pos_ += 2;
      while (IsDigit(Peek())) ++pos_;
    }
    return std::string(text_.substr(from, pos_ - from));
  }

  ObjHandle ParseNumber() {
    std::string digits = ScanNumber();
    if (digits.find_first_of(".eE") == std::string::npos && digits.size() < 10)
      return MakeInteger(std::stoi(digits));
    return MakeRealLeaf(ParseNumText(digits.c_str()));
  }

  ObjHandle ParseTypedNumber() {
    pos_ += 2;
    std::size_t close = text_.find('"', pos_);
    if (close == std::string_view::npos) Fail("unterminated number");
    std::string digits(text_.substr(pos_, close - pos_));
    pos_ = close + 1;
    return MakeNumber(digits.c_str());
  }

  ObjHandle ParseBuiltin() {
    ++pos_;
    std::string digits = TakeWhile(IsDigit);
    if (digits.empty()) Fail("built-in code expected");
    return MakeVarRef(builder_.BuiltinDeclaration(std::stoi(digits)));
  }

  ObjHandle ParseDeclRef() {
    ++pos_;
    std::string name = TakeWhile(IsNameByte);
    if (name.empty()) Fail("declared name expected");
    int declClass = TreeBuilder::kAnyClass;
    if (Peek() == ':' && IsDigit(Peek(1))) {
      declClass = Peek(1) - '0';
      pos_ += 2;
    }
    return MakeVarRef(builder_.Declaration(name, declClass));
  }

  // Operands up to ')'; `rows` counts the ';' row breaks (matrices only).
  std::vector<ObjHandle> ParseOperands(bool matrix, int* rows) {
    std::vector<ObjHandle> operands;
    *rows = 1;
    SkipBlanks();
    if (Peek() == ')') return ++pos_, operands;
    try {
      for (;;) {
        operands.push_back(ParseExpr());
        SkipBlanks();
        char c = Peek();
        ++pos_;
        if (c == ')') return operands;
        if (matrix && c == ';') ++*rows;
        else if (c != ',') Fail("',' or ')' expected");
      }
    } catch (...) {
      for (ObjHandle h : operands) DisposeObj(h);
      throw;
    }
  }

  ObjHandle ParseOperator(char type) {
    ++pos_;
    SkipBlanks();
    std::int32_t word = Peek() == '[' ? ParseWord() : 0;
    Expect('(');
    int rows = 1;
    std::vector<ObjHandle> ops = ParseOperands(type == kObjMatrix, &rows);
    auto op = [&](std::size_t i) { return i < ops.size() ? ops[i] : kNoObj; };
    if (type == kObjRule && ops.size() == 2) return NewSimplifyRule(op(0), op(1));
    if (type == kObjGiven && ops.size() == 1) return NewProp(op(0));
    ObjHandle node = MakeNary(type, static_cast<int>(ops.size()));
    for (std::size_t i = 0; i < ops.size(); ++i) SetChild(node, static_cast<int>(i), ops[i]);
    if (type == kObjMatrix) SetMatrixDims(node, rows, static_cast<int>(ops.size()) / rows);
    if (HasWord(type)) SetTailWord(node, word);
    return node;
  }

  TreeBuilder& builder_;
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The shortest text that reads back as v, with a plain exponent ("1e-30"), and ".0" added
// where it would otherwise read as an integer.
std::string RealText(double v) {
  if (!std::isfinite(v)) return RealToText(v, true, RealTextMode::kFull);
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, result.ptr);
  std::size_t e = s.find('e');
  if (e != std::string::npos && s[e + 1] == '+') s.erase(e + 1, 1);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

std::string RefText(ObjHandle ref) {
  ObjHandle decl = RefDecl(ref);
  if (!IsLiveHandle(decl)) return "@?";
  if (int code = DeclBuiltinCode(decl)) return "#" + std::to_string(code);
  ObjHandle name = GetChild(decl, 0);
  std::string text = "@" + std::string(TypeOf(name) == kObjName ? LeafText(name) : "?");
  int declClass = DeclClassOf(decl);
  return declClass == kClassVariable ? text : text + ":" + std::to_string(declClass);
}

std::string OperandsText(ObjHandle tree) {
  std::string out;
  int rows = 1, columns = ChildCount(tree);
  if (TypeOf(tree) == kObjMatrix) GetMatrixDims(tree, &rows, &columns);
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) {
    if (i > FirstChildIndex(tree)) out += columns > 0 && i % columns == 0 ? "; " : ", ";
    out += TreeText(GetChild(tree, i));
  }
  return out;
}

}  // namespace

TreeBuilder::~TreeBuilder() {
  for (ObjHandle d : decls_) DisposeObj(d);
}

ObjHandle TreeBuilder::Build(std::string_view text) { return Parser(*this, text).ParseAll(); }

// The builder is shared by the whole test program, so a name one test wrote in one class
// must not decide the class of the same name in a later test: a name written with a class
// is the declaration of that class; a name written without one is the declaration of that
// name given out last (a variable when there is none).
ObjHandle TreeBuilder::Declaration(const std::string& name, int declClass) {
  auto matches = [&](ObjHandle d) {
    ObjHandle n = GetChild(d, 0);
    return DeclBuiltinCode(d) == 0 && TypeOf(n) == kObjName && name == LeafText(n) &&
           (declClass == kAnyClass || DeclClassOf(d) == declClass);
  };
  auto found = std::find_if(decls_.rbegin(), decls_.rend(), matches);
  if (found == decls_.rend()) {
    decls_.push_back(MakeVarDecl(MakeName(name.c_str()), declClass == kAnyClass ? kClassVariable : declClass));
  } else {
    // The one given out last goes last.
    auto at = std::prev(found.base());
    std::rotate(at, at + 1, decls_.end());
  }
  return decls_.back();
}

ObjHandle TreeBuilder::BuiltinDeclaration(int code) {
  for (ObjHandle d : decls_)
    if (DeclBuiltinCode(d) == code) return d;
  int declClass = code >= 1 && code <= 4 ? kClassConstant : code >= 32 ? kClassFunction : kClassVariable;
  ObjHandle d = MakeVarDecl(MakeName(("builtin" + std::to_string(code)).c_str()), declClass);
  DeclData(d)->builtinButton = MakeMenuButton(kMenuBuiltin, 1, code);
  decls_.push_back(d);
  return d;
}

TreeBuilder& SharedTreeBuilder() {
  static TreeBuilder builder;
  return builder;
}

ObjHandle BuildTree(std::string_view text) { return SharedTreeBuilder().Build(text); }

std::string TreeText(ObjHandle tree) {
  if (!tree) return "~";
  if (!IsNode(tree)) return "<block>";
  switch (TypeOf(tree)) {
    case kObjInteger: return std::to_string(IntValue(tree));
    case kObjReal: return RealText(RealValue(tree));
    case kObjName: return LeafText(tree);
    case kObjWildcard: return std::string("`") + WildcardLetter(tree);
    case kObjUndefined: return "?";
    case kObjNumber: return std::string("n\"") + LeafText(tree) + "\"";
    case kObjVarRef: return RefText(tree);
    default: break;
  }
  std::string head(1, TypeOf(tree));
  if (HasWord(TypeOf(tree)) && TailWord(tree) != 0) head += WordText(TailWord(tree));
  return head + "(" + OperandsText(tree) + ")";
}

}  // namespace calvora::test

namespace calvora::test {

std::string TreeLinkFault(ObjHandle tree) {
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) {
    if (!IsOperandSlot(tree, i)) continue;
    ObjHandle child = GetChild(tree, i);
    if (ParentOf(child) != tree || IndexInParent(child) != i) return TreeText(child);
    std::string fault = TreeLinkFault(child);
    if (!fault.empty()) return fault;
  }
  return "";
}

}  // namespace calvora::test
