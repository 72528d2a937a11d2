#pragma once

#include "platform/AppIdentity.h"

#include <filesystem>
#include <functional>

namespace norv::platform {

// macOS form: the bundle identifier of the innermost ".app" folder holding
// `executable`, read from its Contents/Info.plist (XML form).
std::optional<std::string> bundleIdentifierForExecutable(const std::filesystem::path& executable);

// The macOS rule over a source of executable paths (proc_pidpath on macOS).
class BundleAppIdentityResolver final : public IAppIdentityResolver {
 public:
  using ExecutablePath = std::function<std::optional<std::filesystem::path>(pid_t)>;
  explicit BundleAppIdentityResolver(ExecutablePath executablePath);
  std::optional<std::string> applicationId(pid_t pid) override;

 private:
  ExecutablePath executablePath_;
};

}  // namespace norv::platform
