#include "shell/menus/menu_buttons.h"

#include <string>

#include "ports/ports/font_cache.h"
#include "ports/ports/port.h"
#include "shell/menus/menus.h"

namespace calvora {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kBevelGrey{191, 191, 191, 255};

// The eight corners of the cut-corner outline of a zone, in drawing order.
void CutCorners(const Zone& z, Point out[8]) {
  out[0] = {z.left, z.bottom - 1};
  out[1] = {z.left, z.top + 1};
  out[2] = {z.left + 1, z.top};
  out[3] = {z.right - 1, z.top};
  out[4] = {z.right, z.top + 1};
  out[5] = {z.right, z.bottom - 1};
  out[6] = {z.right - 1, z.bottom};
  out[7] = {z.left, z.bottom};
}

void Polyline(oGraphPort& port, const Point* points, int count, const Rgba& colour, bool close) {
  port.startDeluxeLine(1, colour, 0, 1);
  port.moveTo(points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) port.lineTo(points[i].x, points[i].y);
  if (close) port.lineTo(points[0].x, points[0].y);
  port.endLine();
}

Zone Inset(Zone z, int by) { return InsetZone(z, by, by); }

}  // namespace

void SetMenuButtonByItem(MenuButton& button, int number, int id) {
  button.menu = number;
  button.command = id;
  ClearZone(button.zone);
  button.value = ValueOfMenuItem(number, id);
  LoadPopupMenu(number);
}

void SetMenuButtonByValue(MenuButton& button, int number, std::int32_t value) {
  button.menu = number;
  button.command = FindMenuItemByValue(number, value);
  ClearZone(button.zone);
  button.value = value;
  LoadPopupMenu(number);
}

void MeasureMenuButton(MenuButton& button, oMeasurePort& port, int font) {
  FontMetrics metrics = GetFontMetrics(font, port.scale);
  int a = metrics.ascent;
  int d = metrics.descent;
  int u = port.roundScale;
  int w = port.stringWidth(GetMenuItemText(button.command), font);
  Zone& z = button.zone;
  z.right = z.left + w + 10 * u + 2;
  z.bottom = z.top + a + d + 6 * u;
  z.baseline = a + 4 * u - (a + d) / 4;
  z.extra = a + 3 * u;
}

void DrawMenuButton(MenuButton& button, oGraphPort& port, int font, int dx, int dy) {
  Zone z = button.zone;
  OffsetZone(z, dx, dy);
  int u = port.roundScale;
  port.drawString(GetMenuItemText(button.command), font, z.left + 5 * u + 1, z.top + z.extra);
  // The port places its coordinates on the device itself, so the frame is drawn in the same
  // coordinates as the text.
  Point p[8];
  CutCorners(Inset(z, 1), p);
  Polyline(port, p, 8, kBlack, true);
  CutCorners(Inset(z, 3), p);
  Polyline(port, p + 4, 4, kBlack, false);
  Polyline(port, p, 4, kBevelGrey, false);
  CutCorners(Inset(z, 2), p);
  Polyline(port, p, 8, kBevelGrey, true);
}

int TrackMenuButton(MenuButton& button, Point point, const MenuButtonPlace& place, int dx, int dy) {
  Zone hit = button.zone;
  OffsetZone(hit, dx, dy - 3);
  hit.bottom += 3;
  if (!PtInZone(hit, point)) return 0;
  MenuNode* popup = LoadPopupMenu(button.menu);
  if (!popup) return 0;
  Point at{hit.left + place.originX, hit.top + place.originY};
  if (place.toScreen) at = place.toScreen(at);
  int chosen = platform::RunPopupMenu(ToEntry(*popup), at.x, at.y);
  if (chosen == 0) return 0;
  if (chosen == button.command && button.value != -1) return 1;
  button.command = chosen;
  button.value = ValueOfMenuItem(button.menu, chosen);
  return 2;
}

}  // namespace calvora
