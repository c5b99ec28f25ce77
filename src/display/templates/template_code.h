// Templates made from their codes, as the display-object encoding names them.
#pragma once
#include <memory>

#include "display/templates/template.h"

namespace calvora {

// Raised for a template code read from outside that names no shape.
inline constexpr int kMsgBadTemplateCode = 636;

// An empty template of the shape the code names (every child slot empty), or null when the
// code names none: an unused kind, a child count the shape cannot have, a subtype it does
// not know, or scripts whose subtype does not fit their count.
std::unique_ptr<eTemplate> NewTemplateFromCode(TemplateCode code);
// The same for a code read from a file, the clipboard or a web page: a code that names no
// shape raises 636.
std::unique_ptr<eTemplate> ReadTemplateCode(TemplateCode code);

}  // namespace calvora
