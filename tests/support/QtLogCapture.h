#pragma once

// Collects every Qt log line of the process while alive, so a test can check
// what was (and was not) logged.

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace norv::test {

class QtLogCapture {
 public:
  QtLogCapture() {
    instance() = this;
    m_previous = qInstallMessageHandler(&QtLogCapture::handle);
  }
  ~QtLogCapture() {
    qInstallMessageHandler(m_previous);
    instance() = nullptr;
  }
  QtLogCapture(const QtLogCapture&) = delete;
  QtLogCapture& operator=(const QtLogCapture&) = delete;

  // "<category>: <message>" per line, with the level as a prefix ("info ", "warning "...).
  QStringList lines() const {
    QMutexLocker lock(&m_mutex);
    return m_lines;
  }
  bool contains(const QString& text) const { return !lines().filter(text).isEmpty(); }
  void clear() {
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
  }

 private:
  static QtLogCapture*& instance() {
    static QtLogCapture* current = nullptr;
    return current;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QtLogCapture* self = instance();
    if (!self) return;
    static const char* const kLevels[] = {"debug", "warning", "critical", "fatal", "info"};
    const QString line = QString::fromLatin1(kLevels[type]) + QLatin1Char(' ') +
                         QString::fromLatin1(context.category ? context.category : "default") + QLatin1String(": ") +
                         message;
    QMutexLocker lock(&self->m_mutex);
    self->m_lines.append(line);
  }

  mutable QMutex m_mutex;
  QStringList m_lines;
  QtMessageHandler m_previous = nullptr;
};

}  // namespace norv::test
