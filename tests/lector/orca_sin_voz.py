# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca with its speech going nowhere and its debug log written line by line.

Run as a program, it starts Orca with the arguments given, its debug file
(--debug-file) written a line at a time, so that a test reads what Orca
says while it says it. Orca refuses to start while any other Orca of the
same user runs, on whatever desktop; this one has a desktop and buses of
its own, so it starts beside them. Imported by Orca, as the speech server factory that
the test's settings name, it is a speech server that says nothing: no
speech service is started, and Orca logs every utterance all the same.
"""

import builtins
import runpy
import shutil
import sys

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _uno = None

    @staticmethod
    def getFactoryName():
        return "Sin voz"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._uno is None:
            SpeechServer._uno = SpeechServer()
        return SpeechServer._uno

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Sin voz", "sin_voz"]

    def getVoiceFamilies(self):
        return []


def main():
    destino = sys.argv[sys.argv.index("--debug-file") + 1]
    abrir = builtins.open

    def abrir_por_lineas(archivo, modo="r", *args, **opciones):
        if archivo == destino and "w" in modo:
            return abrir(archivo, modo, 1, *args[1:], **opciones)
        return abrir(archivo, modo, *args, **opciones)

    builtins.open = abrir_por_lineas
    sys.argv[0] = "orca"
    lanzador = runpy.run_path(shutil.which("orca"), run_name="orca_lanzador")
    lanzador["main"].__globals__["otherOrcas"] = lambda: []
    sys.exit(lanzador["main"]())


if __name__ == "__main__":
    main()
