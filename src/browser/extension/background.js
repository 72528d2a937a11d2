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
// Chromium runs a second instance of this script for Incognito windows ("split"), whose tabs only
// it sees; the request rules are one set for both, kept by the instance of normal windows.
const KEEPS_RULES = api.extension?.inIncognitoContext !== true;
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
let blocked = { set: 0, rules: [], page: "", html: "" };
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
// The user's page whose text came with the set shows inside this extension's page, which every
// browser lets it open; a page the set blocks would lead back here, so it is never opened.
function pageFor(address) {
  if (address === blocked.page && blocked.html) return OWN_PAGE;
  try {
    const url = new URL(address);
    if (PAGE_SCHEMES.has(url.protocol) && !isBlocked(preparedOf(blocked), url.href)) return url.href;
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

// The set in force, readied once.
let readied = { set: null, rules: [] };
function preparedOf(set) {
  if (readied.set !== set) readied = { set, rules: prepared(set) };
  return readied.rules;
}

// The host of a web address as the rules name it; "" for any other address.
function webHostOf(url) {
  if (url.protocol !== "http:" && url.protocol !== "https:") return "";
  return url.hostname.replace(/\.$/, "").toLowerCase();
}

function isBlocked(rules, address) {
  let url;
  try {
    url = new URL(address);
  } catch {
    return false;
  }
  return isBlockedUrl(rules, url);
}

function isBlockedUrl(rules, url) {
  const host = webHostOf(url);
  if (!host) return false;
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

// Whether the set's hosts refuse a request for `url` as the request rules would: a page's own
// frames (`frame`) wherever "everything" is blocked, the rest only at the hosts named; an allowed
// address is never refused. Blocked addresses are left to the request rules.
function isHostRequestBlocked(rules, url, frame) {
  const host = webHostOf(url);
  if (!host) return false;
  if (rules.some((rule) => rule.allow)) {
    url.hash = "";
    const whole = url.href;
    if (rules.some((rule) => rule.allow?.test(whole))) return false;
  }
  return rules.some((rule) => {
    if (rule.except === undefined) return false;
    if (rule.except.size && withinAny(host, rule.except)) return false;
    return rule.all ? frame : withinAny(host, rule.hosts);
  });
}

// What the browsers take at most, when they do not say: Chromium's session rules and, of them,
// the regular expressions.
const MOST_RULES = 5000;
const MOST_PATTERNS = 1000;
// The narrowest host named decides, so a host's rule outranks those of the hosts it lies within;
// an address's rule outranks every host's, an allowed address's every other.
const ADDRESS_PRIORITY = 1000;
const ALLOWED_ADDRESS_PRIORITY = 1001;

// The set's hosts as "narrowest decides": every host a rule names is blocked or not as the set
// says (some rule holds it and none of that rule's exceptions does), and each host below it the
// same unless a narrower one is named. A host is kept only where it differs from the nearest
// named one it lies within, or from "everything" at the top. A session may start with tens of
// thousands of hosts: each is decided once, from the nearest named one it lies within.
function decidedHosts(set) {
  const plain = plainHosts(set);
  if (plain) return plain;
  // Each named host once: the rules that hold it and those whose exceptions lift it there.
  const names = new Map();
  const entryOf = (host) => {
    let entry = names.get(host);
    if (entry === undefined) {
      entry = { holds: null, lifts: null, held: null, lifted: null, blocked: false, above: false };
      names.set(host, entry);
    }
    return entry;
  };
  const everything = [];
  set.rules.forEach((rule, index) => {
    if (typeof rule.regex === "string" || typeof rule.allow === "string") return;
    if (rule.all === true) everything.push(index);
    else for (const host of rule.hosts ?? []) (entryOf(host).holds ??= []).push(index);
    for (const host of rule.except ?? []) (entryOf(host).lifts ??= []).push(index);
  });
  const topBlocked = everything.length > 0;
  // What holds and lifts a named host, there or at a named host it lies within; whether that
  // blocks it; and what the nearest such host decides. Lists are shared where nothing is added.
  const top = { held: everything, lifted: [], blocked: topBlocked };
  const joined = (outer, own) => (own === null ? outer : outer.length === 0 ? own : outer.concat(own));
  const decide = (host, entry) => {
    if (entry.held !== null) return entry;
    let above = top;
    for (let dot = host.indexOf("."); dot >= 0; dot = host.indexOf(".", dot + 1)) {
      const name = host.slice(dot + 1);
      const outer = names.get(name);
      if (outer !== undefined) {
        above = decide(name, outer);
        break;
      }
    }
    entry.held = joined(above.held, entry.holds);
    entry.lifted = joined(above.lifted, entry.lifts);
    entry.blocked = entry.held.some((index) => !entry.lifted.includes(index));
    entry.above = above.blocked;
    return entry;
  };
  const blocked = [];
  const allowed = [];
  for (const [host, entry] of names) {
    decide(host, entry);
    if (entry.blocked !== entry.above) (entry.blocked ? blocked : allowed).push(host);
  }
  return { everything: topBlocked, blocked, allowed };
}

// A list whose exceptions lie neither within nor above a host it names, with nothing blocked
// whole, as most long ones are (the app excepts its own site from every list): each host named is
// blocked as it stands (one inside another adds nothing, and costs nothing but its name). Decided
// without the walk above, whose bookkeeping cost a 60,000-site start a few hundred ms in a freshly
// started worker; null for any other set.
function plainHosts(set) {
  const lists = set.rules.filter((rule) => typeof rule.regex !== "string" && typeof rule.allow !== "string");
  if (lists.some((rule) => rule.all === true)) return null;
  const excepted = [...new Set(lists.flatMap((rule) => rule.except ?? []))];
  // At a label boundary, without making a string for each host.
  const inside = (host, domain) =>
    host.length > domain.length && host.endsWith(domain) && host.charCodeAt(host.length - domain.length - 1) === 46;
  const blocked = [];
  for (const rule of lists)
    for (const host of rule.hosts ?? []) {
      for (const other of excepted) if (host === other || inside(host, other) || inside(other, host)) return null;
      blocked.push(host);
    }
  return { everything: false, blocked: lists.length > 1 ? [...new Set(blocked)] : blocked, allowed: [] };
}

// The hosts in runs of at most HOSTS_PER_RULE of the same number of labels, fewest first.
function byLabels(hosts) {
  const groups = new Map();
  for (const host of hosts) {
    let labels = 1;
    for (let dot = host.indexOf("."); dot >= 0; dot = host.indexOf(".", dot + 1)) ++labels;
    const group = groups.get(labels);
    if (group === undefined) groups.set(labels, [host]);
    else group.push(host);
  }
  const runs = [];
  for (const labels of [...groups.keys()].sort((a, b) => a - b)) {
    const list = groups.get(labels);
    for (let at = 0; at < list.length; at += HOSTS_PER_RULE) runs.push({ labels, hosts: list.slice(at, at + HOSTS_PER_RULE) });
  }
  return runs;
}

// The set as groups of request rules, each with the number of the set's entries it carries;
// a group goes in whole or not at all. Hosts first, then allowed and blocked addresses.
function requestRules(set, withHosts = true) {
  const redirect = { type: "redirect", redirect: { extensionPath: OWN_PAGE_PATH } };
  const allow = { type: "allow" };
  const framesAndRest = (condition, priority, frames, rest) => [
    { priority, action: frames, condition: { ...condition, resourceTypes: FRAMES } },
    { priority, action: rest, condition: { ...condition, excludedResourceTypes: FRAMES } },
  ];
  const groups = [];
  const { everything, blocked, allowed } = withHosts ? decidedHosts(set) : { everything: false, blocked: [], allowed: [] };
  // The blocking page of a tab, whatever the site; what the page asks for still loads.
  if (everything) groups.push({ entries: 1, rules: [{ priority: 1, action: redirect, condition: { urlFilter: "|http", resourceTypes: FRAMES } }] });
  for (const { labels, hosts } of byLabels(blocked))
    groups.push({ entries: hosts.length, rules: framesAndRest({ requestDomains: hosts }, labels + 1, redirect, { type: "block" }) });
  for (const { labels, hosts } of byLabels(allowed))
    groups.push({ entries: hosts.length, rules: framesAndRest({ requestDomains: hosts }, labels + 1, allow, allow) });
  // An address names a page: one rule for its frames, so the browser's patterns go further.
  const page = (regexFilter, priority, action) => ({
    entries: 1,
    rules: [{ priority, action, condition: { regexFilter, isUrlFilterCaseSensitive: false, resourceTypes: FRAMES } }],
  });
  for (const rule of set.rules) if (typeof rule.allow === "string") groups.push(page(rule.allow, ALLOWED_ADDRESS_PRIORITY, allow));
  for (const rule of set.rules) if (typeof rule.regex === "string") groups.push(page(rule.regex, ADDRESS_PRIORITY, redirect));
  return groups;
}

const isPattern = (rule) => typeof rule.condition.regexFilter === "string";

// The groups within the browser's limits, in order; the entries of those left out are counted.
function withinLimits(groups, limits) {
  const kept = [];
  let rules = 0;
  let patterns = 0;
  let missed = 0;
  for (const group of groups) {
    const more = group.rules.filter(isPattern).length;
    if (rules + group.rules.length > limits.rules || patterns + more > limits.patterns) {
      missed += group.entries;
      continue;
    }
    rules += group.rules.length;
    patterns += more;
    kept.push(group);
  }
  return { kept, missed };
}

function limitsOf(dnr) {
  const number = (value, otherwise) => (Number.isInteger(value) && value > 0 ? value : otherwise);
  return {
    rules: number(dnr.MAX_NUMBER_OF_SESSION_RULES, number(dnr.MAX_NUMBER_OF_DYNAMIC_AND_SESSION_RULES, MOST_RULES)),
    patterns: number(dnr.MAX_NUMBER_OF_REGEX_RULES, MOST_PATTERNS),
  };
}

// How many session rules this script put in force, numbered from 1; unknown until it has (a
// worker started again), when the browser is asked: a long set's rules are not read back each time.
let rulesInForce = null;

// Puts the set's rules in force in place of the old ones, in one update the browser takes or
// refuses whole, so the old rules hold until the new ones do. When it refuses (a pattern it cannot
// read), the hosts replace the old rules and the addresses follow in halves until each one it
// refuses is alone. Says how many of the set's entries are not in force.
async function applyRules(set) {
  const dnr = api.declarativeNetRequest;
  if (!dnr?.updateSessionRules) return 0;
  const { kept, missed } = withinLimits(requestRules(set, !catchesRequests), limitsOf(dnr));
  let next = 1;
  const numbered = (groups) => groups.flatMap((group) => group.rules).map((rule) => ({ ...rule, id: next++ }));
  const old =
    rulesInForce === null
      ? (await dnr.getSessionRules()).map((rule) => rule.id)
      : Array.from({ length: rulesInForce }, (_, index) => index + 1);
  try {
    await dnr.updateSessionRules({ removeRuleIds: old, addRules: numbered(kept) });
    rulesInForce = next - 1;
    return missed;
  } catch (error) {
    console.warn("Norv: the browser refused the blocked set whole", error);
  }
  const hosts = kept.filter((group) => !group.rules.some(isPattern));
  const addresses = kept.filter((group) => group.rules.some(isPattern));
  const count = (groups) => groups.reduce((sum, group) => sum + group.entries, 0);
  next = 1;
  try {
    await dnr.updateSessionRules({ removeRuleIds: old, addRules: numbered(hosts) });
  } catch (error) {
    // The old rules stay in force: better than none.
    console.warn("Norv: the browser refused the blocked hosts", error);
    return missed + count(kept);
  }
  // The addresses go in after the hosts; a refused group's numbers go to the next one.
  rulesInForce = null;
  let refused = 0;
  const add = async (groups) => {
    if (!groups.length) return;
    const from = next;
    try {
      await dnr.updateSessionRules({ addRules: numbered(groups) });
      return;
    } catch (error) {
      next = from;
      if (groups.length === 1) {
        console.warn("Norv: the browser refused a pattern", error);
        refused += groups[0].entries;
        return;
      }
    }
    const half = Math.ceil(groups.length / 2);
    await add(groups.slice(0, half));
    await add(groups.slice(half));
  };
  await add(addresses);
  rulesInForce = next - 1;
  return missed + refused;
}

// Rules first, so nothing more is asked of a blocked site; then every tab that shows one
// already goes, in every window, at once.
let applying = Promise.resolve();
function putInForce(set) {
  blocked = set;
  applying = applying
    // A set that a newer one replaced while it waited is not put in force on its way.
    .then(() => (KEEPS_RULES && blocked === set ? applyRules(set) : null))
    // The app tells the user what this browser could not block, once the set is in force here.
    .then((missed) => {
      if (blocked === set && missed !== null) send({ applied: { set: set.set, missed } });
    })
    .catch(() => {})
    .then(() => sendAwayBlockedTabs(set))
    .then(sendOnHeldTabs)
    .catch(() => {});
  return applying;
}

async function sendAwayBlockedTabs(set) {
  if (blocked !== set || !set.rules.length) return;
  const rules = preparedOf(set);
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
  if (!incoming || incoming.set !== part.set) incoming = { set: part.set, rules: [], page: "", html: "", open: false };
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
  if (typeof part.html === "string") incoming.html += part.html;
  if (part.last !== true) return;
  const { set, rules, page, html } = incoming;
  incoming = null;
  putInForce({ set, rules, page, html });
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

// A tab setting out for a blocked site: the browser's rules send it away before the app hears of
// it, so the app is told the host (never the address) to count the visit, once per navigation.
// A page the browser readies unasked (prerendering what is typed) is no visit.
function onBeforeNavigate(details) {
  if (details.frameId !== 0 || details.documentLifecycle === "prerender" || !blocked.rules.length) return;
  if (!Number.isInteger(details.tabId) || details.tabId < 0) return;
  let url;
  try {
    url = new URL(details.url);
  } catch {
    return;
  }
  const host = webHostOf(url);
  if (host && isBlockedUrl(preparedOf(blocked), url)) send({ visit: { tab: details.tabId, host } });
}

// Firefox lets this script answer each request before it is sent: the set's hosts are looked
// up here, in force the moment the set arrives, where as request rules the browser would check
// every name first (two seconds for 60,000 hosts, each named twice). Addresses stay request rules,
// within the browser's limits on patterns. Chromium gives extensions no such answer.
let catchesRequests = false;
function onBeforeRequest(details) {
  if (!blocked.rules.length) return {};
  let url;
  try {
    url = new URL(details.url);
  } catch {
    return {};
  }
  const frame = FRAMES.includes(details.type);
  if (!isHostRequestBlocked(preparedOf(blocked), url, frame)) return {};
  return frame ? { redirectUrl: OWN_PAGE } : { cancel: true };
}
try {
  if (api.webRequest?.onBeforeRequest) {
    api.webRequest.onBeforeRequest.addListener(onBeforeRequest, { urls: ["http://*/*", "https://*/*"] }, ["blocking"]);
    catchesRequests = true;
  }
} catch {
  // no blocking answers here: the hosts go in as request rules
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
    // The request rules send a blocked tab to this extension's page; the user's own page, when
    // the browser may open it and its text did not come, is one step further.
    if (blocked.page && change.url.startsWith(OWN_PAGE) && pageFor(blocked.page) !== OWN_PAGE)
      redirect(tabId, blocked.page);
  }
  if (tab.active && (change.url !== undefined || change.status === "complete")) report();
});
api.tabs.onRemoved.addListener((tabId) => sentAway.delete(tabId));
api.webNavigation?.onBeforeNavigate.addListener(onBeforeNavigate);
// The blocking page asks for the user's page to show in its place.
api.runtime.onMessage?.addListener((message, sender, answer) => {
  if (message?.userPage !== true || sender?.id !== api.runtime.id) return;
  answer({ html: blocked.html ?? "" });
});
api.windows.onFocusChanged.addListener(() => report());
api.runtime.onStartup.addListener(() => report());
api.runtime.onInstalled.addListener(() => report());
report();
