"use strict";
// Tells the Norv app (through its native messaging host) which address the front tab
// shows, blocks what the app says is blocked before the browser sends a request, and sends
// a tab elsewhere when the app asks. Addresses are passed on as text and only ever opened
// as a page; the app's patterns only ever become the browser's own request rules.

const api = globalThis.browser ?? globalThis.chrome;
const HOST = "com.brindlelabs.norv.browser";
// The host takes no longer address (in UTF-8 bytes); a longer one is reported as none.
const MAX_URL_BYTES = 32 * 1024;
const PAGE_SCHEMES = new Set(["http:", "https:", "file:"]);
const OWN_PAGE_PATH = "/blocking-page.html";
const OWN_PAGE = api.runtime.getURL(OWN_PAGE_PATH);
const utf8 = new TextEncoder();
// A page's own frames go to the blocking page; whatever else it asks the site for is refused.
const FRAMES = ["main_frame", "sub_frame"];
// The most hosts one request rule names.
const HOSTS_PER_RULE = 1500;
// A host that stayed up this long (ms) is started again at once when it goes away; one that
// keeps failing sooner, after twice as long each time.
const STAYED_UP = 10000;
const FIRST_RETRY = 500;

let port = null;
// How long after a host went away it is started again, and when the open one started.
let retryDelay = FIRST_RETRY;
let connectedAt = 0;
// Whether the browser lets this extension into private windows; unknown until it says.
let privateAccess;
// The front tab last told to the app, so one address is told once.
let lastFront = "";
// What the app says is blocked now: the set in force, and the one whose parts are coming.
let blocked = { set: 0, rules: [], page: "" };
let incoming = null;
// Each tab this extension sent away, and the address it left: a tab is sent once per address.
const sentAway = new Map();

function hello() {
  const about = { browser: browserName() };
  if (typeof privateAccess === "boolean") about.private = privateAccess;
  return { hello: about };
}

function browserName() {
  const brands = globalThis.navigator?.userAgentData?.brands ?? [];
  const named = brands.map((b) => b.brand).find((name) => name !== "Chromium" && !/brand/i.test(name));
  if (named) return named;
  return typeof api.runtime.getBrowserInfo === "function" ? "Firefox" : "Chromium";
}

// The open port keeps this worker alive; it is opened again on the next event after it closes,
// and half a second after a host that went away, so a session started meanwhile still reaches
// the tabs in front.
function connect() {
  if (port) return port;
  try {
    port = api.runtime.connectNative(HOST);
  } catch {
    port = null;
    return null;
  }
  lastFront = "";
  connectedAt = Date.now();
  port.onMessage.addListener(onHostMessage);
  port.onDisconnect.addListener(() => {
    void api.runtime.lastError;
    port = null;
    // Only a host that stayed up counts as working: one that answers and dies keeps backing off.
    if (Date.now() - connectedAt >= STAYED_UP) retryDelay = FIRST_RETRY;
    setTimeout(() => {
      if (!port) report(true);
    }, retryDelay);
    retryDelay = Math.min(retryDelay * 2, 30000);
  });
  port.postMessage(hello());
  return port;
}

function send(message) {
  const open = connect();
  if (!open) return;
  try {
    open.postMessage(message);
  } catch {
    port = null;
  }
}

// Tells the app the front tab, unless it was the last thing told (`again`: the app asked).
async function report(again) {
  let tab;
  try {
    [tab] = await api.tabs.query({ active: true, lastFocusedWindow: true });
  } catch {
    tab = undefined;
  }
  const url = typeof tab?.url === "string" && utf8.encode(tab.url).length <= MAX_URL_BYTES ? tab.url : "";
  const front = url && Number.isInteger(tab.id) ? { tab: tab.id, url } : {};
  const key = JSON.stringify(front);
  if (again !== true && key === lastFront && port) return;
  send({ front });
  if (port) lastFront = key;
}

// Where a blocked tab goes: the user's own page when the app names one, else this extension's.
function pageFor(address) {
  try {
    const url = new URL(address);
    if (PAGE_SCHEMES.has(url.protocol)) return url.href;
  } catch {
    // not an address: the extension's own page
  }
  return OWN_PAGE;
}

// Whether a tab at `url` is where `target` would send it. This extension's copy of the page
// stands for the app's, never for the user's own page.
function isBlockingPage(url, target) {
  if (typeof url !== "string") return false;
  if (url === target) return true;
  return url.startsWith(OWN_PAGE) && !(blocked.page && target === pageFor(blocked.page));
}

// Whether `target` is a blocking page: this extension's, the app's copy, or the user's own.
function isBlockingTarget(target) {
  return target.startsWith(OWN_PAGE) || target.endsWith(OWN_PAGE_PATH) || (!!blocked.page && target === pageFor(blocked.page));
}

async function redirect(tabId, address) {
  const target = pageFor(address);
  const blocking = isBlockingTarget(target);
  let from = "";
  try {
    const tab = await api.tabs.get(tabId);
    from = tab.pendingUrl || tab.url || "";
  } catch {
    return;  // the tab is gone
  }
  if (blocking) {
    // Already there, or on its way: one redirect per tab and address.
    if (isBlockingPage(from, target) || sentAway.get(tabId) === from) return;
    sentAway.set(tabId, from);
  }
  try {
    await api.tabs.update(tabId, { url: target });
  } catch {
    // A browser that may not open the page (a local file, say) shows the extension's copy.
    if (target !== OWN_PAGE) await api.tabs.update(tabId, { url: OWN_PAGE }).catch(() => {});
  }
}

// ---- What is blocked, as the app says it ----

function within(host, domain) {
  return host === domain || host.endsWith("." + domain);
}

// The rule's hosts with each parent name looked up, so a long list costs a few lookups.
function withinAny(host, domains) {
  for (let at = -1; ; ) {
    if (domains.has(host.slice(at + 1))) return true;
    at = host.indexOf(".", at + 1);
    if (at < 0) return false;
  }
}

// Readies a set for matching tabs here: sets of hosts, compiled patterns.
function prepared(set) {
  const rules = [];
  for (const rule of set.rules) {
    try {
      if (typeof rule.regex === "string") rules.push({ regex: new RegExp(rule.regex, "i") });
      else if (typeof rule.allow === "string") rules.push({ allow: new RegExp(rule.allow, "i") });
      else rules.push({ all: rule.all === true, hosts: new Set(rule.hosts ?? []), except: new Set(rule.except ?? []) });
    } catch {
      // a pattern this browser cannot read: the app's tab reports still catch it
    }
  }
  return rules;
}

function isBlocked(rules, address) {
  let url;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return false;
  const host = url.hostname.replace(/\.$/, "").toLowerCase();
  url.hash = "";
  const whole = url.href;
  if (rules.some((rule) => rule.allow?.test(whole))) return false;
  return rules.some((rule) => {
    if (rule.regex) return rule.regex.test(whole);
    if (rule.allow) return false;
    if (rule.except.size && withinAny(host, rule.except)) return false;
    return rule.all || withinAny(host, rule.hosts);
  });
}

// The browser's own rules for the set: this extension's session rules (gone when the browser
// quits), replaced whole. A pattern the browser refuses is left out alone.
function requestRules(set) {
  const redirect = { type: "redirect", redirect: { extensionPath: OWN_PAGE_PATH } };
  const framesAndRest = (condition, priority) => [
    { priority, action: redirect, condition: { ...condition, resourceTypes: FRAMES } },
    { priority, action: { type: "block" }, condition: { ...condition, excludedResourceTypes: FRAMES } },
  ];
  const plain = [];
  const patterns = [];
  for (const rule of set.rules) {
    if (typeof rule.allow === "string") {
      patterns.push([{ priority: 3, action: { type: "allow" }, condition: { regexFilter: rule.allow, isUrlFilterCaseSensitive: false } }]);
    } else if (typeof rule.regex === "string") {
      patterns.push(framesAndRest({ regexFilter: rule.regex, isUrlFilterCaseSensitive: false }, 2));
    } else {
      const except = rule.except?.length ? { excludedRequestDomains: rule.except } : {};
      if (rule.all) plain.push({ priority: 1, action: redirect, condition: { regexFilter: "^https?://", ...except, resourceTypes: FRAMES } });
      // A long list in several rules of the same exceptions, as a long list always came.
      for (let at = 0; !rule.all && at < (rule.hosts?.length ?? 0); at += HOSTS_PER_RULE)
        plain.push(...framesAndRest({ requestDomains: rule.hosts.slice(at, at + HOSTS_PER_RULE), ...except }, 1));
    }
  }
  return { plain, patterns };
}

async function applyRules(set) {
  const dnr = api.declarativeNetRequest;
  if (!dnr?.updateSessionRules) return;
  const { plain, patterns } = requestRules(set);
  let next = 1;
  const numbered = (rules) => rules.map((rule) => ({ ...rule, id: next++ }));
  const old = (await dnr.getSessionRules()).map((rule) => rule.id);
  await dnr.updateSessionRules({ removeRuleIds: old, addRules: numbered(plain) }).catch(async (error) => {
    console.warn("Norv: the browser refused the blocked hosts", error);
    await dnr.updateSessionRules({ removeRuleIds: old }).catch(() => {});
  });
  for (const group of patterns) {
    const rules = numbered(group);
    await dnr.updateSessionRules({ addRules: rules }).catch((error) => console.warn("Norv: a pattern was refused", error));
  }
}

// Rules first, so nothing more is asked of a blocked site; then every tab that shows one
// already goes, in every window, at once.
let applying = Promise.resolve();
function putInForce(set) {
  blocked = set;
  applying = applying
    .then(() => applyRules(set))
    .catch(() => {})
    .then(() => sendAwayBlockedTabs(set))
    .then(sendOnHeldTabs)
    .catch(() => {});
  return applying;
}

async function sendAwayBlockedTabs(set) {
  if (blocked !== set || !set.rules.length) return;
  const rules = prepared(set);
  let tabs = [];
  try {
    tabs = await api.tabs.query({});
  } catch {
    return;
  }
  for (const tab of tabs) {
    const url = tab.pendingUrl || tab.url;
    if (typeof url === "string" && isBlocked(rules, url)) redirect(tab.id, set.page || OWN_PAGE);
  }
}

// Chromium holds the tabs it opens at its start (a page named on its command line, a restored
// one) while an extension with request rules starts, and may never send them on. Such a tab is
// sent on, once, when the blocked set is in force, or a few seconds on when no app answers.
const heldTabsSent = new Set();
async function sendOnHeldTabs() {
  let tabs = [];
  try {
    tabs = await api.tabs.query({});
  } catch {
    return;
  }
  for (const tab of tabs) {
    if (tab.url || !tab.pendingUrl || heldTabsSent.has(tab.id) || sentAway.has(tab.id)) continue;
    heldTabsSent.add(tab.id);
    api.tabs.update(tab.id, { url: tab.pendingUrl }).catch(() => {});
  }
}
setTimeout(sendOnHeldTabs, 3000);
setTimeout(sendOnHeldTabs, 10000);

// A set comes in parts; a rule too long for one part comes in pieces, each but the last marked
// "more", whose lists are joined.
function onBlock(part) {
  if (!Number.isInteger(part?.set) || !Array.isArray(part.rules)) return;
  if (!incoming || incoming.set !== part.set) incoming = { set: part.set, rules: [], page: "", open: false };
  for (const rule of part.rules) {
    const lists = typeof rule?.regex !== "string" && typeof rule?.allow !== "string";
    const last = incoming.rules[incoming.rules.length - 1];
    if (incoming.open && lists && (last.all === true) === (rule.all === true)) {
      last.hosts.push(...(rule.hosts ?? []));
      last.except.push(...(rule.except ?? []));
    } else if (lists) {
      incoming.rules.push({ ...rule, hosts: [...(rule.hosts ?? [])], except: [...(rule.except ?? [])] });
    } else {
      incoming.rules.push(rule);
    }
    incoming.open = lists && rule.more === true;
  }
  if (typeof part.page === "string") incoming.page = part.page;
  if (part.last !== true) return;
  const { set, rules, page } = incoming;
  incoming = null;
  putInForce({ set, rules, page });
}

function onHostMessage(message) {
  if (message?.report) {
    // The host asks on each connection to the app, which then sends its set from the start.
    incoming = null;
    report(true);
    return;
  }
  if (message?.block) {
    onBlock(message.block);
    return;
  }
  const navigate = message?.navigate;
  if (navigate && Number.isInteger(navigate.tab) && typeof navigate.url === "string") {
    redirect(navigate.tab, navigate.url);
  }
}

// The app tells the user how to let the extension into private windows where it may not go.
Promise.resolve()
  .then(() => api.extension.isAllowedIncognitoAccess())
  .then((allowed) => {
    if (typeof allowed !== "boolean") return;
    privateAccess = allowed;
    if (port) send(hello());
    else connect();
  })
  .catch(() => {});

// Listeners at the top level, so a worker woken by an event hears it.
api.tabs.onActivated.addListener(() => report());
api.tabs.onUpdated.addListener((tabId, change, tab) => {
  if (change.url !== undefined) {
    // A tab that moved on from the blocking page may be sent away again.
    const atPage = change.url.startsWith(OWN_PAGE) || change.url.endsWith(OWN_PAGE_PATH) || change.url === blocked.page;
    if (!atPage && sentAway.get(tabId) !== change.url) sentAway.delete(tabId);
    // The request rules send a blocked tab to this extension's page; the user's own page is one
    // step further.
    if (blocked.page && change.url.startsWith(OWN_PAGE) && pageFor(blocked.page) !== OWN_PAGE)
      redirect(tabId, blocked.page);
  }
  if (tab.active && (change.url !== undefined || change.status === "complete")) report();
});
api.tabs.onRemoved.addListener((tabId) => sentAway.delete(tabId));
api.windows.onFocusChanged.addListener(() => report());
api.runtime.onStartup.addListener(() => report());
api.runtime.onInstalled.addListener(() => report());
report();
