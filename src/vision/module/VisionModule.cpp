// The vision module itself: everything that maps OpenCV or Qt Multimedia, behind the
// one function the app looks up.

#include <mutex>

#include "vision/ExerciseChain.h"
#include "vision/ExerciseClassifier.h"
#include "vision/PostureChain.h"
#include "vision/camera/QtCameraFrameSource.h"
#include "vision/module/IVisionModule.h"
#include "vision/views/WorkoutDemoView.h"

namespace norv::vision {
namespace {

class VisionModule final : public IVisionModule {
 public:
  std::unique_ptr<IVideoFrameSource> makeCameraSource() override { return std::make_unique<QtCameraFrameSource>(); }

  std::unique_ptr<IPostureChain> makePostureChain(const ModelFolders& folders) override {
    return std::make_unique<PostureMonitoringVideoProcessingChain>(folders);
  }

  std::unique_ptr<IExerciseChain> makeExerciseChain(
      const ModelFolders& folders, std::function<void(const std::string& message)> onUnavailable) override {
    std::call_once(classifiersMade_, [&] {
      classifiers_ = std::make_unique<ExerciseClassifierStore>(folders, std::move(onUnavailable));
      chains_ = exerciseChains(*classifiers_, folders);
    });
    return chains_();
  }

  QWidget* makeWorkoutDemoView(QWidget* parent) override { return new WorkoutDemoView(parent); }

 private:
  std::once_flag classifiersMade_;
  std::unique_ptr<ExerciseClassifierStore> classifiers_;
  std::function<std::unique_ptr<IExerciseChain>()> chains_;
};

}  // namespace
}  // namespace norv::vision

extern "C" __attribute__((visibility("default"))) norv::vision::IVisionModule* norv_vision_module(
    int interfaceVersion) {
  if (interfaceVersion != norv::vision::IVisionModule::kInterfaceVersion) return nullptr;
  // Never destroyed: frames and chains it made may be let go of until the process ends.
  static auto* module = new norv::vision::VisionModule();
  return module;
}
