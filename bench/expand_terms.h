// The work every expansion timing does, the same for the engine and its peers: the powers
// (x+y+z+1)^n, the product (x+y+z+1)^20 ((x+y+z+1)^20 + 1), and a sum of 1,000 random like
// terms c x^i y^j (i, j below 4, c from -50 to 50) drawn from one fixed generator.
#pragma once
#include <cstdint>
#include <vector>

namespace bench_terms {

inline constexpr int kPowers[] = {5, 10, 15, 20};
// Each case runs this many times (the 12,341-term product once); the shortest time counts.
inline constexpr int kRuns = 5;
// Terms of (x+y+z+1)^n: C(n+3, 3).
inline long PowerTerms(int n) { return static_cast<long>(n + 3) * (n + 2) * (n + 1) / 6; }
inline constexpr long kProductTerms = 12341;
inline constexpr int kLikeTerms = 1000;

struct LikeTerm {
  int coeff, xPower, yPower;
};

// The generator of the random terms (the Python peer computes the same numbers).
inline std::vector<LikeTerm> RandomLikeTerms() {
  std::uint32_t state = 12345;
  auto next = [&state](int range) {
    state = (state * 1103515245u + 12345u) & 0x7fffffffu;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(range));
  };
  std::vector<LikeTerm> terms;
  for (int k = 0; k < kLikeTerms; ++k) {
    int c = next(101) - 50;
    int i = next(4);
    int j = next(4);
    terms.push_back({c == 0 ? 1 : c, i, j});
  }
  return terms;
}

// The number of distinct monomials among the terms whose coefficients do not cancel.
inline long LikeTermsResultTerms(const std::vector<LikeTerm>& terms) {
  long sums[4][4] = {};
  for (const LikeTerm& t : terms) sums[t.xPower][t.yPower] += t.coeff;
  long n = 0;
  for (auto& row : sums)
    for (long s : row) n += s != 0;
  return n;
}

// Like terms in three variables: c x^i y^j z^k, i, j, k < 4.
struct LikeTerm3 {
  int coeff, xPower, yPower, zPower;
};

inline std::vector<LikeTerm3> RandomLikeTerms3() {
  std::uint32_t state = 54321;
  auto next = [&state](int range) {
    state = (state * 1103515245u + 12345u) & 0x7fffffffu;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(range));
  };
  std::vector<LikeTerm3> terms;
  for (int k = 0; k < kLikeTerms; ++k) {
    int c = next(101) - 50;
    int i = next(4), j = next(4), l = next(4);
    terms.push_back({c == 0 ? 1 : c, i, j, l});
  }
  return terms;
}

inline long LikeTermsResultTerms3(const std::vector<LikeTerm3>& terms) {
  long sums[4][4][4] = {};
  for (const LikeTerm3& t : terms) sums[t.xPower][t.yPower][t.zPower] += t.coeff;
  long n = 0;
  for (auto& plane : sums)
    for (auto& row : plane)
      for (long s : row) n += s != 0;
  return n;
}

}  // namespace bench_terms
