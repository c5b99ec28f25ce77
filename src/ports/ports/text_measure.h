// Text measuring behind the measuring slots of every port.
#pragma once
#include <string_view>

#include "core/zone.h"

namespace calvora {

class oMeasurePort;

int MeasureStringWidth(oMeasurePort& port, std::string_view text, int font);
void MeasureStringSize(oMeasurePort& port, std::string_view text, int font, Zone* out);
int MeasureStringMetrics(oMeasurePort& port, std::string_view text, int font, int* left,
                         int* right, int* italic);

}  // namespace calvora
