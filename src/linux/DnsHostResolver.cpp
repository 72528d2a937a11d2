/*
 * Resolves a batch of host names to addresses as text through c-ares, waiting no longer than a
 * given time. Each call to resolve builds its own channel, which reads either the given server
 * list or resolved's upstream file. It starts one getaddrinfo per distinct name and drives the
 * channel with poll until every lookup has called back or the deadline passes. Each Lookup points
 * at the call's answer map and pending counter, which the callback fills and counts down. Names
 * that got no address are absent from the result.
 */
#include "linux/DnsHostResolver.h"

#include "linux/AddressText.h"

#include <ares.h>
#include <poll.h>
#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace norv::linux {
namespace {

// Context for one name, handed to c-ares; its pointers reach into resolve's locals, so it must
// live until the channel is destroyed.
struct Lookup {
  std::string name;
  std::map<std::string, std::vector<std::string>>* answers;
  std::size_t* pending;
};

void answered(void* argument, int status, int, ares_addrinfo* result) {
  auto* lookup = static_cast<Lookup*>(argument);
  // Counted down before anything else, so failed and given-up lookups also end the wait.
  --*lookup->pending;
  if (status != ARES_SUCCESS || !result) {
    if (result) ares_freeaddrinfo(result);
    return;
  }
  std::vector<std::string> addresses;
  std::set<std::string> seen;
  // Keeps the first of each distinct address text, in the order c-ares returned them.
  for (auto* node = result->nodes; node; node = node->ai_next) {
    auto text = addressText(node->ai_addr);
    if (!text.empty() && seen.insert(text).second) addresses.push_back(text);
  }
  ares_freeaddrinfo(result);
  if (!addresses.empty()) (*lookup->answers)[lookup->name] = std::move(addresses);
}

}  // namespace

DnsHostResolver::DnsHostResolver(std::optional<std::string> servers, std::filesystem::path resolvedUpstream)
    : servers_(std::move(servers)), resolvedUpstream_(std::move(resolvedUpstream)) {
  // c-ares's global init runs once per process, however many resolvers are made.
  static std::once_flag initialised;
  std::call_once(initialised, [] { ares_library_init(ARES_LIB_INIT_ALL); });
}

std::map<std::string, std::vector<std::string>> DnsHostResolver::resolve(const std::vector<std::string>& names,
                                                                         std::chrono::milliseconds timeout) {
  std::map<std::string, std::vector<std::string>> answers;
  if (names.empty()) return answers;
  ares_options options{};
  // "b": DNS only, never the hosts file.
  char lookups[] = "b";
  options.lookups = lookups;
  // The timeout for each try is half the total, kept within 100 to 2000 ms: 1000 ms gives 500, 100
  // ms gives 100, and 10 s gives 2000.
  options.timeout = static_cast<int>(std::clamp<long long>(timeout.count() / 2, 100, 2000));
  options.tries = 2;
  int mask = ARES_OPT_LOOKUPS | ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES;
  std::string upstream = resolvedUpstream_.string();
  std::error_code error;
  // upstream must stay alive until ares_init_options below, since the options hold a pointer into
  // it.
  if (!servers_ && std::filesystem::is_regular_file(resolvedUpstream_, error)) {
    options.resolvconf_path = upstream.data();
    mask |= ARES_OPT_RESOLVCONF;
  }
  // The sockets to watch, as c-ares opens and closes them (ares_getsock is deprecated in newer
  // c-ares; the state callback is there in every version).
  std::map<ares_socket_t, short> sockets;
  options.sock_state_cb = [](void* data, ares_socket_t socket, int readable, int writable) {
    auto& watched = *static_cast<std::map<ares_socket_t, short>*>(data);
    const short events = static_cast<short>((readable ? POLLIN : 0) | (writable ? POLLOUT : 0));
    if (events)
      watched[socket] = events;
    else
      watched.erase(socket);
  };
  options.sock_state_cb_data = &sockets;
  mask |= ARES_OPT_SOCK_STATE_CB;
  ares_channel channel = nullptr;
  if (ares_init_options(&channel, &options, mask) != ARES_SUCCESS) return answers;
  if (servers_) ares_set_servers_ports_csv(channel, servers_->c_str());

  std::size_t pending = 0;
  std::vector<Lookup> queries;
  const std::set<std::string> unique(names.begin(), names.end());
  // Reserved up front so the vector never reallocates: each Lookup's address is handed to c-ares.
  queries.reserve(unique.size());
  for (const auto& name : unique) queries.push_back({name, &answers, &pending});
  ares_addrinfo_hints hints{};
  hints.ai_family = AF_UNSPEC;
  for (auto& lookup : queries) {
    ++pending;
    ares_getaddrinfo(channel, lookup.name.c_str(), nullptr, &hints, answered, &lookup);
  }

  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (pending > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    std::vector<pollfd> fds;
    fds.reserve(sockets.size());
    for (const auto& [socket, events] : sockets) fds.push_back({socket, events, 0});
    // c-ares's own retry timers run inside ares_process_fd, at least every 50 ms.
    const int ready = ::poll(fds.data(), fds.size(), static_cast<int>(std::min<long long>(left, 50)));
    // A poll failure other than an interrupt ends the wait; the remaining lookups are given up
    // below.
    if (ready < 0 && errno != EINTR) break;
    bool any = false;
    for (const pollfd& fd : fds) {
      if (!fd.revents) continue;
      any = true;
      ares_process_fd(channel, (fd.revents & (POLLIN | POLLERR | POLLHUP)) ? fd.fd : ARES_SOCKET_BAD,
                      (fd.revents & POLLOUT) ? fd.fd : ARES_SOCKET_BAD);
    }
    // With no socket ready, c-ares still gets a turn to expire its timeouts and resend.
    if (!any) ares_process_fd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
  }
  // Lookups without an answer by now are given up (their callbacks run here).
  ares_destroy(channel);
  return answers;
}

}  // namespace norv::linux
