// What the clipboard and the foreign pictures need of the typeset display and the text
// editor: measuring and drawing an expression's display tree, its printable encoding, the
// active editor's colours and the clipboard info window. The start-up installs the typeset
// host below; without it the default host measures nothing, writes no encoding and reads
// none, so copies of expressions give empty pictures and pastes give no expression.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "ports/ports/color.h"

namespace calvora {

class eExpr;
class oMeasurePort;
class oGraphPort;

// The layout box of a measured tree and its font size, in the measuring port's units.
struct ExprLayoutBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  int baseline = 0;  // below the top
  int fontSize = 0;
};

// The six colours of a text-item editor and its transparent flag.
struct EditorColours {
  Rgba table[6] = {{255, 255, 255, 255}, {191, 191, 191, 255}, {220, 220, 220, 255},
                   {127, 127, 127, 255}, {64, 64, 64, 255},    {0, 0, 0, 255}};
  bool transparent = false;
};

class ClipboardDisplay {
 public:
  virtual ~ClipboardDisplay() = default;
  // Clears the tree's layout and measures it again on the port.
  virtual ExprLayoutBox relayout(eExpr* tree, oMeasurePort& port);
  // Draws the measured tree into the port with the display's picture mode on.
  virtual void drawPicture(eExpr* tree, oGraphPort& port);
  // The tree's display-object encoding ("]|Expr|[" ... "]|[", no line prefix); raises on
  // failure.
  virtual std::string writeEncoding(eExpr* tree, const EditorColours& colours);
  // One encoding read from memory; null when the bytes hold none.
  virtual eExpr* readEncoding(const std::uint8_t* bytes, std::size_t length);
  virtual void disposeTree(eExpr* tree);
  // A new empty paragraph (the expression of a picture that holds none).
  virtual eExpr* newEmptyParagraph();
  // The active text-item editor's colours, or the defaults when none is active.
  virtual EditorColours activeEditorColours();
  // The clipboard info window: open or not, and the forgetting of its cached preview and
  // its redraw after a picture was copied.
  virtual bool infoWindowOpen();
  virtual void resetInfoWindowPreview();
};

// The host in use; null restores the default.
ClipboardDisplay& GetClipboardDisplay();
void SetClipboardDisplay(ClipboardDisplay* host);

// The typeset display's host: trees measured and drawn through the display objects, written
// and read in the display-object encoding. The editor's colours and the info window keep
// the defaults until the text editor and the window answer them.
class TypesetClipboardDisplay : public ClipboardDisplay {
 public:
  ExprLayoutBox relayout(eExpr* tree, oMeasurePort& port) override;
  void drawPicture(eExpr* tree, oGraphPort& port) override;
  std::string writeEncoding(eExpr* tree, const EditorColours& colours) override;
  eExpr* readEncoding(const std::uint8_t* bytes, std::size_t length) override;
  void disposeTree(eExpr* tree) override;
  eExpr* newEmptyParagraph() override;
};
TypesetClipboardDisplay& TypesetClipboardHost();

}  // namespace calvora
