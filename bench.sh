#!/usr/bin/env bash
# Builds the timing programs optimised (outside the work tree, at most 4 jobs) and runs them,
# with their peers GiNaC, SymPy and FLINT on the same work, then prints each case's medians,
# its term count and the command's time over each peer's (below 1: the engine is faster). Installs GiNaC's and SymPy's Debian packages when
# they are missing; they are for timing only, so the set-up script does not install them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup.sh"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
peers=()
dpkg-query -W -f='${Status}' libginac-dev 2>/dev/null | grep -q 'install ok installed' || peers+=(libginac-dev)
python3 -c 'import sympy' 2>/dev/null || peers+=(python3-sympy)
if [ ${#peers[@]} -gt 0 ]; then
  echo "Installing the peers: ${peers[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${peers[@]}"
fi

# Built outside the work tree, so that the bench never touches the work tree's builds.
build="${CALVORA_BENCH_BUILD:-${TMPDIR:-/tmp}/calvora-bench-$(printf '%s' "$here" | md5sum | cut -c1-8)}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target algebra_command_bench algebra_expand_bench ginac_expand_bench \
  flint_expand_bench algebra_derivative_bench display_layout_bench

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
# The commands as a user runs them (a selected statement, the command, its step and
# conclusion; each expansion undone after its timing), then the engine's functions alone,
# then the peers on the same work.
"$build/bench/algebra_command_bench" | sed 's/^engine /command /' >>"$out"
# Expand again with every conclusion kept, in a process of its own: memory never used before.
"$build/bench/algebra_command_bench" kept | sed 's/^engine /command /' >>"$out"
"$build/bench/algebra_expand_bench" >>"$out"
"$build/bench/ginac_expand_bench" >>"$out"
"$build/bench/flint_expand_bench" >>"$out"
python3 "$here/bench/sympy_expand_bench.py" >>"$out"

python3 - "$out" <<'PY'
import math
import re
import sys

times, terms, cases = {}, {}, []
for line in open(sys.argv[1]):
    fields = line.split()
    who, case, seconds = fields[0], fields[1], float(fields[2])
    times[(who, case)] = seconds
    if len(fields) > 3:
        terms[case] = fields[3]
    if case not in cases:
        cases.append(case)

def cell(v):
    return f"{v:10.5f}" if v is not None else f"{'-':>10}"

def ratio(a, b):
    return f"{a / b:9.2f}" if a is not None and b else f"{'-':>9}"

print("Medians of several runs, seconds. 'command' is the menu command on a selected statement;")
print("'engine' the engine's function alone; ratios below 1: Calvora is faster.")
print(f"{'case':30} {'terms':>6} {'command':>10} {'engine':>10} {'GiNaC':>10} {'SymPy':>10} {'FLINT':>10}"
      f" {'cmd/GiNaC':>9} {'cmd/SymPy':>9} {'cmd/FLINT':>9}")
for case in cases:
    c, e, g, s, f = (times.get((w, case)) for w in ("command", "engine", "ginac", "sympy", "flint"))
    print(f"{case:30} {terms.get(case, '-'):>6} {cell(c)} {cell(e)} {cell(g)} {cell(s)} {cell(f)}"
          f" {ratio(c, g)} {ratio(c, s)} {ratio(c, f)}")

# Growth of the nested derivative: time(2n) / time(n) is 2 for linear growth, 4 for n^2.
print()
print("Growth of d/dx of sin nested n deep, time(2n)/time(n) (2 is linear, 4 is n^2):")
for who in ("command", "ginac", "sympy"):
    depth = sorted(int(m.group(1)) for (w, case) in times if w == who
                   for m in [re.fullmatch(r"derivative-sin-nested-(\d+)", case)] if m)
    for n in depth:
        if 2 * n in depth:
            r = times[(who, f"derivative-sin-nested-{2 * n}")] / times[(who, f"derivative-sin-nested-{n}")]
            verdict = "linear" if r <= 2.5 else f"grows as n^{math.log2(r):.1f}"
            print(f"  {who:8} {n:4} -> {2 * n:4}: {r:6.2f}  {verdict}")
PY
"$build/bench/algebra_derivative_bench"
QT_QPA_PLATFORM=offscreen "$build/bench/display_layout_bench"
