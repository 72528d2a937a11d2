/*
 * Helpers that write test files to disk, creating the parent directories first.
 */
#pragma once

#include <QColor>
#include <QFile>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <string>

namespace norv::test {

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Fills a size×size ARGB square with the colour and saves it in the given format. The path is
// converted with QFile::decodeName.
inline void writeImage(const std::filesystem::path& file, QColor color, int size, const char* format = "PNG") {
  std::filesystem::create_directories(file.parent_path());
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(color);
  image.save(QFile::decodeName(file.native().c_str()), format);
}

}  // namespace norv::test
