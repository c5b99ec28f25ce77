// Escape held during a long calculation reaches the calculator through the shell's poll and
// the key state, and cancels it cleanly.
#include <gtest/gtest.h>

#include "calc/values/calc_stack.h"
#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/core_services.h"
#include "platform/windows/key_state.h"
#include "shell/errors/message_boxes.h"
#include "shell/services/abort_poll.h"
#include "support/tree_builder.h"
#include "shell/services/core_services_impl.h"

namespace calvora {
namespace {

TEST(EscapeCancelsCalculation, ALongSumStopsWith613AndLeavesTheStackEmpty) {
  ScopedServices<CoreServices> core(ShellCoreServices());
  GetModalState() = ModalState{};
  InitCalculator();
  InstallUserAbortPoll();
  ResetAbortPoll();
  platform::SetEscapeDownForTest(true);
  ObjHandle sum = test::BuildTree("*(s(@k, 1, 100000000), /(1, ^(@k, 2)))");
  int raised = RunGuarded([&] { CalcReal(sum); });
  ClearErrorFlag();
  platform::SetEscapeDownForTest(std::nullopt);
  EXPECT_EQ(raised, kMsgUserCancelled);
  EXPECT_EQ(CalcDepth(), 0);
  DisposeObj(sum);
}

TEST(EscapeCancelsCalculation, WithoutEscapeTheSameKindOfSumFinishes) {
  ScopedServices<CoreServices> core(ShellCoreServices());
  GetModalState() = ModalState{};
  InitCalculator();
  InstallUserAbortPoll();
  ResetAbortPoll();
  platform::SetEscapeDownForTest(false);
  ObjHandle sum = test::BuildTree("*(s(@k, 1, 100), @k)");
  double value = 0;
  int raised = RunGuarded([&] { value = CalcReal(sum); });
  platform::SetEscapeDownForTest(std::nullopt);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(value, 5050.0);
  DisposeObj(sum);
}

}  // namespace
}  // namespace calvora
