// Placeholder until the mouse selection lands: a click leaves the selection as it is.
#include "display/objects/text_click.h"

namespace calvora {

void ClickTextTree(TextEditState&, ExprDisplayState&, eExpr&, const TextClick&) {}

}  // namespace calvora
