#!/bin/sh
# Synthesises every WAV under assets/AudioAssets/ (Python standard library only).
set -eu
/usr/bin/python3 "$(cd "$(dirname "$0")" && pwd)/build.py" "$@"
