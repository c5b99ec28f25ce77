// The printer page port: a native output port drawing on the printer-kind device, sized from
// the printer's page, and the page-size query that pagination uses.
#pragma once
#include "core/zone.h"
#include "ports/ports/output_port.h"
#include "ports/ports/print_env.h"
#include "message_numbers.h"

namespace calvora {

// Device capabilities read from the printer (the printer-device numbering).
inline constexpr int kCapsHorzSize = 4;   // millimetres
inline constexpr int kCapsVertSize = 6;
inline constexpr int kCapsNumColors = 24;
inline constexpr int kCapsPhysicalWidth = 110;
inline constexpr int kCapsPhysicalHeight = 111;

class wPrinterPort : public oOutputPort {
 public:
  // Raises 630 when there is no printer.
  explicit wPrinterPort(PrinterDevice* printer);

  int dpi = 0;             // the mean of the horizontal and vertical dots per inch
  int physicalWidth = 0;   // the whole sheet, device pixels
  int physicalHeight = 0;
  bool colour = true;      // the printer has more than two colours
};

// What pagination needs to know of the page.
struct PageInfo {
  Point size;     // printable width and height, device pixels
  int dpi = 0;
  Zone zone;      // the printable area (baseline and extra 0)
  Point margins;  // sheet size minus printable size
};

// The page of that printer; without one (null) a page of 2150 x 3000 at 300 dpi.
PageInfo PageInfoOf(PrinterDevice* printer);

}  // namespace calvora
