#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norv::vision {

// The exercises that count as repetitions.
enum class WorkoutExercise { jumpingJacks, burpees, lunges };
std::string_view rawValue(WorkoutExercise exercise);
// Exact, case-sensitive; any other text gives none.
std::optional<WorkoutExercise> workoutExerciseFromRawValue(std::string_view text);

// What the listeners are told after each window.
struct ActionPrediction {
  std::string label;
  std::optional<double> confidence;

  static constexpr char kNoPerson[] = "No Person";
  static constexpr char kLowConfidence[] = "Low Confidence";
  static ActionPrediction noPerson() { return {kNoPerson, std::nullopt}; }
  static ActionPrediction lowConfidence() { return {kLowConfidence, std::nullopt}; }
  friend bool operator==(const ActionPrediction&, const ActionPrediction&) = default;
};

}  // namespace norv::vision
