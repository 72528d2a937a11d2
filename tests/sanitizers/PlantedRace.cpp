// Two data races planted for the ThreadSanitizer gate's own test (tests/sanitizers/CMakeLists.txt):
// one in a lambda slot called on another thread's event loop, one in a QtConcurrent task. Run
// with the tsan preset's options and scripts/tsan.supp, each must be reported: a suppression that
// matched any frame of a stack (the slot object's, the task's) hid every race of our code that ran
// inside one.
//   planted_race slot|task

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cstring>

namespace {

// Written by two threads with nothing ordering the writes (volatile: each write is made where it
// stands, not put off past the waits below).
volatile int shared = 0;
// That the slot ran: relaxed, so waiting for it orders nothing either.
std::atomic<bool> slotRan{false};

void raceInASlot() {
  QThread worker;
  worker.start();
  QObject receiver;
  receiver.moveToThread(&worker);
  QObject sender;
  const auto slot = [] {
    shared = shared + 1;
    slotRan.store(true, std::memory_order_relaxed);
  };
  QObject::connect(&sender, &QObject::objectNameChanged, &receiver, slot, Qt::QueuedConnection);
  sender.setObjectName(QStringLiteral("go"));  // the slot runs on the worker...
  shared = shared + 1;                         // ...while this runs here
  while (!slotRan.load(std::memory_order_relaxed)) QThread::msleep(1);
  worker.quit();
  worker.wait();
}

void raceInATask() {
  auto task = QtConcurrent::run([] { shared = shared + 1; });
  shared = shared + 1;
  task.waitForFinished();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "task") == 0)
    raceInATask();
  else
    raceInASlot();
  return shared == 2 ? 0 : 1;
}
