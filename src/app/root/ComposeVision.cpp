/*
 * Builds the vision part: the vision library held by shared_ptr, a camera source, the shared
 * camera reading the settings, the problem reporter and the models folders. It also returns three
 * factories that ask the library for its module each time they are called. An empty environment
 * field means the default: the library beside the binary, the module's own camera source, the
 * app's own path and the searched models folders.
 */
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
  // Each factory lambda below copies this shared_ptr, so the library lives as long as any copy of
  // a factory does.
  const auto vision = store.share<vision::VisionLibrary>(
      environment.visionModule.empty()
          ? vision::VisionLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString())
          : environment.visionModule);
  // A camera given by the environment replaces the module's source.
  vision::IVideoFrameSource& cameraSource =
      environment.camera ? *environment.camera : store.make<vision::ModuleCameraSource>(*vision);
  auto& camera = store.make<vision::SharedCamera>(cameraSource, f.settingsReader);
  // Model problems are told once.
  auto& problems = store.make<posture::VisionProblemReporter>(f.alerts);
  // The package's folder also beside the app (share/ next to bin/), so a build tree finds the
  // keypoint model its build made.
  const std::filesystem::path appPath =
      environment.appPath.empty() ? std::filesystem::path(QCoreApplication::applicationFilePath().toStdString())
                                  : environment.appPath;
  // The default search takes the support folder plus two package folders, one relative to the
  // binary and one fixed at build time.
  const vision::ModelFolders modelsFolder =
      environment.modelsFolder.empty()
          ? vision::modelsDirectory(
                core::Constants::applicationSupportDirectory(environment.home),
                {appPath.parent_path() / "../share/com.brindlelabs.norv/models", NORV_PACKAGE_MODELS_DIR})
          : vision::ModelFolders(environment.modelsFolder);
  return Vision{
      .library = vision,
      .camera = camera,
      .problems = problems,
      .modelsFolder = modelsFolder,
      .exerciseChains = [vision, &problems, modelsFolder]() -> std::unique_ptr<vision::IExerciseChain> {
        vision::IVisionModule* module = vision->module();
        // Without a module, the exercise factory reports the library's error and returns null. It
        // captures problems by reference, so the reporter must outlive the factory.
        if (!module) {
          problems.reportExerciseModel(vision->error());
          return nullptr;
        }
        return module->makeExerciseChain(
            modelsFolder, [&problems](const std::string& details) { problems.reportExerciseModel(details); });
      },
      .postureChains = [vision](const vision::ModelFolders& folders) -> std::unique_ptr<vision::IPostureChain> {
        vision::IVisionModule* module = vision->module();
        // The posture factory throws ModelLoadError instead of returning null, so its caller must
        // catch it.
        if (!module) throw vision::ModelLoadError(vision->error());
        return module->makePostureChain(folders);
      },
      .workoutDemonstration = [vision](QWidget* parent) -> QWidget* {
        vision::IVisionModule* module = vision->module();
        // Without a module the demonstration view is null and nothing is reported.
        return module ? module->makeWorkoutDemoView(parent) : nullptr;
      },
  };
}

}  // namespace norv::app
