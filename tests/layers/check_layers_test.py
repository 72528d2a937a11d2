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
        if isinstance(includes, str):  # the file's own text
            path.write_text(includes)
            continue
        path.write_text("".join(f"#include {header}\n" if header.startswith("<") else f'#include "{header}"\n'
                                for header in includes))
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


class Holes(unittest.TestCase):
    """Arrows an older check let through: each tree fails, with the file named."""
    CASES = [
        ("the root daemon including the approval window's widgets",
         {"daemon/Daemon.cpp": ["daemonlink/views/ApprovalView.h"], "daemonlink/views/ApprovalView.h": []},
         "daemon/Daemon.cpp"),
        ("the root daemon reaching widgets through a header of the daemon link",
         {"daemon/Daemon.cpp": ["daemonlink/DaemonManager.h"], "daemonlink/DaemonManager.h": ["shell/Windows.h"],
          "shell/Windows.h": []},
         "daemon/Daemon.cpp reaches the widget header shell/Windows.h"),
        ("the core reaching a Qt widget through a port",
         {"core/state/AppState.cpp": ["ports/Window.h"], "ports/Window.h": ["<QWidget>"]},
         "core/state/AppState.cpp reaches the widget header QWidget"),
        ("the agent including a Qt widget", {"agent/Agent.cpp": ["<QtWidgets/QLabel>"]}, "agent/Agent.cpp"),
        ("the shell including the concrete daemon manager",
         {"shell/AlertManager.cpp": ["daemonlink/DaemonManager.h"], "daemonlink/DaemonManager.h": []},
         "shell/AlertManager.cpp includes daemonlink/DaemonManager.h"),
        ("a file at the top of src/", {"Helpers.cpp": ["core/time/Clock.h"], "core/time/Clock.h": []}, "Helpers.cpp"),
        ("a file in a folder with no rules", {"misc/Helpers.cpp": []}, "misc/Helpers.cpp"),
        ("a project header in angle brackets",
         {"core/state/AppState.cpp": ["<ui/controls/Buttons.h>"], "ui/controls/Buttons.h": []},
         "core/state/AppState.cpp includes <ui/controls/Buttons.h>"),
        ("an include beside the includer that crosses a layer",
         {"ui/controls/Buttons.cpp": ["../../daemon/Daemon.h"], "daemon/Daemon.h": []},
         "ui/controls/Buttons.cpp includes daemon/Daemon.h"),
    ]

    def test_each_hole_is_closed(self):
        for why, files, named in self.CASES:
            with self.subTest(why):
                result = run_on(files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(named, result.stdout)


class Namespaces(unittest.TestCase):
    def test_code_in_another_folders_namespace_fails_and_is_named(self):
        cases = [
            ("the camera's code in the breaks' namespace", "vision/Pose.h", "namespace norv::breaks {\nstruct Pose {};\n}\n",
             "vision/Pose.h defines code in norv::breaks"),
            ("a view in a namespace of views", "blocking/views/ListView.cpp",
             "namespace norv::screens {\nint rows() { return 1; }\n}  // namespace norv::screens\n",
             "blocking/views/ListView.cpp defines code in norv::screens"),
            ("a folder inside core in a namespace of its own", "core/net/Http.h",
             "namespace norv::net {\nclass Http {};\n}\n", "core/net/Http.h defines code in norv::net"),
        ]
        for why, name, text, named in cases:
            with self.subTest(why):
                result = run_on({name: text})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(named, result.stdout)

    def test_libraries_named_after_another_folder_fail_and_are_named(self):
        cases = [
            ("a library shared by several features", {"blocking/CMakeLists.txt": "add_library(norv_focus STATIC)\n"},
             "blocking/CMakeLists.txt declares norv_focus"),
            ("a folder adding files to another's library",
             {"sessions/CMakeLists.txt": "add_library(norv_sessions STATIC A.cpp)\ntarget_sources(norv_screens PRIVATE B.cpp)\n"},
             "sessions/CMakeLists.txt adds files to norv_screens"),
        ]
        for why, files, named in cases:
            with self.subTest(why):
                result = run_on(files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(named, result.stdout)

    def test_own_namespace_forward_declarations_and_a_headers_definitions_pass(self):
        result = run_on({
            "sessions/views/Form.h": "namespace norv::panes {\nclass SwitchRow;\ntemplate <typename Row> class KeyedRows;\n}"
                                     "  // namespace norv::panes\n\nnamespace norv::sessions {\nnamespace {\nint a() { return 1; }\n}"
                                     "\nclass Form {};\n}  // namespace norv::sessions\n",
            "core/desktop/Entry.h": "namespace norv::core::desktop {\nstruct Entry {};\n}\n",
            # A source file defining what its header declares, in the header's folder.
            "ports/ConsoleUser.h": "namespace norv::ports {\nint lookUpUser();\n}\n",
            "daemon/ConsoleUser.cpp": '#include "ports/ConsoleUser.h"\nnamespace norv::ports {\nint lookUpUser() { return 0; }\n}\n',
            "linux/CMakeLists.txt": "add_library(norv_linux_desktop STATIC A.cpp)\ntarget_sources(norv_linux_desktop PRIVATE B.cpp)\n",
            "daemon/blocking/CMakeLists.txt": "add_library(norv_daemon_blocking STATIC C.cpp)\n",
        })
        self.assertEqual(result.returncode, 0, result.stdout)


class RightArrows(unittest.TestCase):
    def test_interfaces_offered_headers_and_lower_layers_pass(self):
        result = run_on({
            "sessions/DeepWorkSessionsManager.cpp": [
                "blocking/IWebsiteBlocker.h",  # another feature's interface
                "posture/PostureDecision.h",  # a header posture offers sessions
                "shell/AlertManager.h", "ui/controls/Buttons.h", "core/time/Clock.h", "ports/Log.h",
            ],
            "blocking/IWebsiteBlocker.h": [], "posture/PostureDecision.h": [],
            "shell/AlertManager.h": [], "ui/controls/Buttons.h": [],
            "app/root/Assembly.cpp": ["linux/HostsFileBlocker.h", "blocking/WebsiteBlocker.h"],
            "linux/HostsFileBlocker.h": ["ports/Log.h"], "blocking/WebsiteBlocker.h": [],
            # The core and its ports are one layer; the shell sees the daemon link's interface.
            "ports/Log.h": ["core/time/Clock.h"], "core/time/Clock.h": ["ports/Log.h"],
            "shell/Status.cpp": ["daemonlink/IDaemonManager.h", "Status.h"], "shell/Status.h": [],
            "daemonlink/IDaemonManager.h": [],
            "daemon/Daemon.cpp": ["daemonlink/DaemonLinkServer.h", "<QCoreApplication>"],
            "daemonlink/DaemonLinkServer.h": [],
        })
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
