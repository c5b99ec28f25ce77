// GiNaC on the same work as algebra_expand_bench: prints "ginac CASE SECONDS" per case (the
// median of a few runs) and checks each result's number of terms. An argument, when given,
// times only the cases whose name holds it.
#include <ginac/ginac.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/expand_terms.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* gOnly = nullptr;
bool Wanted(const std::string& name) { return !gOnly || name.find(gOnly) != std::string::npos; }

long Terms(const GiNaC::ex& e) { return GiNaC::is_a<GiNaC::add>(e) ? static_cast<long>(e.nops()) : 1; }

template <typename Work>
void Time(const char* name, long wantTerms, Work work, int runs = bench_terms::kRuns) {
  if (!Wanted(name)) return;
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    auto start = Clock::now();
    GiNaC::ex result = work();
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    if (Terms(result) != wantTerms) {
      std::fprintf(stderr, "ginac %s: %ld terms, want %ld\n", name, Terms(result), wantTerms);
      std::exit(1);
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("ginac %s %.6f\n", name, times[times.size() / 2]);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) gOnly = argv[1];
  GiNaC::symbol x("x"), y("y"), z("z");
  GiNaC::ex base = x + y + z + 1;
  for (int n : bench_terms::kPowers) {
    std::string name = "expand(x+y+z+1)^" + std::to_string(n);
    Time(name.c_str(), bench_terms::PowerTerms(n), [&] { return GiNaC::pow(base, n).expand(); });
  }
  Time("expand-12341-terms", bench_terms::kProductTerms, [&] {
    GiNaC::ex p = GiNaC::pow(base, 20);
    return (p * (p + 1)).expand();
  }, 1);
  auto like = bench_terms::RandomLikeTerms();
  Time("simplify-1000-like-terms", bench_terms::LikeTermsResultTerms(like), [&] {
    GiNaC::exvector terms;
    for (const auto& t : like) terms.push_back(t.coeff * GiNaC::pow(x, t.xPower) * GiNaC::pow(y, t.yPower));
    return GiNaC::ex(GiNaC::add(terms));
  });
  auto like3 = bench_terms::RandomLikeTerms3();
  Time("simplify-1000-like-terms-xyz", bench_terms::LikeTermsResultTerms3(like3), [&] {
    GiNaC::exvector terms;
    for (const auto& t : like3)
      terms.push_back(t.coeff * GiNaC::pow(x, t.xPower) * GiNaC::pow(y, t.yPower) * GiNaC::pow(z, t.zPower));
    return GiNaC::ex(GiNaC::add(terms));
  });
  for (int n : {100, 200, 400}) {
    GiNaC::ex e = x;
    for (int i = 0; i < n; ++i) e = GiNaC::sin(e);
    std::string name = "derivative-sin-nested-" + std::to_string(n);
    if (!Wanted(name)) continue;
    std::vector<double> times;
    for (int run = 0; run < bench_terms::kRuns; ++run) {
      auto start = Clock::now();
      GiNaC::ex d = e.diff(x);
      times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      if (!GiNaC::is_a<GiNaC::mul>(d) || d.nops() != static_cast<std::size_t>(n)) {
        std::fprintf(stderr, "ginac %s: %zu factors\n", name.c_str(), d.nops());
        std::exit(1);
      }
    }
    std::sort(times.begin(), times.end());
    std::printf("ginac %s %.6f\n", name.c_str(), times[times.size() / 2]);
  }
  return 0;
}
