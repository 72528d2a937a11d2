#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>

#include "vision/OpenCvThreads.h"

namespace norv::vision {
namespace {

// The threads that run the steps of one OpenCV loop, each step doing some real work.
std::set<std::thread::id> loopThreads() {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  cv::parallel_for_(cv::Range(0, 64), [&](const cv::Range&) {
    cv::Mat a(64, 64, CV_32F), b;
    cv::randu(a, 0, 1);
    for (int i = 0; i < 20; ++i) cv::gemm(a, a, 1, cv::noArray(), 0, b);
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  // The loop ends at the pool's own wait, which ThreadSanitizer cannot see: read under our lock.
  std::lock_guard lock(mutex);
  return threads;
}

// The posture worker's case: a thread of its own whose OpenCV work must not spread.
TEST(OpenCvThreadsTest, LoopsInsideStayOnTheCallingThread) {
  std::thread::id worker;
  std::set<std::thread::id> inside;
  std::thread([&] {
    worker = std::this_thread::get_id();
    runOpenCvOnThisThread([&] { inside = loopThreads(); });
  }).join();
  EXPECT_EQ(inside, std::set<std::thread::id>{worker});
  // For the record: the same loop outside, with OpenCV's own pool.
  std::printf("outside: %zu threads of OpenCV's %d\n", loopThreads().size(), cv::getNumThreads());
}

TEST(OpenCvThreadsTest, WhatTheWorkThrowsComesOutAndTheNextRunStillWorks) {
  EXPECT_THROW(runOpenCvOnThisThread([] { throw std::runtime_error("the model failed"); }), std::runtime_error);
  bool ran = false;
  runOpenCvOnThisThread([&] { ran = loopThreads() == std::set<std::thread::id>{std::this_thread::get_id()}; });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace norv::vision
