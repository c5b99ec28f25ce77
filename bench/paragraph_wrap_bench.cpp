// Wraps a paragraph of 5,000 words at three widths, then retypes one word in its middle and
// lays the paragraph out again, then lengthens that word and lays it out again. Prints the
// times and how many lines each layout broke. The
// result is checked against a fresh layout of a copy. No other program lays out these
// trees, so there is no peer to compare.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"
#include "platform/windows/test_application.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr int kWords = 5000;

// Words of 1 to 9 letters, a space after each.
std::unique_ptr<eDxString> Paragraph(int width) {
  auto p = NewDxString(2 * kWords, nullptr);
  p->width = width;
  for (int k = 0; k < kWords; ++k) {
    const int n = 1 + k % 9;
    p->setChild(2 * k, NewWord(std::string(static_cast<std::size_t>(n), static_cast<char>('a' + k % 26)), 0,
                               dobj::UnsetStyle(), 0));
    p->setChild(2 * k + 1, NewPseudo('s', nullptr, 0));
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  platform::EnsureTestApplication(argc, argv);
  InitGraphics();
  std::unique_ptr<oPixMap> pixmap(NewPixMap(Zone{0, 0, 1600, 100, 0, 0}, Display().screenScale, 0x8000));
  bool ok = true;
  for (int width : {150, 300, 600}) {
    auto root = NewSimpString(1);
    root->setChild(0, Paragraph(width));
    auto& p = static_cast<eDxString&>(*root->child(0));
    ExprDisplayState st(*pixmap, pixmap.get());
    auto start = Clock::now();
    MeasureExprTree(*root, st);
    const double full = Ms(Clock::now() - start);
    const int lines = p.lineCount(), broken = p.linesLaidOut;

    // Retype the middle word: the same length, other letters.
    auto* word = static_cast<eWord*>(p.child(kWords & ~1));
    word->replaceText(0, word->length(), std::string(static_cast<std::size_t>(word->length()), 'z'));
    word->invalidatePath();
    start = Clock::now();
    MeasureExprTree(*root, st);
    const double again = Ms(Clock::now() - start);
    const int brokenAgain = p.linesLaidOut - broken;

    // Then lengthen it by three letters: the breaks after it move until they agree again.
    word = static_cast<eWord*>(p.child(kWords & ~1));
    word = word->replaceText(0, 0, "zzz");  // a longer word may be a new one
    word->invalidatePath();
    const int brokenBefore = p.linesLaidOut;
    start = Clock::now();
    MeasureExprTree(*root, st);
    const double longer = Ms(Clock::now() - start);
    const int brokenLonger = p.linesLaidOut - brokenBefore;

    std::unique_ptr<eExpr> copy = root->copy();
    ExprDisplayState fresh(*pixmap, pixmap.get());
    MeasureExprTree(*copy, fresh);
    const auto& c = static_cast<const eDxString&>(*copy->child(0));
    ok = ok && c.lineCount() == p.lineCount() && copy->box.bottom == root->box.bottom && lines > 1;
    std::printf("width %3d pt: %d lines in %.2f ms; after retyping one word %.2f ms, %d lines laid out again;"
                " after lengthening it %.2f ms, %d lines\n",
                width, lines, full, again, brokenAgain, longer, brokenLonger);
  }
  std::printf("%s\n", ok ? "result checked" : "RESULT WRONG");
  return ok ? 0 : 1;
}
