// The node types. CALVORA_OBJ_TYPES is the one list of them: each row gives the type
// character, a name, its traits, the operand count of a new node of the type and its
// operator precedence. The type codes, the traits, the precedence table and the default
// entries of every per-type table are generated from it, so adding a type is one row.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace calvora {

// Traits of a type (TypeTraitFlags).
enum TypeTrait : std::uint16_t {
  kTraitNone = 0,
  kTraitNumber = 1 << 0,     // i n r
  kTraitRow = 1 << 1,        // lays its children out in a row
  kTraitCached = 1 << 2,     // keeps a cached picture
  kTraitLeaf = 1 << 3,       // no operand slots, only a payload
  kTraitText = 1 << 4,       // a leaf whose payload is a text
  kTraitNary = 1 << 5,       // any number of operands
  kTraitRelation = 1 << 6,   // < = > [ \ ]
  kTraitTheory = 1 << 7,     // holds notebook items
};

#define CALVORA_TRAITS(...) static_cast<std::uint16_t>(__VA_ARGS__)
#define CALVORA_N kTraitNone
#define CALVORA_NUM kTraitNumber | kTraitLeaf
#define CALVORA_ROW kTraitRow
#define CALVORA_REL kTraitRow | kTraitRelation
#define CALVORA_ITEM kTraitRow | kTraitCached

// X(character, Name, traits, operands of a new node, precedence; 255 = not an operator)
#define CALVORA_OBJ_TYPES(X)                                          \
  X('!', Factorial, CALVORA_N, 1, 80)                                 \
  X('$', Root, CALVORA_N, 2, 100)                                     \
  X('%', Sqrt, CALVORA_N, 1, 100)                                     \
  X('\'', Name, kTraitLeaf | kTraitText, 0, 100)                      \
  X('(', Parens, CALVORA_N, 1, 10)                                    \
  X(')', EvalAt, CALVORA_N, 2, 35)                                    \
  X('*', Product, kTraitRow | kTraitNary, 2, 55)                      \
  X('+', Sum, kTraitRow | kTraitNary, 2, 50)                          \
  X(',', List, kTraitRow | kTraitNary, 2, 255)                        \
  X('-', Negate, CALVORA_N, 1, 52)                                    \
  X('/', Quotient, CALVORA_N, 2, 65)                                  \
  X(':', Range, CALVORA_ROW, 2, 35)                                   \
  X(';', Apply, CALVORA_ROW, 2, 68)                                   \
  X('<', Less, CALVORA_REL, 2, 30)                                    \
  X('=', Equal, CALVORA_REL, 2, 30)                                   \
  X('>', Greater, CALVORA_REL, 2, 30)                                 \
  X('?', Undefined, kTraitLeaf, 0, 100)                               \
  X('[', LessEqual, CALVORA_REL, 2, 30)                               \
  X('\\', NotEqual, CALVORA_REL, 2, 30)                               \
  X(']', GreaterEqual, CALVORA_REL, 2, 30)                            \
  X('^', Power, CALVORA_N, 2, 80)                                     \
  X('_', Subscript, CALVORA_ROW, 2, 90)                               \
  X('`', Wildcard, kTraitLeaf | kTraitText, 0, 100)                   \
  X('a', Adjoint, CALVORA_N, 1, 80)                                   \
  X('c', Cross, CALVORA_N, 2, 54)                                     \
  X('d', Dot, CALVORA_N, 2, 54)                                       \
  X('f', OpF, CALVORA_N, 2, 20)                                       \
  X('i', Integer, CALVORA_NUM, 0, 100)                                \
  X('j', Integral, CALVORA_N, 1, 35)                                  \
  X('l', Limit, CALVORA_N, 3, 35)                                     \
  X('m', Matrix, kTraitNary, 2, 40)                                   \
  X('n', Number, CALVORA_NUM | kTraitText, 0, 100)                    \
  X('p', Derivative, CALVORA_N, 1, 80)                                \
  X('r', Real, CALVORA_NUM, 0, 100)                                   \
  X('s', Summation, CALVORA_N, 3, 60)                                 \
  X('v', VarRef, kTraitLeaf, 0, 100)                                  \
  X('x', RangeProduct, CALVORA_N, 4, 35)                              \
  X('{', Conditional, CALVORA_N, 1, 35)                               \
  X('|', Abs, CALVORA_N, 1, 100)                                      \
  X('A', Given, CALVORA_ITEM, 0, 255)                                 \
  X('B', PageBreak, kTraitLeaf, 0, 255)                               \
  X('C', Conclusion, CALVORA_ITEM, 0, 255)                            \
  X('D', Surface, CALVORA_ITEM, 0, 255)                               \
  X('F', VectorField, CALVORA_ITEM, 0, 255)                           \
  X('G', Graph2D, kTraitCached | kTraitTheory, 0, 255)                \
  X('H', Rule, CALVORA_ITEM, 0, 255)                                  \
  X('I', Independence, CALVORA_ITEM, 0, 255)                          \
  X('L', Curve, CALVORA_ITEM, 0, 255)                                 \
  X('M', MainTheory, kTraitTheory, 0, 255)                            \
  X('N', TableFunction, CALVORA_ITEM, 0, 255)                         \
  X('O', Contour, CALVORA_ITEM, 0, 255)                               \
  X('P', Foreign, CALVORA_ITEM, 0, 255)                               \
  X('Q', TextItem, kTraitLeaf, 0, 255)                                \
  X('R', GridLines, CALVORA_ITEM, 0, 255)                             \
  X('S', Scatter, CALVORA_ITEM, 0, 255)                               \
  X('T', CaseTheory, kTraitTheory, 0, 255)                            \
  X('V', Declaration, CALVORA_ITEM, 0, 255)                           \
  X('X', Axes, CALVORA_ITEM, 0, 255)                                  \
  X('Y', Tag, CALVORA_ITEM, 0, 255)                                   \
  X('Z', Graph3D, kTraitCached | kTraitTheory, 0, 255)

// The type codes: kObjSum == '+', kObjName == '\'', ...
enum ObjType : char {
#define CALVORA_TYPE_CODE(ch, Name, traits, operands, prec) kObj##Name = ch,
  CALVORA_OBJ_TYPES(CALVORA_TYPE_CODE)
#undef CALVORA_TYPE_CODE
};

inline constexpr char kObjFirstType = ' ';
inline constexpr char kObjLastType = '~';  // OBJ_LASTTYPE
inline constexpr int kObjTypeCount = kObjLastType - kObjFirstType + 1;  // 95

// Index of a type character in a per-type table, or -1 outside ' '...'~'.
constexpr int TypeIndex(char type) {
  return type >= kObjFirstType && type <= kObjLastType ? type - kObjFirstType : -1;
}

struct ObjTypeRow {
  bool listed = false;
  std::uint16_t traits = 0;
  std::uint8_t newOperands = 0;
  std::uint8_t precedence = 255;
  const char* name = nullptr;
};

// The rows of the list, indexed by TypeIndex; unlisted characters have listed == false.
constexpr std::array<ObjTypeRow, kObjTypeCount> MakeObjTypeRows() {
  std::array<ObjTypeRow, kObjTypeCount> rows{};
#define CALVORA_TYPE_ROW(ch, Name, traits, operands, prec) \
  rows[TypeIndex(ch)] = ObjTypeRow{true, CALVORA_TRAITS(traits), operands, prec, #Name};
  CALVORA_OBJ_TYPES(CALVORA_TYPE_ROW)
#undef CALVORA_TYPE_ROW
  return rows;
}
inline constexpr std::array<ObjTypeRow, kObjTypeCount> kObjTypeRows = MakeObjTypeRows();

// True for a character that the list names as a node type.
constexpr bool IsListedType(char type) {
  int i = TypeIndex(type);
  return i >= 0 && kObjTypeRows[i].listed;
}
constexpr std::uint16_t TypeTraitFlags(char type) {
  int i = TypeIndex(type);
  return i >= 0 ? kObjTypeRows[i].traits : 0;
}

// A per-type table of 95 functions indexed by type character - 32, one per operation.
// Every entry starts as the operation's default (named "Un" plus the operation: UnDup,
// UnSimp, ...); the owning subsystem gives the listed types their own handlers, and other
// subsystems may install handlers at start-up (the text item's duplicate and dispose
// handlers, for instance). A lookup outside the table gives the default. A subsystem
// makes its table as
//   ObjTypeTable<SimpFn> gSimpTable{UnSimp, {{kObjSum, SimpSum}, {kObjProduct, SimpProduct}}};
// and every type of the list without a handler of its own falls back to UnSimp.
template <class Fn>
class ObjTypeTable {
 public:
  using Entry = std::pair<char, Fn>;

  constexpr explicit ObjTypeTable(Fn unEntry) : default_(unEntry) { entries_.fill(unEntry); }
  constexpr ObjTypeTable(Fn unEntry, std::initializer_list<Entry> handlers)
      : ObjTypeTable(unEntry) {
    for (const Entry& e : handlers) Install(e.first, e.second);
  }

  constexpr Fn operator[](char type) const {
    int i = TypeIndex(type);
    return i >= 0 ? entries_[i] : default_;
  }
  // Sets the handler of a listed type; returns false (and changes nothing) for a character
  // the type list does not name.
  constexpr bool Install(char type, Fn fn) {
    if (!IsListedType(type)) return false;
    entries_[TypeIndex(type)] = fn;
    return true;
  }
  constexpr Fn Default() const { return default_; }

 private:
  std::array<Fn, kObjTypeCount> entries_{};
  Fn default_;
};

}  // namespace calvora
