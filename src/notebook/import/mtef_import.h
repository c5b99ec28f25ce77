// Importing equations in the older MTEF record layout of an outside equation editor (one
// byte a record tag, characters as single bytes with a typeface) as typeset text. What the
// importer cannot translate is left out or shown as "?", and message 664 tells the user;
// data that ends inside a record is refused whole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "display/objects/row.h"

namespace calvora {

// The record stream as a row of words, pseudo characters and templates. Shows 663 first (the
// equation comes from another program), and 664 when a record could not be read or an
// input was not recognised; the row built so far is returned then. A stream that ends
// inside a record, nests deeper than the tree-height limit, or names a grid of no cells
// raises 636.
std::unique_ptr<eSimpString> ImportMtef(const std::uint8_t* data, std::size_t size);
// The newer layout (versions 3 to 5) is not read: message 873, and nothing is returned.
std::unique_ptr<eSimpString> ImportMtef5(const std::uint8_t* data, std::size_t size);

}  // namespace calvora
