/*
 * Resolves many host names at once with glibc's getaddrinfo_a and returns, for each name that
 * resolved, its distinct IPv4 and IPv6 addresses as text. resolve builds one Request per name,
 * submits them all without waiting, then sleeps in gai_suspend until none is in progress or the
 * deadline passes. Requests still running then are cancelled; if the library refuses any cancel,
 * the whole request array is left allocated because that lookup keeps writing into it.
 */
#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <ctime>
#include <netdb.h>
#include <set>

#include "platform/HostResolver.h"

namespace norv::platform {
namespace {

// cb.ar_name and cb.ar_request point at this element's own name and hints, so elements must not
// move once set up; the vector is sized once and never resized.
struct Request {
  std::string name;
  addrinfo hints{};
  gaicb cb{};
};

// Families other than IPv4 and IPv6 leave the zeroed buffer untouched and give an empty string,
// which the caller drops.
std::string addressText(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address->sa_family == AF_INET)
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  else if (address->sa_family == AF_INET6)
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
  return text;
}

}  // namespace

std::map<std::string, std::vector<std::string>> SystemHostResolver::resolve(const std::vector<std::string>& names,
                                                                            std::chrono::milliseconds timeout) {
  std::map<std::string, std::vector<std::string>> result;
  if (names.empty()) return result;
  // Requests the library has not finished when we give up must outlive this call.
  auto* requests = new std::vector<Request>(names.size());
  std::vector<gaicb*> list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Request& r = (*requests)[i];
    r.name = names[i];
    // AF_UNSPEC asks for both IPv4 and IPv6; SOCK_STREAM keeps getaddrinfo from returning a
    // separate entry for each socket type of the same address.
    r.hints.ai_family = AF_UNSPEC;
    r.hints.ai_socktype = SOCK_STREAM;
    r.cb.ar_name = r.name.c_str();
    r.cb.ar_request = &r.hints;
    list.push_back(&r.cb);
  }
  // A null sigevent asks for no notification; completion is polled below. If submission fails, no
  // name resolves.
  if (::getaddrinfo_a(GAI_NOWAIT, list.data(), static_cast<int>(list.size()), nullptr) != 0) {
    delete requests;
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const bool pending = std::any_of(list.begin(), list.end(), [](gaicb* cb) { return ::gai_error(cb) == EAI_INPROGRESS; });
    if (!pending) break;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) break;
    // Example: 1.5 s left gives 1500000000 ns, so tv_sec 1 and tv_nsec 500000000. gai_suspend may
    // return early when any request finishes or a signal arrives, so the loop checks again.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    ::gai_suspend(list.data(), static_cast<int>(list.size()), &wait);
  }
  bool unfinished = false;
  for (auto& r : *requests) {
    int status = ::gai_error(&r.cb);
    if (status == EAI_INPROGRESS) {
      // EAI_CANCELED means dropped; EAI_ALLDONE means it finished meanwhile, so its status is read
      // again; any other answer leaves it running.
      const int cancelled = ::gai_cancel(&r.cb);
      if (cancelled == EAI_CANCELED) continue;
      if (cancelled != EAI_ALLDONE) {
        unfinished = true;
        continue;
      }
      status = ::gai_error(&r.cb);
    }
    // Failed or empty lookups get no map entry, so a missing name means no address.
    if (status != 0 || !r.cb.ar_result) continue;
    // The set drops an address seen twice while the vector keeps first-seen order.
    std::set<std::string> seen;
    for (addrinfo* ai = r.cb.ar_result; ai; ai = ai->ai_next) {
      auto text = addressText(ai->ai_addr);
      if (!text.empty() && seen.insert(text).second) result[r.name].push_back(text);
    }
    ::freeaddrinfo(r.cb.ar_result);
    r.cb.ar_result = nullptr;
  }
  // A lookup still running in the library keeps using its request: leave them be.
  if (!unfinished) delete requests;
  return result;
}

}  // namespace norv::platform
