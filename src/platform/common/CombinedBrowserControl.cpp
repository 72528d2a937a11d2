/*
 * Merges several browser-control forms into one. frontTabs sends the request to every form,
 * prefixes each returned tab's target with that form's index, and calls back once with all tabs
 * joined in form order. navigate reads the index back off the target, strips it, and hands the tab
 * to that form alone.
 */
#include "platform/common/CombinedBrowserControl.h"

#include <charconv>

namespace norv::platform {

namespace {

// A tab's target is prefixed with its form's index: "1|ws://...".
constexpr char kSeparator = '|';

}  // namespace

CombinedBrowserControl::CombinedBrowserControl(std::vector<IBrowserControl*> forms) : forms_(std::move(forms)) {}

CombinedBrowserControl::~CombinedBrowserControl() { *alive_ = false; }

void CombinedBrowserControl::refreshBrowsers() {
  for (auto* form : forms_) form->refreshBrowsers();
}

void CombinedBrowserControl::frontTabs(TabsCallback done) {
  struct Pass {
    TabsCallback done;
    std::vector<std::vector<BrowserTab>> answers;
    std::size_t pending = 0;
  };
  auto pass = std::make_shared<Pass>();
  pass->done = std::move(done);
  pass->answers.resize(forms_.size());
  pass->pending = forms_.size() + 1;  // one more, released below, so an answer given at once cannot finish early
  const auto finish = [pass] {
    // The last decrement, whether from a form's answer or the closing call below, joins the
    // answers in form order and moves done out of the shared Pass before calling it.
    if (--pass->pending != 0) return;
    std::vector<BrowserTab> tabs;
    for (auto& answer : pass->answers) std::move(answer.begin(), answer.end(), std::back_inserter(tabs));
    auto done = std::move(pass->done);
    done(std::move(tabs));
  };
  for (std::size_t i = 0; i < forms_.size(); ++i) {
    forms_[i]->frontTabs([pass, finish, i, alive = std::weak_ptr<bool>(alive_)](std::vector<BrowserTab> tabs) {
      if (alive.expired()) return;
      for (auto& tab : tabs) tab.target = std::to_string(i) + kSeparator + tab.target;
      pass->answers[i] = std::move(tabs);
      finish();
    });
  }
  finish();
}

void CombinedBrowserControl::navigate(const BrowserTab& tab, const std::string& url) {
  const auto separator = tab.target.find(kSeparator);
  if (separator == std::string::npos) return;
  std::size_t index = 0;
  const auto [end, ec] = std::from_chars(tab.target.data(), tab.target.data() + separator, index);
  // A prefix that is not only digits, or an index past the last form, is ignored rather than sent
  // to any form.
  if (ec != std::errc() || end != tab.target.data() + separator || index >= forms_.size()) return;
  BrowserTab own = tab;
  own.target = tab.target.substr(separator + 1);
  forms_[index]->navigate(own, url);
}

}  // namespace norv::platform
