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
        ("the kit reaching the daemon", "ui/Buttons.cpp", "daemon/Daemon.h"),
        ("a feature using another's concrete class", "focus/sessions/DeepWorkSessionsManager.cpp",
         "focus/website/WebsiteBlocker.h"),
        ("a feature's view using another's concrete pane", "screens/sessions/SessionFormView.cpp",
         "screens/blocking/WebsitesBlockerSettingsView.h"),
        ("a feature reaching a port's Linux form", "focus/website/WebsiteBlocker.cpp",
         "platform/linux/HostsFileBlocker.h"),
        ("the shell reaching a feature", "shell/services/AlertManager.cpp", "breaks/manager/BreakManager.h"),
        ("the core reaching the kit", "core/state/AppState.cpp", "ui/Buttons.h"),
        ("a feature reaching the composition root", "screens/general/GeneralSettingsView.cpp", "app/root/Assembly.h"),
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
            "focus/sessions/DeepWorkSessionsManager.cpp": [
                "focus/website/IWebsiteBlocker.h",  # another feature's interface
                "breaks/posture/PostureDecision.h",  # a header posture offers sessions
                "shell/services/AlertManager.h", "ui/Buttons.h", "core/time/Clock.h", "platform/Log.h",
            ],
            "focus/website/IWebsiteBlocker.h": [], "breaks/posture/PostureDecision.h": [],
            "shell/services/AlertManager.h": [], "ui/Buttons.h": [], "core/time/Clock.h": [], "platform/Log.h": [],
            "app/root/Assembly.cpp": ["platform/linux/HostsFileBlocker.h", "focus/website/WebsiteBlocker.h"],
            "platform/linux/HostsFileBlocker.h": ["platform/Log.h"], "focus/website/WebsiteBlocker.h": [],
        })
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
