#include "ui/pane.h"

#include <vector>

#include "ports/ports/dc_pool.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/portdc.h"
#include "ports/ports/region.h"
#include "ui/window.h"

namespace calvora {
namespace {

oPane* g_root = nullptr;

Zone Moved(const Zone& z, int dx, int dy) {
  Zone m = z;
  return OffsetZone(m, dx, dy);
}

}  // namespace

bool& InvertedHighlights() {
  static bool inverted = false;
  return inverted;
}

// ---- oWidget

oWidget::oWidget(Portdc* d) : oNativePort(d, Display().screenScale, 0) {}

oWidget::~oWidget() = default;

void oWidget::initZone(const Zone& zone) {
  frame = clip = zone;
  width = zone.right - zone.left;
  height = zone.bottom - zone.top;
  foreColor = kOpaqueBlack;
  backColor = kOpaqueWhite;
  scale = Display().screenScale;
  roundScale = (scale + 8) / 16;
  flag = 0;
}

platform::Window* oWidget::nativeWindow() const {
  oWindow* w = portdc ? WindowOfHandle(portdc->window) : nullptr;
  return w ? w->native() : nullptr;
}

void oWidget::xorStartLine(int w) { startDeluxeLine(w, kOpaqueWhite, 0, 2); }

void oWidget::xorDrawString(std::string_view text, int x, int y, int font) {
  drawDeluxeString(text, font, x, y, Rgba{192, 192, 192, 255}, 2);
}

void oWidget::xorPolygon(int count, const Point* points) {
  if (count <= 0) return;
  DcScope scope(this);
  if (!scope.valid()) return;
  std::vector<Point> closed(points, points + count);
  closed.push_back(points[0]);
  for (Point& p : closed) p.x += originX, p.y += originY;
  VirtualDc* dc = scope.dc();
  dc->rasterMode = platform::RasterMode::kXor;
  dc->polygon(static_cast<int>(closed.size()), closed.data(), false, &kOpaqueWhite);
  dc->rasterMode = platform::RasterMode::kCopy;
}

void oWidget::xorFillZone(const Zone& zone, const Rgba&) { invertZone(zone); }

void oWidget::hiliteZone(const Zone& zone, const Rgba& colour) {
  if (InvertedHighlights()) {
    invertZone(zone);
    return;
  }
  DcScope scope(this);
  if (!scope.valid()) return;
  VirtualDc* dc = scope.dc();
  dc->rasterMode = platform::RasterMode::kXor;
  dc->colour = colour;
  dc->rectangle(toDevice(zone), true, true);
  dc->rasterMode = platform::RasterMode::kCopy;
}

void oWidget::invertZone(const Zone& zone) {
  DcScope scope(this);
  if (scope.valid()) scope.dc()->invertRect(toDevice(zone));
}

void oWidget::scrollZone(const Zone& zone, int dx, int dy) {
  if (platform::Window* w = nativeWindow()) w->scrollContent(dx, dy, toDevice(zone));
}

void oWidget::invertRegion(pRegion* region) { InvertRegion(region, this); }

void oWidget::xorFillRegion(pRegion* region, const Rgba& colour) {
  if (!region) return;
  platform::Region r = region->handle()->region;
  r.offset(originX, originY);
  DcScope scope(this);
  if (!scope.valid()) return;
  scope.dc()->rasterMode = platform::RasterMode::kXor;
  if (platform::Surface* s = scope.surface()) s->fillRegion(r, colour);
  scope.dc()->rasterMode = platform::RasterMode::kCopy;
}

// ---- oPane

oPane::oPane() { parent = nullptr; }

oPane::~oPane() {
  while (firstChild) delete firstChild;  // each child unlinks itself
  unlink();
}

void oPane::unlink() {
  if (!parent || parent == this) return;
  for (oPane** at = &parent->firstChild; *at; at = &(*at)->nextSibling) {
    if (*at == this) {
      *at = nextSibling;
      break;
    }
  }
  nextSibling = nullptr;
  parent = nullptr;
}

void oPane::attach(oPane* p, const Zone& zone, Point offset) {
  unlink();
  parent = p;
  nextSibling = nullptr;
  oPane** at = &p->firstChild;
  while (*at) at = &(*at)->nextSibling;
  *at = this;
  zoneInParent = zone;
  anchors = kAnchorBottom | kAnchorRight;
  if (portdc != p->portdc) {
    ReleasePortdc(portdc);
    portdc = p->portdc;
    RetainPortdc(portdc);
  }
  inherited = p->inherited;
  originX = p->originX + zone.left - offset.x;
  originY = p->originY + zone.top - offset.y;
  Zone own = zone;
  OffsetZone(own, offset.x - zone.left, offset.y - zone.top);
  initZone(own);
}

oPane* oPane::childAt(Point p, Point* inChild) const {
  for (oPane* c = firstChild; c; c = c->nextSibling) {
    if (!PtInZone(c->zoneInParent, p)) continue;
    if (inChild)
      *inChild = Point{p.x + c->frame.left - c->zoneInParent.left,
                       p.y + c->frame.top - c->zoneInParent.top};
    return c;
  }
  return nullptr;
}

oWindow* oPane::windowPane() {
  for (oPane* p = this; p && p->parent != p; p = p->parent)
    if (auto* w = dynamic_cast<oWindow*>(p)) return w;
  return nullptr;
}

bool oPane::isRootOrDetached() const { return !parent || parent == this; }

void oPane::show() {
  if (!isRootOrDetached()) parent->show();
}
void oPane::focus() {
  if (!isRootOrDetached()) parent->focus();
}
void oPane::screenZone(Zone* out) {
  if (!isRootOrDetached()) parent->screenZone(out);
  else if (out) *out = Zone{};
}
void oPane::setTitle(const char* title) {
  if (!isRootOrDetached()) parent->setTitle(title);
}
std::string oPane::getTitle() { return isRootOrDetached() ? std::string() : parent->getTitle(); }

void oPane::invalidate(const Zone* zone) {
  if (isRootOrDetached()) return;
  Zone z = zoneInParent;
  if (zone) {
    Zone moved = Moved(*zone, zoneInParent.left, zoneInParent.top);
    if (!IntersectZones(moved, zoneInParent, z)) return;
  }
  parent->invalidate(&z);
}

bool oPane::needsUpdate(const Zone* zone) {
  if (isRootOrDetached()) return true;
  Zone z = zone ? Moved(*zone, zoneInParent.left, zoneInParent.top) : zoneInParent;
  return parent->needsUpdate(&z);
}

bool oPane::close() { return isRootOrDetached() ? false : parent->close(); }
bool oPane::deadKey(int, int) { return false; }
bool oPane::keystroke(int) { return false; }
bool oPane::doubleByteChar(int) { return false; }

void oPane::hover(Point p, int* cursorKind, int* helpId, Zone* zone) {
  Point q;
  if (oPane* c = childAt(p, &q)) {
    c->hover(q, cursorKind, helpId, zone);
    if (zone) OffsetZone(*zone, c->zoneInParent.left - c->frame.left, c->zoneInParent.top - c->frame.top);
    return;
  }
  if (cursorKind) *cursorKind = 0;
  if (helpId) *helpId = 0;
  if (zone) *zone = frame;
}

void oPane::click(Point p) {
  Point q;
  if (oPane* c = childAt(p, &q)) c->click(q);
}

int oPane::rightClick(Point p) {
  Point q;
  oPane* c = childAt(p, &q);
  return c ? c->rightClick(q) : 0;
}

bool oPane::canClose() {
  for (oPane* c = firstChild; c; c = c->nextSibling)
    if (!c->canClose()) return false;
  return true;
}

void oPane::resized(int dx, int dy) {
  if (anchors & kAnchorTop) {
    originY += dy;
    height -= dy;
    frame.bottom -= dy;
    clip.bottom -= dy;
    zoneInParent.top += dy;
  }
  if (anchors & kAnchorBottom) {
    height += dy;
    frame.bottom += dy;
    clip.bottom += dy;
    zoneInParent.bottom += dy;
  }
  if (anchors & kAnchorLeft) {
    originX += dx;
    width -= dx;
    frame.right -= dx;
    clip.right -= dx;
    zoneInParent.left += dx;
  }
  if (anchors & kAnchorRight) {
    width += dx;
    frame.right += dx;
    clip.right += dx;
    zoneInParent.right += dx;
  }
  for (oPane* c = firstChild; c; c = c->nextSibling) c->resized(dx, dy);
}

void oPane::updateOrigin() {
  if (!isRootOrDetached()) {
    originX = parent->originX + zoneInParent.left - frame.left;
    originY = parent->originY + zoneInParent.top - frame.top;
  }
  for (oPane* c = firstChild; c; c = c->nextSibling) c->updateOrigin();
}

void oPane::draw() {
  for (oPane* c = firstChild; c; c = c->nextSibling)
    if (needsUpdate(&c->zoneInParent)) c->draw();
}

void oPane::setHiliteShown(bool shown) {
  for (oPane* c = firstChild; c; c = c->nextSibling)
    if (needsUpdate(&c->zoneInParent)) c->setHiliteShown(shown);
}

void oPane::activated() {
  for (oPane* c = firstChild; c; c = c->nextSibling) c->activated();
}
void oPane::deactivated() {
  for (oPane* c = firstChild; c; c = c->nextSibling) c->deactivated();
}
void oPane::activate() {}
void oPane::deactivate() {}
void oPane::idle() {}
bool oPane::tick() { return false; }

void oPane::makeWindow(const char* title, const Zone* zone, int kind) {
  auto* w = new oWindow;
  w->create(title, zone, kind);
  w->setContent(this);
  attach(w, w->frame, Point{0, 0});
}

oPane* RootPane() {
  if (!g_root) {
    g_root = new oPane;
    g_root->parent = g_root;
    g_root->scale = Display().screenScale;
    g_root->roundScale = (g_root->scale + 8) / 16;
  }
  return g_root;
}

void DeleteRootPane() {
  if (!g_root) return;
  oPane* root = g_root;
  g_root = nullptr;
  root->parent = nullptr;
  delete root;
}

}  // namespace calvora
