/*
 * Writes a PostureCalibration to indented JSON and reads it back, keeping each view only where its
 * key numbers are usable. Shoulder places that are unknown are left out and read back as none.
 * Lengths that are missing or not above zero read as 0, which marks an older file.
 */
#include "vision/PostureCalibration.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace norv::vision {

namespace {

// Both fields there, finite and above zero where they are lengths.
std::optional<double> number(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  // Anything that is not a JSON number, or is infinite or NaN, reads as missing.
  if (!value.isDouble() || !std::isfinite(value.toDouble())) return std::nullopt;
  return value.toDouble();
}

// A place in the frame: none where an older file left it out.
std::optional<double> place(const QJsonObject& object, const char* key) {
  const auto value = number(object, key);
  // A negative place is treated as unknown, like a missing one.
  return value && *value >= 0 ? value : std::nullopt;
}

void insertPlace(QJsonObject& object, const char* key, const std::optional<double>& value) {
  // An unknown place is left out of the file rather than written, so fromJson reads it back as
  // none.
  if (value) object.insert(QLatin1String(key), *value);
}

}  // namespace

std::string PostureCalibration::toJson() const {
  QJsonObject root;
  if (frontal) {
    QJsonObject view{{"rise", frontal->rise},
                     {"face", frontal->face},
                     {"eyeSpan", frontal->eyeSpan},
                     {"eyeY", frontal->eyeY},
                     {"neck", frontal->neck}};
    insertPlace(view, "shoulderX", frontal->shoulderX);
    insertPlace(view, "shoulderY", frontal->shoulderY);
    root.insert("frontal", view);
  }
  if (side) {
    QJsonObject view{{"slope", side->slope}, {"neck", side->neck}};
    insertPlace(view, "shoulderX", side->shoulderX);
    insertPlace(view, "shoulderY", side->shoulderY);
    root.insert("side", view);
  }
  // Only written when true; a missing key reads back as false.
  if (automatic) root.insert("automatic", true);
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

PostureCalibration PostureCalibration::fromJson(const std::string& text) {
  PostureCalibration calibration;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
  // Text that is not a JSON object gives a calibration with no views and automatic false.
  if (!document.isObject()) return calibration;
  const QJsonObject root = document.object();
  const QJsonObject frontal = root.value("frontal").toObject(), side = root.value("side").toObject();
  // A frame-height field missing or not a length is unknown (0): an older file.
  const auto length = [](const QJsonObject& object, const char* key) {
    const auto value = number(object, key);
    return value && *value > 0 ? *value : 0.0;
  };
  const auto rise = number(frontal, "rise"), face = number(frontal, "face");
  // The frontal view is kept only when rise and face are both above zero; if either is missing or
  // not positive, the view stays uncalibrated.
  if (rise && face && *rise > 0 && *face > 0)
    calibration.frontal = Frontal{*rise,
                                  *face,
                                  length(frontal, "eyeSpan"),
                                  length(frontal, "eyeY"),
                                  length(frontal, "neck"),
                                  place(frontal, "shoulderX"),
                                  place(frontal, "shoulderY")};
  calibration.automatic = root.value("automatic").toBool(false);
  // The side view needs only a finite slope, of either sign; its neck and places may be missing.
  if (const auto slope = number(side, "slope"))
    calibration.side = Side{*slope, length(side, "neck"), place(side, "shoulderX"), place(side, "shoulderY")};
  return calibration;
}

}  // namespace norv::vision
