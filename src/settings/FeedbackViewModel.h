#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace norv::core {
class IFeedbackDataSource;
}
namespace norv::ports {
class IHardwareId;
}  // namespace norv::ports

namespace norv::settings {

inline constexpr int kFeedbackLimit = 10000;

// The feedback form. Every send ends (the HTTP client has a transfer timeout);
// a press of "Send" while one is under way is ignored.
class FeedbackViewModel : public QObject {
  Q_OBJECT
 public:
  FeedbackViewModel(core::IFeedbackDataSource& feedback, ports::IHardwareId& hardwareId, QObject* parent = nullptr);

  const QString& feedbackText() const { return feedbackText_; }
  void setFeedbackText(const QString& text);
  bool isLoading() const { return isLoading_; }
  const std::optional<QString>& errorMessage() const { return errorMessage_; }
  bool isSuccessfullySent() const { return isSuccessfullySent_; }
  // "Send" is offered once the trimmed text holds something, and not while sending.
  bool canSend() const;

  void sendFeedback();

  // Characters as the user sees them (an emoji or a letter with its marks counts once).
  static int characterCount(const QString& text);

 signals:
  void changed();

 private:
  core::IFeedbackDataSource& feedback_;
  ports::IHardwareId& hardwareId_;
  QString feedbackText_;
  bool isLoading_ = false;
  std::optional<QString> errorMessage_;
  bool isSuccessfullySent_ = false;
};

}  // namespace norv::settings
