#include "vision/PostureCalibration.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace norv::breaks {

namespace {

// Both fields there, finite and above zero where they are lengths.
std::optional<double> number(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble() || !std::isfinite(value.toDouble())) return std::nullopt;
  return value.toDouble();
}

}  // namespace

std::string PostureCalibration::toJson() const {
  QJsonObject root;
  if (frontal) root.insert("frontal", QJsonObject{{"rise", frontal->rise}, {"face", frontal->face}});
  if (side) root.insert("side", QJsonObject{{"slope", side->slope}});
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

PostureCalibration PostureCalibration::fromJson(const std::string& text) {
  PostureCalibration calibration;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
  if (!document.isObject()) return calibration;
  const QJsonObject root = document.object();
  const QJsonObject frontal = root.value("frontal").toObject(), side = root.value("side").toObject();
  const auto rise = number(frontal, "rise"), face = number(frontal, "face");
  if (rise && face && *rise > 0 && *face > 0) calibration.frontal = Frontal{*rise, *face};
  if (const auto slope = number(side, "slope")) calibration.side = Side{*slope};
  return calibration;
}

}  // namespace norv::breaks
