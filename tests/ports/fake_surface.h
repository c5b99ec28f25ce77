// A surface that records the device calls made on it, and a provider that hands out one per
// device and counts how often devices are begun and ended.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/surfaces/surface.h"
#include "ports/ports/dc_pool.h"
#include "ports/ports/portdc.h"

namespace calvora::testing {

class FakeSurface : public platform::Surface {
 public:
  bool valid() const override { return true; }
  int width() const override { return 100; }
  int height() const override { return 100; }
  void setClip(const platform::Region*) override {}
  void setRasterMode(platform::RasterMode m) override { mode = m; }
  void fillRect(const Zone& r, Rgba) override { log("fillRect", {{r.left, r.top}, {r.right, r.bottom}}); }
  void fillPolygon(const Point* p, int n, Rgba, const Rgba*) override {
    log("fillPolygon", std::vector<Point>(p, p + n));
  }
  void fillPatternPolygon(const Point* p, int n, const platform::Pattern8&, Rgba) override {
    log("fillPatternPolygon", std::vector<Point>(p, p + n));
  }
  void polyline(const Point* p, int n, int, Rgba) override { log("polyline", std::vector<Point>(p, p + n)); }
  void frameRect(const Zone& r, int, platform::FrameStyle, Rgba) override {
    log("frameRect", {{r.left, r.top}, {r.right, r.bottom}});
  }
  void ellipse(const Zone& r, bool, Rgba) override { log("ellipse", {{r.left, r.top}, {r.right, r.bottom}}); }
  void fillBezier(const Point* p, int n, Rgba) override { log("fillBezier", std::vector<Point>(p, p + n)); }
  void strokeBezier(const Point* p, int n, int, Rgba) override {
    log("strokeBezier", std::vector<Point>(p, p + n));
  }
  void arc(const Zone& r, Point a, Point b, int, Rgba) override {
    log("arc", {{r.left, r.top}, {r.right, r.bottom}, a, b});
  }
  void setPixel(int x, int y, Rgba) override { log("setPixel", {{x, y}}); }
  Rgba pixel(int, int) const override { return kOpaqueWhite; }
  void fillRegion(const platform::Region&, Rgba) override { log("fillRegion", {}); }
  void invertRegion(const platform::Region&) override { log("invertRegion", {}); }
  void frameRegion(const platform::Region&, int, int, Rgba) override { log("frameRegion", {}); }
  void invertRect(const Zone&) override { log("invertRect", {}); }
  void drawBitmap(const Zone&, const platform::Bitmap&, int, int, int, int,
                  platform::StretchQuality) override {
    log("drawBitmap", {});
  }
  void readInto(platform::Bitmap&, int, int, int, int, int, int) override { log("readInto", {}); }
  void copyFromSurface(const Zone& r, platform::Surface&, int sx, int sy, int, int,
                       platform::StretchQuality) override {
    log("copyFromSurface", {{r.left, r.top}, {r.right, r.bottom}, {sx, sy}});
  }
  void drawText(const platform::RealFont&, std::string_view, int, int, Rgba, const Zone*, bool,
                int) override {
    log("drawText", {});
  }

  struct Call {
    std::string name;
    std::vector<Point> points;
  };
  std::vector<Call> calls;
  platform::RasterMode mode = platform::RasterMode::kCopy;

 private:
  void log(const char* name, std::vector<Point> pts) { calls.push_back(Call{name, std::move(pts)}); }
};

class FakeProvider : public SurfaceProvider {
 public:
  FakeProvider() { SetSurfaceProvider(this); }
  ~FakeProvider() override { SetSurfaceProvider(nullptr); }
  platform::Surface* open(int kind, const Portdc* d) override {
    ++begun;
    auto s = std::make_unique<FakeSurface>();
    last = s.get();
    opened[last] = {kind, d ? d->window : 0};
    live.push_back(std::move(s));
    return last;
  }
  void close(int, platform::Surface* s) override {
    ++ended;
    opened.erase(static_cast<FakeSurface*>(s));
  }
  struct Info {
    int kind;
    std::uintptr_t window;
  };
  int begun = 0;
  int ended = 0;
  FakeSurface* last = nullptr;
  std::map<FakeSurface*, Info> opened;
  std::vector<std::unique_ptr<FakeSurface>> live;
};

}  // namespace calvora::testing
