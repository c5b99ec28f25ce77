#include "core/zone.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace calvora {

void PrintTo(const Zone& z, std::ostream* os) {
  *os << "{" << z.left << "," << z.top << "," << z.right << "," << z.bottom << " b" << z.baseline
      << " e" << z.extra << "}";
}
bool operator==(const Zone& a, const Zone& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
         a.baseline == b.baseline && a.extra == b.extra;
}

namespace {

Zone Z(int l, int t, int r, int b, int base = 0, int extra = 0) { return {l, t, r, b, base, extra}; }

// Each case changes a copy of `start` and names the whole zone expected afterwards.
struct ZoneCase {
  const char* what;
  Zone start;
  std::function<void(Zone&)> op;
  Zone expected;
};

TEST(Zones, RoutinesKeepTheirEdgeRules) {
  const Zone screen = Z(0, 0, 800, 600);
  const Zone noLimits = Z(0, 0, 100000, 100000);
  const ZoneCase cases[] = {
      {"clear keeps extra", Z(1, 2, 3, 4, 5, 6), [](Zone& z) { ClearZone(z); }, Z(0, 0, 0, 0, 0, 6)},
      {"set with baseline 0 and extra -1 keeps both", Z(1, 2, 3, 4, 5, 6),
       [](Zone& z) { SetZone(z, 10, 20, 30, 40, 0, -1); }, Z(10, 20, 30, 40, 5, 6)},
      {"set with baseline 1 and extra 1 takes both", Z(1, 2, 3, 4, 5, 6),
       [](Zone& z) { SetZone(z, 10, 20, 30, 40, 1, 1); }, Z(10, 20, 30, 40, 1, 1)},
      {"set with extra 0 keeps extra", Z(1, 2, 3, 4, 5, 6),
       [](Zone& z) { SetZone(z, 10, 20, 30, 40, 7, 0); }, Z(10, 20, 30, 40, 7, 6)},
      {"offset moves edges only", Z(1, 2, 3, 4, 5, 6), [](Zone& z) { OffsetZone(z, 10, -20); },
       Z(11, -18, 13, -16, 5, 6)},
      {"inset -2 grows every edge and raises baseline and extra", Z(10, 10, 20, 20, 5, 6),
       [](Zone& z) { InsetZone(z, -2, -2); }, Z(8, 8, 22, 22, 7, 8)},
      {"inset 1,3 shrinks", Z(10, 10, 20, 20, 5, 6), [](Zone& z) { InsetZone(z, 1, 3); },
       Z(11, 13, 19, 17, 2, 3)},
      {"union with an all-zero zone stretches to the origin", Z(10, 10, 20, 20, 5, 6),
       [](Zone& z) { UnionZones(z, z, Zone{}); }, Z(0, 0, 20, 20, 0, 0)},
      {"union of disjoint zones", Z(0, 0, 0, 0, 9, 9),
       [](Zone& z) { UnionZones(z, Z(5, 5, 10, 10), Z(-3, 7, 2, 30)); }, Z(-3, 5, 10, 30, 0, 0)},
      {"intersection into a keeps its baseline and extra", Z(0, 0, 10, 10, 3, 4),
       [](Zone& z) { EXPECT_TRUE(IntersectZones(z, Z(5, -5, 20, 8), z)); }, Z(5, 0, 10, 8, 3, 4)},
      {"zones touching along an edge: empty, the edge twice", Z(0, 0, 10, 10, 3, 4),
       [](Zone& z) { EXPECT_FALSE(IntersectZones(z, Z(10, 2, 20, 8), z)); }, Z(10, 2, 10, 8, 3, 4)},
      {"disjoint zones give an inverted result", Z(0, 0, 0, 0, 1, 1),
       [](Zone& z) { EXPECT_FALSE(IntersectZones(Z(0, 0, 5, 5), Z(8, 9, 10, 12), z)); },
       Z(8, 9, 5, 5, 1, 1)},
      {"move to baseline", Z(10, 20, 30, 50, 12, 7), [](Zone& z) { MoveZoneToBaseline(z, 0, 100); },
       Z(0, 88, 20, 118, 12, 7)},
      {"exclude: other left of the point cuts the left", Z(0, 0, 100, 100),
       [](Zone& z) { ExcludeZone(z, {50, 50}, Z(10, 40, 20, 60)); }, Z(20, 0, 100, 100)},
      {"exclude: other right of the point cuts the right", Z(0, 0, 100, 100),
       [](Zone& z) { ExcludeZone(z, {50, 50}, Z(70, 40, 80, 60)); }, Z(0, 0, 70, 100)},
      {"exclude: other above and below", Z(0, 0, 100, 100),
       [](Zone& z) { ExcludeZone(ExcludeZone(z, {50, 50}, Z(0, 0, 100, 30)), {50, 50}, Z(0, 90, 100, 95)); },
       Z(0, 30, 100, 90)},
      {"exclude: other holding the point changes nothing", Z(0, 0, 100, 100),
       [](Zone& z) { ExcludeZone(z, {50, 50}, Z(40, 40, 60, 60)); }, Z(0, 0, 100, 100)},
      {"exclude: other beside the zone changes nothing", Z(0, 0, 100, 100),
       [](Zone& z) { ExcludeZone(z, {50, 50}, Z(-30, 40, -10, 60)); }, Z(0, 0, 100, 100)},
      {"fit: horizontal bar at the bottom keeps the window above it", Z(100, 500, 300, 590, 4, 5),
       [&](Zone& z) {
         const Zone bar = Z(0, 560, 800, 600);
         FitZone(screen, &bar, &z, z, noLimits);
       },
       Z(100, 470, 300, 560, 4, 5)},
      {"fit: horizontal bar at the top keeps the window below it", Z(100, 0, 300, 100),
       [&](Zone& z) {
         const Zone bar = Z(0, 0, 800, 40);
         FitZone(screen, &bar, &z, z, noLimits);
       },
       Z(100, 40, 300, 140)},
      {"fit: vertical bar at the right keeps the window left of it", Z(700, 10, 790, 110),
       [&](Zone& z) {
         const Zone bar = Z(760, 0, 800, 600);
         FitZone(screen, &bar, &z, z, noLimits);
       },
       Z(670, 10, 760, 110)},
      {"fit: vertical bar at the left keeps the window right of it", Z(0, 10, 90, 110),
       [&](Zone& z) {
         const Zone bar = Z(0, 0, 40, 600);
         FitZone(screen, &bar, &z, z, noLimits);
       },
       Z(40, 10, 130, 110)},
      {"fit: a window taller than the screen is moved to the top and cut", Z(10, 100, 50, 900),
       [&](Zone& z) { FitZone(screen, nullptr, &z, z, noLimits); }, Z(10, 0, 50, 600)},
      {"fit: larger than the maximum size is cut from its top-left corner", Z(10, 20, 500, 400),
       [&](Zone& z) { FitZone(screen, nullptr, &z, z, Z(50, 50, 200, 100)); }, Z(10, 20, 210, 120)},
      {"fit: smaller than the minimum size is grown", Z(10, 20, 30, 40),
       [&](Zone& z) { FitZone(screen, nullptr, &z, z, Z(50, 60, 200, 200)); }, Z(10, 20, 60, 80)},
      {"fit: no start zone places the screen itself", Z(1, 1, 1, 1),
       [&](Zone& z) { FitZone(screen, nullptr, nullptr, z, noLimits); }, Z(0, 0, 800, 600)},
  };
  for (const ZoneCase& c : cases) {
    Zone z = c.start;
    c.op(z);
    EXPECT_EQ(z, c.expected) << c.what;
  }
}

TEST(Zones, PointTestsAreHalfOpenAndClampingIsClosed) {
  const Zone z = Z(10, 20, 30, 40);
  struct {
    Point p;
    bool inside;
    Point clamped;
  } cases[] = {
      {{10, 20}, true, {10, 20}},    {{30, 25}, false, {30, 25}},  {{15, 40}, false, {15, 40}},
      {{29, 39}, true, {29, 39}},    {{9, 25}, false, {10, 25}},   {{500, 900}, false, {30, 40}},
      {{-500, -900}, false, {10, 20}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(PtInZone(z, c.p), c.inside) << c.p.x << "," << c.p.y;
    Point q = c.p;
    ClampPointToZone(z, q);
    EXPECT_EQ(q.x, c.clamped.x);
    EXPECT_EQ(q.y, c.clamped.y);
  }
}

TEST(Zones, ZoneInZoneAllowsSharedEdges) {
  const Zone outer = Z(0, 0, 100, 100);
  EXPECT_TRUE(ZoneInZone(outer, outer));
  EXPECT_TRUE(ZoneInZone(outer, Z(10, 10, 20, 20)));
  EXPECT_FALSE(ZoneInZone(outer, Z(10, 10, 101, 20)));
  EXPECT_FALSE(ZoneInZone(outer, Z(-1, 10, 20, 20)));
}

}  // namespace
}  // namespace calvora
