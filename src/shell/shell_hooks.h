// The places in start-up, the message loop and shutdown where subsystems that come later
// plug in. An empty entry is skipped. Each entry names the subsystem that fills it.
#pragma once

namespace calvora {

struct ShellHooks {
  // ---- start-up, in the order they run
  void (*initPaths)() = nullptr;                // paths record and preferences file (files)
  bool (*writeServerRegistration)() = nullptr;  // "register": the embedding server's keys
  bool (*removeServerRegistration)() = nullptr; // "unregister"
  bool (*registerWindowClasses)() = nullptr;    // windows
  void (*showSplash)() = nullptr;               // splash window
  void (*initColoursAndMetrics)() = nullptr;    // ports: colours and display metrics
  void (*initMainMenu)() = nullptr;             // menus and the menu-command state
  void (*initKeyMap)() = nullptr;               // keyboard translation
  void (*initPrinterRecord)() = nullptr;        // printing
  void (*initCursorsAndTips)() = nullptr;       // cursors and the hover-tip window
  void (*waitForSplash)() = nullptr;            // splash: the nested wait until it closes
  bool (*createClipboardObject)() = nullptr;    // clipboard data object (false: start-up fails)
  void (*releaseClipboardObject)() = nullptr;

  // ---- opening files: opens the path (null: a new notebook) as a file of that kind;
  // raises on failure (notebook documents)
  void (*openFileOrNew)(const char* path, char fileKind) = nullptr;
  // The file kind of a path (files); null: 'n' for every path, 'e' for none
  char (*fileKindOfPath)(const char* path) = nullptr;

  // ---- the message loop
  void (*setWantedCursor)() = nullptr;  // cursors: the cursor the pointer's position wants
  void (*showBusyCursor)() = nullptr;   // cursors: the busy cursor of long computations
  void (*timeHoverTips)() = nullptr;    // hover tips

  // ---- shutdown, in the order they run
  void (*freePaths)() = nullptr;
  void (*destroyMainFrame)() = nullptr;
  void (*releaseGraphicsObjects)() = nullptr;
  void (*freePrinterRecord)() = nullptr;
  void (*clearObjectRegistries)() = nullptr;  // pixmap, region and foreign-object maps
  void (*deleteFontCache)() = nullptr;
  void (*freeMenus)() = nullptr;
  void (*freeCursorsAndTips)() = nullptr;
  void (*unregisterWindowClasses)() = nullptr;
  void (*freeKeyMap)() = nullptr;
};

ShellHooks& GetShellHooks();

// Start-up and shutdown name each step they take (for tests that check the order).
using StepTrace = void (*)(const char* step);
void SetStepTrace(StepTrace trace);
void TraceStep(const char* step);

}  // namespace calvora
