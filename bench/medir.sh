#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, in one run and side by side, Quilmar's start-up and peak memory
# against an empty Qt window of the menu's size (the least any Qt program
# pays to show a window) and against the same window showing one line of
# text (the least any window with text pays: the targets are ratios to it),
# then every click in process, and prints the figures, their run-to-run
# spread, the ratios and whether each target is met.
#
#   sh bench/medir.sh [build folder]        (default: build)
#
# Needs hyperfine, Xvfb, GNU time and dbus-run-session
# (apt-get install hyperfine xvfb time dbus-daemon).
# QUILMAR_RUNS sets the start-up runs of each program (default 60), taken in
# QUILMAR_ROUNDS rounds (default 6) that run the three programs in turn, so
# that a machine slowing down or speeding up favours none of them;
# QUILMAR_RUNS_MEMORY sets the peak-memory runs of each (default 20);
# QUILMAR_RUNS_EVENTS the runs of the in-process benchmark (default 3).
set -eu

raiz="$(cd "$(dirname "$0")/.." && pwd)"

. "$raiz/bench/comun.sh"
bus_propio "$@"

build="${1:-$raiz/build}"
runs="${QUILMAR_RUNS:-60}"
rondas="${QUILMAR_ROUNDS:-6}"
runs_memoria="${QUILMAR_RUNS_MEMORY:-20}"
runs_eventos="${QUILMAR_RUNS_EVENTS:-3}"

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

pantalla_propia
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI 2>/dev/null || true

# The windows must be of one size for the comparison to hold.
tamano_minima="$("$minima" --tamano)"
tamano_texto="$("$minima" --texto --tamano)"
tamano_menu="$("$arranque" --tamano)"

# Start-up: every run's wall time, one file per program, in seconds; and per
# round, each program's median wall time and mean CPU time (user + system).
por_ronda=$(( (runs + rondas - 1) / rondas ))
runs=$(( por_ronda * rondas ))
: >"$tmp/tiempos_vacia"
: >"$tmp/tiempos_texto"
: >"$tmp/tiempos_menu"
: >"$tmp/rondas"
for ronda in $(seq "$rondas"); do
    if ! hyperfine -N --style none --warmup 3 --runs "$por_ronda" --export-json "$tmp/ronda.json" \
        -n vacia "$minima" -n texto "$minima --texto" -n menu "$arranque" \
        >/dev/null 2>"$tmp/hyperfine.log"; then
        cat "$tmp/hyperfine.log" >&2
        exit 1
    fi
    awk -v dir="$tmp" -v ronda="$ronda" '
        function mediana(   i, j, t, n) {
            n = veces
            for (i = 2; i <= n; ++i)
                for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        /"command":/ { gsub(/[",]/, "", $2); programa = $2; veces = 0 }
        /"user":/ { gsub(/,/, "", $2); usuario = $2 }
        /"system":/ { gsub(/,/, "", $2); sistema = $2 }
        /"times":/ { en = 1; next }
        en && /\]/ {
            en = 0
            print ronda, programa, mediana(), usuario + sistema >> (dir "/rondas")
            next
        }
        en { gsub(/,/, "", $1); v[++veces] = $1; print $1 >> (dir "/tiempos_" programa) }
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

# In process: whole runs of the benchmark, one after the other; the spread
# of their medians is the run-to-run spread.
: >"$tmp/eventos"
for run in $(seq "$runs_eventos"); do
    "$eventos" 2>"$tmp/eventos.log" | sed "s/^/$run /" >>"$tmp/eventos" || {
        cat "$tmp/eventos.log" >&2
        exit 1
    }
done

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
echo "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), Xvfb 1280x1024x24, a session bus of its own; windows $tamano_minima (empty), $tamano_texto (text), $tamano_menu (menu)"
echo

awk -v runs="$runs" -v rondas="$rondas" -v runs_memoria="$runs_memoria" -v runs_eventos="$runs_eventos" \
    -v mv="$(cat "$tmp/mv")" -v mt="$(cat "$tmp/mt")" -v mq="$(cat "$tmp/mq")" '
function veredicto(ok) { return ok ? "met" : "NOT met" }
function ordenar(a, n,   i, j, t) {
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
}
function mediana(a, n) {
    ordenar(a, n)
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
# The figure `clave` of the in-process runs: median of the runs medians,
# lowest and highest of them, highest single time, CPU median.
function evento(clave,   i, n, m, c, alto) {
    n = 0; alto = 0
    for (i = 1; i <= runs_eventos; ++i) {
        if (!((i, clave) in med)) continue
        ++n; m[n] = med[i, clave]; c[n] = cpu_ev[i, clave]
        if (max_ev[i, clave] > alto) alto = max_ev[i, clave]
    }
    e_med = mediana(m, n); e_min = m[1]; e_max = m[n]; e_cpu = mediana(c, n); e_alto = alto
    e_veces = veces_ev[1, clave]
}
function nombre(clave) { gsub(/_/, " ", clave); return clave }
FILENAME == ARGV[1] {
    # program median min max (seconds)
    med_a[$1] = $2 * 1000; min_a[$1] = $3 * 1000; max_a[$1] = $4 * 1000
    next
}
FILENAME == ARGV[2] {
    # round program median-seconds cpu-seconds
    rm[$1, $2] = $3 * 1000; rc[$1, $2] = $4 * 1000
    next
}
FILENAME == ARGV[3] {
    # run figure what median min max count cpu-median
    clave = $2 " " $3
    if (!(clave in visto)) { visto[clave] = 1; orden[++claves] = clave }
    med[$1, clave] = $4; max_ev[$1, clave] = $6; veces_ev[$1, clave] = $7; cpu_ev[$1, clave] = $8
    next
}
END {
    printf "Start-up to the first frame, ms (%d runs each, in %d rounds)\n", runs, rondas
    printf "  %-40s %8s %8s %8s   %s\n", "", "median", "min", "max", "CPU (user + system, median of rounds)"
    split("vacia texto menu", p, " ")
    split("empty Qt window|the same with one line of text|Quilmar menu", titulo, "|")
    for (k = 1; k <= 3; ++k) {
        for (r = 1; r <= rondas; ++r) c[r] = rc[r, p[k]]
        cpu_a[p[k]] = mediana(c, rondas)
        printf "  %-40s %8.1f %8.1f %8.1f   %8.1f\n", titulo[k], med_a[p[k]], min_a[p[k]], max_a[p[k]], cpu_a[p[k]]
    }
    for (r = 1; r <= rondas; ++r) { q[r] = rm[r, "menu"] / rm[r, "texto"]; qc[r] = rc[r, "menu"] / rc[r, "texto"] }
    ordenar(q, rondas); ordenar(qc, rondas)
    rt = med_a["menu"] / med_a["texto"]
    printf "  %-40s %8.2f   rounds %.2f to %.2f   target <= 1.15: %s\n", "menu / text, ratio of medians", rt, q[1], q[rondas], veredicto(rt <= 1.15)
    printf "  %-40s %8.2f   rounds %.2f to %.2f\n", "menu / text, CPU", cpu_a["menu"] / cpu_a["texto"], qc[1], qc[rondas]
    printf "  %-40s %8.2f\n", "text / empty, ratio of medians", med_a["texto"] / med_a["vacia"]

    split(mv, a, " "); split(mt, t, " "); split(mq, b, " ")
    printf "Peak memory (maximum resident set), MiB (%d runs each)\n", runs_memoria
    printf "  %-40s %8s %8s %8s\n", "", "median", "min", "max"
    printf "  %-40s %8.1f %8.1f %8.1f\n", "empty Qt window", a[1] / 1024, a[2] / 1024, a[3] / 1024
    printf "  %-40s %8.1f %8.1f %8.1f\n", "the same with one line of text", t[1] / 1024, t[2] / 1024, t[3] / 1024
    printf "  %-40s %8.1f %8.1f %8.1f\n", "Quilmar menu", b[1] / 1024, b[2] / 1024, b[3] / 1024
    r = b[1] / t[1]
    printf "  %-40s %8.2f   runs %.2f to %.2f   target <= 1.10: %s\n", "menu / text, ratio of medians", r, b[2] / t[3], b[3] / t[2], veredicto(r <= 1.10)
    printf "  %-40s %8.2f\n", "text / empty, ratio of medians", t[1] / a[1]

    printf "In process, ms (%d runs; median of the runs medians, lowest and highest run median, CPU)\n", runs_eventos
    printf "  %-44s %8s %8s %8s %8s\n", "", "median", "low", "high", "CPU"
    for (i = 1; i <= claves; ++i) {
        split(orden[i], f, " ")
        evento(orden[i])
        if (f[1] == "ventana_vacia")
            printf "  %-44s %8.2f %8.2f %8.2f %8.2f   (%d times; for comparison)\n",
                   "empty window opened and closed", e_med, e_min, e_max, e_cpu, e_veces
        else if (f[1] == "evaluacion")
            printf "  %-44s %8.2f %8.2f %8.2f %8.2f   (%d times) target < 20: %s\n",
                   "one evaluation, " f[2], e_med, e_min, e_max, e_cpu, e_veces, veredicto(e_max < 20)
        else if (f[1] == "clic_dibujo")
            printf "  %-44s %8.2f %8.2f %8.2f %8.2f   (%d times) target <= 8: %s\n",
                   "menu option click with its picture", e_med, e_min, e_max, e_cpu, e_veces, veredicto(e_max <= 8)
        else if (f[1] == "recorrido" && f[2] != "total")
            printf "  %-44s %8.1f %8.1f %8.1f %8.1f   (%d combinations)\n",
                   "every combination, " f[2], e_med, e_min, e_max, e_cpu, e_veces
        else if (f[1] == "recorrido")
            printf "  %-44s %8.1f %8.1f %8.1f %8.1f   (%d combinations) target < 2500: %s\n",
                   "every combination, all windows", e_med, e_min, e_max, e_cpu, e_veces, veredicto(e_max < 2500)
    }
    printf "Every single click, ms (each kind: median of the runs medians, lowest and highest run median, CPU, slowest single one)\n"
    printf "  %-44s %8s %8s %8s %8s %8s\n", "", "median", "low", "high", "CPU", "slowest"
    lentos = 0; peor = 0
    for (i = 1; i <= claves; ++i) {
        split(orden[i], f, " ")
        if (f[1] != "clic") continue
        evento(orden[i])
        printf "  %-44s %8.2f %8.2f %8.2f %8.2f %8.2f   (%d times)\n", nombre(f[2]), e_med, e_min, e_max, e_cpu, e_alto, e_veces
        if (e_max > 8) ++lentos
        if (e_max > peor) { peor = e_max; cual = nombre(f[2]) }
    }
    printf "  %-44s %8.2f   (%s) target <= 8: %s\n", "slowest kind of click, highest run median", peor, cual, veredicto(lentos == 0)
}' "$tmp/arranque" "$tmp/rondas" "$tmp/eventos"
