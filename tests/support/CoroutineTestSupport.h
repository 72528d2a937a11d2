#pragma once

// Runs a QCoro task to completion in a nested event loop. Unlike QCoro::waitFor
// (0.8), an exception thrown by the task reaches the test instead of leaving the
// loop running forever.

#include <QCoro/QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace norv::test {

namespace detail {

template <class T>
QCoro::Task<> driveTask(QCoro::Task<T> task, QEventLoop& loop, bool& done, std::optional<T>& result,
                        std::exception_ptr& error) {
  try {
    result.emplace(co_await std::move(task));
  } catch (...) {
    error = std::current_exception();
  }
  done = true;
  loop.quit();
}

inline QCoro::Task<> driveVoidTask(QCoro::Task<> task, QEventLoop& loop, bool& done, std::exception_ptr& error) {
  try {
    co_await std::move(task);
  } catch (...) {
    error = std::current_exception();
  }
  done = true;
  loop.quit();
}

}  // namespace detail

template <class T>
T runTask(QCoro::Task<T> task) {
  QEventLoop loop;
  bool done = false;
  std::exception_ptr error;
  if constexpr (std::is_void_v<T>) {
    auto driver = detail::driveVoidTask(std::move(task), loop, done, error);
    if (!done) loop.exec();
    if (error) std::rethrow_exception(error);
  } else {
    std::optional<T> result;
    auto driver = detail::driveTask(std::move(task), loop, done, result, error);
    if (!done) loop.exec();
    if (error) std::rethrow_exception(error);
    return std::move(*result);
  }
}

}  // namespace norv::test
