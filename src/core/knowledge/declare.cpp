#include "core/knowledge/declare.h"

#include <cstring>
#include <string>

#include "core/knowledge/knowledge_state.h"
#include "core/code_page_copy.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/current_state.h"
#include "core/notebook_settings.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/decl_questions.h"
#include "core/core_services.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/text/name_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "core/user_services.h"

namespace calvora {
namespace {

bool gAskUndeclared = true;

constexpr const char* kAccentWords[kAccentWordCount] = {"DOT", "DDT", "TIL", "VEC", "DVE", "BAR",
                                                        "HAT", "ARC", "DDD", "BVE", "DBA"};

constexpr std::int32_t kNameCounterModulus = 1000000000;

// Whether an equal expression stands anywhere in the tree.
bool Occurs(ObjHandle tree, ObjHandle expr) {
  bool found = false;
  TraverseObj(
      tree, [&](ObjHandle n) { found = found || IsEqual(n, expr); }, [](ObjHandle) {});
  return found;
}

}  // namespace

ObjHandle DeclareVar(const char* text, int declClass, ObjHandle container) {
  if (std::strchr(text, ' ')) CALVORA_INTERNAL_CHECK("var name has space char");
  ObjHandle decl = MakeVarDecl(MakeName(text), declClass);
  InsertDecl(decl, container);
  return decl;
}

ObjHandle DeclareBuiltin(ObjHandle container, int code) {
  int declClass = BuiltinClassOfCode(code);
  ObjHandle decl = MakeVarDecl(MakeName(GetBuiltinName(code)), declClass ? declClass : 2);
  SetBuiltinCode(decl, code);
  InsertDecl(decl, container);
  return decl;
}

void SyncBuiltinClass(ObjHandle decl) {
  int declClass = BuiltinClassOfCode(DeclBuiltinCode(decl));
  if (declClass) SetDeclClass(decl, declClass);
}

void SetBuiltinCode(ObjHandle decl, int code) {
  VarDeclData* data = DeclData(decl);
  if (!data || code < 0) return;
  const BuiltinDef* row = FindBuiltinDef(code);
  data->builtinButton.menu = 102;
  data->builtinButton.value = code;
  data->builtinButton.command = row ? row->commandId : kMenuBuiltinFirstCommand;
  SyncBuiltinClass(decl);
}

ObjHandle GetBuiltin(int code) {
  if (ObjHandle decl = FindBuiltinDecl(TheoryOrRoot(), code)) return MakeVarRef(decl);
  return AskBuiltinName(code);
}

ObjHandle MakeBuiltinApply(int code, ObjHandle argument) {
  UniqueTree owned(argument);
  ObjHandle f = GetBuiltin(code);
  return MakeApply(f, owned.release());
}

ObjHandle AskBuiltinName(int code) {
  ObjHandle container = TheoryOrRoot();
  ObjHandle root = Cur().curRoot;
  if (!container || !root) RaiseError(kMsgNotebookDataError);
  BuildKnowledge(container);
  NameProposal& p = CurrentNameProposal();
  p = NameProposal{};
  p.code = code;
  const char* proposed = GetBuiltinName(code);
  CopyStringCut(p.proposedName, sizeof p.proposedName,
           VarLookupStr(container, proposed) ? std::string() : std::string(proposed));
  CopyStringCut(p.typedName, sizeof p.typedName, NameToTypedText(p.proposedName));
  BuildKnowledge(root);
  for (;;) {
    int answer = GetUserServices().RunDialog(kDlgPredefinedName, p);
    if (answer == 2) answer = GetUserServices().RunDialog(kDlgChooseName, p);
    BuildKnowledge(root);
    if (answer != 1) RaiseError(kMsgUserCancelled);
    std::string name = p.typedName;
    if (!IsValidNameText(name) || name.size() >= static_cast<std::size_t>(kMaxNameBytes)) {
      GetUserServices().ShowError(kMsgInvalidName);
      continue;
    }
    if (VarLookupStr(container, name.c_str())) {
      GetUserServices().ShowError(kMsgNameInUse);
      continue;
    }
    ObjHandle decl = DeclareVar(name.c_str(), 2, root);
    SetBuiltinCode(decl, code);
    MarkKnowledgeStale(FindNotebook(root));
    return MakeVarRef(decl);
  }
}

bool AskUndeclared() { return gAskUndeclared; }
void SetAskUndeclared(bool on) { gAskUndeclared = on; }

char DeclareNewName(ObjHandle node, bool mayAsk, bool relayout) {
  char kind = BindVarName(node);
  if (kind != kObjName || IsDeclaredNameSlot(node) || !gAskUndeclared) return kind;
  ObjHandle root = FindRoot(node);
  if (!root) root = Cur().curRoot;
  Notebook* notebook = root ? FindNotebook(root) : Cur().curNotebook;
  if (!mayAsk || !root) {
    MarkKnowledgeStale(notebook);
    return kind;
  }
  int declClass = 2;
  DeclNameArgs found;
  int answer = QueryDecl(node, &declClass, &found);
  if (answer == kDeclCancelled) {
    gAskUndeclared = false;
    return kind;
  }
  if (answer == kDeclNotCreated) return kind;  // no dialog: nothing was answered
  ObjHandle decl = MakeVarDecl(MakeName(LeafText(node)), declClass);
  if (answer == kDeclFirstBuiltin) SetBuiltinCode(decl, found.builtins[0]);
  if (answer == kDeclSecondBuiltin) SetBuiltinCode(decl, found.builtins[1]);
  if (answer == kDeclThirdBuiltin) SetBuiltinCode(decl, found.builtins[2]);
  InsertDecl(decl, root);
  if (relayout) GetCoreServices().RelayoutNotebook(notebook);
  GetCoreServices().UndoSavePropIns(decl);
  GetCoreServices().RebuildNamePalettes();
  MarkKnowledgeStale(notebook);
  return BindVarName(node);
}

ObjHandle GenSubscriptedName(char kind) {
  const NotebookSettings& settings = CurrentSettingsOrDefaults();
  const char* baseText = kind == 'r' ? settings.realConstBase
                         : kind == 'i' ? settings.intConstBase
                                       : settings.varBase;
  ObjHandle base = MakeName(baseText);
  DeclareNewName(base, true, false);
  ObjHandle root = Cur().curRoot;
  std::int32_t counter = CurrentSettingsOrDefaults().nameCounter;
  ObjHandle name = MakeSubscript(base, MakeInteger(counter));
  // Skip subscripts already in use (a bounded search: the counter is the usual guarantee).
  for (int tries = 0; root && tries < 1000 && Occurs(root, name); ++tries) {
    counter = (counter + 1) % kNameCounterModulus;
    SetChild(name, 1, MakeInteger(counter));
  }
  if (NotebookSettings* s = Cur().curSettings) s->nameCounter = (counter + 1) % kNameCounterModulus;
  return name;
}

int SplitAccentSuffix(const char* name, char* base, int baseSize) {
  std::size_t n = std::strlen(name);
  int accent = -1;
  std::size_t keep = n;
  for (int i = 0; i < kAccentWordCount; ++i) {
    std::size_t w = std::strlen(kAccentWords[i]);
    if (n > w && std::strcmp(name + n - w, kAccentWords[i]) == 0) {
      accent = i + 1;
      keep = n - w;
      break;
    }
  }
  if (base && baseSize > 0) CopyStringCut(base, static_cast<std::size_t>(baseSize), std::string(name, keep));
  return accent;
}

void AddAccentToName(int code) {
  ObjHandle ref = SelectedNode(0);
  ObjHandle decl = getvardef(ref);
  const char* text = decl ? DeclNameText(decl) : nullptr;
  if (!text) return;
  char base[kMaxNameBytes];
  SplitAccentSuffix(text, base, sizeof base);
  std::string name = base;
  int word = code & 0xFF;
  if (code != kAccentRemove && word >= 1 && word <= kAccentWordCount) name += kAccentWords[word - 1];
  else if (code != kAccentRemove) return;
  if (name.size() >= static_cast<std::size_t>(kMaxNameBytes)) return;  // it would be cut
  SetChild(decl, 0, MakeName(name.c_str()));
  RememberDeclName(decl);
  Notebook* notebook = FindNotebook(decl);
  GetCoreServices().MarkNotebookChanged(notebook);
  GetCoreServices().RelayoutNotebook(notebook);
  GetCoreServices().RebuildNamePalettes();
}

void MeasureDeclName(ObjHandle decl, const NameMeasure& measure) {
  if (!DeclData(decl)) return;
  for (int level = 0; level < kNameSizeLevels; ++level) {
    std::int16_t box[3] = {0, 0, 0};
    measure(GetChild(decl, 0), level, box);
    VarDeclData* data = DeclData(decl);  // the measure may move the block
    for (int k = 0; k < 3; ++k) data->nameBoxes[level][k] = box[k];
  }
  DeclData(decl)->nameBoxesValid = 1;
}

}  // namespace calvora
