// A memory clipboard, the clipboard layer's data object and a fake typeset display whose
// "expressions" are the encoding texts themselves.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/errors.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/clipboard_formats.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"
#include "shell/clipboard/clipboard.h"

namespace calvora {

// A tree of the fake display: the encoding it was read from.
struct FakeTree {
  std::string encoding;
};
inline eExpr* AsExpr(FakeTree* t) { return reinterpret_cast<eExpr*>(t); }
inline FakeTree* AsFake(eExpr* e) { return reinterpret_cast<FakeTree*>(e); }

class FakeDisplay : public ClipboardDisplay {
 public:
  ~FakeDisplay() override {
    for (FakeTree* t : live) delete t;
  }
  ExprLayoutBox relayout(eExpr*, oMeasurePort& port) override {
    measuredScale = port.scale;
    return box;
  }
  void drawPicture(eExpr*, oGraphPort& port) override {
    Zone inner{port.frame.left + 2, port.frame.top + 2, port.frame.right - 2,
               port.frame.bottom - 2, 0, 0};
    port.paintZone(inner, Rgba{255, 0, 0, 255});
    ++draws;
  }
  std::string writeEncoding(eExpr* tree, const EditorColours&) override {
    if (raiseOnWrite) RaiseError(raiseOnWrite);
    return tree ? AsFake(tree)->encoding : std::string();
  }
  eExpr* readEncoding(const std::uint8_t* bytes, std::size_t length) override {
    std::string text(reinterpret_cast<const char*>(bytes), length);
    if (text.compare(0, 8, "]|Expr|[") != 0) return nullptr;
    auto* t = new FakeTree{text.substr(0, text.find('\0'))};
    live.insert(t);
    return AsExpr(t);
  }
  void disposeTree(eExpr* tree) override {
    live.erase(AsFake(tree));
    delete AsFake(tree);
  }
  eExpr* newEmptyParagraph() override {
    auto* t = new FakeTree{"(empty)"};
    live.insert(t);
    return AsExpr(t);
  }
  bool infoWindowOpen() override { return infoOpen; }
  void resetInfoWindowPreview() override { ++infoResets; }

  FakeTree* make(const std::string& encoding) {
    auto* t = new FakeTree{encoding};
    live.insert(t);
    return t;
  }

  ExprLayoutBox box{0, 0, 200, 100, 60, 40};
  int measuredScale = 0;
  int draws = 0;
  int raiseOnWrite = 0;
  bool infoOpen = false;
  int infoResets = 0;
  std::set<FakeTree*> live;
};

struct ClipboardFixture : ::testing::Test {
  void SetUp() override {
    RegisterApplicationFormats();
    savedDisplay = Display();
    Display() = DisplayMetrics{};  // a 96-dpi screen
    MakeFontTable();
    InitFontCache();
    platform::SetClipboardBackend(&memory);
    SetClipboardDisplay(&display);
  }
  void TearDown() override {
    Clip() = ClipboardGlobals{};
    SetClipboardDisplay(nullptr);
    platform::SetClipboardBackend(nullptr);
    Display() = savedDisplay;
  }
  // The formats are numbered in the order of registration: the application object's
  // seventeen come first, as at start-up.
  static void RegisterApplicationFormats() {
    for (const char* name :
         {"Calvora Zeziv Expression", "Native", "OwnerLink", "ObjectLink", "Embedded Object",
          "Embed Source", "Link Source", "Object Descriptor", "Link Source Descriptor", "FileName",
          "FileNameW", "Rich Text Format", "RichEdit Text and Objects",
          "Office Drawing Shape Format", "MathType EF", "Encapsulated Postscript", "ADOBE AI3"})
      platform::RegisterClipboardFormat(name);
  }
  // What another program would paste as text.
  std::string systemText() { return memory.data(platform::kMimeText).value_or("<none>"); }

  platform::MemoryClipboard memory;
  FakeDisplay display;
  DisplayMetrics savedDisplay;
};

}  // namespace calvora
