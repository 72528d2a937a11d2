/*
 * Maps each workout exercise to its display text and back. The reverse lookup tries each exercise
 * in turn and gives none for any text that matches no display text exactly.
 */
#include "vision/ExercisePrediction.h"

namespace norv::vision {

std::string_view rawValue(WorkoutExercise exercise) {
  switch (exercise) {
    case WorkoutExercise::jumpingJacks:
      return "Jumping Jacks";
    case WorkoutExercise::burpees:
      return "Burpees";
    case WorkoutExercise::lunges:
      break;
  }
  return "Lunges";
}

std::optional<WorkoutExercise> workoutExerciseFromRawValue(std::string_view text) {
  for (auto exercise : {WorkoutExercise::jumpingJacks, WorkoutExercise::burpees, WorkoutExercise::lunges})
    if (rawValue(exercise) == text) return exercise;
  return std::nullopt;
}

}  // namespace norv::vision
