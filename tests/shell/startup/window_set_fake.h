// A stand-in window for the tests of the timer, the idle work and shutdown.
#pragma once
#include <functional>

#include "core/app_flags.h"
#include "core/current_state.h"
#include "ui/window_set.h"

namespace calvora::testing {

class FakeWindow : public AppWindow {
 public:
  explicit FakeWindow(bool document = true, bool shown = true) : document_(document), shown_(shown) {
    AddToWindowSet(this);
  }
  ~FakeWindow() override { RemoveFromWindowSet(this); }

  bool isDocumentWindow() const override { return document_; }
  bool isFloatingWindow() const override { return floating; }
  bool isShown() const override { return shown_; }
  bool tick() override {
    ++ticks;
    if (onTick) onTick();
    return true;
  }
  void idle() override { ++idles; }
  bool close() override {
    ++closeAsked;
    closedInEmergency = Cur().emergencyClose;
    if (refuseClose > 0) {
      --refuseClose;
      return false;
    }
    RemoveFromWindowSet(this);
    closed = true;
    closedAs = ++closeCounter;
    return true;
  }
  void destroyWithoutAsking() override {
    destroyed = true;
    RemoveFromWindowSet(this);
  }

  static inline int closeCounter = 0;  // windows closed so far, in all tests
  int closedAs = 0;                     // this window was the closedAs-th to close
  bool floating = false;
  int ticks = 0;
  int idles = 0;
  int closeAsked = 0;
  int refuseClose = 0;  // refuse that many close requests
  bool closed = false;
  bool closedInEmergency = false;
  bool destroyed = false;
  std::function<void()> onTick;

 private:
  bool document_;
  bool shown_;
};

}  // namespace calvora::testing
