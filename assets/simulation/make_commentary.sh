#!/usr/bin/env bash
# Makes the replay's commentary clips with synthesised speech: one small WAV per clip name that the
# simulation data can ask for. Run it again after changing a line; the outputs are committed.
#   assets/simulation/make_commentary.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="$here/commentary"
mkdir -p "$out"

# clip name | what the commentator says
lines=(
  "crowd_start|And they're off! A good, level break, and they settle into their stride."
  "crowd_finish|They race to the line! Here they come, the crowd are on their feet!"
)

for line in "${lines[@]}"; do
  name=${line%%|*}
  text=${line#*|}
  raw=$(mktemp --suffix=.wav)
  espeak-ng -v en-gb -s 175 -p 45 -a 120 -w "$raw" "$text"
  # 16 kHz mono keeps the files small; a short fade avoids a click where the clip loops.
  sox "$raw" -r 16000 -c 1 -b 16 "$out/$name.wav" fade t 0.02 -0 0.05 pad 0 0.4
  rm -f "$raw"
done
