#!/bin/sh
# Times the whole program on a scripted session against a floor that makes
# the same reads and writes and nothing else, counts its instructions, heap
# allocations and system calls, and times the page of --draw
# (bench/dialogue.py says how, and which settings it takes).
#
#   bench/run.sh [OPTION...] [BUILD_DIR]
exec python3 "$(dirname "$0")/dialogue.py" "$@"
