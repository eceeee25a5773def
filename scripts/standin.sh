# Sourced by the scripts that run the client against the stand-in.

# start_standin PROGRAM [OPTION...]: starts it on free ports, and sets login_url and im_address once it listens, so
# that stand-ins can run side by side.
start_standin() {
    exec {standin_output}< <(exec "$@" --port 0 --im-port 0)
    standin_pid=$!
    if ! read -r -t 30 -u "$standin_output" login_url || ! read -r -t 5 -u "$standin_output" im_address; then
        echo "$0: the stand-in did not start" >&2
        return 1
    fi
}

stop_standin() {
    [ -n "${standin_pid:-}" ] || return 0
    kill "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
    exec {standin_output}<&-
    standin_pid=
}

# check_errors LOG EXPECTED: prints each error line of the client's log whose message (what follows "]error:") does not
# begin with one of the texts of EXPECTED, one to a line, with the three lines after it, each expected text that no
# error line begins with, and the line that says the log stopped at its bound, after which no error line shows; fails if
# it printed anything.
check_errors() {
    EXPECTED=$2 awk '
        BEGIN { count = split(ENVIRON["EXPECTED"], texts, "\n") }
        index($0, "warning:the log stops here") { print; bad = 1; next }
        at = index($0, "]error:") {
            message = substr($0, at + length("]error:"))
            known = 0
            for (i = 1; i <= count; i++)
                if (texts[i] != "" && substr(message, 1, length(texts[i])) == texts[i]) { known = 1; met[i] = 1 }
            if (!known) { print; bad = 1; after = 3; next }
            after = 0
            next
        }
        after > 0 { print; after-- }
        END {
            for (i = 1; i <= count; i++)
                if (texts[i] != "" && !met[i]) {
                    print "expected but not met: error line beginning with \"" texts[i] "\""
                    bad = 1
                }
            exit bad
        }' "$1"
}
