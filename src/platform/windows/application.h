// The application object of the window system and its event loop.
#pragma once
#include <functional>

namespace calvora::platform {

// Holds the application object for as long as it lives: creates it unless one exists (and
// then deletes it again at the end), and forces the C locale for numbers right after, so
// that every printf/scanf-style format reads and writes '.'. argc must outlive the object.
class ApplicationObject {
 public:
  ApplicationObject(int& argc, char** argv);
  ~ApplicationObject();
  // False when there is no window system to connect to (no display and no platform named in
  // QT_QPA_PLATFORM): then no object was made, and the program can only end.
  bool exists() const { return exists_; }
  ApplicationObject(const ApplicationObject&) = delete;
  ApplicationObject& operator=(const ApplicationObject&) = delete;

 private:
  bool owned_ = false;
  bool exists_ = false;
};
// True once the application object exists.
bool ApplicationObjectExists();

// Called each time the event loop (or a nested one) is about to wait for events.
using IdleHook = void (*)();
void SetIdleHook(IdleHook hook);

// Runs the main event loop until QuitEventLoop; returns the code given to it.
int RunEventLoop();
// Ends the innermost running loop started by RunEventLoop with `code`.
void QuitEventLoop(int code);

// How many event loops run now (0 outside any, 1 in the main loop, more in nested ones).
int EventLoopLevel();

// Runs `task` from the event loop, after the events waiting now.
void PostTask(std::function<void()> task);

// Handles the events waiting now (and those they post) without waiting for more.
void ProcessPendingEvents();

// A nested event loop: Run returns when Quit is called (from an event handler or a timer).
class NestedLoop {
 public:
  NestedLoop();
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;
  // Runs the loop until Quit; returns at once when Quit was called before.
  void run();
  void quit();
  bool running() const { return running_; }

 private:
  struct Impl;
  Impl* impl_;
  bool running_ = false;
  bool quitEarly_ = false;
};

// Beeps (the system's default sound).
void Beep();
// The beeps sounded so far in this run (tests).
int BeepCount();

}  // namespace calvora::platform
