#!/usr/bin/python3
# Makes the exercise break's demonstration clip: a figure doing jumping jacks,
# drawn here frame by frame (our own animation) at the size the overlay shows it,
# 640 x 360, 24 frames a second, two jumps, VP9 in MP4, no sound. Smooth,
# anti-aliased limbs on the overlay's dark card colour, so nothing is scaled up.
# Run from this folder with Debian's python3-numpy and ffmpeg; the result is committed.
import math
import subprocess

import numpy as np

W, H, FPS, SECONDS = 640, 360, 24, 2
BACKGROUND = np.array([0x1D, 0x1F, 0x26], dtype=np.float32)
FLOOR = np.array([0x2A, 0x2D, 0x37], dtype=np.float32)
FIGURE = np.array([0x7A, 0xA4, 0xFF], dtype=np.float32)

ys, xs = np.mgrid[0:H, 0:W].astype(np.float32) + 0.5


def coverage(distance, radius):
    # Anti-aliased edge: one pixel of ramp at the shape's border.
    return np.clip(radius - distance + 0.5, 0.0, 1.0)


def capsule(a, b, radius):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = np.clip(((xs - ax) * dx + (ys - ay) * dy) / max(dx * dx + dy * dy, 1e-6), 0.0, 1.0)
    return coverage(np.hypot(xs - (ax + t * dx), ys - (ay + t * dy)), radius)


def ellipse(cx, cy, rx, ry):
    return np.clip(1.0 - (np.hypot((xs - cx) / rx, (ys - cy) / ry) - 1.0) * min(rx, ry), 0.0, 1.0)


def limb(origin, angle, length):
    # Angle in degrees from straight down, positive towards the figure's left (screen right).
    r = math.radians(angle)
    return origin, (origin[0] + length * math.sin(r), origin[1] + length * math.cos(r))


def frame(t):
    p = (1 - math.cos(2 * math.pi * t)) / 2  # 0: together, 1: apart; one jump a second
    lift = 14 * math.sin(math.pi * p)  # a little hop between the two poses
    cx, floor = W / 2, 318
    hip = (cx, floor - 118 - lift)
    neck = (cx, hip[1] - 96)
    head = (cx, neck[1] - 34)
    arm, leg = 18 + 122 * p, 4 + 20 * p
    shape = np.zeros((H, W), dtype=np.float32)
    shape = np.maximum(shape, capsule(neck, hip, 15))
    shape = np.maximum(shape, ellipse(head[0], head[1], 24, 24))
    for side in (-1, 1):
        shoulder = (cx + side * 14, neck[1] + 10)
        shape = np.maximum(shape, capsule(*limb(shoulder, side * arm, 92), 8))
        knee_origin = (cx + side * 8, hip[1])
        shape = np.maximum(shape, capsule(*limb(knee_origin, side * leg, 112), 10))
    ground = ellipse(cx, floor + 6, 70 - 10 * (lift / 14), 8) * 0.9
    image = np.empty((H, W, 3), dtype=np.float32)
    image[:] = BACKGROUND
    image = image * (1 - ground[..., None]) + FLOOR * ground[..., None]
    image = image * (1 - shape[..., None]) + FIGURE * shape[..., None]
    return np.clip(image + 0.5, 0, 255).astype(np.uint8)


def main():
    encoder = subprocess.Popen(
        ["ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{W}x{H}", "-r",
         str(FPS), "-i", "-", "-an", "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "40", "-pix_fmt", "yuv420p",
         "-movflags", "+faststart", "jumping_jacks_demo_video.mp4"],
        stdin=subprocess.PIPE)
    for i in range(FPS * SECONDS):
        encoder.stdin.write(frame(i / FPS).tobytes())
    encoder.stdin.close()
    if encoder.wait() != 0:
        raise SystemExit("ffmpeg failed")


if __name__ == "__main__":
    main()
