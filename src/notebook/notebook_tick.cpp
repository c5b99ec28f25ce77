// The timer's one job per tick, and the automatic save.
#include <cstdint>
#include <limits>

#include "algebra/commands/steps/recompute.h"
#include "core/errors.h"
#include "core/user_services.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"

namespace calvora {
namespace {

// The view that an automatic save writes through: the first of the notebook's own views
// that has a file name; none while the body is locked, since it cannot be saved.
FileView* AutosaveView(Notebook& nb) {
  if (nb.lockedBody) return nullptr;
  for (int i = 0; i < nb.viewCount; ++i)
    if (nb.views[i] && !nb.views[i]->isUntitled()) return nb.views[i];
  return nullptr;
}

}  // namespace

bool Notebook::recomputeOne() { return RecomputeOne(*this); }

bool Notebook::graphStep() { return GetNotebookServices().GraphStep(*this); }

bool Notebook::tick() { return recomputeOne() || graphStep() || recoveryStep() || autosave(); }

bool Notebook::recoveryStep() {
  if (recoveryTicks < std::numeric_limits<std::int32_t>::max()) ++recoveryTicks;
  if (editCount != recoveryEditCount) {
    recoveryEditCount = editCount;
    recoveryQuietTicks = 0;
  } else if (recoveryQuietTicks < std::numeric_limits<std::int32_t>::max()) {
    ++recoveryQuietTicks;
  }
  if (!dirty || recoveryTicks < kRecoveryIntervalTicks || recoveryQuietTicks < kRecoveryQuietTicks)
    return false;
  // A notebook with no file writes its recovery file through its first view.
  FileView* view = AutosaveView(*this);
  if (!view && !lockedBody && viewCount > 0) view = views[0];
  if (!view) return false;
  recoveryTicks = 0;
  // Written at a quiet moment, unasked: a failure is not shown, the next interval tries again.
  if (RunGuarded([&] { view->writeRecovery(); }) != 0) ClearErrorFlag();
  return true;
}

bool Notebook::autosave() {
  if (!settings.autosave) return false;
  if (idleTicks < std::numeric_limits<std::int32_t>::max()) ++idleTicks;
  if (static_cast<std::int64_t>(editCount) * idleTicks <= kAutosaveThreshold) return true;
  FileView* view = AutosaveView(*this);
  if (!view) return true;
  GetUserServices().Beep();
  try {
    view->save();
  } catch (const CalvoraError&) {
    // The failure is reported once; the next try waits for a whole idle period again.
    idleTicks = 0;
    throw;
  }
  editCount = 0;
  return true;
}

}  // namespace calvora
