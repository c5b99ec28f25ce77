// Measures and draws a row of 10,000 characters in words of mixed styles (bold, italic, one
// size larger) with spaces between, then types one character into a word in the middle and
// measures the row again: the second pass must measure only the changed word and its row.
// Prints both times. No other program lays out these trees, so there is no peer to compare.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/style_table.h"
#include "display/objects/text_edit.h"
#include "display/objects/word.h"
#include "platform/windows/test_application.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

dobj::StyleRecord StyleOf(int k) {
  dobj::StyleRecord s = dobj::UnsetStyle();
  if (k % 3 == 0) s.bold = dobj::kStyleOn;
  if (k % 3 == 1) s.setItalicKind(dobj::kStyleOn);
  if (k % 3 == 2) s.size = dobj::kSizeUnchanged + 1;
  return s;
}

// Words of 1 to 12 letters and a space after each, 10,000 characters in all.
std::unique_ptr<eSimpString> MixedRow() {
  std::vector<std::unique_ptr<eExpr>> items;
  int chars = 0;
  for (int k = 0; chars < 10000; ++k) {
    const int n = 1 + k % 12;
    items.push_back(NewWord(std::string(static_cast<std::size_t>(n), static_cast<char>('a' + k % 26)), 0,
                            StyleOf(k), k % 7 == 0 ? 0xE0 : 0));
    items.push_back(NewPseudo('s', nullptr, 0));
    chars += n + 1;
  }
  auto row = NewSimpString(static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) row->setChild(static_cast<int>(i), std::move(items[i]));
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  platform::EnsureTestApplication(argc, argv);
  InitGraphics();
  std::unique_ptr<oPixMap> pixmap(NewPixMap(Zone{0, 0, 1600, 100, 0, 0}, Display().screenScale, 0x8000));
  auto root = NewSimpString(1);
  root->setChild(0, MixedRow());
  ExprDisplayState st(*pixmap, pixmap.get());

  auto start = Clock::now();
  MeasureExprTree(*root, st);
  DrawExprTree(*root, st, 0, 10);
  const double full = Ms(Clock::now() - start);
  const long fullNodes = st.nodesMeasured;

  // One key typed at the end of a word in the middle of the row.
  eExpr& row = *root->child(0);
  const int at = (row.count() / 2) & ~1;
  auto* word = static_cast<eWord*>(row.child(at));
  TextEditState ed;
  ed.current = {word, word->length(), word->length()};
  ed.code = static_cast<unsigned char>(word->text()[0]);
  word->keystroke(ed);
  st.nodesMeasured = 0;
  start = Clock::now();
  MeasureExprTree(*root, st);
  const double again = Ms(Clock::now() - start);
  const long againNodes = st.nodesMeasured;

  // The incremental result must be the one a fresh measure gives.
  std::unique_ptr<eExpr> copy = root->copy();
  ExprDisplayState fresh(*pixmap, pixmap.get());
  MeasureExprTree(*copy, fresh);
  const bool ok = againNodes == 3 && copy->box.right == root->box.right &&
                  copy->box.bottom == root->box.bottom;
  std::printf("measure and draw of a row of 10,000 characters in %d items: %.2f ms (%ld nodes measured)\n",
              row.count(), full, fullNodes);
  std::printf("re-measure after one typed character: %.3f ms, %ld nodes measured (the word, its row, the root)\n",
              again, againNodes);
  std::printf("%s\n", ok ? "result checked" : "RESULT WRONG");
  return ok ? 0 : 1;
}
