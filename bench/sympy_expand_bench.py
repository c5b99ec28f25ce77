# SymPy on the same work as algebra_expand_bench: prints "sympy CASE SECONDS" per case (the
# median of a few runs) and checks each result's number of terms.
import sys
import time

import sympy

POWERS = [5, 10, 15, 20]
LIKE_TERMS = 1000
RUNS = 5  # the median run counts


def random_like_terms():
    state = 12345

    def next_value(value_range):
        nonlocal state
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        return (state >> 16) % value_range

    terms = []
    for _ in range(LIKE_TERMS):
        c = next_value(101) - 50
        i = next_value(4)
        j = next_value(4)
        terms.append((c if c != 0 else 1, i, j))
    return terms


def random_like_terms3():
    state = 54321

    def next_value(value_range):
        nonlocal state
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        return (state >> 16) % value_range

    terms = []
    for _ in range(LIKE_TERMS):
        c = next_value(101) - 50
        i, j, k = next_value(4), next_value(4), next_value(4)
        terms.append((c if c != 0 else 1, i, j, k))
    return terms


def result_terms3(terms):
    sums = {}
    for c, i, j, k in terms:
        sums[(i, j, k)] = sums.get((i, j, k), 0) + c
    return sum(1 for s in sums.values() if s != 0)


def nested_sin(x, n):
    e = x
    for _ in range(n):
        e = sympy.sin(e)
    return e


def result_terms(terms):
    sums = {}
    for c, i, j in terms:
        sums[(i, j)] = sums.get((i, j), 0) + c
    return sum(1 for s in sums.values() if s != 0)


def timed(name, want_terms, work, runs=RUNS):
    times = []
    for _ in range(runs):
        sympy.core.cache.clear_cache()  # no run reuses an earlier one's results
        start = time.perf_counter()
        result = work()
        seconds = time.perf_counter() - start
        times.append(seconds)
        terms = len(sympy.Mul.make_args(result)) if name.startswith("derivative") else len(sympy.Add.make_args(result))
        if terms != want_terms:
            sys.exit(f"sympy {name}: {terms} terms, want {want_terms}")
    times.sort()
    print(f"sympy {name} {times[len(times) // 2]:.6f}", flush=True)


def main():
    x, y, z = sympy.symbols("x y z")
    base = x + y + z + 1
    for n in POWERS:
        timed(f"expand(x+y+z+1)^{n}", (n + 3) * (n + 2) * (n + 1) // 6, lambda n=n: sympy.expand(base**n))
    timed("expand-12341-terms", 12341, lambda: sympy.expand(base**20 * (base**20 + 1)), runs=1)
    like = random_like_terms()
    timed("simplify-1000-like-terms", result_terms(like),
          lambda: sympy.Add(*[c * x**i * y**j for c, i, j in like]))
    like3 = random_like_terms3()
    timed("simplify-1000-like-terms-xyz", result_terms3(like3),
          lambda: sympy.Add(*[c * x**i * y**j * z**k for c, i, j, k in like3]))
    old = sys.getrecursionlimit()
    sys.setrecursionlimit(20000)
    for n in (100, 200, 400):
        e = nested_sin(x, n)
        timed(f"derivative-sin-nested-{n}", n, lambda e=e: sympy.diff(e, x))
    sys.setrecursionlimit(old)


if __name__ == "__main__":
    main()
