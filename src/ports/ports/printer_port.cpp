#include "ports/ports/printer_port.h"

#include <algorithm>

#include "core/errors.h"
#include "ports/ports/portdc.h"
#include "ports/ports/printer_device.h"

namespace calvora {

namespace {

// Dots per inch along one axis: from pixels and millimetres when the printer reports its size,
// else its logical resolution.
int DotsPerInch(PrinterDevice& p, int resIndex, int sizeIndex, int logIndex) {
  int pixels = p.deviceCaps(resIndex);
  int millimetres = p.deviceCaps(sizeIndex);
  if (millimetres > 0) return pixels * 254 / (millimetres * 10);
  return p.deviceCaps(logIndex);
}

// A physical size, or the printable size when the printer does not report it.
int CapsOr(PrinterDevice& p, int index, int fallback) {
  int value = p.deviceCaps(index);
  return value > 0 ? value : fallback;
}

PrinterDevice* RequirePrinter(PrinterDevice* printer) {
  if (!printer) RaiseError(kMsgNoPrinterDriver);
  return printer;
}

}  // namespace

wPrinterPort::wPrinterPort(PrinterDevice* printer)
    : oOutputPort(NewPortdc(kPortPrinter), 16, 0) {
  PrinterDevice& p = *RequirePrinter(printer);
  int across = DotsPerInch(p, kCapsHorzRes, kCapsHorzSize, kCapsLogPixelsX);
  int down = DotsPerInch(p, kCapsVertRes, kCapsVertSize, kCapsLogPixelsY);
  dpi = (across + down) / 2;
  scale = (dpi * 2 + 4) / 9;
  roundScale = std::max(1, (scale + 8) / 16);
  width = p.deviceCaps(kCapsHorzRes);
  height = p.deviceCaps(kCapsVertRes);
  frame = Zone{0, 0, width, height, 0, 0};
  originX = 0;
  originY = 0;
  clip = frame;
  physicalWidth = CapsOr(p, kCapsPhysicalWidth, width);
  physicalHeight = CapsOr(p, kCapsPhysicalHeight, height);
  int colours = p.deviceCaps(kCapsNumColors);
  colour = colours == 0 || colours > 2;  // a printer that does not say is taken as colour
  foreColor = kOpaqueBlack;
  backColor = kOpaqueWhite;
  flag = 0;
}

PageInfo PageInfoOf(PrinterDevice* printer) {
  PageInfo info;
  if (!printer) {
    info.size = Point{2150, 3000};
    info.dpi = 300;
    info.zone = Zone{0, 0, 2150, 3000, 0, 0};
    info.margins = Point{0, 0};
    return info;
  }
  wPrinterPort port(printer);
  info.size = Point{port.width, port.height};
  info.dpi = port.dpi;
  info.zone = Zone{port.frame.left, port.frame.top, port.frame.right, port.frame.bottom, 0, 0};
  info.margins = Point{port.physicalWidth - port.width, port.physicalHeight - port.height};
  return info;
}

}  // namespace calvora
