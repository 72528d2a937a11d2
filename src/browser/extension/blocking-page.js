// Puts the blocking page's texts in the browser's language, from the extension's catalogues. The
// page itself is the app's, in English; only the extension's copy loads this script.
"use strict";

(() => {
  const i18n = (globalThis.browser ?? globalThis.chrome)?.i18n;
  if (!i18n) return;
  for (const element of document.querySelectorAll("[data-message]")) {
    const text = i18n.getMessage(element.dataset.message);
    if (text) element.textContent = text;
  }
  const title = i18n.getMessage("blockingPageTitle");
  if (title) document.title = title;
  const language = i18n.getMessage("pageLanguage");
  if (language) document.documentElement.lang = language;
})();
