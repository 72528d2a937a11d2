#pragma once

#include "vision/Keypoints.h"
#include "vision/PostureMeasures.h"

namespace norv::vision {

// Whether a frame's keypoints are a person's skeleton, before they may become the upright pose: a
// face of a user's size at a desk (the nose, both eyes, between and above the shoulders facing the
// camera) and shoulders in the proportions real people show (photographs run through the real model: the eyes 0.23 to
// 0.43 of the shoulders' width apart and 1.7 to 2.8 eye spans above the shoulder line; a head low between the shoulders
// 0.8). A picture's stray joints (a building's windows, a dialog, a dog) seldom hold together so.
bool hasABodysProportions(const Keypoints& keypoints, const PostureMeasures& measures, double frameAspect);

}  // namespace norv::vision
