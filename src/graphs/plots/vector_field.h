// The vector field item 'F': an arrow at every point of a sampling lattice over one, two or
// three range variables. The location expression gives an arrow's base and the vector
// expression its direction and length. Slot 0 holds its array (one record per lattice point,
// in lattice order; each keeps the projected base, the projected tip location + vector and
// the vector's components encoded as bytes); the tail its arms, head, density, size and
// colour buttons and the colour bytes.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "ports/ports/color.h"

namespace calvora {

inline constexpr int kVectorLocationSlot = 1;
inline constexpr int kVectorVectorSlot = 2;
inline constexpr int kVectorRangesSlot = 3;

struct VectorFieldStyle {
  MenuButton arms;     // menu 96
  MenuButton heads;    // menu 97
  MenuButton density;  // menu 98
  MenuButton size;     // menu 99
  MenuButton colour;   // menu 101
  Rgba colourBytes;
};

// What the maker needs to know beyond the expressions: the index of the item in the graph
// command that adds it (it picks the colour from the cycle) and the dimension of the graph
// (2 or 3; 0 takes it from the location: 3 for a three-component row, else 2).
struct VectorFieldOptions {
  int colourIndex = 0;
  int dimensions = 0;
};

// A new field owning the three expressions, with an array of 3 x 2^exponent records and the
// default buttons. The ranges are '?', one range equation, or a product or row of them.
// When the first selected expression is an equation (or a statement holding one) whose right
// side is a row of plain numbers with as many components as the graph has dimensions, the
// field is instead a single true-size arrow of that constant vector at the origin: the
// location becomes the zero row and the ranges '?' (the given ones are disposed of).
ObjHandle NewVectorFieldPlot(ObjHandle location, ObjHandle vector, ObjHandle ranges, int exponent,
                             const VectorFieldOptions& options = {});
// The style record of a field (null, with an internal check, for anything else).
VectorFieldStyle* VectorStyle(ObjHandle item);

// Sets the colour button and unpacks its value into the colour bytes.
void SetVectorFieldColour(ObjHandle item, const MenuButton& colour);
// Sets the arms, head, density or size button by command identifier (menu << 8 | item),
// storing the item's value; false (nothing changed) for another menu or an unknown item.
// A new density changes the lattice, a new size only the drawing: the caller redraws.
bool SetVectorFieldButton(ObjHandle item, std::int32_t command);
// The button of the item for one of the menus 96-99 and 101 (null for another menu).
MenuButton* VectorFieldButton(ObjHandle item, int menu);

}  // namespace calvora
