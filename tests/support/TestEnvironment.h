#pragma once

#include <filesystem>
#include <string>

namespace norv::test {

// The temporary folder that stands in for HOME in this test process. The
// XDG folders live below it; it is removed when the process ends.
const std::filesystem::path& homeDir();

// A fresh, empty folder below the temporary HOME, unique per call.
std::filesystem::path makeTempDir(const std::string& prefix = "tmp");

// Where tests drop artefacts meant for review (screenshots, logs): the build
// folder's test-output, or the temporary HOME when run outside CTest.
std::filesystem::path outputDir();

// The whole file, byte for byte; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Replaces the file's content with `text`, byte for byte; missing folders on the way are made.
void writeFile(const std::filesystem::path& path, const std::string& text);

// Called by the shared mains before anything else runs.
void setUpProcessEnvironment();

}  // namespace norv::test
