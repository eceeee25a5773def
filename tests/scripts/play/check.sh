#!/bin/bash
# Checks that scripts/play fails what did not play as written: a client ended before the file's last line by a signal
# or by the game's own quit, a file with nothing to play, a shot that could not be written whole, an error line that
# an expected text is only found inside, and what a file that anyone may write asks beyond its bounds. It plays the dev
# build's programs.
set -euo pipefail
cd "$(dirname "$0")/../../.."
. scripts/standin.sh

scratch=$(mktemp -d)
runner=
# Ends the runner under way and what it started, by their ids.
stop_runner() {
    [ -n "$runner" ] || return 0
    local pid
    for pid in $(descendants "$runner") "$runner"; do
        kill "$pid" 2>/dev/null || true
    done
    wait "$runner" 2>/dev/null || true
    runner=
}
trap 'stop_runner; rm -rf "$scratch"' EXIT

# The processes below PID, the deepest first, read from /proc.
descendants() {
    local stat line rest pid
    for stat in /proc/[0-9]*/stat; do
        { line=$(<"$stat"); } 2>/dev/null || continue
        rest=(${line##*) }) # after the name, which may hold blanks: the state, then the parent's id
        pid=${stat#/proc/}
        pid=${pid%/stat}
        if [ "${rest[1]}" = "$1" ]; then
            descendants "$pid"
            echo "$pid"
        fi
    done
}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# play NAME LINES...: writes the file NAME.play, of those lines.
play_file() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$scratch/$name.play"
    echo "$scratch/$name.play"
}

# start FILE [OPTION...]: starts the runner on the file, its output going to $scratch/out.
start() {
    local file=$1
    shift
    scripts/play --preset dev --no-build --shots "$scratch/shots" "$@" "$file" >"$scratch/out" 2>&1 &
    runner=$!
}

# finish SECONDS: the runner's status once it has ended, given up after that long.
finish() {
    local status=0 tenths=0
    while kill -0 "$runner" 2>/dev/null && ((tenths++ < $1 * 10)); do
        sleep 0.1
    done
    if kill -0 "$runner" 2>/dev/null; then
        stop_runner
        echo "still running after $1 s" >>"$scratch/out"
        return 124
    fi
    wait "$runner" || status=$?
    runner=
    return "$status"
}

expect_failure() {
    local what=$1 named=$2 status=$3
    if [ "$status" -eq 0 ]; then
        fail "$what passed"
    elif ! grep -qF -- "$named" "$scratch/out"; then
        fail "$what failed without \"$named\" (status $status)"
    else
        return 0
    fi
    sed 's/^/    /' "$scratch/out" >&2
}

# An expected text lets through the error lines whose message begins with it, and no others.
log=$scratch/client.log
printf '%s\n' '01/03/2027 10:00:01.2[0]log:ready' \
    '01/03/2027 10:00:02.5[0]error:logic[UnionClientLogic], NotifyPlayerApplyToJoinUnion' >"$log"
check_errors "$log" 'logic[UnionClientLogic], NotifyPlayerApplyToJoinUnion' >/dev/null ||
    fail "an error line that begins with the expected text was not let through"
for text in 'NotifyPlayerApplyToJoinUnion' 'UnionClientLogic' 'error:logic[UnionClientLogic]'; do
    if check_errors "$log" "$text" >"$scratch/out"; then
        fail "an error line that only holds \"$text\" was let through"
    elif ! grep -qF 'expected but not met' "$scratch/out"; then
        fail "the unmet \"$text\" was not named"
    fi
done

# A log that stopped at its bound may have lost error lines after it.
printf '%s\n' '01/03/2027 10:00:01.2[0]log:ready' \
    '01/03/2027 10:00:02.5[9]warning:the log stops here: the file of this run has reached its bound of 16 bytes' >"$log"
if check_errors "$log" '' >"$scratch/out"; then
    fail "a log that stopped at its bound was let through"
elif ! grep -qF 'the log stops here' "$scratch/out"; then
    fail "the log's stop was not named"
fi

# The runner's usage, whose bounds are the client's.
status=0
scripts/play --help >"$scratch/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "--help ended with $status"
head -1 "$scratch/out" | grep -q '^Usage: scripts/play ' || fail "--help printed no usage: $(head -c 200 "$scratch/out")"
client_help=$(build/dev/bin/doziv --help | tr '\n' ' ')
for bound in '16 MiB:a file of more than 16 MB ' '1024 bytes, a comment too:a line of more than 1024 bytes (a comment too)'; do
    grep -qF -- "${bound%%:*}" "$scratch/out" || fail "the runner's usage does not give \"${bound%%:*}\""
    [[ $client_help == *"${bound#*:}"* ]] || fail "the client's help does not give \"${bound#*:}\""
done

# What the runner is given is refused in one line before anything runs: an option it does not know, one with no value
# after it, and no file or more than one. The file would play were the arguments right.
good=$(play_file good 'wait LoginUI/obj_enter' 'quit')
while IFS="|" read -r -u 3 what arguments named; do
    status=0
    # shellcheck disable=SC2086 # the words of the case are the arguments
    timeout 10 scripts/play $arguments >"$scratch/out" 2>&1 || status=$?
    expect_failure "$what" "$named" "$status"
    [ "$status" -eq 2 ] || fail "$what ended with $status"
    [ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "$what gave $(wc -l <"$scratch/out") lines"
done 3<<EOF_CASES
an unknown option before the file|--shots $scratch/refused --bogus $good|scripts/play: unknown option --bogus
an unknown option among known ones|--preset dev --no-build --shots $scratch/refused -x $good|scripts/play: unknown option -x
options with no file|--preset dev --no-build|scripts/play: no file to play is given
an option with no value nor file|--preset dev --no-build --shots|scripts/play: --shots needs a value, and no file to play is given
no arguments at all||scripts/play: no file to play is given
two files|--preset dev --no-build --shots $scratch/refused $good $good|scripts/play: one file to play, and nothing after it
EOF_CASES
[ ! -e "$scratch/refused" ] || fail "a refused run played"

# What is no regular file, or is past the client's bound, is refused with one line before anything reads it: a pipe
# that nobody writes would hold the reader for ever, and the sparse file would be read as 16 MiB of zeros.
mkfifo "$scratch/pipe.play"
truncate -s $(((16 << 20) + 1)) "$scratch/big.play"
while IFS="|" read -r -u 3 what file named; do
    start "$scratch/$file"
    status=0
    finish 10 || status=$?
    expect_failure "$what" "$named" "$status"
    [ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "$what gave $(wc -l <"$scratch/out") lines"
done 3<<EOF_CASES
a pipe|pipe.play|pipe.play: not a regular file to play
a file one byte past the bound|big.play|big.play: a file to play has at most 16777216 bytes
EOF_CASES

# A file with nothing to play fails at once, with a line that says so.
start "$(play_file empty '# only a comment' '' '   ')"
status=0
finish 60 || status=$?
expect_failure "a file with nothing to play" "there is nothing to play" "$status"

# A client that a signal ends before the file's last line: the sleep waits for the signal, which comes once the first
# shot is there.
start "$(play_file signalled 'wait LoginUI/obj_enter' 'shot marker.png' 'sleep 30' 'quit')"
for ((tenths = 0; tenths < 1200; tenths++)); do
    [ ! -f "$scratch/shots/headless/marker.png" ] || break
    sleep 0.1
done
for pid in $(descendants "$runner"); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != doziv ] || kill -TERM "$pid"
done
status=0
finish 60 || status=$?
expect_failure "a client ended by a signal" "SIGTERM ended the play at line 3 (sleep 30)" "$status"

# A headless client that crashes while the windowed one plays the file to its end: one run's failure fails the play.
rm -f "$scratch/shots/headless/marker.png"
start "$(play_file crashed 'wait LoginUI/obj_enter' 'shot marker.png' 'sleep 5' 'quit')"
for ((tenths = 0; tenths < 1200; tenths++)); do
    [ ! -f "$scratch/shots/headless/marker.png" ] || break
    sleep 0.1
done
for pid in $(descendants "$runner"); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != doziv ] ||
        ! tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qx -- --headless || kill -SEGV "$pid"
done
status=0
finish 60 || status=$?
expect_failure "a crashed headless client" "crashed.play (headless): the client ended with exit code 139" "$status"
grep -qF "crashed.play (window): passed" "$scratch/out" || fail "the windowed run of the crashed play did not pass"

# A client that the game itself ends before the file's last line: the answer to the quit question at the hub.
start "$(play_file quit-early 'tap LoginUI/obj_enter' 'tap SelectUserUI/btn_enter' 'tap UIActivityWindow/Close' \
    'tap UIActivityWindow/Close' 'tap GameNoticeUI/Close' 'back' 'tap MessageBox_2/Right' 'sleep 30' 'quit')"
status=0
finish 120 || status=$?
expect_failure "a client that quit of itself" "the game quit before the play's end at line 8 (sleep 30)" "$status"

# A shot that cannot be written whole, as on a full disk: far past the limit, which the log stays within.
status=0
(
    ulimit -f 64
    start "$(play_file cut 'wait LoginUI/obj_enter' 'shot cut.png' 'quit')"
    finish 60
) || status=$?
expect_failure "a shot cut short" "line 2 (shot cut.png)" "$status"
[ ! -e "$scratch/shots/headless/cut.png" ] || fail "a part of the shot was left"

# The stand-in's options are the file's words, never names of files that they match.
printf '%s\n' '# standin: *' 'wait LoginUI/obj_enter' 'quit' >"$scratch/globbed.play"
start "$scratch/globbed.play"
status=0
finish 60 || status=$?
expect_failure "a stand-in's option that matches files" "argument was not expected: *" "$status"

# A file that anyone may write: a repeat that would play without end, a shot's name outside its folder, a line of
# megabytes or one just past its bound, what it asks of the stand-in or the log past their bound. Each fails at once, naming its line or its
# bound, and the shots folder's neighbours are as they were.
mkdir -p "$scratch/shots"
echo mine >"$scratch/shots/mine.png"
huge=$(head -c 2097152 /dev/zero | tr '\0' x)
while IFS="|" read -r -u 3 what line named; do
    printf '%s\n%b\nquit\n' 'wait LoginUI/obj_enter' "$line" >"$scratch/hostile.play"
    start "$scratch/hostile.play"
    status=0
    finish 60 || status=$?
    expect_failure "$what" "$named" "$status"
    [ "$(cat "$scratch/shots/mine.png")" = mine ] || fail "$what changed a file outside its folder"
    [ "$(wc -c <"$scratch/out")" -lt 8192 ] || fail "$what gave $(wc -c <"$scratch/out") bytes of output"
done 3<<EOF_CASES
a repeat of an int's range|repeat 2147483647\\nsleep 0\\nend|line 2 (repeat 2147483647): the file would play more than 100000 steps
a shot at an absolute path|shot $scratch/shots/mine.png|line 2 (shot $scratch/shots/mine.png): not a plain file name
a shot out of its folder|shot ../mine.png|line 2 (shot ../mine.png): not a plain file name
a line of two megabytes|jump $huge|line 2 (jump xxxxxxxx
a tap line one byte past its bound|tap $(printf 'x%.0s' {1..1021})|xxx... (1025 bytes)): a line has more than 1024 bytes
stand-in options past their bound|# standin: --seed $(printf '9%.0s' {1..1017})|its "# standin:" lines have more than 1024 bytes
expected errors past their bound|# expect error: $(printf 'x%.0s' {1..1025})|its "# expect error:" lines have more than 1024 bytes
EOF_CASES

[ "$failures" -eq 0 ]
