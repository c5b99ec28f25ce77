#include "integrals/rule_notation.h"

#include <vector>

#include "core/nodes/constructors.h"
#include "integrals/rule_lexer.h"
#include "integrals/rule_syntax.h"

namespace calvora {
namespace {

using rules::Syntax;

constexpr struct {
  std::string_view name;
  char letter;
} kPlaceholders[] = {
    {"pi", 'A'},      {"e", 'B'},       {"infinity", 'C'}, {"i", 'D'},       {"log", 'F'},
    {"ln", 'G'},      {"sin", 'H'},     {"cos", 'I'},      {"tan", 'J'},     {"csc", 'K'},
    {"sec", 'L'},     {"cot", 'M'},     {"arcsin", 'N'},   {"arccos", 'O'},  {"arctan", 'P'},
    {"arccsc", 'Q'},  {"arcsec", 'R'},  {"arccot", 'S'},   {"sinh", 'T'},    {"cosh", 'U'},
    {"tanh", 'V'},    {"csch", 'W'},    {"sech", 'X'},     {"coth", 'Y'},    {"arcsinh", 'Z'},
    {"arccosh", '1'}, {"arctanh", '2'}, {"arccsch", '3'},  {"arcsech", '4'}, {"arccoth", '5'},
};

ObjHandle Build(const Syntax& s);

// Two-operand nodes nested to the right over the nodes, in order.
ObjHandle NestRight(std::vector<ObjHandle> nodes, ObjHandle (*make)(ObjHandle, ObjHandle)) {
  ObjHandle chain = nodes.back();
  for (std::size_t i = nodes.size() - 1; i-- > 0;) chain = make(nodes[i], chain);
  return chain;
}

ObjHandle BuildChain(const std::vector<Syntax>& elements, ObjHandle (*make)(ObjHandle, ObjHandle)) {
  std::vector<ObjHandle> nodes;
  for (const Syntax& e : elements) nodes.push_back(Build(e));
  return NestRight(std::move(nodes), make);
}

// The integral node over the factors followed by the differential d times x.
ObjHandle BuildIntegral(const std::vector<Syntax>& factors) {
  std::vector<ObjHandle> nodes;
  for (const Syntax& f : factors) nodes.push_back(Build(f));
  nodes.push_back(MakeProduct(MakeWildcard('E'), MakeWildcard('x')));
  return MakeUnary('j', NestRight(std::move(nodes), MakeProduct));
}

ObjHandle BuildBinary(const Syntax& s, char type) {
  return MakeBinary(type, Build(s.kids[0]), Build(s.kids[1]));
}

ObjHandle Build(const Syntax& s) {
  switch (s.kind) {
    case Syntax::kInteger: return MakeInteger(s.value);
    case Syntax::kLetter: return MakeWildcard(s.letter);
    case Syntax::kUndefined: return MakeUndefined();
    case Syntax::kNegate: return MakeNegate(Build(s.kids[0]));
    case Syntax::kSqrt: return MakeSqrt(Build(s.kids[0]));
    case Syntax::kAbs: return MakeAbs(Build(s.kids[0]));
    case Syntax::kFactorial: return MakeUnary('!', Build(s.kids[0]));
    case Syntax::kRoot: return MakeRoot(Build(s.kids[0]), Build(s.kids[1]));
    case Syntax::kSum: return BuildChain(s.kids, MakeSum);
    case Syntax::kProduct: return BuildChain(s.kids, MakeProduct);
    case Syntax::kQuotient: return MakeQuotient(Build(s.kids[0]), Build(s.kids[1]));
    case Syntax::kPower: return MakePower(Build(s.kids[0]), Build(s.kids[1]));
    case Syntax::kApply: return MakeApply(MakeWildcard(s.letter), Build(s.kids[0]));
    case Syntax::kRelation: return BuildBinary(s, s.relation);
    case Syntax::kCases:
      return MakeCases2(Build(s.kids[0]), Build(s.kids[1]), Build(s.kids[2]), Build(s.kids[3]));
    case Syntax::kIntegral: return BuildIntegral(s.kids);
    case Syntax::kIntegralZero: return MakeUnary('j', MakeZero());
    case Syntax::kIntegralOf: return MakeUnary('j', Build(s.kids[0]));
  }
  return MakeUndefined();
}

// In ∫(A) the last two factors of A's product chain (under a leading negation) are the
// differential d and x: the d becomes the differential's letter.
bool MarkDifferential(Syntax& s) {
  Syntax* chain = &s;
  while (chain->kind == Syntax::kNegate) chain = &chain->kids[0];
  if (chain->kind != Syntax::kProduct || chain->kids.size() < 2) return false;
  Syntax& d = chain->kids[chain->kids.size() - 2];
  const Syntax& x = chain->kids.back();
  if (d.kind != Syntax::kLetter || d.letter != 'd' || x.kind != Syntax::kLetter || x.letter != 'x')
    return false;
  d.letter = 'E';
  return true;
}

// Every ∫(A) of the tree gets its differential; false when one has none.
bool MarkDifferentials(Syntax& s) {
  if (s.kind == Syntax::kIntegralOf && !MarkDifferential(s.kids[0])) return false;
  for (Syntax& k : s.kids)
    if (!MarkDifferentials(k)) return false;
  return true;
}

bool Tokens(std::string_view text, std::vector<rules::Token>* tokens, NotationError* error) {
  std::size_t badAt = 0;
  if (rules::Tokenize(text, tokens, &badAt)) return true;
  if (error) *error = {"character not in the notation", badAt};
  return false;
}

bool Report(const rules::Parser& parser, NotationError* error) {
  if (error) *error = {parser.error(), parser.errorAt()};
  return false;
}

}  // namespace

char PlaceholderOfName(std::string_view name) {
  for (const auto& p : kPlaceholders)
    if (p.name == name) return p.letter;
  return 0;
}

bool ParseRuleLine(std::string_view line, RuleLine* out, NotationError* error) {
  std::vector<rules::Token> tokens;
  if (!Tokens(line, &tokens, error)) return false;
  rules::Parser parser(std::move(tokens));
  Syntax left, right;
  int number = 0;
  bool absent = false;
  if (!parser.RuleLine(&number, &absent, &left, &right)) return Report(parser, error);
  if (!absent && (!MarkDifferentials(left) || !MarkDifferentials(right))) {
    if (error) *error = {"an integral written ∫(...) must end in d·x", 0};
    return false;
  }
  *out = RuleLine{};
  out->number = number;
  out->absent = absent;
  if (!absent) {
    out->left = Build(left);
    out->right = Build(right);
  }
  return true;
}

ObjHandle ParseRuleExpr(std::string_view text, NotationError* error) {
  std::vector<rules::Token> tokens;
  if (!Tokens(text, &tokens, error)) return kNoObj;
  rules::Parser parser(std::move(tokens));
  Syntax s;
  if (!parser.WholeExpr(&s)) {
    Report(parser, error);
    return kNoObj;
  }
  if (!MarkDifferentials(s)) {
    if (error) *error = {"an integral written ∫(...) must end in d·x", 0};
    return kNoObj;
  }
  return Build(s);
}

}  // namespace calvora
