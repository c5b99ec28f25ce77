// The Get Info dialogs. 4123 "정보 얻기" shows a selected object in an expression view with
// four lines about it (its kind, its subexpressions, its statements or matrix dimensions,
// its class) and offers "자세히" for variables and dependent statements. The detail
// dialogs, all "자세히", show in framed views: 4124 a declared variable's declaration,
// definition, bounds, increment and maximum order; 4125 a built-in name's declaration;
// 4126 up to seven statements a dependent statement is derived from. A click on a view
// that shows a statement ends the dialog with that statement's number, and the caller
// goes there. None of them has Cancel: Escape does nothing.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kDialogGetInfo = 4123;
inline constexpr int kDialogVariableDetails = 4124;
inline constexpr int kDialogBuiltinDetails = 4125;
inline constexpr int kDialogDependentDetails = 4126;
inline constexpr int kItemInfoDetails = 6758;
inline constexpr int kItemInfoView = 6759;
inline constexpr int kItemInfoType = 6760;
inline constexpr int kItemInfoClass = 6761;
inline constexpr int kItemInfoSubexprs = 6762;
inline constexpr int kItemInfoStatements = 6763;
inline constexpr int kItemBuiltinView = 7270;
inline constexpr int kItemFirstSourceView = 7527;
inline constexpr int kVariableEntries = 6;
inline constexpr int kShownSources = 7;
inline constexpr std::size_t kInfoTypeNameBytes = 256;
inline constexpr std::size_t kInfoClassBytes = 36;

// The views of 4124, for entries 1 to 6.
inline constexpr int kVariableEntryViews[kVariableEntries] = {7015, 7017, 7019, 7020, 7022, 7024};

// What 4123 shows of one object, prepared by the Get Info command.
struct GetInfoState {
  ObjHandle object;                    // shown in the view
  bool detailsEnabled = false;         // a variable or a dependent statement
  char typeName[kInfoTypeNameBytes] = {};
  std::int32_t subexprCount = 0;
  std::int32_t statementCount = -1;    // -1: not a theory
  std::int32_t matrixRows = 0;
  std::int32_t matrixCols = 0;
  bool hasClass = false;               // none for items and undeclared names
  char classText[kInfoClassBytes] = {};
};

// 4124: entry 1 the declaration, 2 the definition, 3 and 4 the lower and upper bound, 5
// the increment and 6 the maximum-order definition; kNoObj for an absent one.
struct VariableDetails {
  ObjHandle entries[kVariableEntries];
};

// 4126: the length of the dependent's source list (may exceed 7) and its first statements.
struct DependentDetails {
  std::int32_t sourceCount = 0;
  ObjHandle sources[kShownSources];
};

// The string id of a node type's name (0: none), for the type characters ' ' to '~'.
int InfoTypeNameId(char type);

// 1 after OK, 2 after "자세히", -1 when it cannot be made.
int GetInfoDialog(const GetInfoState* state);
// 1 after OK; i + 1 after a click on the view of entry i when that entry is there.
int VariableDetailsDialog(const VariableDetails* details);
// 1 after OK; 2 after a click on the declaration's view.
int BuiltinDetailsDialog(ObjHandle declaration);
// 1 after OK; i + 1 after a click on the view of source i when the list holds it.
int DependentDetailsDialog(const DependentDetails* details);

}  // namespace calvora
