// Expand through the command keeps its answers exactly: each statement is selected, Expand
// runs as its menu row runs it, and the conclusion's text is compared with the answer the
// expansion has always given (for the large ones, the text's length and a checksum of it).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/engine_answers_fixture.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/record/switches.h"
#include "core/errors.h"
#include "core/nodes/obj_storage.h"

namespace calvora {
namespace {

// FNV-1a of the text, to stand for an answer too long to write out.
std::uint64_t Checksum(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

struct ExpandCase {
  const char* statement;
  const char* answer;
};

struct LargeCase {
  const char* statement;
  std::size_t length;
  std::uint64_t checksum;
};

class ExpandAnswers : public EngineAnswersTest {
 protected:
  SwitchScope agreed_{*PowerExpansionRemembered(), kBigExpansionYes};
};

TEST_F(ExpandAnswers, SmallExpansionsKeepTheirText) {
  const ExpandCase cases[] = {
      {"^(+(x, y, z, 1), 2)",
       "+(^(@x, 2), *(2, @x, @y), *(2, @x, @z), ^(@y, 2), *(2, @y, @z), ^(@z, 2), *(2, @x), *(2, @y), *(2, @z), 1)"},
      {"^(+(x, y, z, 1), 5)",
       "+(^(@x, 5), *(5, ^(@x, 4), @y), *(5, ^(@x, 4), @z), *(10, ^(@x, 3), ^(@y, 2)), *(20, ^(@x, 3), @y, @z), *(10, ^(@x, 3), ^(@z, 2)), *(10, ^(@x, 2), ^(@y, 3)), *(30, ^(@x, 2), ^(@y, 2), @z), *(30, ^(@x, 2), @y, ^(@z, 2)), *(10, ^(@x, 2), ^(@z, 3)), *(5, @x, ^(@y, 4)), *(20, @x, ^(@y, 3), @z), *(30, @x, ^(@y, 2), ^(@z, 2)), *(20, @x, @y, ^(@z, 3)), *(5, @x, ^(@z, 4)), ^(@y, 5), *(5, ^(@y, 4), @z), *(10, ^(@y, 3), ^(@z, 2)), *(10, ^(@y, 2), ^(@z, 3)), *(5, @y, ^(@z, 4)), ^(@z, 5), *(5, ^(@x, 4)), *(20, ^(@x, 3), @y), *(20, ^(@x, 3), @z), *(30, ^(@x, 2), ^(@y, 2)), *(60, ^(@x, 2), @y, @z), *(30, ^(@x, 2), ^(@z, 2)), *(20, @x, ^(@y, 3)), *(60, @x, ^(@y, 2), @z), *(60, @x, @y, ^(@z, 2)), *(20, @x, ^(@z, 3)), *(5, ^(@y, 4)), *(20, ^(@y, 3), @z), *(30, ^(@y, 2), ^(@z, 2)), *(20, @y, ^(@z, 3)), *(5, ^(@z, 4)), *(10, ^(@x, 3)), *(30, ^(@x, 2), @y), *(30, ^(@x, 2), @z), *(30, @x, ^(@y, 2)), *(60, @x, @y, @z), *(30, @x, ^(@z, 2)), *(10, ^(@y, 3)), *(30, ^(@y, 2), @z), *(30, @y, ^(@z, 2)), *(10, ^(@z, 3)), *(10, ^(@x, 2)), *(20, @x, @y), *(20, @x, @z), *(10, ^(@y, 2)), *(20, @y, @z), *(10, ^(@z, 2)), *(5, @x), *(5, @y), *(5, @z), 1)"},
      {"^(+(x, -(*(2, y)), /(z, 3), 1), 3)",
       "+(^(@x, 3), -(*(6, ^(@x, 2), @y)), *(^(@x, 2), @z), *(12, @x, ^(@y, 2)), -(*(4, @x, @y, @z)), /(*(@x, ^(@z, 2)), 3), -(*(8, ^(@y, 3))), *(4, ^(@y, 2), @z), -(/(*(2, @y, ^(@z, 2)), 3)), /(^(@z, 3), 27), *(3, ^(@x, 2)), -(*(12, @x, @y)), *(2, @x, @z), *(12, ^(@y, 2)), -(*(4, @y, @z)), /(^(@z, 2), 3), *(3, @x), -(*(6, @y)), @z, 1)"},
      {"*(+(^(x, 3), -(y)), +(x, y, -(7)), +(z, /(1, 2)))",
       "+(*(^(@x, 4), @z), *(^(@x, 3), @y, @z), /(^(@x, 4), 2), /(*(^(@x, 3), @y), 2), -(*(7, ^(@x, 3), @z)), -(/(*(7, ^(@x, 3)), 2)), -(*(@x, @y, @z)), -(*(^(@y, 2), @z)), -(/(*(@x, @y), 2)), -(/(^(@y, 2), 2)), *(7, @y, @z), /(*(7, @y), 2))"},
      {"*(-(+(x, y)), +(b, a, -(x)))",
       "+(-(*(@a:1, @x)), -(*(@a:1, @y)), -(*(b, @x)), -(*(b, @y)), ^(@x, 2), *(@x, @y))"},
      {"*(+(/(x, 2), -(*(/(3, 4), y))), +(y, -(z)), +(t, -(/(5, 3))))",
       "+(/(*(@t, @x, @y), 2), -(/(*(@t, @x, @z), 2)), -(/(*(3, @t, ^(@y, 2)), 4)), /(*(3, @t, @y, @z), 4), -(/(*(5, @x, @y), 6)), /(*(5, @x, @z), 6), /(*(5, ^(@y, 2)), 4), -(/(*(5, @y, @z), 4)))"},
      {"^(+(*(2, z), -(y), x), 4)",
       "+(^(@x, 4), -(*(4, ^(@x, 3), @y)), *(8, ^(@x, 3), @z), *(6, ^(@x, 2), ^(@y, 2)), -(*(24, ^(@x, 2), @y, @z)), *(24, ^(@x, 2), ^(@z, 2)), -(*(4, @x, ^(@y, 3))), *(24, @x, ^(@y, 2), @z), -(*(48, @x, @y, ^(@z, 2))), *(32, @x, ^(@z, 3)), ^(@y, 4), -(*(8, ^(@y, 3), @z)), *(24, ^(@y, 2), ^(@z, 2)), -(*(32, @y, ^(@z, 3))), *(16, ^(@z, 4)))"},
      {"*(+(x, 1), ;(sin, ^(+(x, 1), 2)))",
       "+(*(@x, ;(#256, +(^(@x, 2), *(2, @x), 1))), ;(#256, +(^(@x, 2), *(2, @x), 1)))"},
      {"^(+(*(1000, x), -(/(y, 7)), t), 9)",
       "+(^(@t, 9), *(9000, ^(@t, 8), @x), -(/(*(9, ^(@t, 8), @y), 7)), *(36000000, ^(@t, 7), ^(@x, 2)), -(/(*(72000, ^(@t, 7), @x, @y), 7)), /(*(36, ^(@t, 7), ^(@y, 2)), 49), *(n\"84000000000\", ^(@t, 6), ^(@x, 3)), -(*(36000000, ^(@t, 6), ^(@x, 2), @y)), /(*(36000, ^(@t, 6), @x, ^(@y, 2)), 7), -(/(*(12, ^(@t, 6), ^(@y, 3)), 49)), *(n\"126000000000000\", ^(@t, 5), ^(@x, 4)), -(*(n\"72000000000\", ^(@t, 5), ^(@x, 3), @y)), /(*(108000000, ^(@t, 5), ^(@x, 2), ^(@y, 2)), 7), -(/(*(72000, ^(@t, 5), @x, ^(@y, 3)), 49)), /(*(18, ^(@t, 5), ^(@y, 4)), 343), *(n\"126000000000000000\", ^(@t, 4), ^(@x, 5)), -(*(n\"90000000000000\", ^(@t, 4), ^(@x, 4), @y)), /(*(n\"180000000000\", ^(@t, 4), ^(@x, 3), ^(@y, 2)), 7), -(/(*(180000000, ^(@t, 4), ^(@x, 2), ^(@y, 3)), 49)), /(*(90000, ^(@t, 4), @x, ^(@y, 4)), 343), -(/(*(18, ^(@t, 4), ^(@y, 5)), 2401)), *(n\"84000000000000000000\", ^(@t, 3), ^(@x, 6)), -(*(n\"72000000000000000\", ^(@t, 3), ^(@x, 5), @y)), /(*(n\"180000000000000\", ^(@t, 3), ^(@x, 4), ^(@y, 2)), 7), -(/(*(n\"240000000000\", ^(@t, 3), ^(@x, 3), ^(@y, 3)), 49)), /(*(180000000, ^(@t, 3), ^(@x, 2), ^(@y, 4)), 343), -(/(*(72000, ^(@t, 3), @x, ^(@y, 5)), 2401)), /(*(12, ^(@t, 3), ^(@y, 6)), 16807), *(n\"36000000000000000000000\", ^(@t, 2), ^(@x, 7)), -(*(n\"36000000000000000000\", ^(@t, 2), ^(@x, 6), @y)), /(*(n\"108000000000000000\", ^(@t, 2), ^(@x, 5), ^(@y, 2)), 7), -(/(*(n\"180000000000000\", ^(@t, 2), ^(@x, 4), ^(@y, 3)), 49)), /(*(n\"180000000000\", ^(@t, 2), ^(@x, 3), ^(@y, 4)), 343), -(/(*(108000000, ^(@t, 2), ^(@x, 2), ^(@y, 5)), 2401)), /(*(36000, ^(@t, 2), @x, ^(@y, 6)), 16807), -(/(*(36, ^(@t, 2), ^(@y, 7)), 823543)), *(n\"9000000000000000000000000\", @t, ^(@x, 8)), -(/(*(n\"72000000000000000000000\", @t, ^(@x, 7), @y), 7)), /(*(n\"36000000000000000000\", @t, ^(@x, 6), ^(@y, 2)), 7), -(/(*(n\"72000000000000000\", @t, ^(@x, 5), ^(@y, 3)), 49)), /(*(n\"90000000000000\", @t, ^(@x, 4), ^(@y, 4)), 343), -(/(*(n\"72000000000\", @t, ^(@x, 3), ^(@y, 5)), 2401)), /(*(36000000, @t, ^(@x, 2), ^(@y, 6)), 16807), -(/(*(72000, @t, @x, ^(@y, 7)), 823543)), /(*(9, @t, ^(@y, 8)), 5764801), *(n\"1000000000000000000000000000\", ^(@x, 9)), -(/(*(n\"9000000000000000000000000\", ^(@x, 8), @y), 7)), /(*(n\"36000000000000000000000\", ^(@x, 7), ^(@y, 2)), 49), -(/(*(n\"12000000000000000000\", ^(@x, 6), ^(@y, 3)), 49)), /(*(n\"18000000000000000\", ^(@x, 5), ^(@y, 4)), 343), -(/(*(n\"18000000000000\", ^(@x, 4), ^(@y, 5)), 2401)), /(*(n\"12000000000\", ^(@x, 3), ^(@y, 6)), 16807), -(/(*(36000000, ^(@x, 2), ^(@y, 7)), 823543)), /(*(9000, @x, ^(@y, 8)), 5764801), -(/(^(@y, 9), 40353607)))"},
      {"*(+(z, b), +(y, a), +(x, -(t)))",
       "+(-(*(@a:1, b, @t)), *(@a:1, b, @x), -(*(@a:1, @t, @z)), *(@a:1, @x, @z), -(*(b, @t, @y)), *(b, @x, @y), -(*(@t, @y, @z)), *(@x, @y, @z))"},
      {"^(+(x, /(1, y)), 3)",
       "+(^(@x, 3), /(*(3, ^(@x, 2)), @y), /(*(3, @x), ^(@y, 2)), /(1, ^(@y, 3)))"},
  };
  for (const ExpandCase& c : cases) EXPECT_EQ(Answer(DoExpand, c.statement), c.answer) << c.statement;
}

TEST_F(ExpandAnswers, LargeExpansionsKeepTheirText) {
  const LargeCase cases[] = {
      {"^(+(x, y, z, 1), 20)", 66229, 9923610315785896303ull},
      {"^(+(t, -(*(3, z)), /(y, 2), -(1)), 12)", 15999, 10563285856299292879ull},
  };
  for (const LargeCase& c : cases) {
    std::string answer = Answer(DoExpand, c.statement);
    EXPECT_EQ(answer.size(), c.length) << c.statement;
    EXPECT_EQ(Checksum(answer), c.checksum) << c.statement;
  }
}

// What the expansion makes and drops on the way is freed: a refused expansion leaves the
// cells as they were, and two runs of one expansion each keep exactly their conclusion.
TEST_F(ExpandAnswers, NoCellIsLeftBehind) {
  for (const char* statement : {"^(+(x, y, z, t, 1), 40)", "^(+(x, y, z, t, 1), 400)"}) {
    ObjHandle expression = Statement(statement);
    std::size_t cells = LiveCellCount();
    SelectOnly(expression);
    EXPECT_NE(RunGuarded([] { DoExpand(); }), 0) << statement;
    ClearErrorFlag();
    EXPECT_EQ(LiveCellCount(), cells) << statement;
  }
  std::size_t kept[2];
  for (std::size_t& k : kept) {
    ObjHandle expression = Statement("*(^(+(x, -(/(y, 2)), 1), 6), +(z, -(3)))");
    std::size_t cells = LiveCellCount();
    SelectOnly(expression);
    EXPECT_EQ(RunGuarded([] { DoExpand(); }), 0);
    k = LiveCellCount() - cells;
  }
  EXPECT_EQ(kept[0], kept[1]);
}

}  // namespace
}  // namespace calvora
