// A power of a linear form is written by the multinomial theorem: the same canonical tree as
// the polynomial arithmetic gives, for the forms it takes, and no answer for the others.
#include <gtest/gtest.h>

#include <string>

#include "algebra/commands/manipulations/engine_answers_fixture.h"
#include "algebra/engine/numbers/order.h"
#include "algebra/engine/simplifier/canonical_polynomial.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

class LinearPower : public EngineAnswersTest {
 protected:
  // The multinomial tree of the statement's expression ("none" when it gives none) and the
  // tree of its polynomial.
  std::pair<std::string, std::string> Both(const std::string& text) {
    ObjHandle e = Statement(text);
    PolyReader reader;
    EXPECT_TRUE(reader.Collect(e));
    reader.OrderGenerators(OrderLess, TermOrder::kDegreeLex);
    UniqueTree multinomial(CanonicalLinearPowerTree(reader, e));
    UniqueTree polynomial(CanonicalPolynomialTree(reader, reader.ToPoly(e)));
    return {multinomial ? TreeText(multinomial.get()) : "none", TreeText(polynomial.get())};
  }
};

TEST_F(LinearPower, TheMultinomialTreeIsThePolynomialsTree) {
  const char* forms[] = {
      "^(+(x, y), 3)",                         // no constant
      "^(+(x, -(1)), 7)",                      // a negative constant
      "^(+(*(2, x), -(*(3, y)), 5), 6)",       // whole coefficients of both signs
      "^(+(-(x), -(y), -(z)), 4)",             // every term negated
      "^(+(z, *(y, 4), x, 1), 5)",             // out of order, a coefficient after its variable
      "^(+(x, 2, -(2)), 3)",                   // numbers that cancel
      "^(+(p, q, r, s, u, 1), 6)",             // many variables
      "^(+(x, y, z, 1), 15)",
      "^(+(*(3, x), 2), 20)",                  // coefficients of 47 bits
  };
  for (const char* form : forms) {
    auto [multinomial, polynomial] = Both(form);
    EXPECT_NE(multinomial, "none") << form;
    EXPECT_EQ(multinomial, polynomial) << form;
  }
}

TEST_F(LinearPower, OtherFormsAreLeftToThePolynomial) {
  const char* forms[] = {
      "^(+(x, x), 2)",                         // a variable twice
      "^(+(x, /(1, 2)), 2)",                   // a fraction
      "^(+(^(x, 2), 1), 3)",                   // a power inside
      "^(+(*(x, y), 1), 3)",                   // a product of variables
      "^(+(*(1000000, x), 999999937), 9)",     // coefficients past 63 bits
      "*(+(x, 1), +(x, 2))",                   // no power
  };
  for (const char* form : forms) {
    auto [multinomial, polynomial] = Both(form);
    EXPECT_EQ(multinomial, "none") << form;
    EXPECT_NE(polynomial, "~") << form;
  }
}

}  // namespace
}  // namespace calvora
