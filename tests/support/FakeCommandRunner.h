#pragma once

// A scripted ICommandRunner for tests: records every call and answers from a
// table of canned results. Header-only; the port header is all it needs.

#include <algorithm>
#include <functional>
#include <mutex>
#include <system_error>

#include "ports/CommandRunner.h"

namespace norv::test {

class FakeCommandRunner final : public norv::ports::ICommandRunner {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
    std::optional<std::string> stdinText;
    bool detached = false;
    // "program arg1 arg2"
    std::string line() const { return norv::ports::commandLine(program, arguments); }
  };
  using Handler = std::function<norv::ports::CommandResult(const Call&)>;

  // Answers every call whose command line starts with `prefix` (a program path,
  // optionally followed by arguments). The last matching rule wins.
  void on(std::string prefix, norv::ports::CommandResult result) {
    on(std::move(prefix), [result](const Call&) { return result; });
  }
  void on(std::string prefix, Handler handler) {
    std::lock_guard lock(mutex_);
    rules_.push_back({std::move(prefix), std::move(handler), false});
  }
  // Calls matching `prefix` fail to launch (std::system_error ENOENT).
  void missing(std::string prefix) {
    std::lock_guard lock(mutex_);
    rules_.push_back({std::move(prefix), nullptr, true});
  }

  std::vector<Call> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& c : calls()) out.push_back(c.line());
    return out;
  }
  void clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

  norv::ports::CommandResult run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const norv::ports::CommandOptions& options = {}) override {
    Call call{program.string(), arguments, options.stdinText, false};
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      calls_.push_back(call);
      const Rule* rule = match(call.line());
      if (rule && rule->missing)
        throw std::system_error(ENOENT, std::generic_category(), "cannot launch " + call.program);
      if (rule) handler = rule->handler;
    }
    return handler ? handler(call) : norv::ports::CommandResult{};
  }

  void startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) override {
    Call call{program.string(), arguments, std::nullopt, true};
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    const Rule* rule = match(call.line());
    if (rule && rule->missing)
      throw std::system_error(ENOENT, std::generic_category(), "cannot launch " + call.program);
  }

 private:
  struct Rule {
    std::string prefix;
    Handler handler;
    bool missing;
  };
  const Rule* match(const std::string& line) const {
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
      const auto& p = it->prefix;
      if (line.compare(0, p.size(), p) == 0 && (line.size() == p.size() || line[p.size()] == ' ')) return &*it;
    }
    return nullptr;
  }

  mutable std::mutex mutex_;
  std::vector<Rule> rules_;
  std::vector<Call> calls_;
};

}  // namespace norv::test
