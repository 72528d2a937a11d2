#pragma once

#include <functional>

namespace norv::vision {

// Runs `work` with every loop OpenCV starts in it on the calling thread, leaving the thread
// count of other OpenCV users alone (cv::setNumThreads is process-wide). A frame scored every
// few seconds costs about half the CPU on one thread that OpenCV's pool spends on it. While
// `work` runs, loops OpenCV starts on other threads also stay on theirs. Rethrows what `work`
// throws.
void runOpenCvOnThisThread(const std::function<void()>& work);

}  // namespace norv::vision
