#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "tests/support/TestEnvironment.h"
#include "tests/support/VisionFixtures.h"
#include "vision/KeypointModel.h"
#include "vision/OnnxModel.h"

namespace norv::vision {
namespace {

// Opset 11 gives a Clip its bounds as inputs, which OpenCV 4.6 does not read by itself.
TEST(OnnxLoadingTest, ClipsWithConstantBoundsClipAsTheFileSays) {
  auto net = loadOnnxNet(test::generatedModels() / "clips" / "Clips.onnx");
  const int shape[] = {1, 1, 1, 5};
  const float values[] = {-4, -1, 1, 2.5f, 4};
  const cv::Mat input(4, shape, CV_32F, const_cast<float*>(values));
  struct Case {
    const char* output;
    std::vector<float> want;
  } cases[] = {
      {"fused", {0, 0, 3, 6, 6}},  // 2x + 1 = -7, -1, 3, 6, 9, then 0..6
      {"low", {-1, -1, 1, 2.5f, 4}},
      {"high", {-4, -1, 1, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    net.setInput(input, "x");
    const cv::Mat out = net.forward(c.output);
    ASSERT_EQ(out.total(), c.want.size());
    EXPECT_EQ(std::vector<float>(out.ptr<float>(), out.ptr<float>() + out.total()), c.want);
  }
}

TEST(OnnxLoadingTest, AClipWithComputedBoundsIsALoadError) {
  EXPECT_THROW(loadOnnxNet(test::generatedModels() / "clips" / "ComputedClip.onnx"), ModelLoadError);
}

// A FIFO where the model should be once hung the loading in open() for good:
// posture monitoring never started, and quitting waited on the stuck task.
TEST(OnnxLoadingTest, AModelThatIsNotARegularFileIsALoadErrorAtOnce) {
  const auto folder = test::makeTempDir("fifo-models");
  const auto fifo = folder / "movenet-thunder.onnx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.onnx");
  struct Case {
    const char* name;
    std::function<void()> load;
  } cases[] = {
      {"the network from a FIFO", [&] { loadOnnxNet(fifo); }},
      {"the interface from a FIFO", [&] { readOnnxModelInfo(fifo); }},
      {"the keypoint model from a FIFO", [&] { KeypointModel model(fifo); }},
      {"the network from a folder", [&] { loadOnnxNet(folder / "folder.onnx"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = std::async(std::launch::async, [&] {
      try {
        c.load();
      } catch (const ModelLoadError& error) {
        return std::string(error.what());
      }
      return std::string("loaded");
    });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Let the stuck open go on, so the test can end and say so.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) ::close(writer);
      ADD_FAILURE() << "the load waited on the FIFO";
    }
    EXPECT_NE(result.get().find("is not a regular file."), std::string::npos);
  }
}

}  // namespace
}  // namespace norv::vision
