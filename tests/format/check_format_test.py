"""The format check itself: it must fail on a drifted file and name only that one."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_format.py")
STYLE = "BasedOnStyle: Google\nColumnLimit: 120\n"
TIDY = "int twice(int x) { return 2 * x; }\n"
# Right in every way but one: two spaces where one belongs.
DRIFTED = "int twice(int x) {  return 2 * x; }\n"


def tree(files):
    root = pathlib.Path(tempfile.mkdtemp(prefix="format-check-"))
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)
    return root


def check(root, *folders):
    return subprocess.run([sys.executable, str(CHECK), str(root), *folders], capture_output=True, text=True)


class FormatCheckTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # (files, expected exit, names that must appear, names that must not)
            ({".clang-format": STYLE, "src/a.cpp": TIDY, "src/b.h": TIDY}, 0, [], ["a.cpp", "b.h"]),
            ({".clang-format": STYLE, "src/a.cpp": TIDY, "tests/x/b.h": DRIFTED}, 1, ["tests/x/b.h"], ["a.cpp"]),
            ({".clang-format": STYLE, "bench/c.cpp": DRIFTED}, 1, ["bench/c.cpp"], []),
            # No style file, or nothing to check: a broken gate, never a pass.
            ({"src/a.cpp": TIDY}, 1, [".clang-format"], []),
            ({".clang-format": STYLE, "README.md": DRIFTED}, 1, ["no C++ files"], []),
        ]
        for files, code, present, absent in cases:
            with self.subTest(files=sorted(files)):
                run = check(tree(files))
                self.assertEqual(run.returncode, code, run.stdout + run.stderr)
                for name in present:
                    self.assertIn(name, run.stdout)
                for name in absent:
                    self.assertNotIn(name, run.stdout)

    def test_many_files_beyond_one_batch_are_all_checked(self):
        files = {".clang-format": STYLE}
        files.update({f"src/f{i:03}.cpp": TIDY for i in range(450)})
        files["src/f449.cpp"] = DRIFTED
        run = check(tree(files))
        self.assertEqual(run.returncode, 1)
        self.assertIn("src/f449.cpp differs", run.stdout)
        self.assertNotIn("src/f000.cpp", run.stdout)


if __name__ == "__main__":
    unittest.main()
