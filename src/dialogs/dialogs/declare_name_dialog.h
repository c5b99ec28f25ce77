// The declare-name dialogs (4106-4109): asked about a name that no declaration binds, the
// user declares it with behaviour of their own in a class chosen from a list (menu 69), or,
// where built-ins carry that name text, as one of those built-ins.
//
// The argument is the caller's record: its class selects the list's initial entry and, on
// every answer but Cancel, receives the class of the entry selected. The name is shown from
// DialogExpr, which the caller sets.
//
// Results: 2 user-defined, 1/5/6 the first/second/third built-in, 3 Cancel (never 0), -1
// when the dialog cannot be made.
#pragma once
#include "core/knowledge/decl_questions.h"

namespace calvora {

inline constexpr int kDeclClassMenu = 69;  // constant, variable, matrix, D-linear, function

int DeclareNameDialog0(DeclNameArgs* args);  // 4106: no built-in of that name
int DeclareNameDialog1(DeclNameArgs* args);  // 4107: one
int DeclareNameDialog2(DeclNameArgs* args);  // 4108: two
int DeclareNameDialog3(DeclNameArgs* args);  // 4109: three
// The member for dialog id 4106-4109 (-1 for another id).
int DeclareNameDialog(int dialogId, DeclNameArgs* args);

// Fills the label item of a built-in (its text the format, core/knowledge/decl_questions.h's
// BuiltinLabel) in the dialog that is up: these dialogs' and the name dialogs' labels.
void FillBuiltinLabelItem(int code, int itemId);

}  // namespace calvora
