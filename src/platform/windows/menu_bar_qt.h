// The Qt side of menu_bar.h, for the windows of the platform layer.
#pragma once
class QMenuBar;
class QMenu;
class QAction;

namespace calvora::platform {

// Fills the bar with the main menu (and keeps it filled when the main menu changes). The
// bar's actions are shared with every other bar.
void FillMenuBar(QMenuBar* bar);
// The shared action of a main-menu item, or null.
QAction* MainMenuAction(int id);

}  // namespace calvora::platform
