"""The layer check itself: each wrong arrow in a small tree fails and is named; the right ones pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")


def run_on(files):
    root = pathlib.Path(tempfile.mkdtemp(prefix="layer-check-"))
    for name, includes in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f'#include "{header}"\n' for header in includes))
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class WrongArrows(unittest.TestCase):
    CASES = [
        ("the kit reaching the daemon", "ui/controls/Buttons.cpp", "daemon/Daemon.h"),
        ("a feature using another's concrete class", "sessions/DeepWorkSessionsManager.cpp",
         "blocking/WebsiteBlocker.h"),
        ("a feature's view using another's concrete pane", "sessions/views/SessionFormView.cpp",
         "blocking/views/WebsitesBlockerSettingsView.h"),
        ("a feature reaching a port's Linux form", "blocking/WebsiteBlocker.cpp",
         "linux/HostsFileBlocker.h"),
        ("the shell reaching a feature", "shell/AlertManager.cpp", "breaks/BreakManager.h"),
        ("the core reaching the kit", "core/state/AppState.cpp", "ui/controls/Buttons.h"),
        ("a feature reaching the composition root", "settings/views/GeneralSettingsView.cpp", "app/root/Assembly.h"),
    ]

    def test_each_wrong_include_fails_and_is_named(self):
        for why, name, header in self.CASES:
            with self.subTest(why):
                result = run_on({name: [header], header: []})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{name} includes {header}", result.stdout)


class RightArrows(unittest.TestCase):
    def test_interfaces_offered_headers_and_lower_layers_pass(self):
        result = run_on({
            "sessions/DeepWorkSessionsManager.cpp": [
                "blocking/IWebsiteBlocker.h",  # another feature's interface
                "posture/PostureDecision.h",  # a header posture offers sessions
                "shell/AlertManager.h", "ui/controls/Buttons.h", "core/time/Clock.h", "ports/Log.h",
            ],
            "blocking/IWebsiteBlocker.h": [], "posture/PostureDecision.h": [],
            "shell/AlertManager.h": [], "ui/controls/Buttons.h": [], "core/time/Clock.h": [], "ports/Log.h": [],
            "app/root/Assembly.cpp": ["linux/HostsFileBlocker.h", "blocking/WebsiteBlocker.h"],
            "linux/HostsFileBlocker.h": ["ports/Log.h"], "blocking/WebsiteBlocker.h": [],
        })
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
