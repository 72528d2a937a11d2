// The daemon's name lookups go to DNS alone, past the hosts file that holds its
// own block. A tiny DNS server on loopback answers them.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "linux/DnsHostResolver.h"

using namespace norv::linux;
using namespace std::chrono_literals;

namespace {

// Answers A queries for the names it knows, and every other query with no answer.
class LoopbackDnsServer {
 public:
  // Binding to port 0 lets the kernel pick a free port, which getsockname then reads back.
  explicit LoopbackDnsServer(std::map<std::string, std::string> records) : records_(std::move(records)) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // The thread starts last, so serve sees every field already set.
    thread_ = std::thread([this] { serve(); });
  }
  // serve checks stop_ at least every 20 ms (its poll timeout), so join returns soon after.
  ~LoopbackDnsServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string servers() const { return "127.0.0.1:" + std::to_string(port_); }
  // Returns a copy taken under the lock, because the serving thread keeps appending.
  std::vector<std::string> asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      unsigned char query[512];
      sockaddr_in peer{};
      socklen_t length = sizeof peer;
      const ssize_t n = ::recvfrom(fd_, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&peer), &length);
      // 17 bytes is the smallest query: a 12-byte header, the root name's single zero byte, then 2
      // bytes of type and 2 of class.
      if (n < 17) continue;
      std::string name;
      // The question name starts after the 12-byte header as length-prefixed labels, for example 3
      // www 7 blocked 7 example 0, which this loop joins with dots.
      std::size_t at = 12;
      while (at < static_cast<std::size_t>(n) && query[at] != 0) {
        if (!name.empty()) name += '.';
        name.append(reinterpret_cast<const char*>(query + at + 1), query[at]);
        at += query[at] + 1;
      }
      // at points at the name's closing zero byte; that byte, 2 of type and 2 of class end the
      // question at at + 5.
      const std::size_t questionEnd = at + 5;
      if (questionEnd > static_cast<std::size_t>(n)) continue;
      // The type is big-endian; 1 means an A record.
      const int type = query[at + 1] << 8 | query[at + 2];
      {
        std::lock_guard lock(mutex_);
        asked_.push_back(name);
      }
      // The reply starts as a copy of the query's header and question, so the id and the question
      // echo back as sent.
      std::string reply(reinterpret_cast<const char*>(query), questionEnd);
      reply[2] = static_cast<char>(0x81);  // a response, recursion desired
      reply[3] = static_cast<char>(0x80);  // recursion available, no error
      // The answer, authority and additional counts are cleared, which drops any additional record
      // the query carried; the question count stays at 1.
      reply[6] = reply[7] = reply[8] = reply[9] = reply[10] = reply[11] = 0;
      const auto it = records_.find(name);
      if (type == 1 && it != records_.end()) {
        // Raises the answer count to one; names it does not know get an empty answer with no
        // error.
        reply[7] = 1;
        in_addr address{};
        ::inet_pton(AF_INET, it->second.c_str(), &address);
        // A pointer (0xC00C) to the question name at offset 12, type A, class IN, a TTL of 60
        // seconds and 4 bytes of data.
        const unsigned char answer[] = {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
        reply.append(reinterpret_cast<const char*>(answer), sizeof answer);
        // inet_pton already gives network byte order, so the four bytes are appended unchanged.
        reply.append(reinterpret_cast<const char*>(&address), 4);
      }
      ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
    }
  }

  std::map<std::string, std::string> records_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> asked_;
  std::thread thread_;
};

}  // namespace

TEST(DnsHostResolver, AsksDnsForEveryNameAndNeverTheHostsFile) {
  LoopbackDnsServer dns({{"blocked.example", "192.0.2.44"}, {"www.blocked.example", "192.0.2.45"}});
  DnsHostResolver resolver(dns.servers());
  // "localhost" is in every hosts file: through DNS alone it has no answer here.
  const auto answers = resolver.resolve({"blocked.example", "www.blocked.example", "unknown.example", "localhost"}, 5s);
  // Only names that got an answer appear; unknown.example and localhost are left out and are not
  // mapped to empty lists.
  EXPECT_EQ(answers, (std::map<std::string, std::vector<std::string>>{{"blocked.example", {"192.0.2.44"}},
                                                                      {"www.blocked.example", {"192.0.2.45"}}}));
  const auto asked = dns.asked();
  // The unknown name was still sent to the server, so it was left out for lack of an answer and
  // not skipped.
  EXPECT_NE(std::find(asked.begin(), asked.end(), "unknown.example"), asked.end());
}

TEST(DnsHostResolver, AnUnreachableServerGivesNoAnswers) {
  // Nothing listens on the discard port: the queries go unanswered.
  DnsHostResolver resolver("127.0.0.1:9");
  EXPECT_TRUE(resolver.resolve({"a.example", "b.example"}, 300ms).empty());
  // An empty list of names yields an empty map as well.
  EXPECT_TRUE(resolver.resolve({}, 300ms).empty());
}
