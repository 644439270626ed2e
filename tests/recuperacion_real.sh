#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program killed with -9 after a change to a saved study: started
# again, it offers the change, and "Recuperar" gives it back over the file.
# Run on an X server and window manager of its own (con_gestor.sh).
#   recuperacion_real.sh QUILMAR
set -u
programa=$1
temporal=$(mktemp -d)
pid=""
terminar() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$temporal"
}
trap terminar EXIT
fallo() {
    echo "FAIL: $*" >&2
    exit 1
}
# Within `segundos`, until the command succeeds.
esperar() {
    segundos=$1
    shift
    hasta=$(($(date +%s) + segundos))
    until "$@"; do
        [ "$(date +%s)" -lt "$hasta" ] || return 1
        sleep 0.2
    done
}
hay_copia() { ls "$copias"/*.recuperacion >/dev/null 2>&1; }
copia_de() { ls "$copias"/*-"$1"-*.recuperacion >/dev/null 2>&1; }
# Gone, or a zombie that only waits to be reaped.
termino() {
    estado=$(ps -o stat= -p "$1" 2>/dev/null)
    [ -z "$estado" ] || [ "${estado#Z}" != "$estado" ]
}

# The user's data folder, and with it the recovery copies, of the test's own.
export XDG_DATA_HOME="$temporal/datos" HOME="$temporal"
copias="$XDG_DATA_HOME/quilmar/recuperacion"
estudio="$temporal/estudio ñ.quilmar"
printf '%s\n' '{"formato": "quilmar-estudio", "version": 1, "nombre": "Guardado", "empresa": "", "evaluador": "", "unidad": 0, "evaluaciones": []}' \
    >"$estudio"
original=$(cat "$estudio")

"$programa" "$estudio" </dev/null >"$temporal/primero.log" 2>&1 &
pid=$!
ventana=$(timeout 60 xdotool search --sync --onlyvisible --name "^Quilmar, Estudio «Guardado», " | head -n 1)
[ -n "$ventana" ] || fallo "the study window did not open: $(cat "$temporal/primero.log")"
xdotool windowactivate --sync "$ventana" 2>/dev/null || true
# The study's name has the focus: a change typed at its end.
xdotool key --window "$ventana" End
xdotool type --window "$ventana" --delay 30 " cambiado"
esperar 30 hay_copia || fallo "no recovery copy was written after the change"
grep -q "Guardado cambiado" "$copias"/*.recuperacion || fallo "the recovery copy does not hold the change"
kill -9 "$pid"
wait "$pid" 2>/dev/null
primero=$pid
pid=""
[ "$(cat "$estudio")" = "$original" ] || fallo "the study file changed"
copia_de "$primero" || fallo "the killed program's copy is gone"

"$programa" </dev/null >"$temporal/segundo.log" 2>&1 &
pid=$!
pregunta=$(timeout 60 xdotool search --sync --onlyvisible --name "^Quilmar, Estudio\$" | head -n 1)
[ -n "$pregunta" ] || fallo "the next start offered nothing: $(cat "$temporal/segundo.log")"
xdotool windowactivate --sync "$pregunta" 2>/dev/null || true
xdotool key --window "$pregunta" alt+r
timeout 60 xdotool search --sync --onlyvisible --name "^Quilmar, Estudio «Guardado cambiado», estudio ñ.quilmar\$" >/dev/null \
    || fallo "Recuperar did not give the change back over the study's file"
copia_de "$primero" && fallo "the recovered copy was left"
[ "$(cat "$estudio")" = "$original" ] || fallo "recovering wrote over the study file"
# The recovered changes are unsaved: this run keeps a copy of its own.
esperar 30 hay_copia || fallo "the recovered, unsaved study has no copy"
echo "The killed program's change was offered and recovered"

# A clean end, without saving: nothing left behind, neither copy nor lock.
ventana=$(xdotool search --onlyvisible --name "^Quilmar, Estudio «Guardado cambiado», " | head -n 1)
xdotool windowactivate --sync "$ventana" 2>/dev/null || true
xdotool key --window "$ventana" Escape
menu=$(timeout 30 xdotool search --sync --onlyvisible --name "^Quilmar, Peso recomendados" | head -n 1)
[ -n "$menu" ] || fallo "no menu after the study window"
xdotool windowactivate --sync "$menu" 2>/dev/null || true
# The menu's "Cancelar": Alt+C reaches "Continuar", again "Cancelar"; Space presses it.
xdotool key --window "$menu" alt+c
sleep 0.3
xdotool key --window "$menu" alt+c
sleep 0.3
xdotool key --window "$menu" space
# Pressed until the question goes; looked for afresh each time, since a
# window of an earlier question may still be found for a moment.
no_guardar() {
    for pregunta in $(xdotool search --onlyvisible --name "^Quilmar, Estudio\$" 2>/dev/null); do
        xdotool windowactivate --sync "$pregunta" >/dev/null 2>&1 || continue
        xdotool key --window "$pregunta" alt+n 2>/dev/null
        preguntado=yes
    done
    sleep 0.5
    termino "$pid"
}
preguntado=""
esperar 30 no_guardar || true
[ -n "$preguntado" ] || fallo "ending the program did not ask about the unsaved study"
esperar 30 termino "$pid" || fallo "the program did not end"
wait "$pid" 2>/dev/null
pid=""
hay_copia && fallo "a clean end left a recovery copy: $(ls "$copias")"
[ -e "$temporal/.~lock.estudio ñ.quilmar#" ] && fallo "a clean end left the study's lock"
[ "$(cat "$estudio")" = "$original" ] || fallo "ending without saving wrote the study"
echo "A clean end left neither copy nor lock"
