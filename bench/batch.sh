#!/bin/sh
# Times the batch face against a floor, the dialogue and the peers, on a
# million questions (bench/batch.py says how); with --instructions, counts
# its instructions per question with callgrind instead.
#
#   bench/batch.sh [--instructions] [OPTION...] BUILD_DIR
exec python3 "$(dirname "$0")/batch.py" "$@"
