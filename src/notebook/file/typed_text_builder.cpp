#include "notebook/file/typed_text_builder.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/knowledge/binding.h"
#include "core/knowledge/decl.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/tree_height.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"

namespace calvora {
namespace {

// Where the next key acts: a placeholder selected whole, the place after a node, the end of
// a name's or number's text, or a placeholder just typed as '?' (its text selected).
enum class Mode { kWhole, kAfter, kText, kQuery };

// A node of the tree being built, before any real node is made.
struct Node {
  char type = 0;
  bool simplified = false;  // the replay's operators made around an operand carry the flag
  int parent = -1;
  int index = -1;
  std::vector<int> kids;
  std::string text;  // a name's or number's text
};

// Texts of the replay's limits: a longer name or number is refused by typing, and a tree
// within this margin of the height bound is left to the replay, which refuses it where it
// would grow past it.
constexpr std::size_t kMaxText = static_cast<std::size_t>(kMaxTypedText);
constexpr int kHeightMargin = 8;

bool OneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

class Builder {
 public:
  explicit Builder(ObjHandle theory) : theory_(theory) {
    count_ = 0;
    const int root = New(kObjGiven);
    const int slot = New(kObjUndefined);
    Append(root, slot);
    cur_ = slot;
    mode_ = Mode::kWhole;
  }

  bool Run(std::string_view text) {
    for (char ch : text)
      if (!Key(static_cast<unsigned char>(ch))) return false;
    return true;
  }

  int Height(int n) const {
    int most = 0;
    for (int k : Nodes()[n].kids) most = std::max(most, Height(k));
    return most + 1;
  }

  // Makes the real nodes of the expression and selects where the replay would leave the
  // selection; returns the expression.
  ObjHandle Emit(std::vector<ObjHandle>& made) {
    made.assign(static_cast<std::size_t>(count_), kNoObj);
    return EmitNode(Nodes()[0].kids[0], made);
  }
  int cursor() const { return cur_; }
  Mode mode() const { return mode_; }
  int TextLength(int n) const { return static_cast<int>(Nodes()[n].text.size()); }

 private:
  static std::vector<Node>& Nodes() {
    static std::vector<Node> pool;
    return pool;
  }
  Node& At(int n) { return Nodes()[static_cast<std::size_t>(n)]; }
  char Type(int n) { return n < 0 ? 0 : At(n).type; }
  int Parent(int n) { return At(n).parent; }
  int Index(int n) { return At(n).index; }
  bool IsRoot(int n) { return n == 0; }

  int New(char type) {
    std::vector<Node>& pool = Nodes();
    if (static_cast<std::size_t>(count_) == pool.size()) pool.emplace_back();
    Node& n = pool[static_cast<std::size_t>(count_)];
    n.type = type;
    n.simplified = false;
    n.parent = -1;
    n.index = -1;
    n.kids.clear();
    n.text.clear();
    return count_++;
  }
  int Leaf(char type, char first) {
    const int n = New(type);
    if (first != 0) At(n).text.assign(1, first);
    return n;
  }
  void Place(int parent, int i, int child) {
    At(parent).kids[static_cast<std::size_t>(i)] = child;
    At(child).parent = parent;
    At(child).index = i;
  }
  void Append(int parent, int child) {
    At(parent).kids.push_back(-1);
    Place(parent, static_cast<int>(At(parent).kids.size()) - 1, child);
  }
  void InsertKid(int parent, int at, int child) {
    std::vector<int>& kids = At(parent).kids;
    kids.insert(kids.begin() + at, child);
    for (int i = at; i < static_cast<int>(kids.size()); ++i) Place(parent, i, kids[static_cast<std::size_t>(i)]);
  }
  void ReplaceIn(int old, int fresh) { Place(Parent(old), Index(old), fresh); }
  int Unary(char type, int operand, bool simplified) {
    const int n = New(type);
    At(n).simplified = simplified;
    Append(n, operand);
    return n;
  }

  // The same rule as the display's: whether the child is parenthesised in the parent, for
  // the node types the builder makes.
  bool NeedsParens(int parent, int child) {
    const char pt = Type(parent), ct = Type(child);
    if (ct == kObjParens) return true;
    if (std::isupper(static_cast<unsigned char>(pt))) return false;
    if (OneOf(pt, "ps){/|%$")) return false;
    if (OneOf(pt, "^_xj") && Index(child) != 0) return false;
    if (pt == kObjApply && Index(child) == 1) return true;
    return OpPrecedence(ct) <= OpPrecedence(pt);
  }
  bool SlotBoundary(int parent, int child) {
    return Type(child) != kObjParens && NeedsParens(parent, child);
  }

  // The operator node around an operand, the new operand after it.
  int OperatorAround(int operand, int fresh) {
    const char type = op_;
    const int count = type == kObjSum ? 2 : NNEwSubObjs(type);
    if (type == kObjSum && opFlag_ && fresh >= 0) fresh = Unary(kObjNegate, fresh, false);
    const int n = New(type);
    At(n).simplified = true;
    At(n).kids.assign(static_cast<std::size_t>(count), -1);
    Place(n, 0, operand);
    if (count > 1 && fresh >= 0) Place(n, 1, fresh);
    for (int i = 0; i < count; ++i)
      if (At(n).kids[static_cast<std::size_t>(i)] < 0) Place(n, i, New(kObjUndefined));
    return n;
  }
  int WrapOperand(int node, int index, int fresh) {
    const int operand = At(node).kids[static_cast<std::size_t>(index)];
    const int wrapped = OperatorAround(operand, fresh);
    Place(node, index, wrapped);
    return wrapped;
  }
  // The caret the replay selects after a placement: the given one, else after the new
  // operator (caretMode kAfter) or its new operand.
  void SelectAfterWrap(int wrapped, int caret, Mode caretMode) {
    if (caret >= 0) {
      cur_ = caret;
      mode_ = caretMode;
      return;
    }
    const bool hasSecond = At(wrapped).kids.size() > 1;
    cur_ = caretMode == Mode::kAfter || !hasSecond ? wrapped : At(wrapped).kids[1];
    mode_ = caretMode == Mode::kAfter ? Mode::kAfter : Mode::kWhole;
  }
  void InsertAtOperand(int node, int index, int fresh, int caret, Mode caretMode) {
    const char t = Type(node);
    if (op_ == t && (t == kObjSum || t == kObjProduct || t == kObjList)) {
      int operand = fresh;
      if (op_ == kObjSum && opFlag_) operand = Unary(kObjNegate, operand, false);
      InsertKid(node, index + 1, operand);
      cur_ = caret >= 0 ? caret : fresh;
      mode_ = caret >= 0 ? caretMode : Mode::kWhole;
      return;
    }
    SelectAfterWrap(WrapOperand(node, index, fresh), caret, caretMode);
  }
  // The operator (or implicit product) placed after the selected operand: it climbs through
  // the ancestors that bind at least as tightly.
  void InsertByPrecedence(int fresh, int caret, Mode caretMode) {
    const int c = OpPrecedence(op_);
    int n = cur_, d = -1;
    while (!IsRoot(n)) {
      const char t = Type(n);
      const int e = OpPrecedence(t);
      if (d >= 0 && (e < c || (e == c && (t == kObjProduct || t == kObjSum || t == kObjMatrix)) ||
                     SlotBoundary(n, At(n).kids[static_cast<std::size_t>(d)]))) {
        InsertAtOperand(n, d, fresh, caret, caretMode);
        return;
      }
      d = Index(n);
      n = Parent(n);
    }
    SelectAfterWrap(WrapOperand(n, d, fresh), caret, caretMode);
  }
  // A new leaf (or parenthesised placeholder) typed after an operand: an implicit product.
  void ImplicitProduct(int fresh, int caret, Mode caretMode) {
    op_ = kObjProduct;
    opFlag_ = false;
    InsertByPrecedence(fresh, caret, caretMode);
  }
  void NewLeafAfter(char type, char first) {
    const int leaf = Leaf(type, first);
    ImplicitProduct(leaf, leaf, type == kObjUndefined ? Mode::kQuery : Mode::kText);
  }
  void NewLeafInPlace(char type, char first) {
    const int leaf = Leaf(type, first);
    ReplaceIn(cur_, leaf);
    cur_ = leaf;
    mode_ = Mode::kText;
  }
  bool AppendText(char c) {
    std::string& text = At(cur_).text;
    if (text.size() + 1 > kMaxText) return false;
    text += c;
    return true;
  }

  bool Key(unsigned char c) {
    if (mode_ == Mode::kQuery) {
      if ((c >= 'a' && c <= 'z') || c == '.') return false;  // a wildcard, a number
      if (c == '?') return true;
      mode_ = Mode::kAfter;
    }
    if (mode_ == Mode::kWhole) return AtPlaceholder(c);
    if (mode_ == Mode::kText && Type(cur_) == kObjNumber && IntoNumber(c)) return true;
    const bool afterName = mode_ == Mode::kText && Type(cur_) == kObjName;
    // A name selected as text or after itself: '(' looks it up.
    const bool nameBefore = Type(cur_) == kObjName;
    if (IsLetter(c)) {
      if (afterName) return AppendText(static_cast<char>(c));
      NewLeafAfter(kObjName, static_cast<char>(c));
      return true;
    }
    if (IsDigit(c)) {
      NewLeafAfter(kObjNumber, static_cast<char>(c));
      return true;
    }
    switch (c) {
      case '?': NewLeafAfter(kObjUndefined, 0); return true;
      case '(': return OpenAfter(nameBefore);
      case ')': return StepOut();
      case '!':
        op_ = kObjFactorial;
        opFlag_ = false;
        InsertByPrecedence(-1, -1, Mode::kAfter);
        return true;
      case '+': case '-': case '*': case '/': case '^': case '_': case '=': case '<': case '>': {
        op_ = OperatorTypeOfKey(c);
        opFlag_ = OperatorKeyFlag(c);
        const int p = New(kObjUndefined);
        InsertByPrecedence(p, p, Mode::kWhole);
        return true;
      }
      default: return false;
    }
  }

  // Digits, a decimal point, an exponent and its sign go into the number being typed.
  bool IntoNumber(unsigned char c) {
    const std::string& text = At(cur_).text;
    const bool point = text.find('.') != std::string::npos;
    const bool mark = text.find(static_cast<char>(kCharExponentMark)) != std::string::npos;
    if (IsDigit(c) || (c == '.' && !point && !mark)) return AppendText(static_cast<char>(c)) || Refuse();
    if (c == '.') return Refuse();
    if ((c == 'E' || c == 'e') && !mark) return AppendText(static_cast<char>(kCharExponentMark)) || Refuse();
    if ((c == '+' || c == '-') && !text.empty() &&
        static_cast<unsigned char>(text.back()) == kCharExponentMark)
      return AppendText(static_cast<char>(c)) || Refuse();
    return false;
  }
  bool Refuse() {
    refused_ = true;
    return true;
  }

  bool AtPlaceholder(unsigned char c) {
    const int parent = Parent(cur_);
    const char pt = Type(parent);
    if (c == '=' && (pt == kObjLess || pt == kObjGreater)) {
      Retype(parent, pt == kObjLess ? kObjLessEqual : kObjGreaterEqual);
      return true;
    }
    if (c == '>' && pt == kObjLess) {
      Retype(parent, kObjNotEqual);
      return true;
    }
    if (IsLetter(c)) {
      NewLeafInPlace(kObjName, static_cast<char>(c));
      return true;
    }
    if (IsDigit(c)) {
      NewLeafInPlace(kObjNumber, static_cast<char>(c));
      return true;
    }
    if (c == '?') {
      mode_ = Mode::kQuery;
      return true;
    }
    if (c == '(' || (c == '-' && pt != kObjNegate)) {
      const int at = Index(cur_);
      const int wrapped = Unary(c == '(' ? kObjParens : kObjNegate, cur_, true);
      Place(parent, at, wrapped);
      return true;
    }
    if (c == ')') return StepOut();
    return false;
  }
  // A relation retyped by its second character: a new node, without the flag.
  void Retype(int node, char type) {
    At(node).type = type;
    At(node).simplified = false;
  }

  // '(' after a name declared a function applies it; after anything else (a name that is no
  // function word) it types parentheses multiplied in.
  bool OpenAfter(bool afterName) {
    if (afterName) {
      const std::string& name = At(cur_).text;
      ObjHandle decl = VarLookupStr(theory_, name.c_str());
      if (decl && DeclClassOf(decl) == kClassFunction) {
        const int p = New(kObjUndefined);
        const int apply = New(kObjApply);
        const int fn = cur_;
        ReplaceIn(fn, apply);
        Append(apply, fn);
        Append(apply, Unary(kObjParens, p, false));
        cur_ = p;
        mode_ = Mode::kWhole;
        return true;
      }
      if (IsTemplateWord(name.c_str())) return false;
    }
    const int p = New(kObjUndefined);
    ImplicitProduct(Unary(kObjParens, p, false), p, Mode::kWhole);
    return true;
  }

  // ')' steps out to the nearest node parenthesised in its parent (or its application).
  bool StepOut() {
    int n = cur_;
    if (mode_ == Mode::kAfter && NeedsParens(Parent(n), n)) n = Parent(n);
    if (IsRoot(n)) return false;
    while (!IsRoot(Parent(n)) && !NeedsParens(Parent(n), n) && Type(n) != kObjParens) n = Parent(n);
    if (!IsRoot(Parent(n)) && Type(Parent(n)) == kObjApply) n = Parent(n);
    cur_ = n;
    mode_ = Mode::kAfter;
    return true;
  }

  ObjHandle EmitNode(int n, std::vector<ObjHandle>& made) {
    const Node& node = Nodes()[static_cast<std::size_t>(n)];
    ObjHandle h;
    switch (node.type) {
      case kObjName: h = MakeName(node.text.c_str()); break;
      case kObjNumber: h = MakeNumber(node.text.c_str()); break;
      case kObjUndefined: h = MakeUndefined(); break;
      default: {
        const int count = static_cast<int>(node.kids.size());
        h = MakeNary(node.type, count);
        for (int i = 0; i < count; ++i)
          SetChild(h, i, EmitNode(node.kids[static_cast<std::size_t>(i)], made));
        if (node.simplified) SetFlags(h, kFlagSimplified, 0);
      }
    }
    made[static_cast<std::size_t>(n)] = h;
    return h;
  }

 public:
  bool refused() const { return refused_; }

 private:
  ObjHandle theory_;
  int count_ = 0;
  int cur_ = 0;
  Mode mode_ = Mode::kWhole;
  char op_ = 0;
  bool opFlag_ = false;
  bool refused_ = false;
};

std::int32_t RangeOf(Mode mode, int textLength) {
  switch (mode) {
    case Mode::kWhole: return kSelWhole;
    case Mode::kAfter: return kSelAfter;
    case Mode::kQuery: return RunRange(0, 1);
    case Mode::kText: return RunRange(textLength, textLength);
  }
  return kSelWhole;
}

}  // namespace

ObjHandle TypedTextPlace() {
  const KeyState& k = Keys();
  if (!k.fortranTyping || !k.quietEditing || k.undoEnabled) return kNoObj;
  SelList* list = CurrentSelList();
  if (list == nullptr || SelCount(*list) != 1) return kNoObj;
  const SelRec& entry = list->slots[0];
  if (entry.range != kSelWhole || TypeOf(entry.obj) != kObjUndefined) return kNoObj;
  ObjHandle item = ParentOf(entry.obj);
  if (TypeOf(item) != kObjGiven || IndexInParent(entry.obj) != 0) return kNoObj;
  return entry.obj;
}

bool BuildTypedText(ObjHandle placeholder, std::string_view text) {
  ObjHandle item = ParentOf(placeholder);
  Builder b(FindTheory(placeholder));
  if (!b.Run(text) || b.refused()) return false;
  if (TreeDepth(placeholder) + b.Height(0) + kHeightMargin > kMaxTreeHeight) return false;
  static std::vector<ObjHandle> made;  // the real node of each built one
  ObjHandle tree = b.Emit(made);
  SetChild(item, 0, tree);
  ClearSelection();
  Select(made[static_cast<std::size_t>(b.cursor())], RangeOf(b.mode(), b.TextLength(b.cursor())));
  return true;
}

}  // namespace calvora
