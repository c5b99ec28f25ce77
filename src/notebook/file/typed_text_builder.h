// A direct builder for the typed text of a statement: the text typed into the placeholder of
// a new statement (names, numbers, operators, parentheses, applications of declared names)
// is parsed once and the tree that its key replay would build is made in one go, with the
// selection the replay would leave. The builder follows the replay's own placement rules
// (operators by precedence, implicit products, closing brackets stepping out); anything it
// does not know (templates, special keys, matrices, ranges, texts near the height bound) is
// left to the replay, so the builder only ever saves time.
#pragma once
#include <string_view>

#include "core/handle.h"

namespace calvora {

// Builds the tree of `text` typed (linear typing, quiet editing) into `placeholder`, the
// expression placeholder of a statement, selected whole. True when built and selected;
// false, with nothing changed, when the text needs the key replay.
bool BuildTypedText(ObjHandle placeholder, std::string_view text);

// Whether the current selection is one a run of typed text may be built at: a statement's
// placeholder, selected whole.
ObjHandle TypedTextPlace();

}  // namespace calvora
