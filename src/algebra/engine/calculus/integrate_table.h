// The numbered integral table as the integrator uses it: loading it from the rule builders
// (once the user agrees through dialog 4119, asked through the user services), the
// working copy in which the placeholder letters stand for the current theory's built-ins,
// and the look-up of an integral.
#pragma once
#include "core/handle.h"

namespace calvora {

inline constexpr int kDialogLoadIntegralTable = 4119;

// Builds the table: all 1355 entries set to the integer 0, then for groups 1 to 14 and
// j = 1 to 100 the builder's entry of number (group - 1) * 100 + j; every rule whose left
// side is an integral over a product gets that product flattened into one product of all
// its factors ending in d and x, a sum standing as a factor (or under a square root that
// stands as a factor) simplified once. An error on the way (613 when the user will not
// declare e for the end marker) abandons the load: the table stays unloaded and the error
// goes on.
void LoadIntegralTable();
bool IntegralTableLoaded();
// Entry 1 to 1355 of the loaded table (borrowed; none when the table is not loaded).
ObjHandle IntegralTableEntry(int number);
// Frees the table and its working copy (at shutdown; tests start afresh with it) and
// clears the declined mark.
void UnloadIntegralTable();

// Whether the table may be used for an integral that stays unresolved: true when it is
// loaded; otherwise, unless it is being loaded, the user is asked (dialog 4119) and the
// answer "yes" loads it. The answer "no" (or no dialog) sets the declined mark, and the next
// request then passes without asking and clears the mark. A replayed step asks nothing and
// follows the answer recorded with it.
bool IntegralTableReady();
bool IntegralTableDeclined();

// The right side of the first table entry, in number order, whose left side matches the
// integral, its letters replaced by their bindings and its placeholders by the current
// theory's built-ins (a built-in the result needs and none declares is asked for); none when
// no entry matches or the table is not loaded. The integral stays the caller's. number gets
// the entry's number.
ObjHandle MatchIntegralTable(ObjHandle integral, int* number = nullptr);

// The built-in code a placeholder letter of the table stands for (A pi ... 5 arccoth), or 0.
int PlaceholderCode(char letter);
// Replaces each placeholder wildcard of the tree (which it consumes and returns) by a
// reference to the declaration of its built-in found from the current theory up. With
// mayAsk, a built-in that none declares is asked for (GetBuiltin; on an error the tree is
// freed); without, its placeholder stays.
ObjHandle ResolvePlaceholders(ObjHandle tree, bool mayAsk);
// Whether integration may ask for the declaration of a built-in its answer names: not while
// a step is replayed, nor while a NoDeclarationQuestions lives (the simplifier's further
// tries, whose answers may be dropped). Without asking, an answer that needs an undeclared
// built-in is no answer.
bool MayAskForDeclarations();
class NoDeclarationQuestions {
 public:
  NoDeclarationQuestions();
  ~NoDeclarationQuestions();
  NoDeclarationQuestions(const NoDeclarationQuestions&) = delete;
  NoDeclarationQuestions& operator=(const NoDeclarationQuestions&) = delete;
};
// Whether a placeholder wildcard is left in the tree.
bool HoldsPlaceholder(ObjHandle tree);

}  // namespace calvora
