#include "linux/OneAnswerProcess.h"

#include <QProcess>
#include <QTimer>

#include <memory>
#include <utility>

namespace norv::linux {

void askProgram(QObject* context, const QString& program, const QStringList& arguments,
                std::chrono::milliseconds timeout, ProgramAnswer done) {
  auto* process = new QProcess(context);
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  // One answer, whichever comes first: the end, the failure to start, the time running out, or
  // too much output.
  auto answered = std::make_shared<bool>(false);
  auto output = std::make_shared<QByteArray>();
  auto answer = [process, answered, done = std::move(done)](std::optional<QByteArray> text) {
    if (std::exchange(*answered, true)) return;
    process->disconnect();
    if (process->state() == QProcess::NotRunning) {
      process->deleteLater();
    } else {
      // A hung tool is killed, and goes once reaped.
      QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
      process->kill();
    }
    done(std::move(text));
  };
  // Taken as it comes, so that QProcess never holds more than one pipe's worth.
  const auto take = [process, output, answer] {
    *output += process->readAllStandardOutput();
    if (std::size_t(output->size()) > kMaxProgramAnswerBytes) answer(std::nullopt);
  };
  QObject::connect(process, &QProcess::readyReadStandardOutput, context, take);
  QObject::connect(process, &QProcess::finished, context,
                   [output, take, answer](int code, QProcess::ExitStatus status) {
                     take();
                     if (status != QProcess::NormalExit || code != 0) return answer(std::nullopt);
                     answer(std::move(*output));
                   });
  QObject::connect(process, &QProcess::errorOccurred, context, [answer](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) answer(std::nullopt);
  });
  QTimer::singleShot(timeout, process, [answer] { answer(std::nullopt); });
  process->start();
}

}  // namespace norv::linux
