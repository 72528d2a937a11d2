// Refused: the signal hands a qint64 that the slot's int would narrow.
#include <QBuffer>
#include <QTimer>

void warningProbe(QBuffer& buffer, QTimer& timer) {
  QObject::connect(&buffer, &QIODevice::bytesWritten, &timer, qOverload<int>(&QTimer::setInterval));
}
