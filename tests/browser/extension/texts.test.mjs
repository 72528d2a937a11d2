// The extension's texts: its catalogues, the manifest's and the blocking page's names in them,
// and the page's script against a page and a browser played by the test. Run by node (usage:
// node texts.test.mjs EXTENSION_DIR, the built Chromium form).
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";
import vm from "node:vm";

const folder = process.argv[2];
const read = (name) => readFileSync(join(folder, name), "utf8");
const manifest = JSON.parse(read("manifest.json"));
const page = read("blocking-page.html");
const languages = readdirSync(join(folder, "_locales")).sort();
const catalogue = (language) => JSON.parse(read(`_locales/${language}/messages.json`));
const english = catalogue("en");

test("each language has every English message and no other, none empty", () => {
  assert.deepEqual(languages, ["ar", "de", "en", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "tr", "uk", "zh_CN"]);
  for (const language of languages) {
    const messages = catalogue(language);
    assert.deepEqual(Object.keys(messages).sort(), Object.keys(english).sort(), language);
    for (const [name, { message }] of Object.entries(messages)) {
      assert.ok(typeof message === "string" && message.trim(), `${language} ${name}`);
      assert.match(name, /^[A-Za-z0-9_]+$/, "a name both browsers take");
    }
    // The page's lang attribute takes a language tag: "pt-BR" for the folder pt_BR.
    assert.equal(messages.pageLanguage.message, language.replace("_", "-"));
    // Arabic alone runs right to left.
    assert.equal(messages.pageDirection.message, language === "ar" ? "rtl" : "ltr", language);
    // Chromium cuts a longer description.
    assert.ok(messages.extensionDescription.message.length <= 132, `${language} description too long`);
  }
});

test("the manifest and the page name only messages the English catalogue has", () => {
  assert.equal(manifest.default_locale, "en");
  const named = (text, pattern) => [...text.matchAll(pattern)].map((m) => m[1]);
  const fromManifest = named(JSON.stringify(manifest), /__MSG_(\w+)__/g);
  const fromPage = named(page, /data-message="(\w+)"/g);
  assert.deepEqual(fromManifest.sort(), ["extensionDescription", "extensionName"]);
  assert.deepEqual(fromPage.sort(), ["blockingPageHeading", "blockingPageText"]);
  for (const name of [...fromManifest, ...fromPage]) assert.ok(english[name], name);
  assert.ok(page.includes(`<title>${english.blockingPageTitle.message}</title>`), "the title differs from the page");
  // The English catalogue says what the page says without the script.
  for (const name of fromPage)
    assert.ok(page.includes(`data-message="${name}">${english[name].message}<`), `${name} differs from the page`);
  // The script runs once the texts it fills are parsed.
  assert.ok(page.indexOf('<script src="blocking-page.js"></script>') > page.lastIndexOf("data-message"));
});

// The page's elements that carry a message name, as the script sees them.
function pageDocument() {
  const elements = [...page.matchAll(/<(\w+) data-message="(\w+)">([^<]*)</g)].map(([, tag, message, text]) => ({
    tag,
    dataset: { message },
    textContent: text,
  }));
  return {
    elements,
    title: /<title>([^<]*)</.exec(page)[1],
    documentElement: { lang: /<html lang="(\w+)"/.exec(page)[1], dir: "" },
    querySelectorAll: (selector) => (selector === "[data-message]" ? elements : []),
  };
}

function runScript(globals) {
  vm.runInNewContext(read("blocking-page.js"), { ...globals });
}

test("the page shows the texts of the browser's language, or English where one is missing", () => {
  const cases = [
    { name: "Firefox, German", global: "browser", messages: catalogue("de"), lang: "de", dir: "ltr" },
    { name: "Chromium, Spanish", global: "chrome", messages: catalogue("es"), lang: "es", dir: "ltr" },
    { name: "Chromium, Brazilian Portuguese", global: "chrome", messages: catalogue("pt_BR"), lang: "pt-BR", dir: "ltr" },
    { name: "Firefox, Arabic", global: "browser", messages: catalogue("ar"), lang: "ar", dir: "rtl" },
    { name: "a message the browser does not find", global: "chrome", messages: { blockingPageHeading: catalogue("fr").blockingPageHeading }, lang: "en", dir: "" },
  ];
  for (const { name, global, messages, lang, dir } of cases) {
    const document = pageDocument();
    const asked = [];
    const i18n = { getMessage: (key) => (asked.push(key), messages[key]?.message ?? "") };
    runScript({ document, [global]: { i18n } });
    assert.equal(document.documentElement.lang, lang, name);
    assert.equal(document.documentElement.dir, dir, `${name}: direction`);
    assert.equal(document.title, messages.blockingPageTitle?.message ?? english.blockingPageTitle.message, name);
    for (const element of document.elements) {
      const expected = messages[element.dataset.message]?.message ?? english[element.dataset.message].message;
      assert.equal(element.textContent, expected, `${name}: ${element.dataset.message}`);
    }
    assert.ok(asked.length >= document.elements.length, name);
  }
});

test("the page keeps its English texts where no extension runs it", () => {
  const document = pageDocument();
  assert.doesNotThrow(() => runScript({ document }));
  assert.deepEqual(document.elements.map((e) => e.textContent), document.elements.map((e) => english[e.dataset.message].message));
  assert.equal(document.documentElement.lang, "en");
  assert.equal(document.title, english.blockingPageTitle.message);
});
