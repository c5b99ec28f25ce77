#include "graphs/file/table_records.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/io/stream.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "editing/selection.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_cells.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/item_writer.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/text_writer.h"

namespace calvora {
namespace {

constexpr int kFileOpen = 0x01;       // the values are shown
constexpr int kFileAltHeader = 0x02;  // the alternative header style

oOStream& Out() { return *TextWriter().out; }

// A double in its shortest exact C form; an undefined value is "?".
std::string RealWord(double x) {
  if (!std::isfinite(x)) return RealToText(x, true, RealTextMode::kFull);
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

// "?" is undefined; anything else must be a whole C-form number (636 otherwise, an
// undefined value under force open).
double RealOfWord(const std::string& word) {
  if (word == "?") return std::numeric_limits<double>::quiet_NaN();
  double x = 0;
  const char* first = word.c_str() + (word[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(first, word.c_str() + word.size(), x);
  if (r.ec == std::errc() && r.ptr == word.c_str() + word.size()) return x;
  if (!Reader().forceOpen) RaiseError(kMsgNotebookDataError);
  return std::numeric_limits<double>::quiet_NaN();
}

void WriteTable(ObjHandle table) {
  // A number typed into a cell and not stored yet is saved with the rest.
  if (IsTable(table)) CommitCellEdit(table);
  const TableData* d = TableDataOf(table);
  if (d == nullptr) return;
  const bool complex = IsComplexTable(table);
  const int flags = ((d->flags & kTableOpen) ? kFileOpen : 0) |
                    ((d->flags & kTableAltHeader) ? kFileAltHeader : 0);
  Out().printf("~N%c%d %d ", complex ? 'C' : 'R', 1, flags);
  Out().printf("%s %s %d ? ? ? ?\n", RealWord(d->start).c_str(), RealWord(d->step).c_str(),
               d->count);
  for (std::int32_t k = 0; k < d->count; ++k) {
    if (complex) {
      const std::complex<double> z = TableComplexValue(table, k);
      Out().printf("%s\t%s\n", RealWord(z.real()).c_str(), RealWord(z.imag()).c_str());
    } else {
      Out().printf("%s\n", RealWord(TableValue(table, k)).c_str());
    }
  }
  // The knowledge build makes a bare definition of two factors the application of the first
  // to the second; one that is still a product was typed in parentheses, and is written in
  // them so that it reads back as the same product.
  ObjHandle head = TableHead(table);
  const bool typedProduct = TypeOf(head) == kObjProduct && ChildCount(head) == 2;
  if (typedProduct) Out().writeChar('(');
  WriteObjText(head, false);
  if (typedProduct) Out().writeChar(')');
  WriteItemFlags(table);
}

void ReadTable(ObjHandle entry, std::int32_t range) {
  const int letter = ReadCharInField();
  if (letter != 'R' && letter != 'C') RaiseError(kMsgNotebookDataError);
  if (ReadShort(0, 32767) != 1) RaiseError(kMsgNotebookDataError);
  const int flags = ReadShort(0, 15);
  const double start = RealOfWord(ReadWord(100));
  const double step = RealOfWord(ReadWord(100));
  const std::string countWord = ReadWord(100);
  std::int32_t count = 0;
  const auto r = std::from_chars(countWord.c_str(), countWord.c_str() + countWord.size(), count);
  if (r.ec != std::errc() || count < 0 || count > kMaxTableValues) {
    if (!Reader().forceOpen) RaiseError(kMsgNotebookDataError);
    count = 0;
  }
  SkipLine();
  const bool complex = letter == 'C';
  UniqueTree table(NewTable(kTableKind, complex, count));
  SetTableRange(table.get(), start, step);
  SetTableCount(table.get(), count, true);
  for (std::int32_t k = 0; k < count; ++k) {
    if (complex) {
      // The two parts are split by a tab, which is no word separator of the field reader.
      std::string word = ReadWord(200);
      const std::size_t tab = word.find('\t');
      const std::string imag = tab != std::string::npos ? word.substr(tab + 1) : ReadWord(100);
      if (tab != std::string::npos) word.resize(tab);
      if (word.empty() || imag.empty()) RaiseError(kMsgNotebookDataError);
      SetTableComplexValue(table.get(), k, RealOfWord(word), RealOfWord(imag));
    } else {
      SetTableValue(table.get(), k, RealOfWord(ReadWord(100)));
    }
  }
  if (TableData* d = TableDataOf(table.get())) {
    if (flags & kFileOpen) d->flags |= kTableOpen;
    if (flags & kFileAltHeader) d->flags |= kTableAltHeader;
  }
  ObjHandle placed = InsertRecordItem(table, entry, range);
  Select(TableHead(placed), -1);
}

}  // namespace

void InstallTableRecords() {
  SetTextWriterEntry(kObjTableFunction, WriteTable);
  SetRecordReader('N', ReadTable);
}

}  // namespace calvora
