// The key handlers: what one command code does at one selection entry. The per-type table
// picks the handler by the type of the entry's node; the handlers share the typing of a new
// node (KeyGeneric), the placement of typed operators by precedence, the slot keys, the
// caret moves and the templates. Each handler reads the code from Keys().curKeyCode and
// selects where the next key will act.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "editing/selection.h"

namespace calvora {

// ---- Dispatch (key_selection.cpp).
// The handler of the entry node's type.
void KeyObj(SelRec& entry);
// The shared typing of a new node at the entry.
void KeyGeneric(SelRec& entry);
// Places a new node at the entry: in place of a selected run of a sum or product, next to
// the node by an implicit product when the entry is at one side of it, else in the node's
// place; then selects the caret.
void InsertTyped(ObjHandle newNode, SelRec& entry, ObjHandle caretNode, std::int32_t caretRange);
// Whether a code starts a new statement when nothing is selected.
bool MayStartTyping(std::int32_t code);

// ---- The per-type handlers (type_handlers.cpp).
void KeyMath(SelRec& entry);
void KeyNary(SelRec& entry);
void KeyMatrix(SelRec& entry);
void KeyUndefined(SelRec& entry);
void KeyName(SelRec& entry);
void KeyNumberText(SelRec& entry);
void KeyInteger(SelRec& entry);
void KeyReal(SelRec& entry);
void KeyRef(SelRec& entry);
void KeyWildcard(SelRec& entry);
void KeyItem(SelRec& entry);
void DeletePlaceholder(SelRec& entry);
void DeleteItem(SelRec& entry);

// ---- Names and typed numbers (text_keys.cpp).
inline constexpr int kMaxTypedText = 31;
void TypeIntoName(SelRec& entry, unsigned char c);
void DeleteInText(SelRec& entry);
void SpaceInName(SelRec& entry);
// The element count of a node for ranges: a text's length, a reference's declared name's
// length, a sum's or product's operand count, 1 for anything else.
int ElementCount(ObjHandle node);
// Replaces a text leaf's text in place (the handle stays).
void SetLeafText(ObjHandle leaf, const char* text);

// ---- Operators by precedence (operator_typing.cpp).
// -1, 0 or 1: the entry is before its node, covers it (or lies inside), or is after it.
int SideOfSelection(const SelRec& entry);
// The types that hold typing inside their operands: power, subscript, fraction, factorial,
// square root, root, adjoint, integral, sum, product, derivative, absolute value, matrix,
// evaluation.
inline constexpr const char* kTightOperatorTypes = "^_/!%$ajsxp|m)";
// Whether the type holds typing inside its operands (never in linear typing).
bool IsTightType(char type);
bool IsSlotBoundary(ObjHandle parent, ObjHandle child);
// Sums, products and lists: operands selected as runs.
bool IsRunNary(ObjHandle node);
void TypeOperator(SelRec& entry);
void InsertByPrecedence(SelRec& entry, ObjHandle newNode, bool after, ObjHandle caretNode,
                        std::int32_t caretRange);
void InsertAtOperand(ObjHandle node, int index, ObjHandle newNode, bool after,
                     ObjHandle caretNode, std::int32_t caretRange);
// Wraps operand `index` of the node in a new node of the typed operator; returns it.
ObjHandle WrapOperand(ObjHandle node, int index, ObjHandle newNode, bool after);
ObjHandle MakeOperatorAround(ObjHandle operand, ObjHandle newNode, bool after);
bool CombineRelationKey(SelRec& entry, unsigned char c);
// The name of the entry, completed by an opening bracket, as a template word.
bool TemplateWord(SelRec& entry);
// Whether the text is a function word that types a template before an opening bracket.
bool IsTemplateWord(const char* text);

// ---- Slots and navigation (slot_keys.cpp).
bool KeyNavigate(std::int32_t code, SelRec* entry);
void NextPlaceholder(ObjHandle node, std::int32_t range);
void AddOperandSlot(ObjHandle node);
void StepOut(ObjHandle node);
void StepOutOfSlot(SelRec& entry);
// The first placeholder at or below the node, depth first; none when there is none.
ObjHandle FirstPlaceholder(ObjHandle node);

// ---- Caret moves (caret_moves.cpp).
void MoveCaret(ObjHandle node, std::int32_t range, int direction);
// The entry the caret moves to; false when it does not move.
bool FindCaretMove(const SelRec& from, int direction, SelRec* to);
SelRec CaretBefore(ObjHandle node);
SelRec CaretAfter(ObjHandle node);

// ---- Home, End, the page keys and the notebook's ends (page_keys.cpp).
bool IsLineOrPageKey(std::int32_t code);
// Moves the caret from the first saved entry (or from nothing) and scrolls the view to it;
// with nowhere to go the saved entries are selected again.
void LineOrPageKey(std::int32_t code, const SelList& saved);

// ---- Selection commands (select_commands.cpp).
void SelectInside(SelRec& entry, bool firstOnly);
void SelectOutside(SelRec& entry);
void SelectProp(SelRec& entry);
void SelectRelation(SelRec& entry);
void SelectAllProps();

// ---- Templates, matrices and insertions (templates.cpp, matrix_keys.cpp, insertions.cpp).
bool TypeTemplate(SelRec& entry);
bool TypeDeclaredName(SelRec& entry);
bool TypeWildcard(SelRec& entry);
void NewMatrixAt(SelRec& entry);
bool AddMatrixRowCol(SelRec& entry);
bool MatrixTypeInBlock(SelRec& entry);
void NumberCell(SelRec& entry);
void TypeRandom(SelRec& entry);
// The random pool: a byte of entropy mixed into the current value, and the start-up mix of
// the millisecond clock.
void AddEntropy(unsigned char byte);
void InitRandomPool();
bool InternalCode(SelRec& entry);

}  // namespace calvora
