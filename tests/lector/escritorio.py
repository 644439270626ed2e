# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of the test's own: an X server, a window manager and a session
bus (on which the accessibility bus starts when asked for), all in a
scratch folder that stands for the user's home, and all ended afterwards.

    with Escritorio() as e:
        e.iniciar(["programa"], entorno={...})
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def saltar(razon):
    """Reports the test skipped, as CTest reads it, and ends it."""
    print("SKIPPED: " + razon)
    sys.exit(0)


def faltan(*ordenes):
    return [o for o in ordenes if shutil.which(o) is None]


class Escritorio:
    def __init__(self, gestores=("metacity", "openbox")):
        """`gestores`: the window managers to use, the first one found."""
        self.gestores = gestores
        self.carpeta = tempfile.mkdtemp(prefix="quilmar-lector-")
        self.procesos = []
        self.entorno = dict(os.environ)

    def __enter__(self):
        try:
            self._arrancar()
        except BaseException:
            self._terminar()
            raise
        return self

    def __exit__(self, *_):
        self._terminar()

    def _arrancar(self):
        gestor = next((g for g in self.gestores if shutil.which(g)), None)
        falta = faltan("Xvfb", "dbus-daemon", "xprop")
        if falta or not gestor:
            self._terminar()
            saltar("missing " + ", ".join(falta or ["a window manager (%s)" % " or ".join(self.gestores)]))
        casa = os.path.join(self.carpeta, "casa")
        ejecucion = os.path.join(self.carpeta, "ejecucion")
        for d in (casa, ejecucion):
            os.makedirs(d, mode=0o700)
        e = self.entorno
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                         "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            e.pop(variable, None)
        e.update(HOME=casa, XDG_RUNTIME_DIR=ejecucion, GSETTINGS_BACKEND="memory")

        # The server picks a free display, so that runs side by side never meet.
        leer, escribir = os.pipe()
        self._lanzar(["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp"], pass_fds=(escribir,))
        os.close(escribir)
        with os.fdopen(leer) as f:
            pantalla = f.readline().strip()
        if not pantalla:
            raise RuntimeError("the X server did not start")
        e["DISPLAY"] = ":" + pantalla

        bus = self._lanzar(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE)
        e["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()

        self._lanzar([gestor])
        self.esperar(lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=e,
            capture_output=True).stdout, 30, gestor + " did not start")

    def _lanzar(self, orden, **opciones):
        # Each in a group of its own: what the bus starts on demand ends with it.
        p = subprocess.Popen(orden, env=self.entorno, start_new_session=True,
                             stderr=subprocess.DEVNULL,
                             stdout=opciones.pop("stdout", subprocess.DEVNULL), **opciones)
        self.procesos.append(p)
        return p

    def iniciar(self, orden, entorno=None, salida=None):
        """Starts a program on this desktop; it is ended with the desktop."""
        e = dict(self.entorno)
        e.update(entorno or {})
        p = subprocess.Popen(orden, env=e, start_new_session=True,
                             stdout=salida or subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.procesos.append(p)
        return p

    def teclas(self, *teclas):
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(teclas), env=self.entorno,
                       check=True)

    def escribir(self, texto):
        subprocess.run(["xdotool", "type", "--delay", "80", texto], env=self.entorno, check=True)

    @staticmethod
    def esperar(condicion, segundos, error):
        limite = time.monotonic() + segundos
        while not condicion():
            if time.monotonic() > limite:
                raise TimeoutError(error)
            time.sleep(0.05)

    def _terminar(self):
        for p in reversed(self.procesos):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.procesos):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        shutil.rmtree(self.carpeta, ignore_errors=True)
