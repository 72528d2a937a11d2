"use strict";
// Tells the Norv app (through its native messaging host) which address the front tab
// shows, and sends a tab elsewhere when the app asks. Addresses are passed on as text
// and only ever opened as a page.

const api = globalThis.browser ?? globalThis.chrome;
const HOST = "com.brindlelabs.norv.browser";
// The host takes no longer address (in UTF-8 bytes); a longer one is reported as none.
const MAX_URL_BYTES = 32 * 1024;
const PAGE_SCHEMES = new Set(["http:", "https:", "file:"]);
const OWN_PAGE = api.runtime.getURL("blocking-page.html");
const utf8 = new TextEncoder();

let port = null;
// Whether the browser lets this extension into private windows; unknown until it says.
let privateAccess;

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

// The open port keeps this worker alive; it is opened again on the next event after it closes.
function connect() {
  if (port) return port;
  try {
    port = api.runtime.connectNative(HOST);
  } catch {
    port = null;
    return null;
  }
  port.onMessage.addListener(onHostMessage);
  port.onDisconnect.addListener(() => {
    void api.runtime.lastError;
    port = null;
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

async function report() {
  let tab;
  try {
    [tab] = await api.tabs.query({ active: true, lastFocusedWindow: true });
  } catch {
    tab = undefined;
  }
  const url = typeof tab?.url === "string" && utf8.encode(tab.url).length <= MAX_URL_BYTES ? tab.url : "";
  send({ front: url && Number.isInteger(tab.id) ? { tab: tab.id, url } : {} });
}

async function redirect(tabId, address) {
  let target = OWN_PAGE;
  try {
    const url = new URL(address);
    if (PAGE_SCHEMES.has(url.protocol)) target = url.href;
  } catch {
    // not an address: the extension's own page
  }
  try {
    await api.tabs.update(tabId, { url: target });
  } catch {
    // A browser that may not open the page (a local file, say) shows the extension's copy.
    if (target !== OWN_PAGE) await api.tabs.update(tabId, { url: OWN_PAGE }).catch(() => {});
  }
}

function onHostMessage(message) {
  if (message?.report) {
    report();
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
api.tabs.onActivated.addListener(report);
api.tabs.onUpdated.addListener((tabId, change, tab) => {
  if (tab.active && (change.url !== undefined || change.status === "complete")) report();
});
api.windows.onFocusChanged.addListener(report);
api.runtime.onStartup.addListener(report);
api.runtime.onInstalled.addListener(report);
report();
