#pragma once

namespace norv::vision {

// Which way the user faces the camera in one frame; none when no person can be measured.
enum class PostureView { none, frontal, side };

// What one frame measures of a sitting user, as the posture rules and the calibration read it.
struct PostureMeasures {
  PostureView view = PostureView::none;
  bool facing = false;  // the face looks at the camera (then only the frontal rule may score)
  double a = 0, b = 0;  // frontal: rise, face; side: slope
  bool hipUsable = false;
  double lean = 0;  // side with a hip: the shoulder ahead of the hip over its height above it
  // Frontal only: the head turned aside over square shoulders (not scored), or the shoulders
  // below the picture (then only the frame-height measures are).
  bool turned = false;
  bool faceOnly = false;
  // No view: the face is seen but a shoulder lies past the picture's left or right edge (the user
  // sits to one side of the camera's picture).
  bool offToOneSide = false;
  // In frame heights: the eyes apart and their height (frontal); the eyes (frontal) or the
  // ear (side-on) above the shoulder line (0 where the shoulders are not seen).
  double eyeSpan = 0, eyeY = 0, neck = 0;
  // Where the user sits in the picture, in frame heights from its top left corner: the eyes
  // (side-on the ear) and the shoulders' middle (side-on the shoulder); and the user's size, the
  // shoulders' width (side-on the ear's height above the shoulder). Zero where not seen.
  double headX = 0, headY = 0, bodyX = 0, bodyY = 0, size = 0;
};

}  // namespace norv::vision
