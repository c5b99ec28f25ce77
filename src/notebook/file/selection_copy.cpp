#include "notebook/file/selection_copy.h"

#include <algorithm>

#include "algebra/commands/steps/conclusions.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "editing/selection.h"
#include "editing/selection_extract.h"
#include "notebook/current_notebook.h"
#include "notebook/file/item_writer.h"
#include "notebook/file/text_writer.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings.h"

namespace calvora {
namespace {

// The selected entries that still name live nodes.
std::vector<SelRec> LiveEntries() {
  std::vector<SelRec> out;
  SelList* list = CurrentSelList();
  for (int i = 0; list && list->slots[i].obj; ++i)
    if (SelEntryLive(list->slots[i])) out.push_back(list->slots[i]);
  return out;
}

bool AnyItem(const std::vector<SelRec>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const SelRec& e) { return IsProp(e.obj); });
}

ObjHandle PartOrPlaceholder(const SelRec& entry) {
  ObjHandle part = ExtractSel(entry.obj, entry.range, false);
  return part ? part : MakeUndefined();
}

void AppendItem(ObjHandle root, ObjHandle item) { InsertChild(root, ChildCount(root), item); }

// The item and its outline subtree, copied with their levels lowered by the item's level.
void CopySubtree(ObjHandle root, ObjHandle item, CopyPairs& pairs) {
  ObjHandle container = ParentOf(item);
  const int first = IndexInParent(item);
  const int end = container ? EndOfTreeProp(container, first) : first + 1;
  const int base = ObjPtr(item)->level == kLevelContinuesRow ? 0 : ObjPtr(item)->level;
  for (int i = first; i < end; ++i) {
    ObjHandle source = container ? GetChild(container, i) : item;
    UniqueTree copy(DupObj(source));
    std::uint8_t& level = ObjPtr(copy.get())->level;
    if (level != kLevelContinuesRow) level = static_cast<std::uint8_t>(level > base ? level - base : 0);
    ObjHandle placed = copy.release();
    AppendItem(root, placed);
    RecordCopyPairs(pairs, source, placed);
  }
}

ObjHandle CopyOf(const CopyPairs& pairs, ObjHandle source) {
  for (const auto& [from, to] : pairs)
    if (from == source) return to;
  return kNoObj;
}

void RelinkItem(ObjHandle item, const CopyPairs& pairs) {
  if (!IsDependent(item)) return;
  std::vector<ObjHandle> copies;
  for (ObjHandle source : GetContings(item)) {
    ObjHandle copy = CopyOf(pairs, source);
    if (!copy) {
      if (TypeOf(item) == kObjConclusion) ConcToProp(item);
      else ZeroContings(item);
      return;
    }
    copies.push_back(copy);
  }
  ZeroContings(item);
  for (ObjHandle copy : copies) AddConting(item, copy);
}

// The copy switches of the text writer, restored however the write ends.
struct CopyWriterScope {
  TextWriterState saved = TextWriter();
  ~CopyWriterScope() {
    TakeTextWriterText();
    TextWriter() = saved;
  }
};

// The expressions of a theory's statements, in order, descending into containers.
void CollectStatementExpressions(ObjHandle theory, std::vector<ObjHandle>& out) {
  for (int i = FirstProp(theory); i < ChildCount(theory); ++i) {
    ObjHandle item = GetChild(theory, i);
    if (IsTheory(item)) CollectStatementExpressions(item, out);
    else if (ChildCount(item) > 0 && GetChild(item, 0)) out.push_back(GetChild(item, 0));
  }
}

}  // namespace

int CountItemNodes(ObjHandle node) {
  int n = 1;
  if (IsTheory(node))
    for (int i = FirstProp(node); i < ChildCount(node); ++i) n += CountItemNodes(GetChild(node, i));
  return n;
}

void RecordCopyPairs(CopyPairs& pairs, ObjHandle source, ObjHandle copy) {
  pairs.emplace_back(source, copy);
  if (!IsTheory(source) || !IsTheory(copy)) return;
  const int n = std::min(ChildCount(source), ChildCount(copy));
  for (int i = FirstProp(source); i < n; ++i) RecordCopyPairs(pairs, GetChild(source, i), GetChild(copy, i));
}

void RelinkDependencies(ObjHandle tree, const CopyPairs& pairs) {
  if (!IsTheory(tree)) return;
  for (int i = FirstProp(tree); i < ChildCount(tree); ++i) {
    ObjHandle item = GetChild(tree, i);
    RelinkItem(item, pairs);
    if (IsTheory(item)) RelinkDependencies(item, pairs);
  }
}

ObjHandle CopyItemsToTheory() {
  UniqueTree root(NewMainTheory(nullptr));
  CopyPairs pairs;
  for (const SelRec& entry : LiveEntries()) {
    if (!IsProp(entry.obj)) {
      AppendItem(root.get(), NewProp(PartOrPlaceholder(entry)));
      continue;
    }
    CopySubtree(root.get(), entry.obj, pairs);
  }
  RelinkDependencies(root.get(), pairs);
  return root.release();
}

ObjHandle CollectSelection() {
  std::vector<SelRec> entries = LiveEntries();
  if (entries.empty()) return kNoObj;
  CheckNotLocked(nullptr);
  if (AnyItem(entries)) return CopyItemsToTheory();
  if (entries.size() == 1) return ExtractSel(entries[0].obj, entries[0].range, false);
  const int n = static_cast<int>(entries.size());
  UniqueTree row(MakeMatrix(1, n));
  for (int j = 0; j < n; ++j) PutSlot(row.get(), j, PartOrPlaceholder(entries[static_cast<std::size_t>(j)]));
  return row.release();
}

std::string WriteSelectionText(ObjHandle tree) {
  if (!tree) return {};
  CopyWriterScope scope;
  InstallItemWriters();
  NewTextWriterStream();
  TextWriterState& w = TextWriter();
  const NotebookSettings* s = Cur().curSettings;
  w.writeSteps = true;
  w.writeSamples = s && (s->graphCacheMode & 2) != 0;
  w.fullReals = !(s && s->copyRounded);
  w.displayDigits = s ? s->displayDigits : 15;
  ResetTextLineLimit();
  WriteObjText(tree, false);
  return TakeTextWriterText();
}

std::string CollectSelectionText() {
  UniqueTree tree(CollectSelection());
  return WriteSelectionText(tree.get());
}

std::string WritePlainSelectionText(ObjHandle tree) {
  if (!tree || !IsTheory(tree)) return WriteSelectionText(tree);
  std::vector<ObjHandle> expressions;
  CollectStatementExpressions(tree, expressions);
  std::string out;
  for (ObjHandle e : expressions) {
    std::string line = WriteSelectionText(e);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

SelectionTexts CollectSelectionTexts() {
  UniqueTree tree(CollectSelection());
  return {WriteSelectionText(tree.get()), WritePlainSelectionText(tree.get())};
}

ObjHandle CollectEncodingPart() {
  std::vector<SelRec> entries = LiveEntries();
  if (entries.empty()) return kNoObj;
  CheckNotLocked(nullptr);
  if (entries.size() > 1) RaiseError(kMsgOneRegionOnly);
  return ExtractSel(entries[0].obj, entries[0].range, false);
}

}  // namespace calvora
