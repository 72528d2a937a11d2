#pragma once

#include <exception>
#include <string>

namespace norv::vision {

// Permission problems; shown to the user as an alert with these texts, in English
// (translated where shown, in the context "norv::vision::CameraClientError").
class CameraClientError : public std::exception {
 public:
  enum class Code { cameraNotAuthorized, restrictedAccess, unknown };
  explicit CameraClientError(Code code) : code_(code) {}
  Code code() const { return code_; }
  std::string title() const;
  std::string message() const;
  const char* what() const noexcept override;

 private:
  Code code_;
};

// Configuration problems; passed on to the caller, shown by their case name.
class CameraError : public std::exception {
 public:
  enum class Code { deviceNotAvailable, addInputFailed, addOutputFailed, tooManyConnection, connectionNotFound };
  explicit CameraError(Code code) : code_(code) {}
  Code code() const { return code_; }
  const char* what() const noexcept override;

 private:
  Code code_;
};

}  // namespace norv::vision
