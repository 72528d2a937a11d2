#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/time/Clock.h"
#include "vision/IExerciseChain.h"
#include "vision/IPostureChain.h"
#include "vision/ModelFolders.h"
#include "vision/camera/VideoFrameSource.h"

class QWidget;

namespace norv::vision {

// What the vision module (OpenCV's networks, the Haar cascade, Qt Multimedia's camera and
// player) offers the app. The app loads the module when a camera feature first starts, so a
// user without one never maps those libraries. One instance per process, made by the module.
class IVisionModule {
 public:
  // Raised whenever this interface changes: an app refuses a module of another version.
  static constexpr int kInterfaceVersion = 3;
  // The function the module exports, as `extern "C"`.
  static constexpr char kEntryPoint[] = "norv_vision_module";
  using EntryPoint = IVisionModule* (*)(int interfaceVersion);

  virtual ~IVisionModule() = default;

  // The system camera. GUI thread.
  virtual std::unique_ptr<IVideoFrameSource> makeCameraSource() = 0;
  // A posture pipeline over the models of the folders; throws ModelLoadError. Any thread.
  virtual std::unique_ptr<IPostureChain> makePostureChain(const ModelFolders& folders) = 0;
  // A new exercise chain for one break; null when the models cannot be used. A missing
  // model goes once to `onUnavailable` (the first call's folders and handler hold for
  // the process). Any thread.
  virtual std::unique_ptr<IExerciseChain> makeExerciseChain(
      const ModelFolders& folders, std::function<void(const std::string& message)> onUnavailable) = 0;
  // The exercise break's looping demonstration clip; the parent owns it. GUI thread.
  virtual QWidget* makeWorkoutDemoView(QWidget* parent) = 0;
};

}  // namespace norv::vision
