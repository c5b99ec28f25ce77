#include "ports/ports/printer_device.h"

namespace calvora {

int PrinterTargetDevice::deviceCaps(int index) {
  switch (index) {
    case kCapsHorzRes: return printer_.pageWidth();
    case kCapsVertRes: return printer_.pageHeight();
    case kCapsLogPixelsX:
    case kCapsLogPixelsY: return printer_.resolution();
    case kCapsPhysicalWidthIndex: return printer_.paperWidth();
    case kCapsPhysicalHeightIndex: return printer_.paperHeight();
    default: return 0;
  }
}

}  // namespace calvora
