"""The layer check itself: each wrong arrow in a small tree fails and is named; the right ones pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")


def run_on(files):
    # The tree's src/ in a folder of its own, so that ${PROJECT_SOURCE_DIR} names the folder above it.
    root = pathlib.Path(tempfile.mkdtemp(prefix="layer-check-")) / "src"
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
        # Three trees whose arrows broke the layers and passed the check.
        ("an include that climbs out of a folder it names",
         {"ui/controls/Buttons.cpp": ["core/../daemon/Daemon.h"], "daemon/Daemon.h": [], "core/time/Clock.h": []},
         "ui/controls/Buttons.cpp includes daemon/Daemon.h"),
        ("a C++ file of another suffix", {"ui/controls/Buttons.cc": ["daemon/Daemon.h"], "daemon/Daemon.h": [],
                                          "core/Strings.hpp": ["ui/controls/Buttons.h"], "ui/controls/Buttons.h": []},
         "ui/controls/Buttons.cc includes daemon/Daemon.h"),
        ("the app including a fake of the tests", {"blocking/WebsiteBlocker.cpp": ["tests/support/FakeBrowsers.h"]},
         'blocking/WebsiteBlocker.cpp includes "tests/support/FakeBrowsers.h": a header outside src/'),
        ("a concrete class in a header named as an interface",
         {"sessions/Manager.cpp": ["blocking/IWebsiteBlocker.h"],
          "blocking/IWebsiteBlocker.h": "namespace norv::blocking {\nclass WebsiteBlocker {\n public:\n"
                                        "  explicit WebsiteBlocker(int browsers);\n  void block();\n};\n}\n"},
         "sessions/Manager.cpp includes blocking/IWebsiteBlocker.h"),
        ("an interface whose form hides behind it",
         {"blocking/IWebsiteBlocker.h": "namespace norv::blocking {\nclass IWebsiteBlocker {\n public:\n"
                                        "  virtual ~IWebsiteBlocker() = default;\n  virtual void block() = 0;\n};\n"
                                        "class Blocker final : public IWebsiteBlocker {\n public:\n"
                                        "  void block() override;\n};\n}\n"},
         "blocking/IWebsiteBlocker.h declares Blocker (a final class), Blocker::block, defined elsewhere"),
        ("a port declaring what another folder defines",
         {"ports/ConsoleUser.h": "namespace norv::ports {\nint lookUpUser();\n}\n",
          "daemon/ConsoleUser.cpp": '#include "ports/ConsoleUser.h"\nnamespace norv::ports {\nint lookUpUser() { return 0; }\n}\n'},
         "ports/ConsoleUser.h declares lookUpUser, defined elsewhere: a port holds no code"),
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
            ("nested namespaces", "vision/Pose.h", "namespace norv {\nnamespace breaks {\nstruct Pose {};\n}\n}\n",
             "vision/Pose.h defines code in norv::breaks"),
            ("a namespace whose brace is on the next line", "vision/Pose.h",
             "namespace norv::breaks\n{\nstruct Pose {};\n}\n", "vision/Pose.h defines code in norv::breaks"),
            ("code directly in norv::", "vision/Pose.h", "namespace norv {\nstruct Pose {};\n}\n",
             "vision/Pose.h defines code in norv:"),
            ("code in a namespace outside norv::", "blocking/views/ListView.cpp",
             "namespace helpers {\nint rows() { return 1; }\n}\n", "blocking/views/ListView.cpp defines code outside norv::"),
            ("code at global scope", "blocking/views/ListView.cpp", "static int rows() { return 1; }\n",
             "blocking/views/ListView.cpp defines code outside norv::"),
            ("an unnamed namespace outside norv::", "blocking/views/ListView.cpp",
             "namespace {\nint rows() { return 1; }\n}\n", "blocking/views/ListView.cpp defines code outside norv::"),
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
            ("a library declared through Qt's command", {"blocking/CMakeLists.txt": "qt_add_library(norv_focus STATIC A.cpp)\n"},
             "blocking/CMakeLists.txt declares norv_focus"),
            ("a library declared in src/CMakeLists.txt", {"CMakeLists.txt": "add_library(norv_blocking STATIC blocking/A.cpp)\n"},
             "CMakeLists.txt declares norv_blocking: each folder declares its libraries in its own CMakeLists.txt"),
            ("a library declared in a CMake file of the folder, for another folder",
             {"blocking/Libraries.cmake": "add_library(norv_focus STATIC A.cpp)\n"},
             "blocking/Libraries.cmake declares norv_focus"),
            ("a source taken from another folder",
             {"shell/CMakeLists.txt": "add_library(norv_shell STATIC Alerts.cpp ../account/AuthenticationManager.cpp)\n"},
             "shell/CMakeLists.txt compiles account/AuthenticationManager.cpp into norv_shell"),
            ("a source taken from another folder by the project's path",
             {"shell/CMakeLists.txt": "add_library(norv_shell STATIC Alerts.cpp)\n"
                                      "target_sources(norv_shell PRIVATE ${PROJECT_SOURCE_DIR}/src/account/Login.cpp)\n"},
             "shell/CMakeLists.txt compiles account/Login.cpp into norv_shell"),
            ("another folder's resources",
             {"blocking/CMakeLists.txt": "add_library(norv_blocking STATIC A.cpp)\n",
              "allowances/CMakeLists.txt": "qt_add_resources(norv_blocking pages PREFIX /p FILES page.html)\n"},
             "allowances/CMakeLists.txt adds files to norv_blocking"),
        ]
        for why, files, named in cases:
            with self.subTest(why):
                result = run_on(files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(named, result.stdout)

    def test_own_namespaces_however_written_and_what_may_lie_outside_norv_pass(self):
        result = run_on({
            "sessions/views/Form.h": "namespace norv::panes {\nclass SwitchRow;\ntemplate <typename Row> class KeyedRows;\n}"
                                     "  // namespace norv::panes\n\nnamespace norv::sessions {\nnamespace {\nint a() { return 1; }\n}"
                                     "\nclass Form {};\n}  // namespace norv::sessions\n",
            "core/desktop/Entry.h": "namespace norv::core::desktop {\nstruct Entry {};\n}\n",
            # Namespaces written nested or with the brace on the next line, in the folder's own name.
            "blocking/Rule.h": "namespace norv {\nnamespace blocking\n{\nnamespace detail {\nint a();\n}\n}\n}\n",
            # What may lie outside norv::: a program's entry, a module's entry point, Qt's macros,
            # std's specialisations, aliases and declarations of C globals.
            "daemon/main.cpp": "namespace {\nint run() { return 0; }\n}\nint main() { return run(); }\n",
            "vision/module/Module.cpp": 'namespace fs = std::filesystem;\nextern char** environ;\nextern "C" int* entry() '
                                        '{ return nullptr; }\nextern "C" {\nint other() { return 1; }\n}\n',
            "core/utils/Uuid.h": "namespace norv::core {\nstruct Uuid {};\n}\nQ_DECLARE_METATYPE(norv::core::Uuid)\n"
                                 "template <> struct std::hash<norv::core::Uuid> {\n  int operator()() const { return 0; }\n};\n",
            # A port: interfaces, records and code written in the header itself.
            "ports/Log.h": "namespace norv::ports {\nstruct Line { int level = 0; };\ninline void logTo(int) {}\n"
                           "class IWatch {\n public:\n  virtual ~IWatch() = default;\n  virtual bool start(int) = 0;\n"
                           "  bool operator==(const IWatch&) const = default;\n};\n}\n",
            "shell/CMakeLists.txt": "add_library(norv_shell STATIC Alerts.cpp countdown/Panel.cpp)\n"
                                    "qt_add_resources(norv_shell norv_shell_images PREFIX /norv BASE resources FILES "
                                    "resources/a.svg)\nqt_add_resources(_made ${CMAKE_CURRENT_BINARY_DIR}/x.qrc)\n",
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
            # An interface of signals and overridable defaults alone.
            "posture/IPostureManager.h": "namespace norv::posture {\nclass IPostureManager : public QObject {\n"
                                         "  Q_OBJECT\n public:\n  using QObject::QObject;\n"
                                         "  ~IPostureManager() override = default;\n"
                                         "  virtual QString advice() const { return {}; }\n signals:\n"
                                         "  void postureScored(float score);\n};\n}\n",
            "breaks/BreakManager.cpp": ["posture/IPostureManager.h"],
            "daemon/Daemon.cpp": ["daemonlink/DaemonLinkServer.h", "<QCoreApplication>"],
            "daemonlink/DaemonLinkServer.h": [],
        })
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
