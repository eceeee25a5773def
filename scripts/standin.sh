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
