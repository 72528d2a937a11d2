/*
 * Routes Qt log messages of one category into a list while the object lives: construction makes it
 * current and installs a static handler, and destruction restores the handler it replaced. One
 * static recursive mutex guards the current pointer, the lines and the handler swaps.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace norv::test {

// Collects the lines logged under one category while it lives.
class LogCapture {
 public:
  explicit LogCapture(const char* category = "com.brindlelabs.norv.daemon.daemon") : category_(category) {
    std::lock_guard lock(mutex());
    current() = this;
    previous_ = qInstallMessageHandler(&LogCapture::handle);
  }
  ~LogCapture() {
    std::lock_guard lock(mutex());
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }

  QStringList lines() const {
    std::lock_guard lock(mutex());
    return lines_;
  }
  void clear() {
    std::lock_guard lock(mutex());
    lines_.clear();
  }
  // Whole-line equality, checked on a copy of the lines taken under the lock.
  bool contains(const QString& line) const { return lines().contains(line); }
  int count(const QString& line) const { return static_cast<int>(lines().count(line)); }

 private:
  // Categories are matched by content, not by pointer; messages without a category are dropped,
  // and none is passed on to the earlier handler.
  static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
    std::lock_guard lock(mutex());
    if (current() && context.category && qstrcmp(context.category, current()->category_) == 0)
      current()->lines_.append(message);
  }
  static std::recursive_mutex& mutex() {
    static std::recursive_mutex m;
    return m;
  }
  static LogCapture*& current() {
    static LogCapture* c = nullptr;
    return c;
  }

  const char* category_;
  QtMessageHandler previous_ = nullptr;
  QStringList lines_;
};

}  // namespace norv::test
