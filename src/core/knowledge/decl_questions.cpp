#include "core/knowledge/decl_questions.h"

#include <cstring>

#include "core/knowledge/builtin_table.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/user_services.h"

namespace calvora {
namespace {

NameProposal gProposal;
DeclNameArgs gLastFound;  // the built-ins of the last question, for the dialogs' labels

ObjHandle StripParens(ObjHandle node) {
  while (TypeOf(node) == kObjParens) node = GetChild(node, 0);
  return node;
}

int ProposedClass(ObjHandle name) {
  ObjHandle parent = ParentOf(name);
  int index = IndexInParent(name);
  if (TypeOf(parent) == kObjProduct && TypeOf(GetChild(parent, index + 1)) == kObjParens)
    return 5;
  if (TypeOf(parent) == kObjEqual && index == 0 &&
      TypeOf(StripParens(GetChild(parent, 1))) == kObjMatrix)
    return 3;
  return 2;
}

int ClassOfResult(int result, int recordClass) {
  switch (result) {
    case 11: return 1;
    case 12: return 2;
    case 15: return 5;
    default: return recordClass;
  }
}

std::string FormatLabel(const std::string& format, const std::string& text) {
  std::size_t at = format.find("%s");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + text + format.substr(at + 2);
}

}  // namespace

NameProposal& CurrentNameProposal() { return gProposal; }

const DeclNameArgs& LastDeclQuestion() { return gLastFound; }


int QueryDecl(ObjHandle name, int* declClass, DeclNameArgs* found) {
  if (TypeOf(name) != kObjName) {
    CALVORA_INTERNAL_CHECK("QueryDecl");
    return kDeclNotCreated;
  }
  DeclNameArgs args;
  FindBuiltinsNamed(LeafText(name), &args.builtins[0], &args.builtins[1], &args.builtins[2]);
  int count = 0;
  for (int& code : args.builtins) {
    if (code < 0) code = 0;
    else ++count;
  }
  args.declClass = ProposedClass(name);
  args.name = name;
  gLastFound = args;
  int result = GetUserServices().RunDialog(kDlgDeclareName0 + count, args);
  if (result < 0) result = kDeclCancelled;  // a dialog that cannot be shown is a Cancel
  *declClass = ClassOfResult(result, args.declClass);
  if (found) *found = gLastFound;
  return result;
}

std::string BuiltinLabel(int code, const std::string& format) {
  const BuiltinDef* row = FindBuiltinDef(code);
  std::string text = row ? GetCoreServices().MenuItemText(row->commandId) : std::string();
  if (text.size() > 128) text.resize(128);
  return FormatLabel(format, text);
}

}  // namespace calvora
