// The walk of catalogue-driven text: what each kind of display node writes, through the
// templates of the active catalogue (block 0 numbers the structures).
#pragma once
#include <vector>

#include "display/objects/style_record.h"
#include "notebook/catalog/catalog_text.h"

namespace calvora {

class eExpr;
class oOStream;

// The state of the generation running (one at a time).
struct GeneratorState {
  oOStream* out = nullptr;
  dobj::StyleRecord current;  // the style of the text written last
  int block = 1;              // the character block of the current style's face
  std::vector<dobj::StyleRecord> stack;
  CatalogBackground background;
  bool plain = false;
};
GeneratorState& Generator();

// Writes the node (and what it holds) onto the generator's output.
void GenerateNode(const eExpr& node);

// Template numbers of block 0.
inline constexpr int kTplRoot = 127;
inline constexpr int kTplLineSeparator = 119;

}  // namespace calvora
