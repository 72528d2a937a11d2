// Puts the blocking page's texts in the browser's language, from the extension's catalogues, or
// shows the user's own page in its place. The page itself is the app's, in English; only the
// extension's copy loads this script.
"use strict";

(() => {
  const api = globalThis.browser ?? globalThis.chrome;
  const i18n = api?.i18n;
  if (!i18n) return;
  for (const element of document.querySelectorAll("[data-message]")) {
    const text = i18n.getMessage(element.dataset.message);
    if (text) element.textContent = text;
  }
  const title = i18n.getMessage("blockingPageTitle");
  if (title) document.title = title;
  const language = i18n.getMessage("pageLanguage");
  if (language) document.documentElement.lang = language;
  // The direction of the texts shown, not of the browser's own language: English stays left to right.
  const direction = i18n.getMessage("pageDirection");
  if (direction === "rtl" || direction === "ltr") document.documentElement.dir = direction;

  // A blocked frame shows Norv's page: the user's page inside it could lead to a blocked site
  // again, and so on without end.
  const view = globalThis.window;
  if (!view || view !== view.top || !api.runtime?.sendMessage) return;
  Promise.resolve(api.runtime.sendMessage({ userPage: true }))
    .then((answer) => {
      const html = typeof answer?.html === "string" ? answer.html : "";
      if (!html) return;
      // A frame of its own, sandboxed: the page's scripts never run, nor reach this extension.
      const frame = document.createElement("iframe");
      frame.setAttribute("sandbox", "");
      frame.srcdoc = html;
      const own = new DOMParser().parseFromString(html, "text/html").title.trim();
      if (own) document.title = own;
      frame.title = document.title;
      frame.style.cssText = "position: fixed; inset: 0; width: 100%; height: 100%; border: 0; background: #fff";
      document.body.replaceChildren(frame);
    })
    .catch(() => {});
})();
