// Catalogue-driven text: a display tree turned into text by walking it and expanding the
// templates of the active text catalogue. Which language comes out (linear text that typing
// reads back, a markup language ...) is decided by the catalogue alone.
//
// Template language: any character but '?' is written as it stands; "??" writes '?', "?."
// a line feed, "?," a tab; "?" and one to three digits the character of that code (at most
// 255); "?a" to "?z" (or "?A" to "?Z") the node's child references; "?{" and "?}" push and
// pop the current style.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace calvora {

class eExpr;
class oOStream;

// Called for a child reference: k = 0 for "a" up to 25 for "z".
using CatalogChildStep = std::function<void(int k)>;

struct CatalogBackground {
  std::uint8_t red = 255, green = 255, blue = 255;
};

// The text of the tree through the active catalogue's root template (127): "?a" the
// generated text, "?b" the display-object encoding, "?c" the tree as an Encapsulated
// PostScript picture (the PostScript font list is filled with the tree's fonts for it), "?d"
// the encoding escaped for HTML, "?e" HTML size parameters. "?}" without its "?{" raises 670.
std::string GenerateCatalogText(const eExpr& tree, CatalogBackground background, bool plain);
// Expands template `number` of block `block` onto the output of the generation running
// (a null step writes child references as they stand). Block 18 uses the part after "::".
void ExpandCatalogTemplate(int block, int number, const CatalogChildStep& step);
// The same expansion into a text, for templates without child references.
std::string ExpandTemplateText(int block, int number);
// The root's part "e" onto the output of the generation running: the "MadeWith" parameter,
// then the width and height of the tree at one unit per point and the background colour.
void WriteHtmlSizeParams(const eExpr& tree);
// '"' as "&quot;", '&' as "&amp;", '<' as "&lt;", '>' as "&gt;".
std::string EscapeHtmlText(std::string_view text);

}  // namespace calvora
