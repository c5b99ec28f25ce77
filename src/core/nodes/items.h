// Notebook items and containers as node shapes: statements, theories, rules, independence
// declarations.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"

namespace calvora {

struct Notebook;

// Statement flags.
enum StatementFlag : std::uint32_t {
  kStatementExecutable = 1 << 0,  // also: the given that carries an animation value
  kStatementStale = 1 << 1,
};

// Data after the operands of a given 'A' (child 0 the expression).
struct StatementData {
  std::int32_t error = 0;  // message shown in place of the result; 0 none
  std::uint32_t flags = 0;
};

// A new given holding the expression: no error, flags clear.
ObjHandle NewProp(ObjHandle expression);
StatementData* StatementDataOf(ObjHandle given);

// A new empty case theory 'T' (slot 0: the knowledge table, empty).
ObjHandle NewCaseTheory();
// A new root theory 'M': slot 0 the knowledge table (empty), slot 1 the owning notebook (or
// none, for a theory that belongs to no notebook); items follow from FirstProp on.
ObjHandle NewMainTheory(Notebook* notebook);
Notebook* TheoryNotebook(ObjHandle root);
void SetTheoryNotebook(ObjHandle root, Notebook* notebook);

// Text items 'Q': the payload is the pointer to the display layer's text object.
struct TextItem;
ObjHandle NewTextItemNode(TextItem* item);
TextItem* TextItemOf(ObjHandle node);
void SetTextItemOf(ObjHandle node, TextItem* item);

// Rules 'H': child 0 the left side, child 1 the right, then the kind button (menu 72).
inline constexpr int kMenuRuleKind = 72;
enum RuleKind : std::int32_t { kRuleSimplify = 1, kRuleExpand = 2, kRuleTransform = 3 };
ObjHandle NewSimplifyRule(ObjHandle lhs, ObjHandle rhs);
ObjHandle NewTransformRule(ObjHandle lhs, ObjHandle rhs);
// A rule of any kind (1-3).
ObjHandle NewRule(ObjHandle lhs, ObjHandle rhs, int kind);
MenuButton* RuleKindButton(ObjHandle rule);

// Independence declarations 'I': one child, then the kind button (menu 71; 1 mutually
// independent, 2 independent of all variables).
inline constexpr int kMenuIndependence = 71;
ObjHandle NewIndependence(ObjHandle placeholder, int kind);
MenuButton* IndependenceKindButton(ObjHandle decl);

}  // namespace calvora
