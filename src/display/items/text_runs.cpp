// Plain text turned into the words and spaces of a paragraph, and the items made from it.
#include <string>

#include "display/display_services.h"
#include "display/items/text_items.h"
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/word.h"

namespace calvora {

namespace {

// A word takes characters while it holds at most this many (so runs of at most 17).
constexpr int kRunCharacters = 16;

// The byte length of the character at i: a lead byte takes its trail with it.
std::size_t CharBytes(std::string_view text, std::size_t i) {
  return IsPairLead(text, static_cast<int>(i)) && i + 1 < text.size() ? 2 : 1;
}

}  // namespace

void AppendTextRunNodes(std::vector<std::unique_ptr<eExpr>>& out, std::string_view text,
                        const dobj::StyleRecord& style, int colour) {
  std::string run;
  int characters = 0;
  bool asian = false;  // the run holds double-byte characters (an eAsian run)
  auto endRun = [&] {
    if (!run.empty()) {
      if (asian) out.push_back(NewAsian(run, 0, style, colour));
      else out.push_back(NewWord(run, 0, style, colour));
    }
    run.clear();
    characters = 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      endRun();
      out.push_back(NewPseudo('s', &style, colour));
      ++i;
      continue;
    }
    const std::size_t n = CharBytes(text, i);
    // Double-byte characters go into runs of their own: a double-byte run holds only pairs.
    if (characters > kRunCharacters || (!run.empty() && asian != (n == 2))) endRun();
    asian = n == 2;
    run.append(text.substr(i, n));
    ++characters;
    i += n;
  }
  endRun();
}

std::unique_ptr<eDxString> AppendTextRuns(std::unique_ptr<eDxString> paragraph, std::string_view text,
                                          const dobj::StyleRecord& style, int colour) {
  std::vector<std::unique_ptr<eExpr>> nodes;
  AppendTextRunNodes(nodes, text, style, colour);
  if (nodes.empty()) return paragraph;
  const int at = paragraph->count();
  // A paragraph without a parent leaves the grown copy to its caller.
  std::unique_ptr<eDxString> grown(
      static_cast<eDxString*>(paragraph->replaceRange(at, at, static_cast<int>(nodes.size()))));
  for (std::size_t k = 0; k < nodes.size(); ++k) grown->setChild(at + static_cast<int>(k), std::move(nodes[k]));
  return grown;
}

ObjHandle NewTextItemFromString(std::string_view text, int width, int kind) {
  auto paragraph = NewDxString(0, nullptr);
  paragraph->width = width > 0 ? width : CurrentDisplaySettings().textWidth;
  paragraph = AppendTextRuns(std::move(paragraph), text, dobj::UnchangedStyle(), 0);
  return NewTextItem(std::move(paragraph), kind);
}

}  // namespace calvora
