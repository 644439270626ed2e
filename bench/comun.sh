# SPDX-License-Identifier: GPL-3.0-or-later
# What the benchmark scripts share; read with ". bench/comun.sh".

# Every desktop has a session bus. Without one each Qt program forks
# dbus-launch to look for it, which costs every program the same few
# milliseconds and leaves daemons behind; so the whole run gets a bus of its
# own, ended with it. Call with the script's arguments: it starts the script
# again under the bus.
bus_propio() {
    if [ -z "${QUILMAR_BUS_PROPIO:-}" ]; then
        if ! command -v dbus-run-session >/dev/null 2>&1; then
            echo "Missing: dbus-run-session (apt-get install dbus-daemon)" >&2
            exit 1
        fi
        QUILMAR_BUS_PROPIO=1 exec dbus-run-session -- sh "$0" "$@"
    fi
}

# A scratch folder in $tmp and an X display of its own, the size of an old
# office screen, both gone when the script ends.
pantalla_propia() {
    tmp="$(mktemp -d)"
    xvfb=""
    trap 'terminar_pantalla' EXIT
    trap 'exit 130' INT TERM
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    xvfb=$!
    for _ in $(seq 50); do
        [ -s "$tmp/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$tmp/display" ]; then
        cat "$tmp/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    DISPLAY=":$(cat "$tmp/display")"
    QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$tmp/xdg"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
}

terminar_pantalla() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
