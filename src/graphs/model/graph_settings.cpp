#include "graphs/model/graph_settings.h"

#include <span>

#include "core/nodes/menu_button.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

constexpr std::int32_t kSpeedValues[] = {2, 4, 6, 10, 15, 30, 60, 120};
constexpr std::int32_t kRepeatValues[] = {0, 1};
constexpr std::int32_t kAspectValues[] = {1, 2};
constexpr std::int32_t kSevenValues[] = {1, 2, 3, 4, 5, 6, 7};

std::span<const std::int32_t> ValuesOf(int menu) {
  switch (menu) {
    case kMenuPerspective:
    case kMenuCropping: return kSevenValues;
    case kMenuAspect: return kAspectValues;
    case kMenuSpeed: return kSpeedValues;
    case kMenuRepeat: return kRepeatValues;
    default: return {};
  }
}

}  // namespace

bool GraphMenuValue(int menu, int item, std::int32_t* value) {
  auto values = ValuesOf(menu);
  if (item < 1 || item > static_cast<int>(values.size())) return false;
  *value = values[item - 1];
  return true;
}

int GraphMenuItemOfValue(int menu, std::int32_t value) {
  auto values = ValuesOf(menu);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return static_cast<int>(i) + 1;
  return 0;
}

bool SetGraphButtonByCommand(ObjHandle graph, int firstSlot, std::int32_t command) {
  int menu = command >> 8;
  int item = command & 0xFF;
  std::int32_t value = 0;
  if (!GraphMenuValue(menu, item, &value)) return false;
  MenuButton b = GraphButton(graph, firstSlot);
  b.value = value;
  b.menu = menu;
  b.command = command;
  SetGraphButton(graph, firstSlot, b);
  return true;
}

bool SetGraphButtonByValue(ObjHandle graph, int firstSlot, int menu, std::int32_t value) {
  int item = GraphMenuItemOfValue(menu, value);
  if (item == 0) return false;
  return SetGraphButtonByCommand(graph, firstSlot, MenuCommand(menu, item));
}

void UseEqualScales(ObjHandle graph) {
  SetGraphButtonByCommand(graph, kGraphAspectSlot, kCommandEqualScales);
}

}  // namespace calvora
