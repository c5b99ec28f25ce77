#include "palette_picture_recipes.h"

#include <map>

namespace calvora::pictures {

namespace {

using R = Recipe;

const std::map<std::int32_t, std::pair<Recipe, std::string>>& Recipes() {
  static const std::map<std::int32_t, std::pair<Recipe, std::string>> recipes = {
      // Graphs and plot items: drawings.
      {0x7400, {R::kDrawing, "graph2d"}},     {0x7401, {R::kDrawing, "graph3d"}},
      {0x7402, {R::kDrawing, "polar"}},       {0x7403, {R::kDrawing, "parametric"}},
      {0x7404, {R::kDrawing, "spacecurve"}},  {0x7406, {R::kDrawing, "surface"}},
      {0x7407, {R::kDrawing, "contour"}},     {0x7408, {R::kDrawing, "implicit"}},
      {0x7409, {R::kDrawing, "density"}},     {0x740A, {R::kDrawing, "vectors"}},
      {0x740B, {R::kDrawing, "points"}},      {0x740D, {R::kDrawing, "inequality"}},
      {0x740E, {R::kDrawing, "parsurface"}},  {0x740F, {R::kDrawing, "cylinder"}},
      {0x7410, {R::kDrawing, "slopes"}},      {0x7441, {R::kDrawing, "+graph2d"}},
      {0x7442, {R::kDrawing, "+points"}},     {0x7443, {R::kDrawing, "+polar"}},
      {0x7444, {R::kDrawing, "+implicit"}},   {0x7445, {R::kDrawing, "+parametric"}},
      {0x7446, {R::kDrawing, "+inequality"}}, {0x7447, {R::kDrawing, "+surface"}},
      {0x7448, {R::kDrawing, "+contour"}},    {0x7449, {R::kText, "+ abc"}},
      {0x7461, {R::kDrawing, "play"}},        {0x7462, {R::kDrawing, "stop"}},
      {0x7481, {R::kDrawing, "redraw"}},
      // Manipulations.
      {0x7001, {R::kText, "Simp"}},  {0x7002, {R::kText, "Expand"}}, {0x7003, {R::kText, "Trans"}},
      {0x7004, {R::kText, "Calc"}},  {0x7005, {R::kText, "Mini|Exp"}}, {0x7006, {R::kText, "Collect"}},
      {0x7007, {R::kText, "Factor"}}, {0x7009, {R::kText, "Isolate"}}, {0x700A, {R::kText, "Move|Over"}},
      {0x700B, {R::kText, "a+b|b+a"}}, {0x700C, {R::kText, "Taylor"}}, {0x700D, {R::kText, "Apply"}},
      {0x700E, {R::kText, "UnCalc"}}, {0x700F, {R::kText, "By|Parts"}}, {0x7011, {R::kText, "By|Parts"}},
      {0x7010, {R::kText, "Subst"}}, {0x702E, {R::kText, "u=g(x)"}}, {0x7037, {R::kText, "Solve|N"}},
      // Selection and caret.
      {0x6300, {R::kText, "In"}},   {0x6301, {R::kText, "Out"}},  {0x6302, {R::kText, "Stmt"}},
      {0x6303, {R::kText, "First"}}, {0x6304, {R::kText, "Next ?"}}, {0x6305, {R::kText, "Step|Out"}},
      {0x6306, {R::kText, "Rel"}},  {0x6307, {R::kText, "All"}},
      {0x6310, {R::kDrawing, "left"}}, {0x6311, {R::kDrawing, "right"}},
      {0x6312, {R::kDrawing, "up"}}, {0x6313, {R::kDrawing, "down"}},
      // Edit.
      {0x6111, {R::kText, "Undo"}}, {0x6113, {R::kText, "Cut"}}, {0x6114, {R::kText, "Copy"}},
      {0x6115, {R::kText, "Paste"}}, {0x6116, {R::kText, "Clear"}}, {0x6124, {R::kText, "Copy|Pict"}},
      {0x6125, {R::kText, "Copy|Obj"}}, {0x6126, {R::kText, "Copy|PDF"}}, {0x6127, {R::kText, "Save|PDF"}},
      // Structure.
      {0x6602, {R::kText, "Del"}},  {0x6603, {R::kExpression, "m(?, ?; ?, ?)"}},
      {0x6604, {R::kExpression, "m(?, ?, ?)"}}, {0x6631, {R::kText, "<<"}}, {0x6632, {R::kText, ">>"}},
      {0x6641, {R::kText, "New|Stmt"}}, {0x6642, {R::kText, "New|Text"}}, {0x6643, {R::kText, "Indep"}},
      {0x6644, {R::kText, "Rule"}}, {0x6645, {R::kText, "Decl"}},
      // Notebook and file.
      {0x7502, {R::kText, "Refresh"}}, {0x6400, {R::kText, "Font|Aa"}}, {0x7504, {R::kText, "Page|Break"}},
      {0x7505, {R::kText, "Case"}}, {0x7506, {R::kText, "Def"}}, {0x750D, {R::kText, "Def|Off"}},
      {0x7507, {R::kText, "Info"}}, {0x7508, {R::kText, "Font"}}, {0x750A, {R::kText, "Hide"}},
      {0x750B, {R::kText, "Show"}}, {0x750E, {R::kText, "Lock"}}, {0x7520, {R::kText, "Table"}},
      {0x7521, {R::kText, "ODE"}}, {0x7522, {R::kText, "Re|Calc"}}, {0x7540, {R::kText, "0.00"}},
      {0x7560, {R::kText, "New"}}, {0x7561, {R::kText, "Open"}}, {0x7562, {R::kText, "Close"}},
      {0x7563, {R::kText, "Save"}}, {0x7564, {R::kText, "Print"}}, {0x7565, {R::kText, "Exit"}},
      {0x7566, {R::kText, "Library"}}, {0x7567, {R::kText, "Revert"}}, {0x7568, {R::kText, "Save|As"}},
      // Accents on a declared name.
      {0x4100, {R::kExpression, "x"}},     {0x4101, {R::kExpression, "xDOT"}}, {0x4102, {R::kExpression, "xDDT"}},
      {0x4103, {R::kExpression, "xTIL"}},  {0x4104, {R::kExpression, "xVEC"}}, {0x4105, {R::kExpression, "xDVE"}},
      {0x4106, {R::kExpression, "xBAR"}},  {0x4107, {R::kExpression, "xHAT"}}, {0x4108, {R::kExpression, "xARC"}},
      {0x4109, {R::kExpression, "xDDD"}},  {0x410A, {R::kExpression, "xBVE"}}, {0x410B, {R::kExpression, "xDBA"}},
      {0x5401, {R::kExpression, "m(1, 2; 3, 4)"}},
      // Templates and operators, as the selection P (a placeholder) would look in them.
      {0x4202, {R::kExpression, "^(?, ?)"}}, {0x4203, {R::kExpression, "_(?, ?)"}},
      {0x4001, {R::kSymbolText, "(?)"}},    {0x4004, {R::kExpression, "|(?)"}},
      {0x4301, {R::kExpression, "/(?, ?)"}}, {0x4303, {R::kExpression, "$(?, ?)"}},
      {0x4304, {R::kExpression, "%(?)"}},    {0x4600, {R::kExpression, "j(*(?, d, x), ?, ?)"}},
      {0x4608, {R::kExpression, "_(|(?), =(x, ?))"}}, {0x4800, {R::kExpression, "j(*(?, d, x))"}},
      {0x4801, {R::kExpression, "{(m(?, <(x, 0); ?, ](x, 0)))"}},
      {0x4802, {R::kExpression, "](?, ?)"}}, {0x4803, {R::kExpression, "\\(?, ?)"}},
      {0x4804, {R::kExpression, "[(?, ?)"}}, {0x4805, {R::kExpression, "c(?, ?)"}},
      {0x4806, {R::kExpression, "d(?, ?)"}}, {0x4808, {R::kExpression, "a(?)"}},
      {0x4809, {R::kExpression, "*(p(x), ?)"}}, {0x480A, {R::kExpression, "s(?, ?, ?)"}},
      {0x480B, {R::kExpression, "x(?, ?, ?, ?)"}}, {0x480C, {R::kExpression, "-(?)"}},
      {0x480D, {R::kExpression, "+(?, -(?))"}}, {0x480E, {R::kExpression, "l(x, 0, ?)"}},
      {0x4810, {R::kExpression, ":(?, ?)"}}, {0x4811, {R::kExpression, "l[+](x, 0, ?)"}},
      {0x4812, {R::kExpression, "l[-](x, 0, ?)"}}, {0x4813, {R::kExpression, "*(d, ?)"}},
      {0x4814, {R::kExpression, "*(p[d](x), ?)"}}, {0x4815, {R::kExpression, "j(?)"}},
      {0x4816, {R::kExpression, "j(?, ?, ?)"}},
      {0x472B, {R::kExpression, "+(?, ?)"}}, {0x472D, {R::kExpression, "+(?, -(?))"}},
      {0x472A, {R::kExpression, "*(?, ?)"}}, {0x472F, {R::kExpression, "/(?, ?)"}},
      {0x473D, {R::kExpression, "=(?, ?)"}}, {0x473C, {R::kExpression, "<(?, ?)"}},
      // Special symbols (the program's character set), the letter e, the digit pairs.
      {0x5321, {R::kSymbolText, "\xEE"}}, {0x5322, {R::kSymbolText, "\x80"}}, {0x5323, {R::kSymbolText, "\x82"}},
      {0x5324, {R::kSymbolText, "\xDB"}}, {0x5325, {R::kSymbolText, "\x85"}}, {0x5326, {R::kSymbolText, "\xB4"}},
      {0x5327, {R::kSymbolText, "\x40"}}, {0x5330, {R::kSymbolText, "e"}},
      {0x4900, {R::kText, "0   1"}}, {0x4902, {R::kText, "2   3"}}, {0x4904, {R::kText, "4   5"}},
      {0x4906, {R::kText, "6   7"}}, {0x4908, {R::kText, "8   9"}}, {0x490A, {R::kDrawing, "infinitypoint"}},
      {0x6808, {R::kDrawing, "class1"}}, {0x6809, {R::kDrawing, "class2"}}, {0x680A, {R::kDrawing, "class3"}},
      {0x680B, {R::kDrawing, "class4"}}, {0x680C, {R::kDrawing, "class5"}},
  };
  return recipes;
}

}  // namespace

PictureRecipe RecipeOf(std::int32_t code, const char* name) {
  auto it = Recipes().find(code);
  if (it == Recipes().end()) return PictureRecipe{code, Recipe::kText, name ? name : ""};
  return PictureRecipe{code, it->second.first, it->second.second};
}

}  // namespace calvora::pictures
