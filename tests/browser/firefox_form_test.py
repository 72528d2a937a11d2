"""pack_extension.py's Firefox form of the built extension: Manifest V2 with the sites among its
permissions (Firefox grants those at install, also in a profile made before Norv), the same
script, page and catalogues, and the Chromium form left as it is.

usage: firefox_form_test.py PACK_EXTENSION_PY EXTENSION_DIR
"""
import json
import pathlib
import subprocess
import sys
import tempfile
import zipfile


def main(pack, extension):
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    extension = pathlib.Path(extension)
    chromium = json.loads((extension / "manifest.json").read_text())
    with tempfile.TemporaryDirectory() as work:
        out = pathlib.Path(work, "firefox")
        xpi = pathlib.Path(work, "norv.xpi")
        for args in (["firefox", str(extension), str(out)], ["pack", str(out), str(xpi)]):
            done = subprocess.run([sys.executable, pack, *args], capture_output=True, text=True)
            check(done.returncode == 0, f"{args[0]}: {done.stderr}")
        firefox = json.loads((out / "manifest.json").read_text())
        check(firefox["manifest_version"] == 2, "Manifest V2")
        check("host_permissions" not in firefox and "key" not in firefox, "no Manifest V3 or Chromium fields")
        check(firefox["permissions"] == chromium["permissions"] + ["webRequest", "webRequestBlocking"] +
              chromium["host_permissions"],
              f"the sites are among the permissions: {firefox['permissions']}")
        check(firefox["background"] == {"scripts": ["background.js"]},
              f"a background script: {firefox['background']}")
        check(firefox["web_accessible_resources"] == ["blocking-page.html"],
              f"the blocking page is open to sites: {firefox['web_accessible_resources']}")
        check(firefox["browser_specific_settings"] == chromium["browser_specific_settings"],
              "the same gecko id")
        check(firefox["default_locale"] == "en" and firefox["name"] == "__MSG_extensionName__",
              "the texts from the catalogues")
        languages = sorted(p.parent.name for p in (extension / "_locales").glob("*/messages.json"))
        check(languages == ["ar", "de", "en", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"],
              f"the Chromium form's catalogues: {languages}")
        for name in ("background.js", "blocking-page.html", "blocking-page.js",
                     *(f"_locales/{language}/messages.json" for language in languages)):
            check((out / name).read_bytes() == (extension / name).read_bytes(), f"{name} is the same")
        with zipfile.ZipFile(xpi) as archive:
            check(json.loads(archive.read("manifest.json")) == firefox, "the .xpi holds the Firefox form")
    check(json.loads((extension / "manifest.json").read_text()) == chromium,
          "the Chromium form is left as it is")
    check(chromium["manifest_version"] == 3, "Chromium keeps Manifest V3")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
