#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, in one run and side by side, Quilmar's start-up and peak memory
# against an empty Qt window of the menu's size (the least any Qt program
# pays to show a window) and against the same window showing one line of
# text (the least any window with text pays), then the time of every click
# in process, and prints the figures, the ratios and whether each target is
# met. The targets are ratios to the empty window.
#
#   sh bench/medir.sh [build folder]        (default: build)
#
# Needs hyperfine, Xvfb and GNU time (apt-get install hyperfine xvfb time).
# QUILMAR_RUNS sets the start-up runs of each program (default 60), taken in
# QUILMAR_ROUNDS rounds (default 6) that run the three programs in turn, so
# that a machine slowing down or speeding up favours none of them;
# QUILMAR_RUNS_MEMORY sets the peak-memory runs of each (default 20).
set -eu

raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build}"
runs="${QUILMAR_RUNS:-60}"
rondas="${QUILMAR_ROUNDS:-6}"
runs_memoria="${QUILMAR_RUNS_MEMORY:-20}"

falta=""
for programa in hyperfine Xvfb awk; do
    command -v "$programa" >/dev/null 2>&1 || falta="$falta $programa"
done
[ -x /usr/bin/time ] || falta="$falta /usr/bin/time"
if [ -n "$falta" ]; then
    echo "Missing:$falta (apt-get install hyperfine xvfb time)" >&2
    exit 1
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target quilmar_arranque quilmar_ventana_minima quilmar_eventos >/dev/null
minima="$build/quilmar_ventana_minima"
arranque="$build/quilmar_arranque"
eventos="$build/quilmar_eventos"

tmp="$(mktemp -d)"
xvfb=""
terminar() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap terminar EXIT
trap 'exit 130' INT TERM

# A display of its own, the size of an old office screen.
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
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI 2>/dev/null || true

# The windows must be of one size for the comparison to hold.
tamano_minima="$("$minima" --tamano)"
tamano_texto="$("$minima" --texto --tamano)"
tamano_menu="$("$arranque" --tamano)"

# Every run's time, one file per program, in seconds.
por_ronda=$(( (runs + rondas - 1) / rondas ))
runs=$(( por_ronda * rondas ))
: >"$tmp/tiempos_vacia"
: >"$tmp/tiempos_texto"
: >"$tmp/tiempos_menu"
for ronda in $(seq "$rondas"); do
    if ! hyperfine -N --style none --warmup 3 --runs "$por_ronda" --export-json "$tmp/ronda.json" \
        -n vacia "$minima" -n texto "$minima --texto" -n menu "$arranque" \
        >/dev/null 2>"$tmp/hyperfine.log"; then
        cat "$tmp/hyperfine.log" >&2
        exit 1
    fi
    awk -v dir="$tmp" '
        /"command":/ { gsub(/[",]/, "", $2); programa = $2 }
        /"times":/ { en = 1; next }
        en && /\]/ { en = 0; next }
        en { gsub(/,/, "", $1); print $1 >> (dir "/tiempos_" programa) }
    ' "$tmp/ronda.json"
done

: >"$tmp/memoria_vacia"
: >"$tmp/memoria_texto"
: >"$tmp/memoria_menu"
for _ in $(seq "$runs_memoria"); do
    /usr/bin/time -f %M -o "$tmp/m" "$minima"
    cat "$tmp/m" >>"$tmp/memoria_vacia"
    /usr/bin/time -f %M -o "$tmp/m" "$minima" --texto
    cat "$tmp/m" >>"$tmp/memoria_texto"
    /usr/bin/time -f %M -o "$tmp/m" "$arranque"
    cat "$tmp/m" >>"$tmp/memoria_menu"
done

"$eventos" >"$tmp/eventos"

cifras() { # file of numbers -> "median min max"
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print m, v[1], v[NR] }'
}
for programa in vacia texto menu; do
    echo "$programa $(cifras "$tmp/tiempos_$programa")" >>"$tmp/arranque"
done
cifras "$tmp/memoria_vacia" >"$tmp/mv"
cifras "$tmp/memoria_texto" >"$tmp/mt"
cifras "$tmp/memoria_menu" >"$tmp/mq"

cpu="$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
echo "Machine: $cpu, $(nproc) CPUs, $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), Xvfb 1280x1024x24; windows $tamano_minima (empty), $tamano_texto (text), $tamano_menu (menu)"
echo

awk -v runs="$runs" -v rondas="$rondas" -v runs_memoria="$runs_memoria" \
    -v mv="$(cat "$tmp/mv")" -v mt="$(cat "$tmp/mt")" -v mq="$(cat "$tmp/mq")" '
function veredicto(ok) { return ok ? "met" : "NOT met" }
FILENAME == ARGV[1] {
    # program median min max (seconds)
    med[$1] = $2 * 1000; min[$1] = $3 * 1000; max[$1] = $4 * 1000
    next
}
FILENAME == ARGV[2] {
    linea[++lineas] = $0
    next
}
END {
    printf "%-44s %10s %10s %10s\n", "", "median", "min", "max"
    printf "Start-up to the first frame, ms (%d runs each, in %d rounds)\n", runs, rondas
    printf "  %-42s %10.1f %10.1f %10.1f\n", "empty Qt window", med["vacia"], min["vacia"], max["vacia"]
    printf "  %-42s %10.1f %10.1f %10.1f\n", "the same with one line of text", med["texto"], min["texto"], max["texto"]
    printf "  %-42s %10.1f %10.1f %10.1f\n", "Quilmar menu", med["menu"], min["menu"], max["menu"]
    r = med["menu"] / med["vacia"]
    printf "  %-42s %10.2f   target <= 1.15: %s\n", "ratio of medians, menu / empty", r, veredicto(r <= 1.15)
    printf "  %-42s %10.2f\n", "ratio of medians, text / empty", med["texto"] / med["vacia"]
    printf "  %-42s %10.2f\n", "ratio of medians, menu / text", med["menu"] / med["texto"]

    split(mv, a, " "); split(mt, t, " "); split(mq, b, " ")
    printf "Peak memory (maximum resident set), MiB (%d runs)\n", runs_memoria
    printf "  %-42s %10.1f %10.1f %10.1f\n", "empty Qt window", a[1] / 1024, a[2] / 1024, a[3] / 1024
    printf "  %-42s %10.1f %10.1f %10.1f\n", "the same with one line of text", t[1] / 1024, t[2] / 1024, t[3] / 1024
    printf "  %-42s %10.1f %10.1f %10.1f\n", "Quilmar menu", b[1] / 1024, b[2] / 1024, b[3] / 1024
    r = b[1] / a[1]
    printf "  %-42s %10.2f   target <= 1.15: %s\n", "ratio of medians, menu / empty", r, veredicto(r <= 1.15)
    printf "  %-42s %10.2f\n", "ratio of medians, text / empty", t[1] / a[1]
    printf "  %-42s %10.2f\n", "ratio of medians, menu / text", b[1] / t[1]

    print "In process, ms"
    for (i = 1; i <= lineas; ++i) {
        split(linea[i], f, " ")
        if (f[1] == "ventana_vacia")
            printf "  %-42s %10.2f %10.2f %10.2f   (%d times; for comparison)\n",
                   "empty window opened and closed", f[3], f[4], f[5], f[6]
        else if (f[1] == "evaluacion")
            printf "  %-42s %10.2f %10.2f %10.2f   (%d times) target < 5: %s\n",
                   "one evaluation, " f[2], f[3], f[4], f[5], f[6], veredicto(f[3] < 5)
        else if (f[1] == "recorrido" && f[2] != "total")
            printf "  %-42s %10.1f %10s %10s   (%d combinations)\n",
                   "every combination, " f[2], f[3], "", "", f[6]
        else if (f[1] == "recorrido")
            printf "  %-42s %10.1f %10s %10s   (%d combinations) target < 5000: %s\n",
                   "every combination, all windows", f[3], "", "", f[6], veredicto(f[3] < 5000)
        else if (f[1] == "clic_dibujo")
            printf "  %-42s %10.2f %10.2f %10.2f   (%d times) target < 16: %s\n",
                   "menu option click with its picture", f[3], f[4], f[5], f[6], veredicto(f[3] < 16)
    }
}' "$tmp/arranque" "$tmp/eventos"
