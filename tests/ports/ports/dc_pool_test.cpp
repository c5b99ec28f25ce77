#include "ports/ports/dc_pool.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "ports/fake_surface.h"
#include "ports/ports/native_port.h"
#include "ports/ports/portdc.h"
#include "ports/ports/print_env.h"

namespace calvora {
namespace {

using testing::FakeProvider;

TEST(DcPool, NestedScopesOfOnePortShareOneDeviceReleasedOnce) {
  FakeProvider provider;
  oNativePort port(NewPortdc(kPortWindow, 42), 16, 0);
  {
    DcScope outer(&port);
    {
      DcScope inner(&port);
      EXPECT_EQ(inner.dc(), outer.dc());
      EXPECT_EQ(PoolUses(kPortWindow), 2);
    }
    EXPECT_EQ(provider.ended, 0);
  }
  EXPECT_EQ(provider.begun, 1);
  EXPECT_EQ(provider.ended, 1);
  EXPECT_EQ(PoolDevices(kPortWindow), 0);
}

TEST(DcPool, TwoPortsOnOneWindowShareItsDevice) {
  FakeProvider provider;
  oNativePort a(NewPortdc(kPortWindow, 7), 16, 0), b(NewPortdc(kPortWindow, 7), 16, 0);
  oNativePort other(NewPortdc(kPortWindow, 8), 16, 0);
  DcScope sa(&a), sb(&b), so(&other);
  EXPECT_EQ(sa.dc(), sb.dc());
  EXPECT_NE(sa.dc(), so.dc());
  EXPECT_EQ(provider.begun, 2);
}

TEST(DcPool, APortWithoutDescriptorDrawsOnTheWindowKind) {
  FakeProvider provider;
  oNativePort port(nullptr, 16, 0);
  DcScope scope(&port);
  ASSERT_TRUE(scope.valid());
  EXPECT_EQ(scope.dc()->kind(), kPortWindow);
  EXPECT_EQ(provider.opened[provider.last].kind, kPortWindow);
  EXPECT_EQ(provider.opened[provider.last].window, 0u);
}

TEST(DcPool, SetPortKeepsTheDeviceUntilUnsetPort) {
  FakeProvider provider;
  oNativePort port(NewPortdc(kPortMemory), 16, 0);
  port.setPort();
  { DcScope s(&port); }
  { DcScope s(&port); }
  EXPECT_EQ(provider.begun, 1);
  EXPECT_EQ(provider.ended, 0);
  port.unsetPort();
  EXPECT_EQ(provider.ended, 1);
  port.unsetPort();  // unpaired: nothing more is released
  EXPECT_EQ(provider.ended, 1);
}

TEST(DcPool, DestroyingAPortGivesBackOnlyTheUsesItHolds) {
  FakeProvider provider;
  auto* a = new oNativePort(NewPortdc(kPortWindow, 5), 16, 0);
  oNativePort b(NewPortdc(kPortWindow, 5), 16, 0);
  b.setPort();
  a->setPort();
  EXPECT_EQ(PoolUses(kPortWindow), 2);
  delete a;
  EXPECT_EQ(PoolUses(kPortWindow), 1);
  EXPECT_EQ(provider.ended, 0);
  b.unsetPort();
  EXPECT_EQ(provider.ended, 1);
}

TEST(DcPool, ReleasePoolKindEmptiesTheKind) {
  FakeProvider provider;
  oNativePort a(NewPortdc(kPortMemory), 16, 0), b(NewPortdc(kPortMemory), 16, 0);
  a.setPort();
  b.setPort();
  ReleasePoolKind(kPortMemory);
  EXPECT_EQ(PoolDevices(kPortMemory), 0);
  EXPECT_EQ(provider.ended, 2);
}

TEST(SpoolerResults, FailuresRaiseTheirMessages) {
  struct Case {
    int result;
    int message;  // 0: nothing raised
  } cases[] = {{1, 0}, {-1, 615}, {-2, 0}, {-3, 613}, {-4, 618}, {-5, 619}, {0, 615}, {-6, 615}};
  for (const Case& c : cases) {
    int raised = RunGuarded([&] { CheckSpoolerResult(c.result); });
    EXPECT_EQ(raised, c.message) << c.result;
  }
}

TEST(SpoolerResults, PageCallsWithoutAPrinterDeviceRaise615) {
  EXPECT_EQ(RunGuarded([] { PrintEnv::startPage(); }), 615);
  EXPECT_EQ(PrintEnv::deviceCaps(8), 0);
}

class FakePrinter : public PrinterDevice {
 public:
  platform::Surface* surface() override { return nullptr; }
  void releaseSurface(platform::Surface*) override {}
  int startDoc(const char*) override { return 1; }
  int endDoc() override { return 1; }
  int startPage() override { return 1; }
  int endPage() override { return -2; }
  int abortDoc() override { return 1; }
  int deviceCaps(int index) override { return index * 2; }
};

TEST(SpoolerResults, PrintJobCallsRunOnThePooledPrinterDevice) {
  FakeProvider provider;
  FakePrinter printer;
  SetPrinterDevice(&printer);
  oNativePort port(NewPortdc(kPortPrinter), 16, 0);
  port.setPort();
  EXPECT_TRUE(PrintEnv::Exists());
  EXPECT_EQ(PrintEnv::deviceCaps(8), 16);
  EXPECT_EQ(RunGuarded([] { PrintEnv::startPage(); }), 0);
  EXPECT_EQ(RunGuarded([] { EXPECT_EQ(PrintEnv::endPage(), -2); }), 0);
  port.unsetPort();
  EXPECT_FALSE(PrintEnv::Exists());
  SetPrinterDevice(nullptr);
}

}  // namespace
}  // namespace calvora

#include "ports/ports/printer_device.h"

namespace calvora {
namespace {

TEST(PrinterKind, APrinterPortDrawsOnTheDocumentsPages) {
  std::string path = ::testing::TempDir() + "/calvora_printer_port_test.pdf";
  platform::PrinterTarget target(path);
  PrinterTargetDevice device(target);
  SetPrinterDevice(&device);
  ASSERT_EQ(device.startDoc("page"), 1);
  oNativePort port(NewPortdc(kPortPrinter), 16, 0);
  port.setPort();
  EXPECT_GT(PrintEnv::deviceCaps(kCapsLogPixelsX), 0);
  EXPECT_EQ(RunGuarded([] { PrintEnv::startPage(); }), 0);
  {
    DcScope scope(&port);
    EXPECT_NE(scope.surface(), nullptr);
  }
  port.paintZone(Zone{10, 10, 200, 100, 0, 0}, kOpaqueBlack);
  EXPECT_EQ(RunGuarded([] { PrintEnv::endPage(); }), 0);
  port.unsetPort();
  EXPECT_EQ(RunGuarded([] { PrintEnv::endDoc(); }), 615);  // no printer device pooled now
  EXPECT_EQ(device.endDoc(), 1);
  SetPrinterDevice(nullptr);
}

}  // namespace
}  // namespace calvora
