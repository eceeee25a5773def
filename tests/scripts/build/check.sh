#!/bin/bash
# Checks that scripts/build prints its usage for --help and refuses an option in the preset's place, before it
# configures anything, and that what follows the preset still reaches ninja: options and targets alike.
set -euo pipefail
cd "$(dirname "$0")/../../.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for help in --help -h; do
    status=0
    scripts/build "$help" >"$scratch/out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "$help ended with $status: $(head -c 300 "$scratch/out")"
    head -1 "$scratch/out" | grep -q '^Usage: scripts/build PRESET ' ||
        fail "$help printed no usage: $(head -c 300 "$scratch/out")"
    [ ! -e "build/$help" ] || fail "$help made build/$help"
done

# An option where the preset goes, or no preset at all, is refused in one line.
while IFS="|" read -r -u 3 what named; do
    status=0
    # shellcheck disable=SC2086 # the words of the case are the arguments
    scripts/build $what >"$scratch/out" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "scripts/build $what ended with $status"
    grep -qF -- "$named" "$scratch/out" || fail "scripts/build $what did not say \"$named\": $(head -c 300 "$scratch/out")"
    [ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "scripts/build $what gave $(wc -l <"$scratch/out") lines"
done 3<<EOF_CASES
-j3 dev|-j3 is no preset
--bogus|--bogus is no preset
|the first argument is the preset
EOF_CASES
[ ! -e build/-j3 ] && [ ! -e build/--bogus ] || fail "an option was configured as a preset"

# Options after the preset are ninja's, and so are the targets after them: a query of a target of the dev tree that
# builds nothing, and of one that it does not have.
status=0
scripts/build dev -j3 -t query doziv >"$scratch/out" 2>&1 || status=$?
[ "$status" -eq 0 ] && grep -qx 'doziv:' "$scratch/out" ||
    fail "scripts/build dev -j3 -t query doziv ended with $status: $(tail -c 300 "$scratch/out")"
status=0
scripts/build dev -j3 -t query no_such_target >"$scratch/out" 2>&1 || status=$?
[ "$status" -ne 0 ] && grep -qF "unknown target 'no_such_target'" "$scratch/out" ||
    fail "ninja was not given the target after its options: $(tail -c 300 "$scratch/out")"

[ "$failures" -eq 0 ]
