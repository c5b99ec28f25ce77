#include <gtest/gtest.h>

#include "ports/check_log.h"
#include "ports/ports/port.h"
#include "ports/ports/portdc.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using testing::CheckLog;
using testing::RecordingPort;

// A drawing port that realises nothing of its own.
class BarePort : public oGraphPort {
 public:
  BarePort() : oGraphPort(nullptr, 16, 0) {}
  oObject* clone() const override { return new BarePort(*this); }
};

TEST(GraphPortDefaults, EveryUnrealisedSlotReportsItsNameAndDrawsNothing) {
  CheckLog log;
  BarePort port;
  Zone z{0, 0, 4, 4, 0, 0};
  Point pts[2] = {{1, 2}, {3, 4}};
  port.paintZone(z, kOpaqueBlack);
  port.drawDeluxeString("x", 0, 0, 0, kOpaqueBlack, 1);
  port.startLine(1);  // forwards to startDeluxeLine
  port.lineTo(1, 1);
  port.endLine();
  port.paintPolygon(2, pts, nullptr, 1, 0, 0);
  port.frameZone(z, 1, kOpaqueBlack, 0, 1);
  port.integralSign(z, 2, 1, 0, 1, 0);
  port.paintHorn(z, 1, 1, true);
  port.clipToZone(nullptr);
  port.setColors(nullptr, nullptr);
  port.setPort();
  port.drawString("y", 0, 0, 0);  // forwards to drawDeluxeString
  std::vector<std::string> want = {"oGr::paintZone",    "oGr::drawDeluxeString", "oGr::startDeluxeLine",
                                   "oGr::lineTo",       "oGr::endLine",          "oGr::paintPolygon",
                                   "oGr::frameZone",    "oGr::integralSign",     "oGr::paintHorn",
                                   "oGr::clipToZone",   "oGr::setColors",        "oGr::setPort",
                                   "oGr::drawDeluxeString"};
  EXPECT_EQ(log.all(), want);
  EXPECT_EQ(pts[0].x, 1);  // the default polygon slot leaves the points alone
  EXPECT_FALSE(port.isAreaVisible(0, 0, 1, 1));
}

TEST(GraphPortDefaults, MeasuringPortBeginsAndEndsNothing) {
  CheckLog log;
  oMeasurePort* port = NewMeasurePort(21, 0);
  EXPECT_EQ(port->roundScale, 1);
  ASSERT_NE(port->portdc, nullptr);
  EXPECT_EQ(port->portdc->kind, 0);
  port->setPort();
  port->unsetPort();
  EXPECT_TRUE(log.all().empty());
  delete port;
}

TEST(Ruler, MarksStartAtTheFirstMultipleOf25AtOrBelowTheTop) {
  struct Case {
    int top;
    int firstY;
  } cases[] = {{0, 0}, {1, 25}, {25, 25}, {26, 50}};
  for (const Case& c : cases) {
    RecordingPort port(Zone{0, c.top, 100, 80, 0, 0});
    port.drawRuler();
    ASSERT_GE(port.calls.size(), 7u);
    EXPECT_EQ(port.calls[1], "moveTo 0 " + std::to_string(c.firstY)) << c.top;
    EXPECT_EQ(port.calls[2], "line 10 0");
    EXPECT_EQ(port.calls[3], "moveTo 99 " + std::to_string(c.firstY));
    EXPECT_EQ(port.calls[4], "line -10 0");
    EXPECT_EQ(port.calls[6], "drawDeluxeString \" " + std::to_string(c.firstY) + "\" 0 10 " +
                                 std::to_string(c.firstY + 3) + " 0,0,0,255 1");
  }
}

TEST(GraphPortColours, NullColoursRestoreOpaqueBlackAndWhite) {
  RecordingPort port;
  Rgba red{255, 0, 0, 255};
  port.setColors(&red, &red);
  port.setColors(nullptr, nullptr);
  EXPECT_EQ(port.foreColor, kOpaqueBlack);
  EXPECT_EQ(port.backColor, kOpaqueWhite);
}

TEST(PortDescriptor, ReferencesAreCountedAndUnknownDescriptorsReported) {
  CheckLog log;
  Portdc* d = NewPortdc(1);
  RetainPortdc(d);
  EXPECT_EQ(PortdcReferences(d), 2);
  ReleasePortdc(d);
  EXPECT_EQ(PortdcReferences(d), 1);
  ReleasePortdc(d);
  EXPECT_EQ(PortdcReferences(d), 0);
  Portdc stray;
  RetainPortdc(&stray);
  RetainPortdc(nullptr);
  EXPECT_EQ(log.all(), std::vector<std::string>{"ps != _vzPortRefMap.end()"});
}

}  // namespace
}  // namespace calvora
