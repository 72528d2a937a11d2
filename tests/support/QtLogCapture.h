#pragma once

// Collects the Qt log lines of the process while alive, so a test can check
// what was (and was not) logged. Lines may come from any thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace norv::test {

class QtLogCapture {
 public:
  // Every category; or, given one ("com.brindlelabs.norv.daemon.daemon"), only its lines.
  explicit QtLogCapture(const char* category = nullptr) : category_(category) {
    std::lock_guard lock(mutex());
    instance() = this;
    previous_ = qInstallMessageHandler(&QtLogCapture::handle);
  }
  ~QtLogCapture() {
    std::lock_guard lock(mutex());
    qInstallMessageHandler(previous_);
    instance() = nullptr;
  }
  QtLogCapture(const QtLogCapture&) = delete;
  QtLogCapture& operator=(const QtLogCapture&) = delete;

  // Of every category: "<level> <category>: <message>" ("info ", "warning "...);
  // of one category: the messages alone.
  QStringList lines() const {
    std::lock_guard lock(mutex());
    return lines_;
  }
  // Whether a line holds `text`.
  bool contains(const QString& text) const { return !lines().filter(text).isEmpty(); }
  // How many lines are exactly `line`.
  int count(const QString& line) const { return static_cast<int>(lines().count(line)); }
  void clear() {
    std::lock_guard lock(mutex());
    lines_.clear();
  }

 private:
  // Under the one lock, so a capture going away never meets a line half handled.
  static std::recursive_mutex& mutex() {
    static std::recursive_mutex m;
    return m;
  }
  static QtLogCapture*& instance() {
    static QtLogCapture* current = nullptr;
    return current;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::lock_guard lock(mutex());
    QtLogCapture* self = instance();
    if (!self) return;
    const char* category = context.category ? context.category : "default";
    if (self->category_) {
      if (qstrcmp(category, self->category_) == 0) self->lines_.append(message);
      return;
    }
    static const char* const kLevels[] = {"debug", "warning", "critical", "fatal", "info"};
    self->lines_.append(QString::fromLatin1(kLevels[type]) + QLatin1Char(' ') + QString::fromLatin1(category) +
                        QLatin1String(": ") + message);
  }

  const char* category_;
  QtMessageHandler previous_ = nullptr;
  QStringList lines_;
};

}  // namespace norv::test
