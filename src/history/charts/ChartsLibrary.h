#pragma once

#include <QString>

#include <filesystem>

#include "history/charts/ChartPlot.h"

namespace norv::history {

// Opens the charts module on first use, once per process, and keeps it: Qt Charts is mapped only
// once a plot is shown. GUI thread.
class ChartsLibrary {
 public:
  explicit ChartsLibrary(std::filesystem::path file) : file_(std::move(file)) {}
  ChartsLibrary(const ChartsLibrary&) = delete;
  ChartsLibrary& operator=(const ChartsLibrary&) = delete;

  // Null when it cannot be loaded; why is in error() (and logged once).
  IChartsModule* module();
  const QString& error() const { return error_; }

  // Where the module lies beside the app or a test in `binaryFolder`, as the vision module does.
  static std::filesystem::path besideBinary(const std::filesystem::path& binaryFolder);

 private:
  std::filesystem::path file_;
  bool tried_ = false;
  IChartsModule* module_ = nullptr;
  QString error_;
};

}  // namespace norv::history
