/*
 * Loads generated ONNX files with Clip nodes through loadOnnxNet. It checks that constant bounds
 * given as inputs are applied on each named output, and that bounds which must be computed make
 * loading throw ModelLoadError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "breaks/vision/OnnxModel.h"
#include "tests/support/VisionFixtures.h"

namespace norv::breaks {
namespace {

// Opset 11 gives a Clip its bounds as inputs, which OpenCV 4.6 does not read by itself.
TEST(OnnxLoadingTest, ClipsWithConstantBoundsClipAsTheFileSays) {
  auto net = loadOnnxNet(test::generatedModels() / "clips" / "Clips.onnx");
  const int shape[] = {1, 1, 1, 5};
  const float values[] = {-4, -1, 1, 2.5f, 4};
  // The Mat wraps the array without copying, as a 1x1x1x5 tensor; the const_cast only satisfies
  // the constructor.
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
    // The size is asserted first so the element comparison never reads past the output; for
    // "high", 2.5 and 4 clip to 2.
    ASSERT_EQ(out.total(), c.want.size());
    EXPECT_EQ(std::vector<float>(out.ptr<float>(), out.ptr<float>() + out.total()), c.want);
  }
}

TEST(OnnxLoadingTest, AClipWithComputedBoundsIsALoadError) {
  EXPECT_THROW(loadOnnxNet(test::generatedModels() / "clips" / "ComputedClip.onnx"), ModelLoadError);
}

}  // namespace
}  // namespace norv::breaks
