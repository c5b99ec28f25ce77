// What each palette picture shows: a typeset expression (in the tests' prefix notation), a
// short text, or a drawing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace calvora::pictures {

enum class Recipe {
  kExpression,  // `text` is a tree in prefix notation, typeset
  kText,        // `text` is shown in the label font (lines split at '|')
  kSymbolText,  // `text` is shown through the typeset text engine (the program's character set)
  kDrawing,     // `text` names a drawing
};

struct PictureRecipe {
  std::int32_t code;
  Recipe recipe;
  std::string text;
};

// The recipe of a code of the button or cell table; kText with the table's name when none.
PictureRecipe RecipeOf(std::int32_t code, const char* name);

}  // namespace calvora::pictures
