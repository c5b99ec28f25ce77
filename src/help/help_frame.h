// The frame around a help page: the working switches a page may meet (automatic
// simplification off, Fortran-form typing on) are set for the page and put back however the
// page ends, with the current notebook's immediate-ripple setting. The page is modal and
// changes nothing in the notebook, so the frame neither applies the notebook's settings nor
// refreshes it: the notebook is not marked changed and its undo buffer stays as it was.
#pragma once
#include <functional>

namespace calvora {

// Runs `page` inside the frame and returns its result. An error raised by the page passes on
// after the switches are restored.
int RunInHelpFrame(const std::function<int()>& page);

}  // namespace calvora
