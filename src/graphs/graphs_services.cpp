#include "graphs/graphs_services.h"

#include <chrono>
#include <cstdio>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "notebook/file_view.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"

namespace calvora {

bool GraphsServices::DeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool GraphsServices::FileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

Zone GraphsServices::ItemAbsoluteBox(ObjHandle item) {
  return IsNode(item) ? ObjPtr(item)->box : Zone{};
}


}  // namespace calvora
