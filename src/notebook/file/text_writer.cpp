#include "notebook/file/text_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/io/stream_memory.h"
#include "core/text/name_text.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "display/layout/parens.h"
#include "editing/keys/key_handlers.h"

namespace calvora {
namespace {

TextWriterState gWriter;
std::unique_ptr<oOMemoryStream> gCopyStream;

oOStream& Out() {
  if (gWriter.out == nullptr) RaiseError(kMsgNoSuchFile);
  return *gWriter.out;
}
void Put(const char* text) { Out().writeString(text); }
void PutText(const std::string& text) { Out().write(text.data(), text.size()); }

void UnText(ObjHandle) { CALVORA_INTERNAL_CHECK("UnText"); }

// Operand i, with the parenthesize flag.
void Operand(ObjHandle node, int i) { WriteObjText(GetChild(node, i), true); }

void JoinOperands(ObjHandle node, const char* joiner) {
  const int first = FirstChildIndex(node);
  const int n = ChildCount(node);
  if (n <= first) {
    Put("?");
    return;
  }
  for (int i = first; i < n; ++i) {
    if (i > first) Put(joiner);
    Operand(node, i);
  }
}

// The word, then every operand in parentheses, joined by ':'.
void FunctionWord(ObjHandle node, const char* word) {
  Put(word);
  const int first = FirstChildIndex(node);
  for (int i = first; i < ChildCount(node); ++i) {
    if (i > first) Put(":");
    Put("(");
    WriteObjText(GetChild(node, i), false);
    Put(")");
  }
}

void TextJoinSelf(ObjHandle node) {
  const char joiner[2] = {TypeOf(node), 0};
  JoinOperands(node, joiner);
}

void TextSum(ObjHandle node) {
  const int n = ChildCount(node);
  if (n == 0) {
    Put("0");
    return;
  }
  Operand(node, 0);
  for (int i = 1; i < n; ++i) {
    ObjHandle term = GetChild(node, i);
    if (TypeOf(term) == kObjNegate) {
      Put("-");
      WriteObjText(GetChild(term, 0), true);
    } else {
      Put("+");
      Operand(node, i);
    }
  }
}

void TextName(ObjHandle node) { PutText(NameToKeyText(LeafText(node))); }

void TextParens(ObjHandle node) { WriteObjText(GetChild(node, 0), false); }

void TextFactorial(ObjHandle node) {
  Operand(node, 0);
  Put("!");
}
void TextNegate(ObjHandle node) {
  Put("-");
  Operand(node, 0);
}
void TextAdjoint(ObjHandle node) {
  Operand(node, 0);
  Put("^*");
}
// Whether the operand's text ends with a placeholder's "?" or an integer's digits, which
// the "..." after them would take as a decimal point: the types whose text ends with their
// last operand lead there.
bool EndsInDotTaker(ObjHandle node) {
  while (node) {
    switch (TypeOf(node)) {
      case kObjUndefined: case kObjInteger: return true;
      case kObjParens:
      case kObjSum: case kObjProduct: case kObjQuotient: case kObjPower: case kObjLess:
      case kObjEqual: case kObjGreater: case kObjList: case kObjNegate: case kObjRange:
      case kObjLessEqual: case kObjNotEqual: case kObjGreaterEqual: case kObjSubscript:
      case kObjCross: case kObjDot:
        if (ChildCount(node) <= FirstChildIndex(node)) return false;
        node = GetChild(node, ChildCount(node) - 1);
        break;
      default: return false;
    }
  }
  return false;
}

// A "?" or an integer just before "..." would type a number ("?." puts 0. in the placeholder,
// "2." is a real): such an operand goes in parentheses, which the reader takes away again.
void TextRange(ObjHandle node) {
  const int first = FirstChildIndex(node);
  const int n = ChildCount(node);
  if (n <= first) {
    Put("?");
    return;
  }
  for (int i = first; i < n; ++i) {
    if (i > first) Put("...");
    ObjHandle operand = GetChild(node, i);
    if (i + 1 < n && EndsInDotTaker(operand)) {
      Put("(");
      WriteObjText(operand, false);
      Put(")");
    } else {
      Operand(node, i);
    }
  }
}
void TextLessEqual(ObjHandle node) { JoinOperands(node, "<="); }
void TextNotEqual(ObjHandle node) { JoinOperands(node, "<>"); }
void TextGreaterEqual(ObjHandle node) { JoinOperands(node, ">="); }
void TextSubscript(ObjHandle node) { JoinOperands(node, "_"); }
void TextCross(ObjHandle node) { JoinOperands(node, "*#"); }
void TextDot(ObjHandle node) { JoinOperands(node, "*@"); }

// The function in parentheses unless it is a name: "(-2*z)(1)" reads back as the product of
// two factors that a table's definition makes an application again, where "-2*z(1)" would
// be one product of three.
void TextApply(ObjHandle node) {
  ObjHandle fn = GetChild(node, 0);
  const char t = TypeOf(fn);
  WriteObjText(fn, t != kObjName && t != kObjVarRef);
  Put("(");
  WriteObjText(GetChild(node, 1), false);
  Put(")");
}

void TextWildcard(ObjHandle node) {
  const char text[3] = {'?', WildcardLetter(node), 0};
  Put(text);
}

void TextInteger(ObjHandle node) { PutText(LongToText(IntValue(node))); }

// The shortest text that reads back as the same double, in the C locale whatever the
// user's: "1e-5", not "1.0000000000000001e-5". The exponent loses its '+' and leading zeros.
std::string ShortestRealText(double x) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::size_t digits = e + 1;
  std::string exponent;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
    if (text[digits] == '-') exponent = "-";
    ++digits;
  }
  while (digits + 1 < text.size() && text[digits] == '0') ++digits;
  return text.substr(0, e + 1) + exponent + text.substr(digits);
}

// A real in a form that reads back as a real: a whole value keeps a ".0" (older files wrote
// "1500", which still reads, as an integer), and an infinity is written as a number too large
// for a double, which reads back as the infinity (its sign as a negation in front).
std::string RealFileText(double x) {
  if (std::isnan(x)) return RealToText(x, true, RealTextMode::kFull);
  if (std::isinf(x)) return x < 0 ? "-1E400" : "1E400";
  std::string text = ShortestRealText(x);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

void TextReal(ObjHandle node) {
  const double x = RealValue(node);
  if (gWriter.fullReals) {
    PutText(RealFileText(x));
    return;
  }
  const int saved = DisplayDigits();
  SetDisplayDigits(gWriter.displayDigits);
  const std::string text = RealToText(RealValue(node), true, RealTextMode::kDisplay);
  SetDisplayDigits(saved);
  PutText(text);
}

// A typed number as typed; a trailing '.' ("1.", the same number as "1") is left out, since
// before a range's "..." it would make four dots that type a different tree.
void TextNumber(ObjHandle node) {
  const char* text = LeafText(node);
  std::string out;
  if (text[0] == '.') out += '0';
  for (const char* p = text; *p; ++p) out += *p == kExponentMark ? 'E' : *p;
  if (out.size() > 1 && out.back() == '.') out.pop_back();
  // Typing takes no longer number than this: a longer one (a range's replay can join one) is
  // written as its value, which reads back as a real of the same value.
  if (out.size() > static_cast<std::size_t>(kMaxTypedText))
    out = RealFileText(ParseNumText(LeafText(node)));
  PutText(out);
}

void TextMatrix(ObjHandle node) {
  int rows = 0, columns = 0;
  GetMatrixDims(node, &rows, &columns);
  const bool alone = !ParentOf(node);
  if (alone) Put("(");
  if (rows <= 0 || columns <= 0 || rows * columns > ChildCount(node)) {
    JoinOperands(node, ",");
  } else {
    for (int r = 0; r < rows; ++r) {
      if (r > 0) Put(";");
      for (int c = 0; c < columns; ++c) {
        if (c > 0) Put(",");
        Operand(node, r * columns + c);
      }
    }
  }
  if (alone) Put(")");
}

void TextLimit(ObjHandle node) {
  const std::int32_t side = TailWord(node);
  FunctionWord(node, side == '+' ? "LimitP" : side == '-' ? "LimitN" : "Limit");
}

void TextDerivative(ObjHandle node) {
  switch (TailWord(node)) {
    case 'd': FunctionWord(node, "Derivative"); break;
    case 'u': FunctionWord(node, "DOverDx"); break;
    case 'v': FunctionWord(node, "POverPx"); break;
    default: FunctionWord(node, "Diff"); break;
  }
}

void TextVarRef(ObjHandle node) {
  ObjHandle decl = RefDecl(node);
  ObjHandle name = GetChild(decl, 0);
  if (TypeOf(name) == kObjName) {
    TextName(name);
  } else {
    Put("?");
  }
}

void TextUndefined(ObjHandle) { Put("?"); }

template <const char* Word>
void TextWord(ObjHandle node) { FunctionWord(node, Word); }

// "Summation(" types a summation of three operands; one of two (the bound's slot deleted) is
// written so that its typing deletes the third again: a colon steps into the empty slot and a
// backspace takes it away.
void TextSummation(ObjHandle node) {
  FunctionWord(node, "Summation");
  if (ChildCount(node) - FirstChildIndex(node) == 2) Put(":\b");
}

// "PiProduct(" types a product of four operands; one of three is written the same way, and
// the backspace leaves the caret at the end of the last operand, so the backquote then steps
// out to the product before whatever follows is typed.
void TextRangeProduct(ObjHandle node) {
  FunctionWord(node, "PiProduct");
  if (ChildCount(node) - FirstChildIndex(node) == 3) Put(":\b`");
}

constexpr char kRoot[] = "root";
constexpr char kSqrt[] = "sqrt";
constexpr char kAbs[] = "abs";
constexpr char kEvaluateAt[] = "EvaluateAt";
constexpr char kIntegral[] = "Integral";
constexpr char kConditional[] = "Conditional";

ObjTypeTable<TextWriterFn> gTextTable{
    UnText,
    {{kObjFactorial, TextFactorial},         {kObjRoot, TextWord<kRoot>},
     {kObjSqrt, TextWord<kSqrt>},            {kObjName, TextName},
     {kObjParens, TextParens},               {kObjEvalAt, TextWord<kEvaluateAt>},
     {kObjProduct, TextJoinSelf},            {kObjQuotient, TextJoinSelf},
     {kObjPower, TextJoinSelf},              {kObjLess, TextJoinSelf},
     {kObjEqual, TextJoinSelf},              {kObjGreater, TextJoinSelf},
     {kObjList, TextJoinSelf},               {kObjSum, TextSum},
     {kObjNegate, TextNegate},               {kObjRange, TextRange},
     {kObjApply, TextApply},                 {kObjUndefined, TextUndefined},
     {kObjLessEqual, TextLessEqual},         {kObjNotEqual, TextNotEqual},
     {kObjGreaterEqual, TextGreaterEqual},   {kObjSubscript, TextSubscript},
     {kObjWildcard, TextWildcard},           {kObjAdjoint, TextAdjoint},
     {kObjCross, TextCross},                 {kObjDot, TextDot},
     {kObjInteger, TextInteger},             {kObjIntegral, TextWord<kIntegral>},
     {kObjLimit, TextLimit},                 {kObjMatrix, TextMatrix},
     {kObjNumber, TextNumber},               {kObjDerivative, TextDerivative},
     {kObjReal, TextReal},                   {kObjSummation, TextSummation},
     {kObjVarRef, TextVarRef},               {kObjRangeProduct, TextRangeProduct},
     {kObjConditional, TextWord<kConditional>}, {kObjAbs, TextWord<kAbs>}}};

bool NeedsParensInFile(ObjHandle node) {
  ObjHandle parent = ParentOf(node);
  if (!parent) return false;
  const char pt = TypeOf(parent);
  if (TypeOf(node) == kObjApply && (pt == kObjQuotient || pt == kObjSummation)) return true;
  if (OpPrecedence(pt) >= OpPrecedence(TypeOf(node)) && OpPrecedence(TypeOf(node)) != 255)
    return true;
  return NeedParens(parent, node);
}

}  // namespace

TextWriterState& TextWriter() { return gWriter; }

std::string WithoutLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "~\n ") == 0) {
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

void ResetTextLineLimit() { gWriter.lineLimit = Out().count() + kTextLineLength; }

void WriteObjText(ObjHandle node, bool parenthesize) {
  if (!node) {
    Put("?");
    return;
  }
  if (Out().count() > gWriter.lineLimit) {
    Put("~\n ");
    ResetTextLineLimit();
  }
  const TextWriterFn fn = gTextTable[TypeOf(node)];
  if (parenthesize && NeedsParensInFile(node)) {
    Put("(");
    fn(node);
    Put(")");
  } else {
    fn(node);
  }
}

void SetTextWriterEntry(char type, TextWriterFn fn) { gTextTable.Install(type, fn); }
TextWriterFn TextWriterEntry(char type) { return gTextTable[type]; }

void NewTextWriterStream() {
  gCopyStream = NewOMemoryStream(512);
  gWriter.out = gCopyStream.get();
  gWriter.lineLimit = kTextLineLength;
}

std::string TakeTextWriterText() {
  std::string text = gCopyStream ? gCopyStream->detach() : std::string();
  if (gWriter.out == gCopyStream.get()) gWriter.out = nullptr;
  gCopyStream.reset();
  return text;
}

std::string ExpressionText(ObjHandle node) {
  const TextWriterState saved = gWriter;
  oOMemoryStream memory(64);
  gWriter = TextWriterState{};
  gWriter.out = &memory;
  gWriter.fullReals = true;
  gWriter.lineLimit = 1 << 30;
  try {
    WriteObjText(node, false);
  } catch (...) {
    gWriter = saved;
    throw;
  }
  gWriter = saved;
  return memory.detach();
}

}  // namespace calvora
