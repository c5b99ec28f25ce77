#include "algebra/commands/macros/table_list.h"

#include <cmath>
#include <utility>

#include "algebra/algebra_services.h"
#include "algebra/commands/macros/list_macros.h"
#include "algebra/commands/macros/macro_install.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/current_state.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

constexpr int kBuiltinImaginaryUnit = 4;

ObjHandle NumberNode(std::complex<double> z) {
  if (std::isnan(z.real()) || std::isnan(z.imag())) return MakeUndefined();
  if (z.imag() == 0) return MakeReal(z.real());
  ObjHandle im = MakeProduct(MakeReal(z.imag()), GetBuiltin(kBuiltinImaginaryUnit));
  return z.real() == 0 ? im : MakeSum(MakeReal(z.real()), im);
}

// Puts the new item after `after`, selects it and records it for undo.
void PlaceNewItem(ObjHandle item, ObjHandle after) {
  UniqueTree owned(item);
  InsertPropAfter(item, after);
  (void)owned.release();  // now in the notebook
  CoreServices& core = GetCoreServices();
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(item);
  core.InvalChange(item);
  core.ClearSelection();
  core.Select(item, -1);
  GetCoreServices().MarkNotebookChanged(nullptr);
}

void TableToList(ObjHandle table) {
  std::vector<std::complex<double>> values;
  if (!GetAlgebraServices().TableValues(table, &values)) RaiseError(kMsgNotTableOrList);
  PlaceNewItem(NewProp(ListOfTableValues(values)), table);
}

void ListToTable(ObjHandle statement, ObjHandle node, std::int32_t range) {
  UniqueTree part(GetAlgebraServices().ExtractSel(node, range));
  std::vector<std::complex<double>> values = ValuesOfList(part.get());
  PlaceNewItem(GetAlgebraServices().NewTableOfValues(values), statement);
}

}  // namespace

ObjHandle ListOfTableValues(const std::vector<std::complex<double>>& values) {
  std::vector<UniqueTree> elements;
  for (std::complex<double> z : values) elements.emplace_back(NumberNode(z));
  return MakeListOf(std::move(elements));
}

std::vector<std::complex<double>> ValuesOfList(ObjHandle list) {
  std::vector<ObjHandle> elements;
  if (!ListElements(list, &elements)) RaiseError(kMsgNotTableOrList);
  std::vector<std::complex<double>> values;
  for (ObjHandle e : elements) {
    Complex z;
    int message = RunGuarded([&] { z = CalcComplex(e); });
    if (message == kMsgUserCancelled) RaiseError(message);
    if (message) {
      ClearErrorFlag();
      RaiseError(kMsgNotTableOrList);
    }
    values.push_back(z);
  }
  return values;
}

void DoConvertTableList() {
  ErrorFrame frame;
  SelectedPart entry = SelectionCount() > 0 ? SelectionEntry(0) : SelectedPart{};
  ObjHandle item = FindProp(entry.obj);
  if (item && TypeOf(item) == kObjTableFunction) return TableToList(item);
  if (!IsStatement(item)) RaiseError(kMsgNotTableOrList);
  if (entry.obj == item) return ListToTable(item, GetChild(item, 0), -1);
  ListToTable(item, entry.obj, entry.range);
}

}  // namespace calvora
