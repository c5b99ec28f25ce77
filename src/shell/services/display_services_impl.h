// The typeset display's answers from the layers above it (display/display_services.h), and
// the connections of the layers that draw expressions through it: the dialogs' expression
// views, the error box's picture of the offending expression and the bitmap resources.
#pragma once
#include "core/handle.h"

namespace calvora {

namespace platform {
struct BoxPicture;
}
struct ImageResource;

// Installs them (start-up).
void InstallDisplayServices();

// The error box's picture: the expression typeset at level 0 on white with a small margin;
// false when there is none or it cannot be drawn.
bool PaintErrorExpression(ObjHandle expression, platform::BoxPicture& picture);
// The bitmap resource of that number from resources/bitmaps/<id>.xpm (no bitmap when there
// is none or it does not read).
ImageResource LoadBitmapResource(int id);

}  // namespace calvora
