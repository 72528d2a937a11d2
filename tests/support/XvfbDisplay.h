#pragma once

// An X server of the test's own (Xvfb on a free display it picks itself), for
// running the real app or taking screenshots. Stopped when the object goes.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <stdexcept>

namespace norv::test {

class XvfbDisplay {
 public:
  XvfbDisplay() {
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1: Xvfb writes the display number it chose to its standard output.
    xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x800x24")});
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start();
    if (!xvfb_.waitForStarted(10000)) throw std::runtime_error("Xvfb did not start");
    QElapsedTimer timer;
    timer.start();
    while (!xvfb_.canReadLine()) {
      if (timer.elapsed() > 15000 || !xvfb_.waitForReadyRead(15000)) throw std::runtime_error("Xvfb named no display");
    }
    display_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();
  }
  ~XvfbDisplay() {
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(5000)) {
      xvfb_.kill();
      xvfb_.waitForFinished(5000);
    }
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // ":N", for DISPLAY.
  const QString& display() const { return display_; }

 private:
  QProcess xvfb_;
  QString display_;
};

}  // namespace norv::test
