// The printer-kind device over a platform printer.
#pragma once
#include "platform/surfaces/printer_target.h"
#include "ports/ports/print_env.h"

namespace calvora {

inline constexpr int kCapsHorzRes = 8;
inline constexpr int kCapsVertRes = 10;
inline constexpr int kCapsLogPixelsX = 88;
inline constexpr int kCapsLogPixelsY = 90;
inline constexpr int kCapsPhysicalWidthIndex = 110;
inline constexpr int kCapsPhysicalHeightIndex = 111;

class PrinterTargetDevice : public PrinterDevice {
 public:
  explicit PrinterTargetDevice(platform::PrinterTarget& printer) : printer_(printer) {}
  platform::Surface* surface() override { return printer_.surface(); }
  void releaseSurface(platform::Surface* s) override { printer_.releaseSurface(s); }
  int startDoc(const char* name) override { return printer_.startDoc(name ? name : ""); }
  int endDoc() override { return printer_.endDoc(); }
  int startPage() override { return printer_.startPage(); }
  int endPage() override { return printer_.endPage(); }
  int abortDoc() override { return printer_.abortDoc(); }
  // Resolution (88, 90), printable size (8, 10) and sheet (110, 111) in pixels; 0 for others.
  int deviceCaps(int index) override;

 private:
  platform::PrinterTarget& printer_;
};

}  // namespace calvora
