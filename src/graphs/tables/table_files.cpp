#include "graphs/tables/table_files.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_cells.h"
#include "core/io/stream.h"

namespace calvora {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::size_t kDetailLength = 13;

bool NumberChar(int c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == '?' ||
         c == static_cast<unsigned char>(kInfinitySign);
}

// The reading state of one ReadTableValues.
class TableReader {
 public:
  TableReader(ObjHandle table, std::int32_t limit)
      : table_(table), complex_(IsComplexTable(table)), limit_(limit) {}

  void Read(oIStream& in);

 private:
  bool Done() const { return limit_ >= 0 && stored_ >= limit_; }
  void Number(const std::string& text);
  void FirstLineNumber(double v);
  void LaterLineNumber(double v);
  void LineEnd();
  void FixLayout();
  void Store(double v);
  void StoreComplex(double re, double im);
  void Argument(double v);
  void FinishRange();
  [[noreturn]] void Broken();

  ObjHandle table_;
  bool complex_;
  std::int32_t limit_;
  std::int32_t stored_ = 0;
  int inLine_ = 0;    // numbers seen in the current line
  int layout_ = 0;    // columns; 0 until the first line is done
  bool argument_ = false;
  double first_[3] = {};
  double firstArg_ = 0, prevArg_ = 0;
  double largest_ = -kInf, smallest_ = kInf;
  int differences_ = 0;
  double pendingRe_ = 0;
  std::string last_;  // the text of the number being taken
};

void TableReader::Read(oIStream& in) {
  std::string run;
  for (;;) {
    const int c = in.getChar();
    const bool inRun = c >= 0 && (NumberChar(c) || ((c == 'e' || c == 'E') && !run.empty()));
    if (inRun) {
      run.push_back(static_cast<char>(c));
      continue;
    }
    if (!run.empty()) {
      Number(run);
      run.clear();
      if (Done()) break;
    }
    if (c < 0) break;
    if (c == '\n') {
      LineEnd();
      if (Done()) break;
    }
  }
  FinishRange();
}

void TableReader::Number(const std::string& text) {
  last_ = text;
  const double v = ReadTableNumber(text);
  ++inLine_;
  if (layout_ == 0)
    FirstLineNumber(v);
  else
    LaterLineNumber(v);
}

void TableReader::FirstLineNumber(double v) {
  if (inLine_ > 3) RaiseError(kMsgTableTooManyColumns);
  if (inLine_ == 3 && !complex_) RaiseError(kMsgTableThreeColumnsReal);
  first_[inLine_ - 1] = v;
  if (inLine_ == 1) firstArg_ = prevArg_ = v;
  if ((inLine_ == 2 && !complex_) || inLine_ == 3) argument_ = true;
}

void TableReader::LaterLineNumber(double v) {
  if (inLine_ > layout_) Broken();
  const int column = argument_ ? inLine_ - 1 : inLine_;  // 0: the argument
  if (column == 0) {
    Argument(v);
  } else if (!complex_) {
    Store(v);
  } else if (column == 1) {
    pendingRe_ = v;
  } else {
    StoreComplex(pendingRe_, v);
  }
}

void TableReader::Argument(double v) {
  const double d = v - prevArg_;
  largest_ = std::max(largest_, d);
  smallest_ = std::min(smallest_, d);
  ++differences_;
  prevArg_ = v;
}

void TableReader::LineEnd() {
  if (layout_ == 0) {
    // Blank lines before the first numbers fix nothing.
    if (inLine_ > 0) FixLayout();
  } else if (inLine_ != layout_) {
    Broken();
  }
  inLine_ = 0;
}

void TableReader::FixLayout() {
  layout_ = complex_ ? (argument_ ? 3 : 2) : (argument_ ? 2 : 1);
  // A complex table needs both parts of each value.
  if (inLine_ != layout_) Broken();
  if (!complex_)
    Store(first_[argument_ ? 1 : 0]);
  else if (argument_)
    StoreComplex(first_[1], first_[2]);
  else
    StoreComplex(first_[0], first_[1]);
}

void TableReader::Store(double v) {
  AppendTableValue(table_, v);
  ++stored_;
}

void TableReader::StoreComplex(double re, double im) {
  AppendTableComplex(table_, re, im);
  ++stored_;
}

void TableReader::FinishRange() {
  if (!argument_ || stored_ == 0) return;
  if (differences_ == 0) {
    SetTableRange(table_, firstArg_, TableStep(table_));
    return;
  }
  if (smallest_ != 0 && std::fabs((largest_ - smallest_) / smallest_) < 0.001) {
    SetTableRange(table_, firstArg_, (prevArg_ - firstArg_) / differences_);
    return;
  }
  SetTableRange(table_, 1, 1);
  GetUserServices().ShowNote(kMsgTableIrregularArguments);
}

void TableReader::Broken() {
  if (limit_ >= 0) RaiseError(kMsgNotebookDataError);
  std::string detail = "\"" + last_.substr(0, kDetailLength);
  detail += last_.size() > kDetailLength ? "..." : "\"";
  SetErrorFileName(detail.c_str());
  RaiseError(kMsgTableRaggedLines);
}

}  // namespace

double ReadTableNumber(const std::string& text) {
  const std::string inf(1, kInfinitySign);
  if (text == "?") return std::numeric_limits<double>::quiet_NaN();
  if (text == inf) return kInf;
  if (text == "-" + inf) return -kInf;
  double v = 0;
  if (std::sscanf(text.c_str(), "%lf", &v) != 1) return 0;
  return v;
}

void ReadTableValues(ObjHandle table, oIStream& in, std::int32_t limit) {
  DropCellEdit(table);
  SetTableCount(table, 0, false);
  if (limit == 0) return;
  TableReader(table, limit).Read(in);
}

std::string TableValueLine(ObjHandle table, std::int32_t k) {
  if (!IsComplexTable(table)) return RealToText(TableValue(table, k), true, RealTextMode::kFull) + "\n";
  const std::complex<double> z = TableComplexValue(table, k);
  return RealToText(z.real(), true, RealTextMode::kFull) + "\t" +
         RealToText(z.imag(), true, RealTextMode::kFull) + "\n";
}

void WriteTableValues(ObjHandle table, oOStream& out) {
  CommitCellEdit(table);
  const std::int32_t n = TableCount(table);
  for (std::int32_t k = 0; k < n; ++k) {
    out.writeString(TableValueLine(table, k).c_str());
    CheckUserAbort();
  }
}

}  // namespace calvora
