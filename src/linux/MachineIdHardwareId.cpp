/*
 * Derives a stable UUID from the machine-id file without exposing the id itself. The file's first
 * line must be exactly 32 hex digits. They are decoded and hashed with HMAC-SHA256 under the fixed
 * app key, then cut to 16 bytes, marked as version 4 and formatted in upper case with dashes. Any
 * other content gives none.
 */
#include "linux/MachineIdHardwareId.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>

#include <cctype>
#include <fstream>

namespace norv::linux {

namespace {

// Norv's key for deriving its own machine identifier (any fixed random value).
constexpr unsigned char kAppKey[16] = {0x4e, 0x6f, 0x72, 0x76, 0x9c, 0x31, 0x4b, 0x8a,
                                       0xa2, 0x57, 0x1d, 0xe0, 0x63, 0xf4, 0x88, 0x2b};

std::string formatUuid(const QByteArray& bytes) {
  const QByteArray hex = bytes.toHex().toUpper();
  std::string text = hex.toStdString();
  // The 32 hex characters split 8-4-4-4-12.
  return text.substr(0, 8) + "-" + text.substr(8, 4) + "-" + text.substr(12, 4) + "-" + text.substr(16, 4) + "-" +
         text.substr(20, 12);
}

}  // namespace

MachineIdHardwareId::MachineIdHardwareId(std::filesystem::path machineIdFile) : file_(std::move(machineIdFile)) {}

std::optional<std::string> MachineIdHardwareId::uuidForMachineId(const std::string& machineId) {
  // getline drops the newline, but a trailing space makes 33 characters and gives none.
  if (machineId.size() != 32) return std::nullopt;
  for (char c : machineId)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  const QByteArray id = QByteArray::fromHex(QByteArray::fromStdString(machineId));
  QByteArray digest = QMessageAuthenticationCode::hash(
      QByteArray(reinterpret_cast<const char*>(kAppKey), sizeof kAppKey), id, QCryptographicHash::Sha256);
  digest.truncate(16);
  // Marked as a random (version 4, RFC 4122 variant) UUID.
  digest[6] = char((digest[6] & 0x0f) | 0x40);
  digest[8] = char((digest[8] & 0x3f) | 0x80);
  return formatUuid(digest);
}

std::optional<std::string> MachineIdHardwareId::uuid() {
  std::ifstream in(file_);
  std::string line;
  // A missing, unreadable or empty file gives none.
  if (!in || !std::getline(in, line)) return std::nullopt;
  return uuidForMachineId(line);
}

}  // namespace norv::linux
