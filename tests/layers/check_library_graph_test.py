"""The library graph check itself: each small graph with a wrong link fails and names it; a right one passes."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_library_graph.py")


def run_on(targets):
    """targets: name -> (folder below src, links, sources), written as CMake writes the graph."""
    root = pathlib.Path(tempfile.mkdtemp(prefix="library-graph-"))
    src = root / "src"
    rows = []
    for name, (folder, links, sources) in targets.items():
        kind = "EXECUTABLE" if name[0].isupper() or "." in name else "INTERFACE_LIBRARY" if not sources else "STATIC_LIBRARY"
        for source in sources:
            path = src / folder / source
            path.parent.mkdir(parents=True, exist_ok=True)
            path.touch()
        (src / folder).mkdir(parents=True, exist_ok=True)
        rows.append("\t".join([name, kind, str(src / folder), "|".join(links), "|".join(sources)]))
    graph = root / "graph.tsv"
    graph.write_text("\n".join(rows) + "\n")
    return subprocess.run([sys.executable, str(CHECK), str(graph), str(src)], capture_output=True, text=True)


# A graph laid out as the layers want it, with what CMake writes into link lists.
RIGHT = {
    "norv_core": ("core", ["nlohmann_json::nlohmann_json", "$<LINK_ONLY:PkgConfig::NORV_IDN2>"], ["domain/BlockList.cpp"]),
    "norv_core_services": ("core", ["norv_core", "norv_ports"], ["usecases/UseCases.cpp"]),
    "norv_ports": ("ports", [], []),
    "norv_ui": ("ui", ["norv_core", "::@(0x55d0)", "Qt6::Widgets", "::@"], ["controls/Buttons.cpp"]),
    "norv_shell": ("shell", ["norv_ui", "norv_core_services"], ["AlertManager.cpp"]),
    "norv_daemonlink": ("daemonlink", ["norv_core"], ["DaemonLinkClient.cpp"]),
    "norv_daemonlink_app": ("daemonlink", ["norv_shell", "norv_daemonlink"], ["DaemonManager.cpp"]),
    "norv_panes": ("panes", ["norv_shell", "norv_daemonlink_app"], ["PaneLayout.cpp"]),
    "norv_blocking": ("blocking", ["norv_panes"], ["WebsiteBlocker.cpp"]),
    "norv_allowances": ("allowances", ["norv_panes", "norv_blocking"], ["AllowanceHosts.cpp"]),
    "norv_linux_console": ("linux", ["norv_ports"], ["LogindConsoleUserWatch.cpp"]),
    "norv_daemon_support": ("daemon", ["norv_core"], ["support/SerialWorker.cpp"]),
    "norv_daemon_lib": ("daemon", ["norv_daemon_support", "norv_linux_console"], ["support/Log.cpp", "Daemon.cpp"]),
    "norv_app": ("app", ["norv_allowances", "$<LINK_ONLY:norv_linux_console>"], ["root/Assembly.cpp"]),
    "Norv": ("app", ["norv_app"], ["main.cpp"]),
}


class WrongLinks(unittest.TestCase):
    CASES = [
        ("two features linking each other",
         {"norv_blocking": ("blocking", ["norv_panes", "norv_allowances"], ["WebsiteBlocker.cpp"])},
         "norv_allowances <-> norv_blocking: libraries that link each other"),
        ("the core's services linking the daemon link",
         {"norv_core_services": ("core", ["norv_core", "norv_daemonlink"], ["usecases/UseCases.cpp"])},
         "norv_core_services links norv_daemonlink: core may not stand on daemonlink"),
        ("the shell and the daemon link's app side linking each other",
         {"norv_shell": ("shell", ["norv_ui", "norv_daemonlink_app"], ["AlertManager.cpp"])},
         "norv_daemonlink_app <-> norv_shell"),
        ("the panes linking a feature",
         {"norv_panes": ("panes", ["norv_shell", "norv_blocking"], ["PaneLayout.cpp"])},
         "norv_panes links norv_blocking: panes may not stand on blocking"),
        ("a feature linking the composition root",
         {"norv_blocking": ("blocking", ["norv_panes", "norv_app"], ["WebsiteBlocker.cpp"])},
         "norv_blocking links norv_app: blocking may not stand on app"),
        ("a Linux form linking the daemon",
         {"norv_linux_console": ("linux", ["norv_ports", "$<LINK_ONLY:norv_daemon_lib>"], ["LogindConsoleUserWatch.cpp"])},
         "norv_linux_console links norv_daemon_lib: linux may not stand on daemon"),
        ("the kit linking a Linux form",
         {"norv_ui": ("ui", ["norv_core", "norv_linux_console"], ["controls/Buttons.cpp"])},
         "norv_ui links norv_linux_console: ui may not stand on linux"),
        ("a library compiling another folder's files",
         {"norv_shell": ("shell", ["norv_ui"], ["AlertManager.cpp", "../account/AuthenticationManager.cpp"])},
         "norv_shell compiles account/AuthenticationManager.cpp: a library of shell/ takes only its own folder's files"),
        ("a library linking itself", {"norv_ui": ("ui", ["norv_core", "norv_ui"], ["controls/Buttons.cpp"])},
         "norv_ui: libraries that link each other"),
    ]

    def test_each_wrong_link_fails_and_is_named(self):
        for why, change, named in self.CASES:
            with self.subTest(why):
                result = run_on({**RIGHT, **change})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(named, result.stdout)


class RightLinks(unittest.TestCase):
    def test_a_graph_along_the_layers_passes_and_is_counted(self):
        result = run_on(RIGHT)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("library graph: 15 libraries and programs on", result.stdout)


if __name__ == "__main__":
    unittest.main()
