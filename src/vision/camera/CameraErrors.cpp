/*
 * Maps each error code to text. title and message return user-facing English wrapped in
 * QT_TRANSLATE_NOOP, which only marks the literal for translation extraction and returns it
 * unchanged. Translating it is left to whoever shows it, under the CameraClientError context. what
 * gives the code's own name for logs.
 */
#include "vision/camera/CameraErrors.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace norv::vision {

std::string CameraClientError::title() const {
  switch (code_) {
    case Code::cameraNotAuthorized:
      return QT_TRANSLATE_NOOP("norv::vision::CameraClientError", "Camera Access Required");
    case Code::restrictedAccess:
      return QT_TRANSLATE_NOOP("norv::vision::CameraClientError", "Unable to access your camera");
    case Code::unknown:
      // Breaking out reaches the shared fallback after the switch, which also catches any value
      // cast into the enum outside its enumerators.
      break;
  }
  return QT_TRANSLATE_NOOP("norv::vision::CameraClientError", "An unknown error occurred");
}

std::string CameraClientError::message() const {
  switch (code_) {
    case Code::cameraNotAuthorized:
      return QT_TRANSLATE_NOOP(
          "norv::vision::CameraClientError",
          "Norv needs access to your camera. Please allow camera access in your system's settings.");
    case Code::restrictedAccess:
      return QT_TRANSLATE_NOOP("norv::vision::CameraClientError",
                               "Norv can't access your camera because your camera is restricted.");
    case Code::unknown:
      break;
  }
  return QT_TRANSLATE_NOOP("norv::vision::CameraClientError",
                           "Norv couldn't retrieve the authorization status for your camera.");
}

// String literals have static storage, so the pointer outlives the exception, and nothing here
// allocates or throws.
const char* CameraClientError::what() const noexcept {
  switch (code_) {
    case Code::cameraNotAuthorized:
      return "cameraNotAuthorized";
    case Code::restrictedAccess:
      return "restrictedAccess";
    case Code::unknown:
      break;
  }
  return "unknown";
}

const char* CameraError::what() const noexcept {
  switch (code_) {
    case Code::deviceNotAvailable:
      return "deviceNotAvailable";
    case Code::addInputFailed:
      return "addInputFailed";
    case Code::addOutputFailed:
      return "addOutputFailed";
    case Code::tooManyConnection:
      return "tooManyConnection";
    case Code::connectionNotFound:
      // An out-of-range code also reports "connectionNotFound", since it shares this fallback.
      break;
  }
  return "connectionNotFound";
}

}  // namespace norv::vision
