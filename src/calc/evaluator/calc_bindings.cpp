#include "calc/evaluator/calc_bindings.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/nodes/obj.h"

namespace calvora {
namespace {

struct Binding {
  ObjHandle decl;          // the declaration of a reference
  std::string name;        // the text of an undeclared name
  std::string subscripts;  // of a subscripted variable x_1: its whole-number subscripts
  CalcValue value;
  std::uint64_t id;
};

struct BindingStore {
  std::vector<Binding> bindings;
  std::uint64_t nextId = 1;
};

BindingStore& Store() {
  static BindingStore store;
  return store;
}

// What a binding is found by: the declaration or text of the variable's base, and the
// subscripts of a subscripted variable (empty for a plain one).
struct BindingKey {
  ObjHandle decl;
  std::string name;
  std::string subscripts;
  bool valid = false;
};

BindingKey KeyOfBase(ObjHandle node) {
  BindingKey key;
  char t = TypeOf(node);
  if (t == kObjVarRef) key.decl = RefDecl(node);
  else if (t == kObjName) key.name = LeafText(node);
  else return key;
  key.valid = t == kObjName || key.decl != kNoObj;
  return key;
}

// A reference, a name, or a subscripted one of them whose subscripts are whole numbers
// (the names that sampling ranges and lattices generate, such as k_3).
BindingKey KeyOf(ObjHandle variable) {
  if (TypeOf(variable) != kObjSubscript) return KeyOfBase(variable);
  const int n = ChildCount(variable);
  if (n < 2) return {};
  BindingKey key = KeyOfBase(GetChild(variable, 0));
  for (int i = 1; i < n && key.valid; ++i) {
    ObjHandle s = GetChild(variable, i);
    if (TypeOf(s) != kObjInteger) return {};
    key.subscripts += std::to_string(IntValue(s)) + ",";
  }
  return key;
}

bool Matches(const Binding& b, const BindingKey& key) {
  if (b.subscripts != key.subscripts) return false;
  if (key.decl) return b.decl == key.decl;
  return !b.decl && b.name == key.name;
}

int InnermostOf(const BindingKey& key) {
  if (!key.valid) return -1;
  const std::vector<Binding>& all = Store().bindings;
  for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i)
    if (Matches(all[static_cast<std::size_t>(i)], key)) return i;
  return -1;
}

// The innermost binding of a declaration, or of an undeclared name's text; -1 for none.
int InnermostOfDecl(ObjHandle decl) {
  BindingKey key;
  key.decl = decl;
  key.valid = decl != kNoObj;
  return InnermostOf(key);
}

int InnermostOfName(const char* text) {
  BindingKey key;
  key.name = text;
  key.valid = true;
  return InnermostOf(key);
}

// The index of the innermost binding of the variable, or -1.
int Innermost(ObjHandle variable) { return InnermostOf(KeyOf(variable)); }

std::uint64_t AddBinding(ObjHandle variable, const CalcValue& value) {
  BindingStore& s = Store();
  BindingKey key = KeyOf(variable);
  Binding b;
  b.decl = key.decl;
  b.name = std::move(key.name);
  b.subscripts = std::move(key.subscripts);
  b.value = value;
  b.id = s.nextId++;
  s.bindings.push_back(std::move(b));
  return s.bindings.back().id;
}

Binding* ById(std::uint64_t id) {
  std::vector<Binding>& all = Store().bindings;
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->id == id) return &*it;
  return nullptr;
}

}  // namespace

bool IsBindableVar(ObjHandle node) { return KeyOf(node).valid; }

void BindVarReal(ObjHandle variable, double x) { BindVarValue(variable, RealValue(x)); }

void BindVarValue(ObjHandle variable, const CalcValue& value) {
  if (!IsBindableVar(variable)) return;
  int i = Innermost(variable);
  if (i >= 0) Store().bindings[static_cast<std::size_t>(i)].value = value;
  else AddBinding(variable, value);
}

void UnbindVar(ObjHandle variable) {
  int i = Innermost(variable);
  if (i >= 0) Store().bindings.erase(Store().bindings.begin() + i);
}

const CalcValue* FindVarBinding(ObjHandle variable) {
  int i = Innermost(variable);
  return i >= 0 ? &Store().bindings[static_cast<std::size_t>(i)].value : nullptr;
}

const CalcValue* FindDeclBinding(ObjHandle decl) {
  if (!decl) return nullptr;
  int i = InnermostOfDecl(decl);
  return i >= 0 ? &Store().bindings[static_cast<std::size_t>(i)].value : nullptr;
}

const CalcValue* FindNameBinding(const char* text) {
  int i = InnermostOfName(text);
  return i >= 0 ? &Store().bindings[static_cast<std::size_t>(i)].value : nullptr;
}

int VarBindingCount() { return static_cast<int>(Store().bindings.size()); }

ScopedVarBinding::ScopedVarBinding(ObjHandle variable, const CalcValue& value)
    : id_(IsBindableVar(variable) ? AddBinding(variable, value) : 0) {}

ScopedVarBinding::~ScopedVarBinding() {
  std::vector<Binding>& all = Store().bindings;
  for (auto it = all.end(); it != all.begin();) {
    --it;
    if (it->id == id_) {
      all.erase(it);
      return;
    }
  }
}

void ScopedVarBinding::set(const CalcValue& value) {
  if (Binding* b = ById(id_)) b->value = value;
}

void ScopedVarBinding::set(double x) { set(RealValue(x)); }

}  // namespace calvora
