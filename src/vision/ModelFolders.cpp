/*
 * Finds model files by name across an ordered list of folders, where the first folder holding
 * name.onnx wins. modelsDirectory builds that list from an override environment variable alone
 * when it is set. Otherwise it uses the user's data folder, then each absolute XDG data directory,
 * then the package folders, dropping repeats.
 */
#include "vision/ModelFolders.h"

#include <algorithm>
#include <cstdlib>

namespace norv::vision {

std::filesystem::path ModelFolders::file(const std::string& name) const {
  for (const auto& folder : folders_) {
    std::error_code ec;
    auto candidate = folder / (name + ".onnx");
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  // With no match, the path in the first folder comes back, or a bare relative name when there are
  // no folders, so a missing model still yields a path.
  return (folders_.empty() ? std::filesystem::path() : folders_.front()) / (name + ".onnx");
}

bool ModelFolders::has(const std::string& name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(file(name), ec);
}

ModelFolders modelsDirectory(const std::filesystem::path& userDataFolder,
                             const std::vector<std::filesystem::path>& packageFolders) {
  if (const char* overridden = std::getenv("NORV_MODELS_DIR"); overridden && *overridden)
    return ModelFolders(std::filesystem::path(overridden));
  std::vector<std::filesystem::path> folders{userDataFolder / "models"};
  const auto add = [&folders](const std::filesystem::path& folder) {
    const auto normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) folders.push_back(normal);
  };
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share/:/usr/share/";
  std::size_t start = 0;
  // Splits on colons: "/a::/b" gives "/a", an empty entry that is skipped, and "/b". A trailing
  // colon leaves one empty last entry, which is skipped too.
  while (start <= list.size()) {
    const auto end = std::min(list.find(':', start), list.size());
    const std::filesystem::path entry = list.substr(start, end - start);
    // Relative entries are invalid and ignored.
    if (entry.is_absolute()) add(entry / "com.brindlelabs.norv" / "models");
    start = end + 1;
  }
  for (const auto& folder : packageFolders)
    if (!folder.empty()) add(folder);
  return ModelFolders(std::move(folders));
}

std::filesystem::path modelFile(const ModelFolders& folders, const std::string& name) { return folders.file(name); }

}  // namespace norv::vision
