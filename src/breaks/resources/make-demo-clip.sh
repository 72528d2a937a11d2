#!/bin/sh
# Makes the exercise break's demonstration clip: a figure doing jumping jacks, drawn
# by ffmpeg (our own synthetic animation), 16:9, two seconds, VP9 in MP4, no sound.
# Run from this folder with Debian's ffmpeg; the result is committed.
set -eu
A="lt(mod(t\,1)\,0.5)"   # arms up, legs apart
B="gte(mod(t\,1)\,0.5)"  # arms down, legs together
ffmpeg -y -loglevel error -f lavfi -i "color=c=0xEEF2FA:s=320x180:r=12:d=2" -vf "\
drawbox=x=0:y=150:w=320:h=30:color=0xC9D6EE:t=fill,\
drawbox=x=150:y=28:w=20:h=20:color=0x1450D8:t=fill,\
drawbox=x=153:y=50:w=14:h=52:color=0x1450D8:t=fill,\
drawbox=x=128:y=20:w=8:h=40:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=184:y=20:w=8:h=40:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=136:y=52:w=17:h=8:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=167:y=52:w=17:h=8:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=132:y=100:w=12:h=50:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=176:y=100:w=12:h=50:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=144:y=96:w=32:h=8:color=0x1450D8:t=fill:enable='$A',\
drawbox=x=143:y=52:w=8:h=46:color=0x1450D8:t=fill:enable='$B',\
drawbox=x=169:y=52:w=8:h=46:color=0x1450D8:t=fill:enable='$B',\
drawbox=x=152:y=100:w=7:h=50:color=0x1450D8:t=fill:enable='$B',\
drawbox=x=161:y=100:w=7:h=50:color=0x1450D8:t=fill:enable='$B'" \
  -an -c:v libvpx-vp9 -b:v 0 -crf 50 -pix_fmt yuv420p -movflags +faststart jumping_jacks_demo_video.mp4
