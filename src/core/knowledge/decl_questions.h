// The questions the declarations ask the user, and the dialog helpers they share with the
// declare-name and choose-name dialogs. The questions are dialogs asked on their records
// through the user services (UserServices::RunDialog), which the shell answers with the
// dialogs; until then (and in tests that script none) every question is answered with
// Cancel.
#pragma once
#include <cstdint>
#include <string>

#include "core/dialog_args.h"
#include "core/handle.h"

namespace calvora {

inline constexpr int kDlgDeclareName0 = 4106;  // no built-in has the name; 4107-4109: 1-3
inline constexpr int kDlgPredefinedName = 4110;
inline constexpr int kDlgChooseName = 4111;

// Results of the declare-name dialogs.
enum DeclAnswer : int {
  kDeclNotCreated = -1,
  kDeclFirstBuiltin = 1,
  kDeclUserDefined = 2,
  kDeclCancelled = 3,
  kDeclSecondBuiltin = 5,
  kDeclThirdBuiltin = 6,
};

// The record a declare-name dialog (4106-4109) shows and edits: the name node it asks about
// (its expression), the class it proposes and the user's choice. The dialog answers a
// DeclAnswer, or 11, 12, 15: class 1, 2, 5 with user-defined behaviour.
struct DeclNameArgs : DialogArgs {
  ObjHandle name = kNoObj;  // borrowed for the dialog's run
  std::int32_t declClass = 2;
  int builtins[3] = {0, 0, 0};  // the built-in codes the buttons stand for (0 none)
};

// The block shared with the predefined-name dialog (1 OK, 0 Cancel, 2 choose another name)
// and the choose-name dialog (edits typedName; 1 OK, 0 Cancel): the record of both.
struct NameProposal : DialogArgs {
  void* view = nullptr;            // the name view (set by the predefined-name dialog)
  std::int32_t code = 0;           // the built-in to declare
  char typedName[240] = {};        // the name as typed (apostrophe escapes)
  char proposedName[32] = {};      // the name proposed, or empty
};
NameProposal& CurrentNameProposal();


// The question about an undeclared name: finds the built-ins of that name, proposes a class
// (5 before a parenthesised group in a product, 3 as the left side of an equation with a
// matrix, else 2), runs the fitting dialog and gives back its result; the class goes to
// *declClass and the found codes to args.
int QueryDecl(ObjHandle name, int* declClass, DeclNameArgs* found = nullptr);
// The built-ins the last question found (the declare-name dialogs' labels name them).
const DeclNameArgs& LastDeclQuestion();

// The label of a built-in in these dialogs: the label item's text is a format with one
// "%s", filled with the text of the menu item that chooses the built-in (at most 128 bytes;
// none for an unknown code). A format without "%s" stays as it is.
std::string BuiltinLabel(int code, const std::string& format);

}  // namespace calvora
