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

// A browser with the script loaded: every host started is a port in `ports`.
function browser({ tabs = [] } = {}) {
  let now = 1_000_000;
  const timers = [];
  const ports = [];
  let sessionRules = [];
  const updated = [];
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
    extension: { isAllowedIncognitoAccess: async () => true },
    declarativeNetRequest: {
      getSessionRules: async () => sessionRules.map((rule) => ({ ...rule })),
      async updateSessionRules({ removeRuleIds = [], addRules = [] }) {
        sessionRules = sessionRules.filter((rule) => !removeRuleIds.includes(rule.id)).concat(addRules);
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
  const hosts = b.rules().filter((rule) => rule.condition.requestDomains);
  assert.equal(hosts.length, 2, "one rule for frames, one for the rest");
  for (const rule of hosts) {
    assert.deepEqual(rule.condition.requestDomains, ["a.com", "b.com"]);
    assert.deepEqual(rule.condition.excludedRequestDomains, ["x.a.com", "y.a.com", "z.a.com"]);
  }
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
  const hosts = b.rules().filter((rule) => rule.condition.requestDomains);
  assert.deepEqual(hosts[0].condition.requestDomains, ["a.com", "b.com"]);
  assert.deepEqual(hosts[0].condition.excludedRequestDomains, ["x.a.com", "y.a.com"]);
});

test("a long list of hosts goes in several request rules, each with every exception", async () => {
  const b = browser();
  await b.settle();
  const many = Array.from({ length: 4000 }, (_, i) => `site-${i}.test`);
  b.ports.at(-1).onMessage.emit({ block: { set: 2, last: true, rules: [{ hosts: many, except: ["ok.site-1.test"] }] } });
  await b.advance(1000);
  const frames = b.rules().filter((rule) => rule.condition.requestDomains && rule.condition.resourceTypes);
  assert.deepEqual(frames.flatMap((rule) => rule.condition.requestDomains), many);
  assert.ok(frames.length > 1);
  for (const rule of frames) assert.deepEqual(rule.condition.excludedRequestDomains, ["ok.site-1.test"]);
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
