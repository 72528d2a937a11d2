#include "vision/OpenCvThreads.h"

#include <exception>

#include <opencv2/core/utility.hpp>

namespace norv::vision {

namespace {

class Once final : public cv::ParallelLoopBody {
 public:
  Once(const std::function<void()>& work, std::exception_ptr& failure) : work_(work), failure_(failure) {}
  void operator()(const cv::Range&) const override {
    // Caught here so that OpenCV's own loop always ends normally and lets later loops spread.
    try {
      work_();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

 private:
  const std::function<void()>& work_;
  std::exception_ptr& failure_;
};

}  // namespace

void runOpenCvOnThisThread(const std::function<void()>& work) {
  // OpenCV runs a loop started inside one of its own loops on the thread that starts it: a loop
  // of one step runs `work` here, and every loop in it stays here too.
  std::exception_ptr failure;
  cv::parallel_for_(cv::Range(0, 1), Once(work, failure));
  if (failure) std::rethrow_exception(failure);
}

}  // namespace norv::vision
