// The extension's script in a context of its own, against a browser played by the test: native
// ports the test opens and closes, request rules it keeps, tabs it lists, and a clock and timers
// it moves by hand. Run by node (usage: node background.test.mjs BACKGROUND_JS ADDRESS_TABLE
// BLOCK_MESSAGES: the table of addresses the app's tests read, and the program that prints the
// messages the app sends for its entries).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import test from "node:test";
import vm from "node:vm";

const script = readFileSync(process.argv[2] ?? new URL("../../../src/browser/extension/background.js", import.meta.url), "utf8");
const OWN = "chrome-extension://norv-test";

function event() {
  const listeners = [];
  return { addListener: (f) => listeners.push(f), emit: (...args) => listeners.forEach((f) => f(...args)) };
}

// What Chromium takes of an extension's session rules.
const CHROMIUM = { rules: 5000, patterns: 1000 };
const TYPES = ["main_frame", "sub_frame", "image", "script", "xmlhttprequest", "other"];

// Throws, as the browser refuses the update, for rules past the limits or of a shape it refuses;
// patterns the browser's regex engine cannot read (look-arounds, back references) included.
function checkRules(rules, take) {
  const ids = new Set();
  let patterns = 0;
  for (const rule of rules) {
    const c = rule.condition ?? {};
    if (!Number.isInteger(rule.id) || rule.id < 1 || ids.has(rule.id)) throw new Error(`bad id ${rule.id}`);
    ids.add(rule.id);
    if (!Number.isInteger(rule.priority) || rule.priority < 1) throw new Error("bad priority");
    if (!["allow", "block", "redirect"].includes(rule.action?.type)) throw new Error("bad action");
    if (c.resourceTypes && c.excludedResourceTypes) throw new Error("both resource type lists");
    if (c.resourceTypes && !c.resourceTypes.length) throw new Error("empty resource types");
    for (const list of [c.requestDomains, c.excludedRequestDomains]) {
      if (list === undefined) continue;
      if (!list.length && list === c.requestDomains) throw new Error("empty requestDomains");
      if (list.some((d) => !d || d !== d.toLowerCase() || /[^\x21-\x7e]/.test(d))) throw new Error("bad domain");
    }
    if (c.regexFilter !== undefined) {
      if (c.urlFilter !== undefined) throw new Error("urlFilter and regexFilter");
      if (/\(\?[=!<]|\\[1-9]/.test(c.regexFilter)) throw new Error(`regex not supported: ${c.regexFilter}`);
      new RegExp(c.regexFilter);
      ++patterns;
    }
  }
  if (rules.length > take.rules) throw new Error(`${rules.length} session rules, more than ${take.rules}`);
  if (patterns > take.patterns) throw new Error(`${patterns} regex rules, more than ${take.patterns}`);
}

// The browser's matching: the rule of highest priority decides, an allow before a block before a
// redirect at the same priority. "load", "block" or "redirect".
function fateOf(rules, address, type) {
  const url = new URL(address);
  const host = url.hostname;
  const within = (domains) => domains.some((d) => host === d || host.endsWith("." + d));
  const matching = rules.filter(({ condition: c }) => {
    if (c.resourceTypes ? !c.resourceTypes.includes(type) : c.excludedResourceTypes ? c.excludedResourceTypes.includes(type) : type === "main_frame")
      return false;
    if (c.requestDomains && !within(c.requestDomains)) return false;
    if (c.excludedRequestDomains && within(c.excludedRequestDomains)) return false;
    if (c.regexFilter !== undefined && !new RegExp(c.regexFilter, c.isUrlFilterCaseSensitive === false ? "i" : "").test(url.href)) return false;
    if (c.urlFilter !== undefined) {
      if (!c.urlFilter.startsWith("|") || c.urlFilter.includes("*")) throw new Error(`urlFilter the test cannot read: ${c.urlFilter}`);
      if (!url.href.startsWith(c.urlFilter.slice(1))) return false;
    }
    return true;
  });
  const rank = { allow: 2, block: 1, redirect: 0 };
  const best = matching.sort((a, b) => b.priority - a.priority || rank[b.action.type] - rank[a.action.type])[0];
  return !best || best.action.type === "allow" ? "load" : best.action.type;
}

// A browser with the script loaded: every host started is a port in `ports`.
// `incognito`: the instance Chromium runs for Incognito windows. `answers`: the browser asks the
// script about each request before it is sent, as Firefox does.
function browser({ tabs = [], take = CHROMIUM, incognito = false, answers = false } = {}) {
  let now = 1_000_000;
  const timers = [];
  const ports = [];
  let sessionRules = [];
  let rulesRead = 0;
  const updated = [];
  let answer = null;
  const chrome = {
    runtime: {
      connectNative(name) {
        const port = {
          name,
          openedAt: now,
          posted: [],
          onMessage: event(),
          onDisconnect: event(),
          postMessage(message) {
            this.posted.push(message);
          },
        };
        ports.push(port);
        return port;
      },
      getURL: (path) => OWN + path,
      id: "norv-test",
      onMessage: event(),
      onStartup: event(),
      onInstalled: event(),
    },
    tabs: {
      query: async () => tabs.map((tab) => ({ ...tab })),
      get: async (id) => ({ ...tabs.find((tab) => tab.id === id) }),
      update: async (id, change) => updated.push({ id, url: change.url }),
      onActivated: event(),
      onUpdated: event(),
      onRemoved: event(),
    },
    windows: { onFocusChanged: event() },
    ...(answers && {
      webRequest: {
        onBeforeRequest: {
          addListener(f, filter, extra) {
            assert.deepEqual([...extra], ["blocking"]);
            answer = f;
          },
        },
      },
    }),
    webNavigation: { onBeforeNavigate: event() },
    extension: { isAllowedIncognitoAccess: async () => true, inIncognitoContext: incognito },
    declarativeNetRequest: {
      MAX_NUMBER_OF_SESSION_RULES: 5000,
      MAX_NUMBER_OF_REGEX_RULES: 1000,
      getSessionRules: async () => {
        ++rulesRead;
        return sessionRules.map((rule) => ({ ...rule }));
      },
      // As Chromium does: the whole update or none of it, within its limits.
      async updateSessionRules({ removeRuleIds = [], addRules = [] }) {
        const after = sessionRules.filter((rule) => !removeRuleIds.includes(rule.id)).concat(addRules);
        checkRules(after, take);
        sessionRules = after;
      },
    },
  };
  const context = vm.createContext({
    chrome,
    console,
    URL,
    TextEncoder,
    setTimeout: (f, delay) => timers.push({ at: now + (delay ?? 0), f }),
    Date: { now: () => now },
  });
  vm.runInContext(script, context);
  const settle = () => new Promise((done) => setImmediate(done));
  return {
    ports,
    updated,
    // As plain values of this context (the script's arrays are another context's).
    rules: () => JSON.parse(JSON.stringify(sessionRules)),
    // How often the script read the rules in force back.
    rulesRead: () => rulesRead,
    // What the extension answers its blocking page that asks for the user's page.
    userPage() {
      let answer;
      chrome.runtime.onMessage.emit({ userPage: true }, { id: "norv-test", url: OWN + "/blocking-page.html" }, (a) => (answer = a));
      return answer && JSON.parse(JSON.stringify(answer));
    },
    // The tab `id` now shows `url`, as the browser tells the extension.
    arrive(id, url) {
      const tab = tabs.find((t) => t.id === id);
      tab.url = url;
      chrome.tabs.onUpdated.emit(id, { url }, { ...tab, active: true });
    },
    // A frame of tab `tabId` sets out for `url`, as the browser tells before its request.
    navigate: (tabId, url, more = {}) => chrome.webNavigation.onBeforeNavigate.emit({ tabId, frameId: 0, url, ...more }),
    // What the browser does with a request of `type` for `url` under the rules in force.
    // The script's answer first, where it gives one; then the request rules.
    fate(url, type = "main_frame") {
      const said = answer?.({ url, type }) ?? {};
      if (said.cancel === true) return "block";
      if (typeof said.redirectUrl === "string") return said.redirectUrl === OWN + "/blocking-page.html" ? "redirect" : said.redirectUrl;
      return fateOf(sessionRules, url, type);
    },
    settle,
    // Moves the clock by `ms`, a tenth of a second at a time, running what falls due.
    async advance(ms) {
      for (const end = now + ms; now < end; ) {
        now = Math.min(end, now + 100);
        for (let due; (due = timers.findIndex((timer) => timer.at <= now)) >= 0; ) timers.splice(due, 1)[0].f();
        await settle();
      }
    },
    now: () => now,
  };
}

// Each address's fate as a page in the front tab.
function fates(b, addresses) {
  return Object.fromEntries(addresses.map((address) => [address, b.fate(address)]));
}

// How long after `port` went away the next host was started (ms).
async function restartDelay(b, port) {
  const started = b.ports.length;
  const diedAt = b.now();
  port.onDisconnect.emit(port);
  while (b.ports.length === started) {
    assert.ok(b.now() - diedAt < 120_000, "no host was started again");
    await b.advance(100);
  }
  return b.ports.at(-1).openedAt - diedAt;
}

test("a host that answers and dies at once is started again later each time", async () => {
  const b = browser();
  await b.settle();
  const delays = [];
  for (let i = 0; i < 5; ++i) {
    const port = b.ports.at(-1);
    port.onMessage.emit({ report: {} });
    await b.settle();
    delays.push(await restartDelay(b, port));
  }
  assert.deepEqual(delays, [500, 1000, 2000, 4000, 8000]);
  // Up for a while, then gone: it counts as working, and is started again soon.
  await b.advance(10_000);
  assert.equal(await restartDelay(b, b.ports.at(-1)), 500);
  assert.equal(await restartDelay(b, b.ports.at(-1)), 1000);
});

test("pieces of a long rule are joined before the set is in force", async () => {
  const tabs = [
    { id: 1, url: "https://y.a.com/page" },
    { id: 2, url: "https://b.com/" },
    { id: 3, url: "https://p.test/" },
  ];
  const b = browser({ tabs });
  await b.settle();
  const port = b.ports.at(-1);
  const parts = [
    { set: 4, page: "", last: false, rules: [{ hosts: ["a.com"], except: ["x.a.com"], more: true }] },
    { set: 4, last: false, rules: [{ hosts: ["b.com"], except: ["y.a.com"], more: true }] },
    { set: 4, last: true, rules: [{ hosts: [], except: ["z.a.com"] }, { regex: "^https?://p\\.test/" }] },
  ];
  for (const block of parts) port.onMessage.emit({ block });
  await b.advance(1000);
  assert.deepEqual(fates(b, ["https://a.com/", "https://b.com/", "https://x.a.com/", "https://y.a.com/", "https://z.a.com/", "https://w.a.com/", "https://p.test/"]), {
    "https://a.com/": "redirect",
    "https://b.com/": "redirect",
    "https://x.a.com/": "load",
    "https://y.a.com/": "load",
    "https://z.a.com/": "load",
    "https://w.a.com/": "redirect",
    "https://p.test/": "redirect",
  });
  // The allowed subdomain stays; the others go to the blocking page.
  assert.deepEqual(
    b.updated.map((u) => u.id).sort(),
    [2, 3],
  );
});

test("a set cut short by the host's new connection arrives once when sent again", async () => {
  const b = browser();
  await b.settle();
  const port = b.ports.at(-1);
  const first = { set: 1, last: false, rules: [{ hosts: ["a.com"], except: ["x.a.com"], more: true }] };
  const second = { set: 1, last: true, rules: [{ hosts: ["b.com"], except: ["y.a.com"] }] };
  port.onMessage.emit({ block: first });
  port.onMessage.emit({ report: {} });
  port.onMessage.emit({ block: first });
  port.onMessage.emit({ block: second });
  await b.advance(1000);
  assert.deepEqual(fates(b, ["https://a.com/", "https://b.com/", "https://x.a.com/", "https://y.a.com/"]), {
    "https://a.com/": "redirect",
    "https://b.com/": "redirect",
    "https://x.a.com/": "load",
    "https://y.a.com/": "load",
  });
  assert.equal(b.ports.at(-1).posted.filter((m) => m.applied).length, 1, "one set came into force");
});

test("a long list of hosts goes in several request rules, its exceptions in rules that outrank them", async () => {
  const b = browser();
  await b.settle();
  const many = Array.from({ length: 4000 }, (_, i) => `site-${i}.test`);
  b.ports.at(-1).onMessage.emit({ block: { set: 2, last: true, rules: [{ hosts: many, except: ["ok.site-1.test"] }] } });
  await b.advance(1000);
  const frames = b.rules().filter((rule) => rule.condition.requestDomains && rule.action.type === "redirect");
  assert.deepEqual(frames.flatMap((rule) => rule.condition.requestDomains), many);
  assert.ok(frames.length > 1);
  assert.equal(b.fate("https://ok.site-1.test/"), "load");
  assert.equal(b.fate("https://ok.site-1.test/a.png", "image"), "load");
  assert.equal(b.fate("https://other.site-1.test/"), "redirect");
  assert.equal(b.fate("https://site-3999.test/a.png", "image"), "block");
});

// The set as the app sends it: the plain hosts in one rule, each host with allowed hosts within
// it in a rule of its own, never the product's domain nor 0.0.0.0.
const NEVER = ["norv.test", "0.0.0.0"];
function appRules({ plain = [], withExceptions = [], addresses = [], allowedAddresses = [] }) {
  const rules = [];
  if (plain.length) rules.push({ hosts: plain, except: NEVER });
  for (const [host, except] of withExceptions) rules.push({ hosts: [host], except: [...except, ...NEVER] });
  for (const regex of addresses) rules.push({ regex });
  for (const allow of allowedAddresses) rules.push({ allow });
  return rules;
}

// Sends `rules` as set `set` and waits until it is in force; the extension's report of it.
async function putSet(b, set, rules) {
  b.ports.at(-1).onMessage.emit({ block: { set, last: true, rules } });
  await b.advance(1000);
  const report = b.ports.at(-1).posted.filter((m) => m.applied?.set === set).at(-1)?.applied;
  return report && JSON.parse(JSON.stringify(report));
}

const pathOf = (host, i) => `^https?://(?:(?:www|m|mobile)\\.)?${host.replaceAll(".", "\\.")}\\.?/page-${i}/?$`;

test("sets past the browser's limits on rules are packed to fit and what is left out is counted", async () => {
  const hosts = (n, name = "site") => Array.from({ length: n }, (_, i) => `${name}-${i}.test`);
  const cases = [
    {
      name: "2,600 hosts each with one allowed subdomain",
      rules: appRules({ withExceptions: hosts(2600).map((h) => [h, [`ok.${h}`]]) }),
      missed: 0,
      fates: {
        "https://site-0.test/": "redirect",
        "https://www.site-1300.test/": "redirect",
        "https://site-2599.test/x.png image": "block",
        "https://ok.site-0.test/": "load",
        "https://a.ok.site-2599.test/x.png image": "load",
        "https://site-2600.test/": "load",
        "https://norv.test/": "load",
      },
    },
    {
      name: "60,000 plain hosts and 3,000 with exceptions",
      rules: appRules({ plain: hosts(60000, "p"), withExceptions: hosts(3000, "e").map((h) => [h, [`a.${h}`, `b.${h}`]]) }),
      missed: 0,
      fates: {
        "https://p-59999.test/": "redirect",
        "https://e-2999.test/": "redirect",
        "https://b.e-2999.test/": "load",
        "https://c.e-2999.test/": "redirect",
      },
    },
    {
      name: "1,200 addresses: 1,000 patterns fit, the rest is counted",
      rules: appRules({ plain: ["blocked.test"], addresses: Array.from({ length: 1200 }, (_, i) => pathOf("path.test", i)) }),
      missed: 200,
      fates: {
        "https://blocked.test/": "redirect",
        "https://path.test/page-0": "redirect",
        "https://www.path.test/page-999/": "redirect",
        "https://path.test/page-1000": "load",
        "https://path.test/other": "load",
      },
    },
  ];
  for (const { name, rules, missed, fates: expected } of cases) {
    const b = browser();
    await b.settle();
    const report = await putSet(b, 7, rules);
    assert.deepEqual(report, { set: 7, missed }, name);
    const got = {};
    for (const key of Object.keys(expected)) {
      const [url, type] = key.split(" ");
      got[key] = b.fate(url, type);
    }
    assert.deepEqual(got, expected, name);
  }
});

test("the browser's rules block what the set blocks, however its rules overlap", async () => {
  const cases = [
    {
      name: "a blocked host inside an allowed one",
      rules: [{ hosts: ["x.com"], except: ["a.x.com"] }, { hosts: ["b.a.x.com"] }],
      fates: { "x.com": "redirect", "a.x.com": "load", "c.a.x.com": "load", "b.a.x.com": "redirect", "d.b.a.x.com": "redirect" },
    },
    {
      name: "a plain list naming hosts inside others",
      rules: [{ hosts: ["a.x.com", "x.com", "y.com"] }, { hosts: ["b.y.com", "x.com"] }],
      fates: { "x.com": "redirect", "a.x.com": "redirect", "c.a.x.com": "redirect", "b.y.com": "redirect", "z.com": "load", "ax.com": "load" },
    },
    {
      name: "a host another rule blocks whole",
      rules: [{ hosts: ["a.x.com"], except: ["b.a.x.com"] }, { hosts: ["x.com"] }],
      fates: { "b.a.x.com": "redirect", "a.x.com": "redirect", "y.com": "load" },
    },
    {
      name: "an allowed host another part blocks",
      rules: [{ hosts: ["x.com"], except: ["a.x.com"] }, { hosts: ["a.x.com"] }],
      fates: { "a.x.com": "redirect", "q.a.x.com": "redirect" },
    },
    {
      name: "an exception above the blocked host",
      rules: [{ hosts: ["sub.norv.test"], except: ["norv.test"] }],
      fates: { "sub.norv.test": "load", "norv.test": "load" },
    },
    {
      name: "everything but a few",
      rules: [{ all: true, except: ["ok.com", ...NEVER] }, { hosts: ["no.ok.com"] }],
      fates: { "any.com": "redirect", "ok.com": "load", "www.ok.com": "load", "norv.test": "load", "no.ok.com": "redirect" },
    },
    {
      name: "addresses over hosts",
      rules: [
        { hosts: ["x.com"], except: ["a.x.com"] },
        { regex: "^https?://a\\.x\\.com/p/?$" },
        { allow: "^https?://x\\.com/ok/?$" },
      ],
      fates: { "a.x.com/p": "redirect", "a.x.com/q": "load", "x.com/ok": "load", "x.com/other": "redirect" },
    },
  ];
  for (const answers of [false, true]) {
    for (const { name, rules, fates: expected } of cases) {
      const b = browser({ answers });
      await b.settle();
      await putSet(b, 1, rules);
      const got = Object.fromEntries(Object.keys(expected).map((at) => [at, b.fate(`https://${at.includes("/") ? at : at + "/"}`)]));
      assert.deepEqual(got, expected, `${name}${answers ? ", answered by the script" : ""}`);
    }
  }
});

test("where the browser asks the script, hosts are answered there at once and only addresses become rules", async () => {
  const b = browser({ answers: true });
  await b.settle();
  const many = Array.from({ length: 60000 }, (_, i) => `site-${i}.example`);
  const set = [
    { hosts: ["x.com", ...many], except: ["ok.x.com"] },
    { all: true, except: ["fine.com"] },
    { regex: "^https?://y\\.com/p/?$" },
    { allow: "^https?://x\\.com/open/?$" },
  ];
  b.ports.at(-1).onMessage.emit({ block: { set: 3, last: true, rules: set } });
  // In force before any rule is in: nothing to wait for.
  const cases = [
    ["https://x.com/", "main_frame", "redirect"],
    ["https://www.x.com/a", "sub_frame", "redirect"],
    ["https://x.com/img.png", "image", "block"],
    ["https://site-59999.example/api", "xmlhttprequest", "block"],
    ["https://ok.x.com/a.png", "image", "load"],
    ["https://in.ok.x.com/s.js", "script", "load"],
    ["https://x.com/open", "main_frame", "load"],
    // "everything" sends pages away and lets what they ask for load.
    ["https://any.org/", "main_frame", "redirect"],
    ["https://any.org/s.js", "script", "load"],
    ["https://fine.com/", "main_frame", "load"],
    ["moz-extension://norv/blocking-page.html", "main_frame", "load"],
  ];
  const fate = (url, type) => b.fate(url, type);
  assert.deepEqual(cases.map(([url, type]) => [url, type, fate(url, type)]), cases);
  await b.advance(1000);
  assert.deepEqual(JSON.parse(JSON.stringify(b.ports.at(-1).posted.filter((m) => m.applied).at(-1))), { applied: { set: 3, missed: 0 } });
  const rules = b.rules();
  assert.ok(rules.every((rule) => rule.condition.requestDomains === undefined && rule.condition.urlFilter === undefined), "no host rule");
  assert.equal(fate("https://y.com/p", "main_frame"), "redirect");
});

test("an update the browser refuses leaves rules in force, never none", async () => {
  const cases = [
    {
      name: "a pattern the browser cannot read: the rest of the new set",
      take: CHROMIUM,
      missed: 1,
      fates: {
        "old.test": "load",
        "new.test": "redirect",
        "ok.new.test": "load",
        "new.test/page-1": "redirect",
        "path.test/page-2": "redirect",
      },
    },
    {
      name: "a browser that takes fewer rules than it says: the old set",
      take: { rules: 3, patterns: 1000 },
      missed: 5,
      fates: { "old.test": "redirect", "new.test": "load", "path.test/page-2": "load" },
    },
  ];
  for (const { name, take, missed, fates: expected } of cases) {
    const b = browser({ take });
    await b.settle();
    assert.deepEqual(await putSet(b, 1, [{ hosts: ["old.test"] }]), { set: 1, missed: 0 }, name);
    const report = await putSet(b, 2, [
      { hosts: ["new.test"], except: ["ok.new.test"] },
      { regex: pathOf("new.test", 1) },
      { regex: "^https?://bad\\.test/(?!x)" },
      { regex: pathOf("path.test", 2) },
    ]);
    assert.deepEqual(report, { set: 2, missed }, name);
    const got = Object.fromEntries(Object.keys(expected).map((at) => [at, b.fate(`https://${at.includes("/") ? at : at + "/"}`)]));
    assert.deepEqual(got, expected, name);
  }
});

test("each new set replaces the rules of the last without reading them back, a pattern refused or not", async () => {
  const b = browser();
  await b.settle();
  await putSet(b, 1, [{ hosts: ["first.test"] }]);
  const reads = b.rulesRead();
  assert.deepEqual(await putSet(b, 2, [{ hosts: ["second.test"], except: ["ok.second.test"] }, { regex: pathOf("p.test", 2) }]), {
    set: 2,
    missed: 0,
  });
  assert.deepEqual(await putSet(b, 3, [{ hosts: ["third.test"] }, { regex: "^https?://bad\\.test/(?!x)" }, { regex: pathOf("p.test", 3) }]), {
    set: 3,
    missed: 1,
  });
  assert.deepEqual(await putSet(b, 4, [{ hosts: ["fourth.test"] }]), { set: 4, missed: 0 });
  assert.equal(b.rulesRead(), reads);
  assert.deepEqual(fates(b, ["https://first.test/", "https://second.test/", "https://third.test/", "https://p.test/page-3", "https://fourth.test/"]), {
    "https://first.test/": "load",
    "https://second.test/": "load",
    "https://third.test/": "load",
    "https://p.test/page-3": "load",
    "https://fourth.test/": "redirect",
  });
  assert.equal(b.rules().length, 2);
});

test("the report names the set in force, not one that came after it", async () => {
  const b = browser();
  await b.settle();
  const port = b.ports.at(-1);
  port.onMessage.emit({ block: { set: 3, last: true, rules: [{ hosts: ["a.test"] }] } });
  port.onMessage.emit({ block: { set: 4, last: true, rules: [{ hosts: ["b.test"] }] } });
  await b.advance(1000);
  assert.deepEqual(JSON.parse(JSON.stringify(port.posted.filter((m) => m.applied).map((m) => m.applied))), [{ set: 4, missed: 0 }]);
  assert.equal(b.fate("https://b.test/"), "redirect");
  assert.equal(b.fate("https://a.test/"), "load");
});

test("the tabs of the address table are sent away as the app's tab rule sends them", async () => {
  const [table, blockMessages] = process.argv.slice(3);
  assert.ok(table && blockMessages, "usage: node background.test.mjs BACKGROUND_JS ADDRESS_TABLE BLOCK_MESSAGES");
  const cases = JSON.parse(readFileSync(table, "utf8")).groups.flatMap((group) => group.cases);
  const sent = JSON.parse(execFileSync(blockMessages, cases.map((c) => c.entry), { encoding: "utf8" }));
  assert.equal(sent.length, cases.length);
  for (const [at, c] of cases.entries()) {
    const b = browser({ tabs: [{ id: 1, url: c.address }] });
    await b.settle();
    for (const message of sent[at]) b.ports.at(-1).onMessage.emit(message);
    await b.advance(1000);
    assert.equal(b.updated.length === 1, c.matches, `${c.entry} against ${c.address}`);
  }
});

test("the user's page shows where the browser lets the extension go, and never leads to a blocked site", async () => {
  const OWN_PAGE = OWN + "/blocking-page.html";
  const cases = [
    {
      name: "a local page whose text came, in pieces: inside the extension's page",
      parts: [{ page: "file:///home/u/away.html", html: "<title>Away</title><p>", last: false }, { html: "Gone</p>", last: true }],
      html: "<title>Away</title><p>Gone</p>",
      sentTo: [OWN_PAGE],
    },
    {
      name: "a local page without its text (too long to send): the file, where the browser opens one",
      parts: [{ page: "file:///home/u/away.html", last: true }],
      html: "",
      // Sent on once more from the extension's page, where the browser's rules would leave it.
      sentTo: ["file:///home/u/away.html", "file:///home/u/away.html"],
    },
    {
      name: "a web page the set blocks: the extension's page, once",
      parts: [{ page: "https://blocked.test/away", last: true }],
      html: "",
      sentTo: [OWN_PAGE],
    },
    {
      name: "a web page the set leaves open",
      parts: [{ page: "https://open.test/away", last: true }],
      html: "",
      sentTo: ["https://open.test/away", "https://open.test/away"],
    },
  ];
  for (const { name, parts, html, sentTo } of cases) {
    const tabs = [{ id: 1, url: "https://open.test/" }];
    const b = browser({ tabs });
    await b.settle();
    const port = b.ports.at(-1);
    for (const part of parts) port.onMessage.emit({ block: { set: 3, rules: [{ hosts: ["blocked.test"] }], ...part } });
    await b.advance(1000);
    assert.equal(b.userPage().html, html, name);
    // The app sends the front tab to its page; then the browser's rules send it to the extension's.
    port.onMessage.emit({ navigate: { tab: 1, url: parts[0].page } });
    await b.advance(100);
    for (let n = 0; n < 3 && b.updated.length; ++n) {
      b.arrive(1, b.updated.at(-1).url);
      await b.advance(100);
    }
    b.arrive(1, OWN_PAGE);
    await b.advance(100);
    assert.deepEqual(b.updated.map((u) => u.url), sentTo, name);
  }
});

test("the Incognito instance leaves the request rules to the other and still sends its tabs away", async () => {
  const b = browser({ tabs: [{ id: 5, url: "https://blocked.test/x" }], incognito: true });
  await b.settle();
  const port = b.ports.at(-1);
  port.onMessage.emit({ block: { set: 1, last: true, rules: [{ hosts: ["blocked.test"] }] } });
  await b.advance(1000);
  assert.deepEqual(b.rules(), []);
  assert.equal(port.posted.filter((m) => m.applied).length, 0, "no report of rules it did not make");
  assert.deepEqual(JSON.parse(JSON.stringify(b.updated)), [{ id: 5, url: OWN + "/blocking-page.html" }]);
});

test("each navigation of a tab to a blocked site tells the app its host alone, once", async () => {
  const b = browser({ tabs: [{ id: 4, url: "https://allowed.test/" }] });
  await b.settle();
  const port = b.ports.at(-1);
  const visits = () => JSON.parse(JSON.stringify(port.posted.filter((m) => m.visit)));
  b.navigate(4, "https://blocked.test/watch?v=secret");
  assert.deepEqual(visits(), [], "nothing is blocked yet");
  port.onMessage.emit({ block: { set: 1, last: true, rules: [{ hosts: ["blocked.test"], except: ["ok.blocked.test"] }, { regex: "^https?://pages\\.test/secret" }] } });
  await b.advance(100);

  const cases = [
    ["a typed address", 4, "https://WWW.Blocked.test./watch?v=secret#t", {}, { tab: 4, host: "www.blocked.test" }],
    ["its allowed subdomain", 4, "https://ok.blocked.test/", {}, null],
    ["a blocked page of an allowed site", 7, "http://pages.test/secret/diary", {}, { tab: 7, host: "pages.test" }],
    ["another page of that site", 7, "http://pages.test/open", {}, null],
    ["a frame inside a page", 4, "https://blocked.test/embed", { frameId: 3 }, null],
    ["a page readied unasked", 4, "https://blocked.test/", { documentLifecycle: "prerender" }, null],
    ["no tab", -1, "https://blocked.test/", {}, null],
    ["not a web address", 4, "blocked.test", {}, null],
  ];
  for (const [name, tab, url, more, told] of cases) {
    const before = visits().length;
    b.navigate(tab, url, more);
    assert.deepEqual(visits().slice(before), told ? [{ visit: told }] : [], name);
  }
  // Nothing blocked any more: nothing told.
  port.onMessage.emit({ block: { set: 2, last: true, rules: [] } });
  await b.advance(100);
  const before = visits().length;
  b.navigate(4, "https://blocked.test/");
  assert.equal(visits().length, before);
});
