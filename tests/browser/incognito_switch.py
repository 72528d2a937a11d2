"""Debian's Chromium with what the package installs (laid over /etc/chromium and /usr in a private
mount namespace): the user lets Norv into Incognito windows and out again, on chrome://extensions
as its switch does. Norv stays on through both, and blocks before any request: in a normal window
each time, and in an Incognito window while it may go there; while it may not, it tells the app so.
The test plays the app on the relay socket, and serves the sites on loopback.

usage: incognito_switch.py INSTALL_SCRIPT PREFIX OUTPUT_DIR
Standard library only. Exit 77: this machine cannot run it (no root, no Chromium).
"""

import http.server
import json
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

CHROMIUM = "/usr/bin/chromium"
LIMIT = 60


def staged(install_script):
    root = tempfile.mkdtemp(prefix="norv-installed-")
    subprocess.run(["cmake", "-P", install_script], env={**os.environ, "DESTDIR": root}, check=True,
                   stdout=subprocess.DEVNULL)
    return root


class Sites(http.server.BaseHTTPRequestHandler):
    asked = []

    def do_GET(self):
        Sites.asked.append(self.headers.get("Host", "") + self.path)
        body = b"<html><title>site</title><body>site</body></html>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class App:
    """The app's end of the relay: hands every browser the blocked set, keeps what they say."""

    def __init__(self, path, block):
        self.hellos = []
        self.fronts = []
        self.tabs = []
        self.peers = []
        self.block = block
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(16)
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            peer, _ = self.server.accept()
            self.peers.append(peer)
            threading.Thread(target=self.serve, args=(peer,), daemon=True).start()

    def serve(self, peer):
        buffer = b""
        introduced = False
        while True:
            chunk = peer.recv(65536)
            if not chunk:
                return
            buffer += chunk
            while b"\n" in buffer:
                line, buffer = buffer.split(b"\n", 1)
                message = json.loads(line)
                if "hello" in message:
                    self.hellos.append(message["hello"])
                    if not introduced:
                        introduced = True
                        peer.sendall(json.dumps(self.block).encode() + b"\n")
                elif "front" in message:
                    self.fronts.append(message["front"].get("url", ""))
                    self.tabs.append(message["front"].get("tab"))


class DevTools:
    """Chromium's DevTools protocol over --remote-debugging-pipe."""

    def __init__(self, command, env, log):
        to_browser = os.pipe()
        from_browser = os.pipe()

        def fds():
            os.dup2(to_browser[0], 3)
            os.dup2(from_browser[1], 4)

        self.process = subprocess.Popen(command, env=env, preexec_fn=fds, pass_fds=(3, 4), stdout=subprocess.DEVNULL,
                                        stderr=log)
        os.close(to_browser[0])
        os.close(from_browser[1])
        self.out = os.fdopen(to_browser[1], "wb", buffering=0)
        self.inp = os.fdopen(from_browser[0], "rb", buffering=0)
        self.buffer = b""
        self.next = 0

    def call(self, method, params=None, session=None):
        self.next += 1
        message = {"id": self.next, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.out.write(json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.buffer:
                chunk = self.inp.read(65536)
                if not chunk:
                    raise RuntimeError("Chromium closed its DevTools pipe")
                self.buffer += chunk
            text, self.buffer = self.buffer.split(b"\0", 1)
            answer = json.loads(text)
            if answer.get("id") == self.next:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})

    def evaluate(self, session, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True, "returnByValue": True},
                           session)
        return result.get("result", {}).get("value")

    def targets(self):
        return self.call("Target.getTargets")["targetInfos"]

    def attach(self, target):
        return self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]


def eventually(condition, limit=LIMIT):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return None


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    install_script, prefix, output = argv[1:]
    if os.geteuid() != 0:
        print("SKIP: a private mount namespace needs root")
        return 77
    if not os.path.exists(CHROMIUM):
        print("SKIP: Chromium is not installed")
        return 77
    root = staged(install_script)
    work = tempfile.mkdtemp(prefix="norv-incognito-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    sites = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Sites)
    threading.Thread(target=sites.serve_forever, daemon=True).start()
    port = sites.server_address[1]
    blocked = f"http://blocked.test:{port}/watch"
    app = App(os.path.join(runtime, "com.brindlelabs.norv.browser.sock"),
              {"block": {"set": 1, "rules": [{"hosts": ["blocked.test"]}], "last": True}})

    overlay = """root=$1 prefix=$2; shift 2
folders="/etc/chromium /usr"
case $prefix in /usr | /usr/*) ;; *) folders="$folders $prefix" ;; esac
for folder in $folders; do
  [ -d "$root$folder" ] || continue
  mount -t overlay norv-test -o "lowerdir=$root$folder:$folder" "$folder"
done
exec "$@"
"""
    profile = os.path.join(work, "profile")
    command = ["unshare", "-m", "sh", "-ec", overlay, "sh", root, prefix, CHROMIUM, "--no-sandbox", "--headless=new",
               "--disable-gpu", f"--user-data-dir={profile}", "--no-first-run",
               "--disable-component-update", "--disable-sync", "--no-proxy-server",
               "--host-resolver-rules=MAP *.test 127.0.0.1", "--remote-debugging-pipe",
               f"http://allowed.test:{port}/start"]
    no_bus = "unix:path=" + os.path.join(work, "no-bus")
    env = {**os.environ, "XDG_RUNTIME_DIR": runtime, "DBUS_SESSION_BUS_ADDRESS": no_bus,
           "DBUS_SYSTEM_BUS_ADDRESS": no_bus}
    env.pop("DISPLAY", None)
    os.makedirs(output, exist_ok=True)
    log_path = os.path.join(output, f"chromium-incognito-{os.getpid()}.log")
    with open(log_path, "w") as log:
        browser = DevTools(command, env, log)
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    try:
        if not eventually(lambda: app.hellos):
            check(False, "the policy-installed extension reached the app")
            # Why is often the wrapper's, not Chromium's (unshare or mount refused).
            with open(log_path, errors="replace") as log:
                print("".join(log.readlines()[-5:]), end="")
            return 1
        extension_id = next(t["url"].split("/")[2] for t in browser.targets()
                            if t["url"].startswith("chrome-extension://") and t["type"] == "service_worker")
        page = browser.call("Target.createTarget", {"url": "chrome://extensions"})["targetId"]
        extensions = browser.attach(page)
        time.sleep(1)
        info = ("chrome.developerPrivate.getExtensionInfo('%s').then(i => JSON.stringify({state: i.state, "
                "location: i.location}))" % extension_id)

        def blocks_in(incognito):
            # A new tab of that kind opens the blocked site; the browser's own rules send it to the
            # blocking page. An off-the-record context of DevTools' stands for an Incognito window.
            params = {"url": blocked + ("?incognito" if incognito else "?normal")}
            if incognito:
                params["browserContextId"] = browser.call("Target.createBrowserContext")["browserContextId"]
            before = len(Sites.asked)
            tab = browser.call("Target.createTarget", params)["targetId"]

            def shown():
                # The page itself, by its title: the browser's error page at its address
                # (ERR_BLOCKED_BY_CLIENT) is titled with the address.
                return any(t["targetId"] == tab and t["url"].endswith("/blocking-page.html") and t["title"]
                           and "blocking-page.html" not in t["title"] for t in browser.targets())

            ok = bool(eventually(shown, 20))
            asked = [a for a in Sites.asked[before:] if a.startswith("blocked.test")]
            browser.call("Target.closeTarget", {"targetId": tab})
            return ok and not asked

        for allowed in (True, False):
            hellos = len(app.hellos)
            browser.evaluate(extensions, "chrome.developerPrivate.updateExtensionConfiguration("
                             "{extensionId: '%s', incognitoAccess: %s})" % (extension_id, "true" if allowed else "false"))
            state = eventually(lambda: json.loads(browser.evaluate(extensions, info) or "{}").get("state") == "ENABLED"
                               and len(app.hellos) > hellos and app.hellos[-1].get("private") == allowed)
            check(bool(state), f"Incognito access {'on' if allowed else 'off'}: the extension stays on and says so")
            check(blocks_in(False), f"Incognito access {'on' if allowed else 'off'}: a normal window is blocked")
            if allowed:
                check(blocks_in(True), "Incognito access on: an Incognito window is blocked")
        print("extension:", browser.evaluate(extensions, info))
    finally:
        browser.process.terminate()
        try:
            browser.process.wait(10)
        except subprocess.TimeoutExpired:
            browser.process.kill()
        subprocess.run(["rm", "-rf", root, work])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
