#include "ports/printer_device.h"

namespace calvora {

int PrinterTargetDevice::deviceCaps(int index) {
  switch (index) {
    case kCapsHorzRes: return printer_.pageWidth();
    case kCapsVertRes: return printer_.pageHeight();
    case kCapsLogPixelsX:
    case kCapsLogPixelsY: return printer_.resolution();
    default: return 0;
  }
}

}  // namespace calvora
