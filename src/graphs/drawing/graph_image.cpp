#include "graphs/drawing/graph_image.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_types.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

// A handful of graphs per notebook: a flat list is all the cache needs.
using Entry = std::pair<ObjHandle, std::unique_ptr<oPixMap>>;

std::vector<Entry>& Images() {
  static std::vector<Entry> images;
  return images;
}

std::vector<Entry>::iterator Find(ObjHandle node) {
  return std::find_if(Images().begin(), Images().end(),
                      [&](const Entry& e) { return e.first == node; });
}

DisposeFn gDisposeGraph2D = nullptr;
DisposeFn gDisposeGraph3D = nullptr;

void DisposeGraph(ObjHandle node) {
  ForgetCachedPixmap(node);
  DisposeFn next = TypeOf(node) == kObjGraph3D ? gDisposeGraph3D : gDisposeGraph2D;
  if (next) next(node);
  else UnDispose(node);
}

}  // namespace

void InstallGraphImageHandlers() {
  if (DisposeHandlerOf(kObjGraph2D) == DisposeGraph) return;
  gDisposeGraph2D = DisposeHandlerOf(kObjGraph2D);
  gDisposeGraph3D = DisposeHandlerOf(kObjGraph3D);
  InstallDisposeHandler(kObjGraph2D, DisposeGraph);
  InstallDisposeHandler(kObjGraph3D, DisposeGraph);
}

oPixMap* FindCachedPixmap(ObjHandle node) {
  auto it = Find(node);
  if (it == Images().end()) return nullptr;
  if (it->second->hasNoBitmap()) {
    Images().erase(it);
    return nullptr;
  }
  return it->second.get();
}

void StoreCachedPixmap(ObjHandle node, oPixMap* image) {
  std::unique_ptr<oPixMap> owned(image);
  auto it = Find(node);
  if (it != Images().end()) {
    if (it->second.get() == image) {
      owned.release();
      return;
    }
    Images().erase(it);
  }
  if (owned) Images().emplace_back(node, std::move(owned));
}

oPixMap* TakeCachedPixmap(ObjHandle node) {
  auto it = Find(node);
  if (it == Images().end()) return nullptr;
  oPixMap* image = it->second.release();
  Images().erase(it);
  return image;
}

void ForgetCachedPixmap(ObjHandle node) {
  auto it = Find(node);
  if (it != Images().end()) Images().erase(it);
}

void ClearGraphImages() { Images().clear(); }

int CachedImageCount() { return static_cast<int>(Images().size()); }

}  // namespace calvora
