#!/usr/bin/env python3
"""Fails unless each probe (tests/warnings/probes) fails to build, and for its own reason: the warnings
of our own code refuse a C cast, a cast that drops const and a connect that narrows.
  usage: check_probes.py CMAKE BUILD_DIR
"""
import subprocess
import sys

# Target, and what its compiler must say (GCC writes [-Werror=x], clang [-Werror,-Wx]; the narrowing
# connect is Qt's static assertion).
PROBES = [
    ("norv_warning_probe_old_style_cast", "old-style-cast]"),
    ("norv_warning_probe_cast_qual", "cast-qual]"),
    ("norv_warning_probe_narrowing_connect", "Signal and slot arguments are not compatible (narrowing)"),
]


def main(cmake: str, build: str) -> int:
    failed = False
    for target, expected in PROBES:
        run = subprocess.run([cmake, "--build", build, "--target", target], capture_output=True, text=True)
        output = run.stdout + run.stderr
        if run.returncode == 0:
            print(f"{target}: built, but the warnings should refuse it")
            failed = True
        elif expected not in output:
            print(f"{target}: failed without saying {expected!r}:\n{output[-2000:]}")
            failed = True
        else:
            print(f"{target}: refused ({expected})")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
