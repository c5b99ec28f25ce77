// FLINT's own multiplication on the expansion work: (x+y+z+1)^n as a multivariate
// polynomial power (fmpz_mpoly_pow_ui), no trees. Prints "flint CASE SECONDS" per case (the
// median of a few runs) and checks each result's number of terms.
#include <flint/fmpz_mpoly.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/expand_terms.h"

int main() {
  using Clock = std::chrono::steady_clock;
  fmpz_mpoly_ctx_t ctx;
  fmpz_mpoly_ctx_init(ctx, 3, ORD_LEX);
  fmpz_mpoly_t base, power;
  fmpz_mpoly_init(base, ctx);
  fmpz_mpoly_init(power, ctx);
  const char* vars[] = {"x", "y", "z"};
  fmpz_mpoly_set_str_pretty(base, "x+y+z+1", vars, ctx);
  for (int n : bench_terms::kPowers) {
    std::vector<double> times;
    for (int run = 0; run < bench_terms::kRuns; ++run) {
      auto start = Clock::now();
      fmpz_mpoly_pow_ui(power, base, static_cast<ulong>(n), ctx);
      times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      long terms = static_cast<long>(fmpz_mpoly_length(power, ctx));
      if (terms != bench_terms::PowerTerms(n)) {
        std::fprintf(stderr, "flint ^%d: %ld terms\n", n, terms);
        return 1;
      }
    }
    std::sort(times.begin(), times.end());
    std::printf("flint expand(x+y+z+1)^%d %.6f\n", n, times[times.size() / 2]);
  }
  fmpz_mpoly_clear(base, ctx);
  fmpz_mpoly_clear(power, ctx);
  fmpz_mpoly_ctx_clear(ctx);
  return 0;
}
