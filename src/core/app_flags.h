// The program-wide flags of start-up, the message loop and shutdown: the shell sets them and
// every area reads them directly.
#pragma once

namespace calvora {

struct AppFlags {
  // Started to serve embedded objects ("EMBEDDING"); kept by the application object, false
  // while there is none.
  bool embedded = false;
  // Ends the message loop.
  bool quitRequested = false;
  // Set until start-up has finished; meanwhile the timer never ends the program.
  bool startingUp = true;
  // Cleared by "nosplash", by "EMBEDDING", and when the splash closes.
  bool showSplash = true;
  // Set while the timer visit runs.
  bool tickRunning = false;
  // Kept by the embedding server: objects served now, and whether a container locked it.
  int servedObjectCount = 0;
  bool serverLocked = false;
  // Whether the message loop has started (and so a quit must end it).
  bool loopRunning = false;
};

AppFlags& GetAppFlags();

}  // namespace calvora
