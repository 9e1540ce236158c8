#!/bin/sh
# Times the batch face against a floor, the dialogue and the peers, on a
# million questions (bench/batch.py says how).
#
#   bench/batch.sh [OPTION...] BUILD_DIR
exec python3 "$(dirname "$0")/batch.py" "$@"
