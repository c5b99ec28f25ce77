// The palette window: a floating tool window whose pane draws the palette grid from an
// off-screen picture, follows presses on its buttons, sends their codes to the notebook that
// has the focus, and answers tips.
#pragma once
#include <cstdint>
#include <memory>

#include "editing/palettes/palette_hit.h"
#include "ui/pane.h"

namespace calvora {

class oPixMap;

class PalettePane : public oPane {
 public:
  PalettePane();
  // Forgets the window, marks a layout change pending and removes the layouts' check marks.
  ~PalettePane() override;

  void draw() override;
  void click(Point p) override;
  int rightClick(Point p) override;
  void hover(Point p, int* cursorKind, int* helpId, Zone* zone) override;
  // The user closed the window: the notebook's layout becomes 0 and the window's place is kept.
  bool canClose() override;

  // Draws the grid into the picture again at the next paint.
  void discardPicture();

 private:
  void drawSubPalette(const PaletteGrid& sub, Point origin);

  std::unique_ptr<oPixMap> picture_;
};

// Whether the palette window is open, and its pane (null when it is not).
bool PaletteWindowOpen();
PalettePane* ThePalettePane();

// Opens the palette window in the layout (nothing for 0), at the kept zone moved onto the
// screen.
void OpenPalette(int layout);
// Closes the palette window, if it is open, keeping its place.
void ClosePalette();
// Carries out the layout change: a window open is closed and, for a layout above 0, opened
// again in it (0 forgets its zone); with none open the layout's window opens.
void UpdatePaletteLayout(int layout);
// The pane is drawn again, its picture discarded.
void RefreshPalettes();
// The typing style changed: the pane is drawn again when its grid shows the font button
// (as a button, or as the face of a sub-palette anchored on it).
void RefreshTypingStyleLabel();
// After the notebook's settings changed: the toggles follow its flags and are drawn again.
void RebuildPalette();
// The declared-name pages are rebuilt once at the next pass of the event loop, however
// many changes asked for it meanwhile.
void RequestNamePaletteRebuild();
// Does a requested rebuild now (the event loop's task does this).
void RebuildNamePalettesNow();

// The window's zone kept between runs ("PaletteZone" of the program's settings key).
void ReadPaletteZone();
void WritePaletteZone();

}  // namespace calvora
