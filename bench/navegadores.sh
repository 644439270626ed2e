#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Optional side-by-side: the activity menu as a local web page
# (bench/menu.html: the same options, picture, buttons and hint) opened
# headless in Debian's Chromium and Firefox ESR, against Quilmar's own menu.
# For each: time from process start to the first paint, and the peak
# proportional set size (PSS) of the whole process tree, sampled every
# tenth of a second until a second after the first paint.
#
#   sh bench/navegadores.sh [build folder]        (default: build)
#
# The browsers are large, so they are installed here, with apt-get, only
# when missing, and never by tools/setup.sh or the tests. Also needs
# hyperfine, Xvfb and dbus-run-session (apt-get install hyperfine xvfb
# dbus-daemon). QUILMAR_RUNS_BROWSER sets the runs of each (default 5).
set -eu

raiz="$(cd "$(dirname "$0")/.." && pwd)"

. "$raiz/bench/comun.sh"
bus_propio "$@"

build="${1:-$raiz/build}"
runs="${QUILMAR_RUNS_BROWSER:-5}"

sh "$raiz/tools/instalar.sh" chromium firefox-esr hyperfine xvfb

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target quilmar quilmar_arranque >/dev/null

# Quilmar's menu on a display of its own, as in bench/medir.sh.
pantalla_propia

pagina="file://$raiz/bench/menu.html"

# Process ids of $1 and every process under it.
arbol() {
    ps -e -o pid=,ppid= | awk -v raiz="$1" '
        { padre[$1] = $2 }
        END {
            for (p in padre) {
                q = p
                while (q != raiz && (q in padre) && q > 1) q = padre[q]
                if (q == raiz) print p
            }
        }'
}

# Sum of the PSS, in KiB, of the processes given.
pss() {
    for p in "$@"; do
        cat "/proc/$p/smaps_rollup" 2>/dev/null || true
    done | awk '/^Pss:/ { s += $2 } END { print s + 0 }'
}

# medir NAME COMMAND...: one run. Prints "milliseconds-to-first-paint
# peak-PSS-KiB how" (how: "fcp" for first contentful paint, "raf" for the
# second animation frame, "-" when the page reported neither in 30 s).
medir() {
    nombre="$1"
    shift
    salida="$tmp/salida.$nombre"
    inicio="$(date +%s%3N)"
    "$@" >"$salida" 2>&1 &
    pid=$!
    pico=0
    despues=0
    for _ in $(seq 300); do
        # shellcheck disable=SC2046 # one word per process id
        ahora="$(pss $(arbol "$pid"))"
        [ "$ahora" -gt "$pico" ] && pico="$ahora"
        if grep -q 'QUILMAR_PRIMER_CUADRO\|QUILMAR_CUADRO_RAF' "$salida"; then
            despues=$((despues + 1))
            [ "$despues" -ge 10 ] && break
        fi
        sleep 0.1
    done
    # shellcheck disable=SC2046 # one word per process id
    kill $(arbol "$pid") 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for marca in QUILMAR_PRIMER_CUADRO:fcp QUILMAR_CUADRO_RAF:raf; do
        momento="$(grep -o "${marca%%:*} [0-9.]*" "$salida" | head -n 1 | cut -d' ' -f2)"
        if [ -n "$momento" ]; then
            awk -v m="$momento" -v i="$inicio" -v p="$pico" -v c="${marca##*:}" \
                'BEGIN { printf "%.1f %d %s\n", m - i, p, c }'
            return
        fi
    done
    echo "- $pico -"
}

chromium_menu() {
    perfil="$tmp/chromium.$1"
    rm -rf "$perfil"
    set -- --headless --disable-gpu --disable-background-networking --disable-component-update \
        --disable-sync --no-first-run --user-data-dir="$perfil" --enable-logging=stderr --v=0
    # The sandbox cannot start as root; anyone else keeps it.
    [ "$(id -u)" -eq 0 ] && set -- "$@" --no-sandbox
    medir chromium chromium "$@" "$pagina"
}

firefox_menu() {
    perfil="$tmp/firefox.$1"
    rm -rf "$perfil"
    mkdir -p "$perfil"
    # The page's console on standard output; nothing fetched or offered on
    # a first start.
    cat >"$perfil/user.js" <<'EOF'
user_pref("devtools.console.stdout.content", true);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.auto", false);
user_pref("extensions.update.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("browser.safebrowsing.downloads.remote.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
EOF
    medir firefox firefox-esr --headless --no-remote --profile "$perfil" "$pagina"
}

quilmar_menu() {
    # The program itself, left open: it reports no paint, so its PSS is
    # sampled for as long as a browser's (its first frame is timed apart).
    # Its PSS is low where other programs share the toolkit's libraries, so
    # its peak resident set is printed too. Prints "PSS-KiB RSS-KiB".
    salida="$tmp/salida.quilmar"
    "$build/quilmar" >"$salida" 2>&1 &
    pid=$!
    pico=0
    for _ in $(seq 15); do
        ahora="$(pss "$pid")"
        [ "$ahora" -gt "$pico" ] && pico="$ahora"
        sleep 0.1
    done
    rss="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$pico ${rss:-0}"
}

: >"$tmp/chromium"
: >"$tmp/firefox"
: >"$tmp/quilmar"
for run in $(seq "$runs"); do
    chromium_menu "$run" >>"$tmp/chromium"
    firefox_menu "$run" >>"$tmp/firefox"
    quilmar_menu >>"$tmp/quilmar"
done
hyperfine -N --style none --warmup 3 --runs $((runs * 4)) --export-json "$tmp/arranque.json" \
    "$build/quilmar_arranque" >/dev/null 2>&1
arranque="$(awk '/"median":/ { gsub(/,/, "", $2); print $2 * 1000; exit }' "$tmp/arranque.json")"

echo "Chromium $(chromium --version 2>/dev/null | awk '{ print $2 }'), Firefox ESR $(firefox-esr --version 2>/dev/null | awk '{ print $NF }'), headless; Quilmar on Xvfb 1280x1024x24; $runs runs each"
printf "%-28s %14s %14s %14s\n" "" "first paint ms" "peak PSS MiB" "paint from"
for navegador in chromium firefox; do
    awk -v quien="$navegador" '
        { t[NR] = $1; m[NR] = $2; como = $3 }
        END {
            for (i = 2; i <= NR; ++i)
                for (j = i; j > 1 && t[j - 1] > t[j]; --j) { x = t[j]; t[j] = t[j - 1]; t[j - 1] = x }
            for (i = 2; i <= NR; ++i)
                for (j = i; j > 1 && m[j - 1] > m[j]; --j) { x = m[j]; m[j] = m[j - 1]; m[j - 1] = x }
            mt = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            mm = NR % 2 ? m[(NR + 1) / 2] : (m[NR / 2] + m[NR / 2 + 1]) / 2
            printf "%-28s %14.0f %14.1f %14s   (median of %d)\n", quien, mt, mm / 1024, como, NR
        }' "$tmp/$navegador"
done
sort -n "$tmp/quilmar" | awk -v t="$arranque" '
    { m[NR] = $1; r[NR] = $2 }
    END {
        mm = NR % 2 ? m[(NR + 1) / 2] : (m[NR / 2] + m[NR / 2 + 1]) / 2
        for (i = 2; i <= NR; ++i)
            for (j = i; j > 1 && r[j - 1] > r[j]; --j) { x = r[j]; r[j] = r[j - 1]; r[j - 1] = x }
        mr = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
        printf "%-28s %14.0f %14.1f %14s   (median of %d; peak resident set %.1f MiB)\n", "Quilmar menu", t, mm / 1024, "first frame", NR, mr / 1024
    }'
