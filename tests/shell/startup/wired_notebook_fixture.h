// For the tests that drive a notebook through the program's own start-up wiring: graphics
// started, every services object the start-up installs, and a current notebook with a fake
// view. The shell's algebra services stay installed for the test; the defaults come back
// after it.
#pragma once
#include <gtest/gtest.h>

#include "algebra/algebra_services.h"
#include "core/services.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_fakes.h"
#include "notebook/notebook_settings.h"
#include "ports/ports/graphics_init.h"
#include "shell/services/algebra_services_impl.h"
#include "shell/services/algebra_services_impl.h"
#include "shell/startup/install_hooks.h"
#include "shell/windows/palette_window.h"
#include "ui/cursors.h"

namespace calvora::test {

class WiredNotebookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraphics();
    // The notebook was made before the graphics started: its settings are made again, as a
    // notebook made after start-up gets them (its font numbers would otherwise name entries
    // of the font cache that an earlier test's shutdown emptied).
    DefaultNotebookSettings(nb_.settings);
    InstallSubsystemHooks();
    SetCurrentNotebook(&nb_, &view_);
  }
  void TearDown() override {
    ClearCurrentNotebook();
    // The palette window a notebook's settings opened goes with the test.
    if (PaletteWindowOpen()) UpdatePaletteLayout(0);
    // A computation shows the busy cursor, which the message loop's idle work would end.
    EndBusyCursor();
    ShutdownGraphics();
  }

  NotebookFakes fakes_;
  ScopedServices<AlgebraServices> algebra_{ShellAlgebraServices()};
  Notebook nb_;
  FakeView view_{&nb_};
};

}  // namespace calvora::test
