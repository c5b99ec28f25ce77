#include "notebook/file/record_readers.h"

#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/step_file.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "core/nodes/unique_tree.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/lock_scramble.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/settings_record.h"
#include "notebook/file/text_item_records.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

constexpr std::int32_t kRangeInsertInside = 12345;
constexpr std::int32_t kMaxForeignBytes = 16000000;

std::vector<int> gNotes;
std::array<RecordReaderFn, 128> gExtraReaders{};
std::unique_ptr<DekryptStream> gDekrypt;
oIStream* gPlainIn = nullptr;

[[noreturn]] void DataError() { RaiseError(kMsgNotebookDataError); }

InsertionContext& Context() {
  ReaderState& r = Reader();
  if (r.contexts.empty()) DataError();
  return r.contexts[static_cast<std::size_t>(r.context)];
}

void SelectAgain(ObjHandle entry, std::int32_t range) { Select(entry, range); }

// Inserts the new item after the place and hands it to its container. A container that
// "~t" closed is selected whole: what follows goes after it, even when it holds no items
// (the core's placement would put the item inside an empty container).
}  // namespace

namespace {

// An empty container selected whole: the item goes after it, in the container around it.
bool BesideEmptyContainer(ObjHandle entry, std::int32_t range) {
  return IsTheory(entry) && range == -1 && IsTheory(ParentOf(entry)) &&
         ChildCount(entry) <= FirstProp(entry);
}

}  // namespace

ObjHandle RecordItemContainer(ObjHandle entry, std::int32_t range) {
  return BesideEmptyContainer(entry, range) ? ParentOf(entry) : PropAfterContainer(entry);
}

ObjHandle InsertRecordItem(UniqueTree& item, ObjHandle entry, std::int32_t range) {
  ObjHandle container = ParentOf(entry);
  if (BesideEmptyContainer(entry, range)) {
    const int index = IndexInParent(entry);
    InsertChild(container, EndOfTreeProp(container, RowHeadIndex(container, index)), item.get());
    ObjPtr(item.get())->level = static_cast<std::uint8_t>(OutlineLevel(container, index));
    GetCoreServices().MarkNotebookChanged(FindNotebook(container));
    return item.release();
  }
  InsertPropAfter(item.get(), entry);
  return item.release();
}

namespace {

ObjHandle InsertItem(UniqueTree& item, ObjHandle entry, std::int32_t range) {
  return InsertRecordItem(item, entry, range);
}

ObjHandle CurrentItem(ObjHandle entry) {
  ObjHandle item = FindProp(entry);
  if (!item) DataError();
  return item;
}

bool IsStatementItem(ObjHandle item) {
  return TypeOf(item) == kObjGiven || TypeOf(item) == kObjConclusion;
}

void ReadGiven(ObjHandle entry, std::int32_t range) {
  UniqueTree item(NewProp(MakeUndefined()));
  ObjHandle given = InsertItem(item, entry, range);
  Select(GetChild(given, 0), -1);
}

void ReadPageBreak(ObjHandle entry, std::int32_t range) {
  UniqueTree item(NewObj(kObjPageBreak, 0));
  Select(InsertItem(item, entry, range), -1);
}

int ClassOfLetter(int c) {
  switch (c) {
    case 'c': return kClassConstant;
    case 'd': return kClassLinearOperator;
    case 'm': return kClassMatrix;
    case 'v': return kClassVariable;
    default: return kClassFunction;
  }
}

int BuiltinOfWord(const std::string& word) {
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    if (word.size() > 4) DataError();
    for (char ch : word)
      if (!std::isdigit(static_cast<unsigned char>(ch))) DataError();
    return std::stoi(word);
  }
  if (word == "normal") return 0;
  const int code = BuiltinCodeOfName(word.c_str());
  return code > 0 ? code : 0;
}

void ReadDeclaration(ObjHandle entry, std::int32_t range) {
  ReadCharInField();
  const int declClass = ClassOfLetter(ReadCharInField());
  int code = BuiltinOfWord(ReadString(100));
  if (code != 0 && FindBuiltinDef(code) == nullptr) {
    gNotes.push_back(kMsgUnknownBuiltin);
    code = 0;
  }
  UniqueTree item(MakeVarDecl(MakeUndefined(), declClass));
  if (code != 0) SetBuiltinCode(item.get(), code);
  SetDeclClass(item.get(), declClass);
  ObjHandle decl = InsertItem(item, entry, range);
  Select(GetChild(decl, 0), -1);
}

// An application of a name (bound or not) becomes the product that its text,
// "name(operand)", types: the name and the operand in parentheses, among the factors of a
// product it stands in.
void ApplicationAsTypedProduct(ObjHandle apply) {
  ObjHandle operand = TakeChild(apply, 1);
  SetChild(apply, 1, TypeOf(operand) == kObjParens ? operand : MakeUnary(kObjParens, operand));
  ObjPtr(apply)->type = kObjProduct;
  ObjHandle parent = ParentOf(apply);
  if (TypeOf(parent) != kObjProduct) return;
  const int at = IndexInParent(apply);
  ObjHandle first = TakeChild(apply, 0);
  ObjHandle second = TakeChild(apply, 1);
  InsertChild(parent, at, first);
  SetChild(parent, at + 1, second);  // frees the emptied node
}

void DeclarationAsTyped(ObjHandle item) {
  // The typed parentheses of "~V?f0 (p)" go before the knowledge is built: a statement
  // above the declaration is bound first, and looks for the declared name, not for
  // parentheses around it.
  while (TypeOf(GetChild(item, 0)) == kObjParens && GetChild(GetChild(item, 0), 0)) {
    ObjHandle parens = GetChild(item, 0);
    SetChild(item, 0, TakeChild(parens, 0));  // frees the emptied parentheses
  }
  std::vector<ObjHandle> applications;  // inner ones first
  TraverseObj(
      GetChild(item, 0), [](ObjHandle) {},
      [&](ObjHandle n) {
        const char fn = TypeOf(GetChild(n, 0));
        if (TypeOf(n) == kObjApply && (fn == kObjName || fn == kObjVarRef)) applications.push_back(n);
      });
  for (ObjHandle apply : applications) ApplicationAsTypedProduct(apply);
}

void ReadIndependence(ObjHandle entry, std::int32_t range) {
  const int kind = ReadCharInField() == 'a' ? 2 : 1;
  UniqueTree item(NewIndependence(MakeUndefined(), kind));
  ObjHandle decl = InsertItem(item, entry, range);
  Select(GetChild(decl, 0), -1);
}

void ReadRule(ObjHandle entry, std::int32_t range) {
  const int letter = ReadCharInField();
  const int kind = letter == 's' ? 1 : letter == 'e' ? 2 : letter == 't' ? 3 : 4;
  UniqueTree item(NewRule(MakeUndefined(), MakeUndefined(), kind < 4 ? kind : 1));
  if (kind == 4) {
    if (MenuButton* b = RuleKindButton(item.get())) {
      b->value = 4;
      b->command = MenuCommand(kMenuRuleKind, 4);
    }
  }
  ObjHandle rule = InsertItem(item, entry, range);
  Select(GetChild(rule, 0), -1);
}

void ReadCaseTheory(ObjHandle entry, std::int32_t range) {
  if (Context().nesting >= kMaxRecordNesting) DataError();
  UniqueTree item(NewCaseTheory());
  ObjHandle theory = InsertItem(item, entry, range);
  Select(theory, kRangeInsertInside);
  ++Context().nesting;
}

void ReadContainerEnd(ObjHandle entry, std::int32_t range) {
  // The container is the item itself when the place is the container still selected for
  // insertion or a slot of its header (a graph's ranges); otherwise the item's container.
  ObjHandle item = CurrentItem(entry);
  const bool inside = IsTheory(item) && (entry != item || range == kRangeInsertInside);
  ObjHandle container = inside ? item : ParentOf(item);
  if (container && ParentOf(container)) {
    Select(container, -1);
  } else {
    SelectAgain(entry, range);
  }
  if (Context().nesting > 0) --Context().nesting;
}

void ReadItemFlags(ObjHandle entry, std::int32_t) {
  const int flags = ReadShort(0, 3);
  int level = ReadShort(0, 255);
  ObjHandle item = CurrentItem(entry);
  if (TypeOf(item) == kObjMainTheory) DataError();
  std::uint8_t set = 0, clear = kFlagCollapsed | kFlagLocked;
  if (flags & 1) set |= kFlagCollapsed;
  if (flags & 2) set |= kFlagLocked;
  if (level != kLevelContinuesRow) {
    if (Context().nesting == 0) level += Context().level;
    ObjHandle container = ParentOf(item);
    const int first = FirstProp(container);
    int i = IndexInParent(item) - 1;
    while (i >= first && ObjPtr(GetChild(container, i))->level == kLevelContinuesRow) --i;
    if (i >= first) {
      const int above = ObjPtr(GetChild(container, i))->level;
      if (level > above + 1) {
        set &= static_cast<std::uint8_t>(~kFlagCollapsed);
        level = above + 1;
      }
    } else if (IndexInParent(item) == first && level != 0) {
      set &= static_cast<std::uint8_t>(~kFlagCollapsed);
      level = 0;
    }
    if (level > 254) level = 254;
  }
  SetFlags(item, set, clear & static_cast<std::uint8_t>(~set));
  ObjPtr(item)->level = static_cast<std::uint8_t>(level);
  Select(item, -1);
}

void ReadActive(ObjHandle entry, std::int32_t range) {
  ObjHandle item = CurrentItem(entry);
  if (!IsStatementItem(item)) DataError();
  if (StatementData* d = StatementDataOf(item)) d->flags |= kStatementExecutable;
  SelectAgain(entry, range);
}

void ReadStepList(ObjHandle entry, std::int32_t) {
  ObjHandle item = CurrentItem(entry);
  if (!IsStatementItem(item)) DataError();
  if (ReadSteps(item, ReaderIn(), Reader().version) < 0) DataError();
  Select(item, -1);
}

void ReadSources(ObjHandle entry, std::int32_t range) {
  const int n = ReadShort(0, 30000);
  ObjHandle item = ReadItemRef();
  if (TypeOf(item) == kObjGiven) txconc(item, kNoObj);
  if (TypeOf(item) != kObjConclusion) DataError();
  bool broken = false;
  for (int i = 0; i < n; ++i) {
    if (broken) {
      while (ReadShort(-1, 32000) != -1) {
      }
      continue;
    }
    try {
      AddConting(item, ReadItemRef());
    } catch (const CalvoraError&) {
      gNotes.push_back(kMsgSourcesBroken);
      broken = true;
    }
  }
  SelectAgain(entry, range);
}

void ReadEnd(ObjHandle, std::int32_t) {
  Reader().running = false;
  ReaderIn().getChar();
}

void ReadSettings(ObjHandle entry, std::int32_t range) {
  Notebook* nb = Reader().notebook;
  if (nb == nullptr) DataError();
  ReadNotebookSettings(nb->settings);
  SelectAgain(entry, range);
}

void ReadLock(ObjHandle entry, std::int32_t range) {
  const std::int32_t key = ReadLong(0, static_cast<std::int32_t>(kLockKeyMask));
  ReadWord(15);
  ReaderState& r = Reader();
  if (key != 0) {
    if (gDekrypt) DataError();
    gPlainIn = r.in;
    gDekrypt = NewDekryptStream(*r.in, static_cast<std::uint32_t>(key));
    r.in = gDekrypt.get();
    if (r.notebook != nullptr) {
      r.notebook->lockKey = key;
      r.notebook->lockedBody = 1;
    }
  } else {
    if (!gDekrypt) DataError();
    EndLockedBody();
  }
  SelectAgain(entry, range);
}

void ReadVersionInBody(ObjHandle entry, std::int32_t range) {
  Notebook* nb = Reader().notebook;
  char name[kAuthorBytes] = {}, address[kAuthorBytes] = {};
  ReadNotebookVersion();
  ReadNotebookStamp(name, address, kAuthorBytes);
  if (nb != nullptr) {
    std::memcpy(nb->authorName, name, kAuthorBytes);
    std::memcpy(nb->authorAddress, address, kAuthorBytes);
  }
  SelectAgain(entry, range);
}

void ReadWindowInBody(ObjHandle entry, std::int32_t range) {
  WindowPlacement ignored;
  ReadWindowPlacement(ignored);
  SelectAgain(entry, range);
}

void ReadForeign(ObjHandle entry, std::int32_t range) {
  std::int32_t left = ReadLong(10, kMaxForeignBytes);
  char buffer[4096];
  while (left > 0) {
    const std::size_t want = left < 4096 ? static_cast<std::size_t>(left) : sizeof buffer;
    const std::size_t got = ReaderIn().getBinary(buffer, want);
    if (got != want) DataError();
    left -= static_cast<std::int32_t>(got);
  }
  SelectAgain(entry, range);
}

// Pasted text changes content only: the state records are read to their end and dropped.
void IgnoreLock(ObjHandle entry, std::int32_t range) {
  ReadLong(0, static_cast<std::int32_t>(kLockKeyMask));
  ReadWord(15);
  SelectAgain(entry, range);
}

void IgnoreSettings(ObjHandle entry, std::int32_t range) {
  NotebookSettings dropped;
  ReadNotebookSettings(dropped);
  SelectAgain(entry, range);
}

void IgnoreVersion(ObjHandle entry, std::int32_t range) {
  ReaderState& r = Reader();
  const ReaderState kept = r;
  const std::size_t notes = gNotes.size();
  char name[kAuthorBytes] = {}, address[kAuthorBytes] = {};
  ReadNotebookVersion();
  ReadNotebookStamp(name, address, kAuthorBytes);
  r.version = kept.version;
  r.version100 = kept.version100;
  r.below111 = kept.below111;
  r.below151 = kept.below151;
  UseAlternativePrecedence(r.below151);
  gNotes.resize(notes);
  SelectAgain(entry, range);
}

RecordReaderFn PastingReader(int letter) {
  switch (letter) {
    case 'k': return IgnoreLock;
    case 'f': return IgnoreSettings;
    case 'v': return IgnoreVersion;
    case 'w': return ReadWindowInBody;  // reads the placement and drops it
    case 'P': case '`': return ReadForeign;  // reads the data and drops it
    default: return nullptr;
  }
}

RecordReaderFn BuiltinReader(int letter) {
  if (Reader().pasting)
    if (RecordReaderFn fn = PastingReader(letter)) return fn;
  switch (letter) {
    case 'A': return ReadGiven;
    case 'B': return ReadPageBreak;
    case 'H': return ReadRule;
    case 'I': return ReadIndependence;
    case 'P': case '`': return ReadForeign;
    case 'Q': return ReadTextItem;
    case 'T': return ReadCaseTheory;
    case 'V': return ReadDeclaration;
    case 'c': return ReadSources;
    case 'd': return ReadActive;
    case 'e': return ReadEnd;
    case 'f': return ReadSettings;
    case 'k': return ReadLock;
    case 'm': return ReadFontNumberMap;
    case 'p': return ReadItemFlags;
    case 's': return ReadStepList;
    case 't': return ReadContainerEnd;
    case 'v': return ReadVersionInBody;
    case 'w': return ReadWindowInBody;
    default: return nullptr;
  }
}

// The stamp's shifts (only read: nothing writes a stamp).
constexpr int kAddressShift[4] = {3, 1, 4, 1};
constexpr int kNameShift[8] = {2, 7, 1, 8, 2, 8, 1, 8};

}  // namespace

// One walk over the items does both: a notebook of many items is read from memory once.
void ItemsAsTheyRead(ObjHandle container) {
  int above = -1;  // the level of the item above (none yet)
  for (int i = FirstProp(container); i < ChildCount(container); ++i) {
    ObjHandle item = GetChild(container, i);
    if (IsTheory(item)) ItemsAsTheyRead(item);
    if (TypeOf(item) == kObjDeclaration) DeclarationAsTyped(item);
    Obj* data = ObjPtr(item);
    if (data->level == kLevelContinuesRow) continue;
    const int most = above + 1;
    if (data->level > most) {
      data->level = static_cast<std::uint8_t>(most);
      SetFlags(item, 0, kFlagCollapsed);
    }
    above = data->level;
  }
}

void SetRecordReader(char letter, RecordReaderFn fn) {
  const auto i = static_cast<unsigned char>(letter);
  if (i < gExtraReaders.size()) gExtraReaders[i] = fn;
}

std::vector<int>& ReaderNotes() { return gNotes; }

void EndLockedBody() {
  if (!gDekrypt) return;
  Reader().in = gPlainIn;
  gDekrypt.reset();
  gPlainIn = nullptr;
}

void ReadRecord(ObjHandle entry, std::int32_t range) {
  oIStream& in = ReaderIn();
  const int c = in.getChar();
  if (c == '\n') {
    if (in.getChar() != ' ') DataError();
    int d = in.getChar();
    while (d == ' ') d = in.getChar();
    if (d >= 0) in.unGetChar(d);
    SelectAgain(entry, range);
    return;
  }
  if (c == ' ') {
    SelectAgain(entry, range);
    return;
  }
  if (c < '@' || c > 'w') DataError();
  RecordReaderFn fn = BuiltinReader(c);
  if (fn == nullptr) fn = gExtraReaders[static_cast<std::size_t>(c)];
  if (fn == nullptr) DataError();
  fn(entry, range);
}

void ReadNotebookVersion() {
  ReaderState& r = Reader();
  r.version = ReadShort(0, 4000);
  const int minimum = r.version < 200 ? 163 : ReadShort(0, 999);
  const int own = ProgramVersion();
  if (r.version > own && own < minimum) gNotes.push_back(kMsgNewerVersion);
  if (r.version <= own && r.version < 100) gNotes.push_back(kMsgOlderVersion);
  r.version100 = r.version == 100;
  r.below111 = r.version < 111;
  r.below151 = r.version < 151;
  UseAlternativePrecedence(r.below151);
}

void DecodeStampAddress(const std::string& word, char* out, std::size_t size) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < word.size() && word[i] != ' ' && n + 1 < size; ++i) {
    int c = static_cast<unsigned char>(word[i]) - kAddressShift[i % 4];
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    out[n++] = static_cast<char>(c);
  }
  out[n] = '\0';
}

void DecodeStampName(const std::string& word, char* out, std::size_t size) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < word.size() && n + 1 < size; i += 2) {
    const int shift = kNameShift[(i / 2) % 8];
    const int hi = static_cast<unsigned char>(word[i]) - 'a' - shift;
    const int lo = static_cast<unsigned char>(word[i + 1]) - 'a' - shift;
    if (hi < 0 || hi > 15 || lo < 0 || lo > 15) DataError();
    out[n++] = static_cast<char>(hi << 4 | lo);
  }
  out[n] = '\0';
}

void ReadNotebookStamp(char* name, char* address, std::size_t size) {
  oIStream& in = ReaderIn();
  for (int c = in.getChar(); c >= 0; c = in.getChar()) {
    if (c == '~') {
      in.unGetChar(c);
      return;
    }
    if (c == '#') DecodeStampAddress(ReadWord(99), address, size);
    if (c == '$') DecodeStampName(ReadWord(99), name, size);
  }
}

void ReadWindowPlacement(WindowPlacement& p) {
  p.top = ReadLong(-2000, 5000);
  p.left = ReadLong(-2000, 5000);
  p.height = ReadLong(-2000, 5000);
  p.width = ReadLong(-2000, 5000);
  p.vScroll = ReadLong(0, 10000000);
  p.vRange = ReadLong(0, 10000000);
  p.hScroll = ReadLong(0, 10000000);
  p.hRange = ReadLong(0, 10000000);
}

}  // namespace calvora
