#pragma once

// A short-lived tool asked one question (gsettings, pactl): its standard output when it ends
// with status 0; nothing when it cannot start, fails, outlasts the time given or writes more
// than its answer can hold, in which case it is killed and goes once reaped. Standard input and
// error are the null device.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace norv::linux {

using ProgramAnswer = std::function<void(std::optional<QByteArray> output)>;

// Far more than any question asked this way is answered with: a tool that writes past it is
// broken or hostile, and what it writes is not kept.
inline constexpr std::size_t kMaxProgramAnswerBytes = 64 * 1024;

// Starts `program` and calls `done` exactly once, and only while `context` lives (the process
// is its child and goes with it).
void askProgram(QObject* context, const QString& program, const QStringList& arguments,
                std::chrono::milliseconds timeout, ProgramAnswer done);

}  // namespace norv::linux
