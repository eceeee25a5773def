#!/bin/bash
# Checks that the newcomer play starts the stand-in with exactly the options that scripts/run gives it, so that what the
# play walks is the character that a player meets.
set -euo pipefail
cd "$(dirname "$0")/../../.."

play=standin/plays/newcomer.play
run=$(sed -n 's/^start_standin "\$bin\/doziv-standin"\( \|$\)//p' scripts/run)
played=$(sed -n 's/^# standin: //p' "$play")
if [ "$(grep -c '^start_standin ' scripts/run)" -ne 1 ]; then
    echo "FAIL: scripts/run should start the stand-in on one line" >&2
    exit 1
fi
if [ "$run" != "$played" ]; then
    echo "FAIL: scripts/run gives the stand-in \"$run\", $play \"$played\"" >&2
    exit 1
fi
echo "scripts/run and $play start the stand-in alike: $run"
