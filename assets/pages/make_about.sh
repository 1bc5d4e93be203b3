#!/usr/bin/env bash
# Draws about.jpg, the banner of the packaged about page, beside this script (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 780x300 gradient:'#5a8f16'-'#1f3306' -quality 82 about.jpg
