// A notebook of 200 text items of 50 words each: its file text read as Open reads it, laid
// out and drawn; then 200 characters typed into the middle word of the middle item, each key
// timed from the keystroke to the repaint request (the key run by the focused text item's
// command interpreter, as the window's keys are, the item laid out again and the notebook
// re-laid out, where only the edited item is measured). Prints the open, layout and draw times and the median and 95th
// percentile per key (the aim: under 2 ms), and checks that the typed text is in the item
// and that a save of the typed notebook reads back with the typed text.
// No other program reads or edits these trees, so there is no peer to compare with.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "display/display_context.h"
#include "display/items/text_items.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "display/objects/paragraph.h"
#include "display/objects/text_edit.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "editing/encode_rewrites.h"
#include "editing/keys/command_codes.h"
#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_commands.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_reader.h"
#include "notebook/file/notebook_writer.h"
#include "notebook/notebook.h"
#include "platform/windows/test_application.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/pixmap.h"

namespace {

using namespace calvora;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 200;
constexpr int kWords = 50;
constexpr int kKeys = 200;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::unique_ptr<Notebook> Read(const std::string& text) {
  EditingKeySink keys;
  ReadReport report;
  std::unique_ptr<Notebook> nb;
  if (RunGuarded([&] { nb = ReadNotebookText(text, keys, ReadOptions{}, report); }) != 0) return nullptr;
  return nb;
}

// The file text of the notebook: items of words of 3 to 9 letters.
std::string NotebookText() {
  auto nb = Read("~v360 200\n~w143 5 289 549 0 0 0 0 ~e\n");
  if (!nb) return {};
  for (int i = 0; i < kItems; ++i) {
    std::string text;
    for (int w = 0; w < kWords; ++w) {
      if (w) text += ' ';
      text += std::string(static_cast<std::size_t>(3 + (i + w) % 7), static_cast<char>('a' + (i * 7 + w) % 26));
    }
    InsertChild(nb->root, ChildCount(nb->root), NewTextItemFromString(text, 0, 'c'));
  }
  return NotebookFileText(*nb);
}

std::vector<ObjHandle> TextItems(const Notebook& nb) {
  std::vector<ObjHandle> out;
  for (int i = FirstProp(nb.root); i < ChildCount(nb.root); ++i)
    if (TypeOf(GetChild(nb.root, i)) == kObjTextItem) out.push_back(GetChild(nb.root, i));
  return out;
}

ObjHandle gEdited;  // the item typed into

std::string Words(ObjHandle item) {
  std::string s;
  TextItemTree(item)->traverse(false, true, {}, [&](eExpr& leaf) {
    if (leaf.isWord()) s += static_cast<eWord&>(leaf).text();
  });
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  platform::EnsureTestApplication(argc, argv);
  InitGraphics();
  InstallEncodeRewrites();
  const std::string file = NotebookText();
  if (file.empty()) {
    std::printf("RESULT WRONG: the notebook could not be made\n");
    return 1;
  }
  auto t0 = Clock::now();
  std::unique_ptr<Notebook> nb = Read(file);
  const double open = Ms(Clock::now() - t0);
  std::vector<ObjHandle> items = nb ? TextItems(*nb) : std::vector<ObjHandle>{};
  bool ok = items.size() == static_cast<std::size_t>(kItems);

  std::unique_ptr<oPixMap> pixmap(NewPixMap(Zone{0, 0, 800, 1000, 0, 0}, Display().screenScale, 0x8000));
  DisplayContext ctx(*pixmap, DefaultDisplaySettings());
  t0 = Clock::now();
  SizeObjAt(ctx, nb->root, 0);
  const double layout = Ms(Clock::now() - t0);
  ctx.update = Zone{0, 0, 800, 1000, 0, 0};
  t0 = Clock::now();
  DrawNotebookAt(ctx, nb->root, Point{0, 0});
  const double draw = Ms(Clock::now() - t0);

  // Typing into the middle of the middle item.
  gEdited = items.empty() ? kNoObj : items[items.size() / 2];
  const std::string before = ok ? Words(gEdited) : std::string();
  eExpr* paragraph = ok ? TextItemTree(gEdited) : nullptr;
  SetCurrentNotebook(nb.get(), nullptr);
  if (paragraph) {
    SetTextFocus(gEdited);
    TextEditState* ed = FocusedTextEdit();
    eExpr* word = paragraph->child(kWords);  // the middle word (words and spaces alternate)
    const int at = static_cast<eWord*>(word)->length() / 2;
    ok = ok && ed;
    if (ed) {
      ed->selections.clear();
      AddSelection(*ed, word, at, at);
      ed->current = TextSelRec{word, at, at};
    }
  }
  std::vector<double> perKey;
  long measured = 0;
  for (int k = 0; ok && k < kKeys; ++k) {
    const long nodesBefore = ctx.nodesMeasured;
    const auto start = Clock::now();
    if (!DoTextItemCommand(kCodeTypedChar + 'q')) {
      ok = false;
      break;
    }
    SizeObjAt(ctx, nb->root, 0);  // the repaint request follows the re-layout
    perKey.push_back(Ms(Clock::now() - start));
    measured += ctx.nodesMeasured - nodesBefore;
  }
  const std::string after = ok ? Words(gEdited) : std::string();
  if (ok && after.size() != before.size() + kKeys) std::printf("the typed text is not in the item\n");
  ok = ok && after.size() == before.size() + kKeys &&
       std::count(after.begin(), after.end(), 'q') >= kKeys &&
       after.find(std::string(kKeys, 'q')) != std::string::npos;  // at one caret
  // The typed notebook saves and reads back with the typed text in the item.
  const std::string saved = ok ? NotebookFileText(*nb) : std::string();
  std::unique_ptr<Notebook> again = ok ? Read(saved) : nullptr;
  const std::vector<ObjHandle> reread = again ? TextItems(*again) : std::vector<ObjHandle>{};
  if (ok && (reread.size() != items.size() || Words(reread[items.size() / 2]) != after)) {
    std::printf("the typed notebook does not read back\n");
    ok = false;
  }
  std::sort(perKey.begin(), perKey.end());
  const double median = perKey.empty() ? 0 : perKey[perKey.size() / 2];
  const double p95 = perKey.empty() ? 0 : perKey[perKey.size() * 95 / 100];
  std::printf("%d text items of %d words (%zu bytes): open %.1f ms, lay out %.1f ms, draw %.1f ms\n", kItems,
              kWords, file.size(), open, layout, draw);
  std::printf("%d keys typed into item %d: median %.3f ms, 95th percentile %.3f ms per key (aim: under 2 ms), "
              "%.0f nodes measured per key\n",
              kKeys, kItems / 2, median, p95, perKey.empty() ? 0.0 : static_cast<double>(measured) / perKey.size());
  std::printf("%s\n", ok ? "result checked" : "RESULT WRONG");
  ClearTextFocus();
  ClearCurrentNotebook(false);
  UninstallEncodeRewrites();
  return ok ? 0 : 1;
}
