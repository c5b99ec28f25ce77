// The notebook's typing preferences, switched from the menu of a real notebook window, change
// what the keys typed next make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "real_window_fixture.h"

namespace calvora {
namespace {

constexpr int kFortranFormCommand = 2305;  // typing in FORTRAN (linear) form, on by default

class TypingPreferences : public test::RealWindowTest {
 protected:
  // Types the keys as a new statement and gives its expression.
  std::string Typed(const std::string& keys) {
    Type(keys + "\n");
    std::vector<std::string> s = Statements();
    return s.size() >= 2 ? s[s.size() - 2] : "";
  }
};

TEST_F(TypingPreferences, FortranFormDecidesWhetherAnOperatorLeavesTheExponent) {
  ASSERT_TRUE(Nb().settings.fortranKeys);
  const std::string linear = Typed("x^2+1");
  ASSERT_TRUE(platform::ChooseMenuItemInWindow(Native(), kFortranFormCommand));
  platform::ProcessPendingEvents();
  ASSERT_FALSE(Nb().settings.fortranKeys);
  const std::string inSlot = Typed("x^2+1");
  EXPECT_EQ(linear, "+(^(@x, 2), 1)");
  EXPECT_EQ(inSlot, "^(@x, +(2, 1))") << "typing stays in the exponent";
}

}  // namespace
}  // namespace calvora
