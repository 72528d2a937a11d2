#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into seeds/<target>/. Run it again after
changing it; the files are committed. Each seed is small: the fuzzer grows them."""

import json
import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
SEEDS = HERE / "seeds"
ID_A = "0F8C2C7A-3B5E-4B8A-9F1D-2E6C7A4B5D01"
ID_B = "1a2b3c4d-5e6f-4a1b-8c2d-3e4f5a6b7c8d"
ID_C = "7E57AB1E-0000-4000-8000-00000000C0DE"


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def domain(uuid, value):
    return {"id": uuid, "value": value}


def blocker(domains):
    return {"isEnabled": True, "blockAtSystemLevel": False, "domainsToBlock": domains,
            "domainsWhitelist": [domain(ID_C, "allowed.example")], "selectedCategories": ["social"],
            "blockAllWebsites": False, "useCustomWebsiteShieldPage": False, "customRedirectURL": ""}


BREAK = {"isEnabled": True, "mode": "normal", "intervalBetweenBreaksInSeconds": 3600,
         "breakDurationInSeconds": 300, "numberOfRepetitionsNeeded": 1}
POSTURE = {"isEnabled": False, "mode": "medium", "reminderIntervalInSeconds": 1800}
APPS = {"isEnabled": False, "blockAtSystemLevel": False,
        "blockedApps": [{"id": ID_C, "name": "Game", "bundleIdentifier": "game.desktop"}]}


def settings(domains, sessions=()):
    return {"deepWorkSessions": list(sessions), "breakSettings": BREAK, "websiteBlockerSettings": blocker(domains),
            "postureMonitoringSettings": POSTURE, "cameraSettings": {"selectedCameraId": ""},
            "blockedApplicationsSettings": APPS,
            "curfewSettings": {"isEnabled": False, "showReminder": True, "allowPostpone": True, "allowCancel": False,
                               "startTime": {"hour": 22, "minute": 0, "second": 0},
                               "endTime": {"hour": 6, "minute": 30, "second": 0}},
            "timeTrackingSettings": {"enableWebsiteTracking": False, "enableApplicationTracking": False,
                                     "enableScreenTimeTracking": False},
            "websiteAllowanceSettings": {"isEnabled": True,
                                         "allowances": [{"id": ID_A, "url": "news.example", "allowanceInSeconds": 600}],
                                         "allowanceLists": []},
            "launchAtLogin": False, "autoRestartOnQuit": True}


SESSION = {"id": ID_B, "name": "Writing", "durationInSeconds": 1500, "isRepeating": False,
           "websiteBlockerSettings": blocker([domain(ID_A, "session.example")]), "showDynamicIsland": True,
           "blockActivityMonitor": False, "breakSettings": BREAK, "postureMonitoringSettings": POSTURE,
           "blockedApplicationsSettings": APPS,
           "scheduleSettings": {"isEnabled": True, "scheduledDays": [1, 3, 5], "startHour": 9, "startMinute": 0,
                                "endHour": 12, "endMinute": 30},
           "shutdownMacWhenFinished": False}


def settings_seeds():
    two = [domain(ID_A, "example.com"), domain(ID_B, "b\u00fccher.example")]
    seeds = {
        "plain": compact(settings(two)),
        "empty-list": compact(settings([])),
        "with-session": compact(settings(two, [SESSION])),
        "spaced": json.dumps(settings(two), indent=1),
    }
    # What the events leave to the tree: an unknown key in an entry, a lower-case id,
    # the list given twice, keys in the other order, escapes.
    doc = compact(settings([]))
    seeds["unusual-entry"] = doc.replace('"domainsToBlock":[]',
                                         '"domainsToBlock":[{"id":"%s","value":"a.example","note":[1,{}]}]' % ID_A)
    seeds["list-twice"] = doc.replace('"domainsToBlock":[]', '"domainsToBlock":[{"id":"%s","value":"a"}],'
                                      '"domainsToBlock":[{"value":"b\\u00e9\\"","id":"%s"}]' % (ID_A, ID_B))
    seeds["entry-not-object"] = doc.replace('"domainsToBlock":[]', '"domainsToBlock":["a.example"]')
    seeds["not-json"] = doc[: len(doc) // 2]
    # Nesting at the bound (16 levels) and past it, in a key of its own and in an entry; and
    # the deeply nested texts that once took the daemon's memory, cut to a seed's size.
    seeds["nested-to-the-bound"] = doc[:-1] + ',"extra":' + "[" * 15 + "]" * 15 + "}"
    seeds["nested-past-the-bound"] = doc[:-1] + ',"extra":' + "[" * 16 + "]" * 16 + "}"
    seeds["entry-nested-past-the-bound"] = doc.replace(
        '"domainsToBlock":[]', '"domainsToBlock":[{"id":"%s","value":"a","n":%s%s}]' % (ID_A, "[" * 13, "]" * 13))
    seeds["brackets"] = "[" * 4096
    seeds["brackets-closed"] = "[" * 2048 + "]" * 2048
    seeds["objects"] = '{"a":' * 800 + "1" + "}" * 800
    return {name: text.encode() for name, text in seeds.items()}


def link_messages():
    return {
        "traffic": b'{"trafficMonitoringSettingsDidUpdate":{}}',
        "started": ('{"deepWorkSessionHasStarted":{"sessionId":"%s"}}' % ID_B).encode(),
        "stopped": b'{"deepWorkSessionHasStopped":{}}',
        "break": b'{"deepWorkSessionBreakHasStarted":{}}',
        "apps": b'{"applicationBlockingSettingsDidUpdate":{}}',
        "shutdown": b'{"shutdownSystem":{},"other":1}',
        "two-cases": b'{"shutdownSystem":{},"deepWorkSessionHasStopped":{}}',
        "no-id": b'{"deepWorkSessionHasStarted":{"sessionId":null}}',
        # Nesting at the bound (8 levels) and past it where members are ignored, and deep.
        "nested-to-the-bound": b'{"shutdownSystem":{"a":' + b"[" * 6 + b"]" * 6 + b"}}",
        "nested-past-the-bound": b'{"shutdownSystem":{"a":' + b"[" * 7 + b"]" * 7 + b"}}",
        "brackets": b"[" * 4096,
    }


def link_lines():
    started = compact({"handleMessage": compact({"deepWorkSessionHasStarted": {"sessionId": ID_A}})})
    return {
        "ping": b'{"ping":{}}\n',
        "pings": b'{"ping":{}}\n\n  \n{"ping":{}}\n{"ping":true}\n',
        "message": (compact({"handleMessage": '{"shutdownSystem":{}}'}) + "\n").encode(),
        "message-and-ping": (started + '\n{"ping":{}}\n').encode(),
        "unfinished": b'{"ping":{}}\n{"handleMessage":"{\\"shutdownSys',
        "not-utf8": b'{"handleMessage":"\xff\xfe"}\n{"ping":{}}\n',
        # A request nested past the bound, then a line of brackets at the limit (64 KiB) and one past it.
        "nested-request": b'{"ping":{"a":' + b"[" * 7 + b"]" * 7 + b"}}\n" + b'{"ping":{}}\n',
        "brackets-at-the-limit": b"[" * (64 * 1024) + b'\n{"ping":{}}\n',
        "brackets-past-the-limit": b'{"ping":{}}\n' + b"[" * (64 * 1024 + 1) + b"\n",
    }


def frame(body):
    data = body.encode() if isinstance(body, str) else body
    return struct.pack("=I", len(data)) + data


def native_frames():
    hello = compact({"hello": {"browser": "chromium"}})
    return {
        "hello": frame(hello),
        "hello-private-front": frame(compact({"hello": {"browser": "firefox", "private": True}}))
        + frame(compact({"front": {"tab": 12, "url": "https://example.com/a?b=c"}})),
        "front-empty": frame('{"front":{}}'),
        "not-ours": frame('{"navigate":{"tab":1,"url":"x"}}') + frame("[]") + frame(hello),
        "too-large": frame(hello) + struct.pack("=I", 64 * 1024 + 1) + b"{}",
        "cut-short": frame(hello)[:-3],
        # At the limit, and just past it.
        "hello-at-limit": frame(padded(compact({"hello": {"browser": "b" * 200}}), LIMIT)),
        "front-at-limit-then-over": frame(padded(compact({"front": {"tab": 1, "url": "https://a.test/" + "u" * (32 * 1024 - 15)}}), LIMIT))
        + frame(padded('{"front":{}}', LIMIT + 1)),
    }


LIMIT = 64 * 1024


def padded(text, size):
    """The JSON text with spaces before its last brace, `size` bytes long."""
    return text[:-1] + " " * (size - len(text)) + text[-1:]


def block_line(rules, size=None):
    text = compact({"block": {"set": 1, "rules": rules, "last": True}})
    return padded(text, size) if size else text


def relay_lines():
    return {
        "browser": "\n".join([compact({"hello": {"browser": "chromium", "private": False}}),
                              compact({"front": {"tab": 3, "url": "https://example.com/"}}), '{"front":{}}',
                              compact({"applied": {"missed": 312, "set": 4}}), ""]).encode(),
        "app": "\n".join(['{"report":{}}', compact({"navigate": {"tab": 3, "url": "http://127.0.0.1:1/blocked"}}),
                          ""]).encode(),
        "odd": '{"hello":{"browser":"Br\u00f6wser \\u00e9"}}\n{"front":{"tab":-1,"url":""}}\n{"report":1}\n'.encode(),
        "one": b'{"front":{"tab":9007199254740993,"url":"a"}}',
        # A name over the limit whose cut falls inside a character.
        "long-name": ('{"hello":{"browser":"a%s"}}\n' % ("\u00e9" * 40)).encode(),
        # Lines at the limit: one whose rules grow when written again unless empty lists stay
        # out, one of long lists of hosts and exceptions, and one a byte over.
        "block-of-all-near-limit": (block_line([{"all": True}] * 5000) + "\n").encode(),
        "block-at-limit": (block_line([{"hosts": ["h%d.test" % i for i in range(3000)],
                                        "except": ["e.h1.test"], "more": True}, {"hosts": []}], LIMIT) + "\n").encode(),
        "block-over-limit": ('{"report":{}}\n' + block_line([{"hosts": ["x.test"]}], LIMIT + 1) + "\n").encode(),
        "block-with-page-html": (compact({"block": {"set": 2, "page": "file:///home/u/p.html", "last": False, "rules": [],
                                                    "html": "<title>\u00e9</title>\"\x01"}}) + "\n").encode(),
    }


def blocked_sets():
    """Sets as BlockedSetFuzz reads them: the set's number, the page's byte (odd: a page of
    scale byte>>4; with bit 2: its HTML, of the scale of the next byte's low half), then rules:
    an op (kind op&3, 64 of each list with op&4, names of scale op>>4) and its counts, and each
    name as a length and a character."""
    def names(*pairs):
        return bytes(b for pair in pairs for b in pair)
    return {
        "small": bytes([1, 0, 0x00, 3, 2]) + names((5, 97), (5, 98), (5, 99), (3, 120), (3, 121)) + bytes([0x02, 10, 112]),
        "many-allowed-subdomains": bytes([2, 0, 0x04 | (2 << 4), 1, 20]) + names(*[(200, 97 + i % 26) for i in range(64)]),
        "all-but-many": bytes([3, 0, 0x05 | (1 << 4), 30]) + names(*[(150, 98)] * 40),
        "long-pattern": bytes([4, 0, 0x02 | (9 << 4), 255, 112, 0x00, 2, 1]) + names((4, 97), (4, 98), (2, 99)),
        "long-page": bytes([5, 1 | (9 << 4), 200, 102, 0x03, 9, 113]),
        "quotes-near-limit": bytes([6, 0, 0x00 | (7 << 4), 3, 1]) + names((255, 34), (127, 92), (10, 1), (3, 120)),
        "control-characters": bytes([7, 0, 0x01 | (8 << 4), 2]) + names((42, 1), (43, 31)),
        # Found by a run: a page that fits in a message, yet longer than the other side takes.
        "page-over-address-limit": bytes([0x05, 0x91, 0x43, 0x66, 0x5D, 0x09, 0x23, 0x71]),
        # The user's page as HTML over several parts: quotes double once escaped, controls grow six times.
        "page-html-of-quotes": bytes([8, 0x03, 20, 112, 13, 30, 34, 0x00, 1, 1]) + names((4, 97)),
        "page-html-of-controls": bytes([9, 0x03, 5, 112, 10, 50, 1]),
        "page-html-past-its-limit": bytes([10, 0x03, 5, 112, 15, 40, 98]),
    }


def main():
    sets = {
        "settings_round_trip": settings_seeds(),
        "block_list_reader": settings_seeds(),
        "daemon_link_message": link_messages(),
        "daemon_link_lines": link_lines(),
        "native_frames": native_frames(),
        "relay_protocol": relay_lines(),
        "blocked_set": blocked_sets(),
    }
    for target, seeds in sets.items():
        folder = SEEDS / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
