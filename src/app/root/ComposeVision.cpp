#include <QCoreApplication>

#include "app/root/Compositions.h"
#include "core/storage/Constants.h"
#include "core/usecases/SettingsUseCases.h"
#include "posture/VisionProblemReporter.h"
#include "shell/AlertManager.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/ModuleCameraSource.h"
#include "vision/module/VisionLibrary.h"

namespace norv::app {

Vision composeVision(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f) {
  const auto vision = store.share<breaks::VisionLibrary>(
      environment.visionModule.empty()
          ? breaks::VisionLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString())
          : environment.visionModule);
  breaks::IVideoFrameSource& cameraSource =
      environment.camera ? *environment.camera : store.make<breaks::ModuleCameraSource>(*vision);
  auto& camera = store.make<breaks::SharedCamera>(cameraSource, f.settingsReader);
  // Model problems are told once.
  auto& problems = store.make<breaks::VisionProblemReporter>(f.alerts);
  // The package's folder also beside the app (share/ next to bin/), so a build tree finds the
  // keypoint model its build made.
  const std::filesystem::path appPath =
      environment.appPath.empty() ? std::filesystem::path(QCoreApplication::applicationFilePath().toStdString())
                                  : environment.appPath;
  const breaks::ModelFolders modelsFolder =
      environment.modelsFolder.empty()
          ? breaks::modelsDirectory(
                core::Constants::applicationSupportDirectory(environment.home),
                {appPath.parent_path() / "../share/com.brindlelabs.norv/models", NORV_PACKAGE_MODELS_DIR})
          : breaks::ModelFolders(environment.modelsFolder);
  return Vision{
      .library = vision,
      .camera = camera,
      .problems = problems,
      .modelsFolder = modelsFolder,
      .exerciseChains = [vision, &problems, modelsFolder]() -> std::unique_ptr<breaks::IExerciseChain> {
        breaks::IVisionModule* module = vision->module();
        if (!module) {
          problems.reportExerciseModel(vision->error());
          return nullptr;
        }
        return module->makeExerciseChain(
            modelsFolder, [&problems](const std::string& details) { problems.reportExerciseModel(details); });
      },
      .postureChains = [vision](const breaks::ModelFolders& folders,
                                core::ITimerFactory& timers) -> std::unique_ptr<breaks::IPostureChain> {
        breaks::IVisionModule* module = vision->module();
        if (!module) throw breaks::ModelLoadError(vision->error());
        return module->makePostureChain(folders, timers);
      },
      .workoutDemonstration = [vision](QWidget* parent) -> QWidget* {
        breaks::IVisionModule* module = vision->module();
        return module ? module->makeWorkoutDemoView(parent) : nullptr;
      },
  };
}

}  // namespace norv::app
