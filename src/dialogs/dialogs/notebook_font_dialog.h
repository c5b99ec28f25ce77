// Dialog 4122 "노트북 글꼴": the face of the current notebook's mathematics (in the notebook
// and in graphs), its main, small and minimum sizes, and whether variables are set in
// italics. While the user types a size the smaller sizes follow it; a double click on a face
// accepts the dialog.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr int kDialogNotebookFont = 4122;

inline constexpr int kItemMathFamilies = 6505;
inline constexpr int kItemMathMainSize = 6507;
inline constexpr int kItemMathSmallSize = 6509;
inline constexpr int kItemMathMinSize = 6511;
inline constexpr int kItemMathItalic = 6512;

struct NotebookFontArgs {
  std::int32_t fontIndex = -1;  // the chosen entry of the face list (read back; -1 none)
  void* fontList = nullptr;     // the shell's list box while the dialog runs
  char mainSize[240] = {};
  char smallSize[240] = {};
  char minSize[240] = {};
  std::uint8_t italic = 0;      // non-zero: variables in italics
  char family[32] = {};         // the face selected when the list is made
};

// 1 OK (the record then holds the choices), 0 Cancel, -1 when the dialog cannot be made.
int NotebookFontDialog(NotebookFontArgs* args);

// The size rules while a size field of the running dialog is edited: the smaller sizes follow
// the main size, and none exceeds the size above it. Values 1 to 5 are left as typed (a
// two-digit size is on its way); an empty or non-numeric field shows 6.
void MathFontSizeChanged(int itemId);

// The math font command: the current notebook's face, sizes and italics through the dialog;
// after OK they are stored and the notebook is redrawn. Nothing without a notebook.
void AskNotebookFont();

}  // namespace calvora
