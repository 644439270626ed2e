# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca itself, as a blind user hears the program: one evaluation of each
kind walked by keys alone from the menu to its report, and what Orca says
at every key read back from its debug log.

    recorrido_orca.py PROGRAM

Orca runs in Spanish, as the program's users hear it, with its speech going
nowhere, position speaking on ("2 de 3"), on a desktop of the test's own
under openbox, where a window that closes leaves the keyboard to no window
unless the program hands it on. The guide is read first.
Skipped, with the reason, only where Orca or the desktop cannot run.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from escritorio import Escritorio, faltan, saltar  # noqa: E402

AQUI = os.path.dirname(os.path.abspath(__file__))
ESPERA = 20  # seconds for what one key makes Orca say

# The activities in menu order: the question window's title, its question
# steps and whether it gives two forces.
ACTIVIDADES = [
    ("Levantar o bajar a dos manos.", "Levantanmiento a dos manos (mujeres).", 3, False),
    ("Levantar o bajar a una mano", "Levantamientos a una mano", 5, False),
    ("Acarrear a dos manos", "Acarreos a dos manos (mujeres)", 3, False),
    ("Acarrear a una mano", "Acarreos a una mano (mujeres)", 2, False),
    ("Empujar a dos manos", "Empujar a dos manos", 3, True),
    ("Jala a dos manos", "Jalar a dos manos", 3, True),
    ("Empujar o jalar a una mano", "Empujar ó jalar a una mano", 3, False),
]
SIN_EVALUACION = "Manejo de materiales en posturas dificiles"

# An announcement of a step: the question, the option selected and its
# place among those shown, then the hint.
PASO = re.compile(r"(?P<pregunta>[^:]+): (?P<opcion>.+), (?P<lugar>\d+) de (?P<total>\d+)\.")
# An option as Orca reads it with position speaking: its name, then its place.
LUGAR = re.compile(r"(?P<lugar>\d+) de (?P<total>\d+)")
NUMERO = r"\d*[.,]\d*"  # the results window writes ".", the report the system's mark


class Orca:
    """Orca's debug log, read as it is written: the utterances in order."""

    def __init__(self, registro):
        self.registro = registro
        self.leidas = 0  # utterances already matched past

    def dichos(self):
        if not os.path.exists(self.registro):
            return []
        with open(self.registro, encoding="utf-8", errors="replace") as f:
            texto = f.read()
        dichos = []
        for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'(?= ?\{|\s*$)", texto, re.S | re.M):
            dichos.append(" ".join(m.group(1).split()))
        return dichos

    def contiene(self, patron):
        with open(self.registro, encoding="utf-8", errors="replace") as f:
            return patron in f.read()

    def esperar(self, patron, que):
        """Waits until Orca says something that matches `patron` (searched
        in each utterance after the last one matched); returns the match."""
        expresion = re.compile(patron)
        limite = time.monotonic() + ESPERA
        while True:
            dichos = self.dichos()
            for i in range(self.leidas, len(dichos)):
                m = expresion.search(dichos[i])
                if m:
                    self.leidas = i + 1
                    return m
            if time.monotonic() > limite:
                raise AssertionError("Orca never said %s (/%s/); it said, since:\n  %s" % (
                    que, patron, "\n  ".join(dichos[self.leidas:]) or "(nothing)"))
            time.sleep(0.05)


def ajustes(carpeta):
    """Orca's settings for the test: its speech to the silent server of
    orca_sin_voz, every option's place spoken."""
    propios = {"speechServerFactory": "orca_sin_voz", "speechServerInfo": None,
               "enableSpeech": True, "enablePositionSpeaking": True}
    with open(os.path.join(carpeta, "user-settings.conf"), "w", encoding="utf-8") as f:
        json.dump({"general": propios, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": dict(propios, profile=["Default", "default"],
                                                pronunciations={}, keybindings={})}}, f)


class Recorrido:
    def __init__(self, escritorio, orca):
        self.e = escritorio
        self.orca = orca
        self.oido = []  # what the walk checked, for the report at the end

    def tecla(self, tecla, patron, que, *luego):
        """Presses a key; Orca must say `patron`, then each of `luego` in
        later utterances. Returns the first match."""
        self.e.teclas(tecla)
        m = self.orca.esperar(patron, que)
        self.oido.append("%-12s %s" % (tecla, m.string))
        for otro in luego:
            self.oido.append("%-12s %s" % ("", self.orca.esperar(otro, que).string))
        return m

    def hasta(self, tecla, patron, que, veces=8):
        """Presses a key until Orca says `patron`, as a user tabs until
        hearing the control looked for. After each press it waits for Orca
        to name the control reached (a sentence, where the key's own echo
        has no full stop)."""
        expresion = re.compile(patron)
        for _ in range(veces):
            time.sleep(0.3)  # what the key before made Orca say is past
            self.orca.leidas = len(self.orca.dichos())
            self.e.teclas(tecla)
            m = self.orca.esperar(r"\.$", "the control %s reaches" % tecla)
            if expresion.search(m.string):
                self.oido.append("%-12s %s" % (tecla, m.string))
                return
        raise AssertionError("Orca never said %s (/%s/)" % (que, patron))

    def escribir(self, texto, patron, que):
        self.e.escribir(texto)
        m = self.orca.esperar(patron, que)
        self.oido.append("%-12s %s" % (repr(texto), m.string))
        return m

    def paso(self, m, pregunta_antes=None):
        """The announcement of a step: a question other than the last one's,
        the option selected first of those shown."""
        a = PASO.match(re.sub(r"^notificaci.n ", "", m.string))
        assert a, "no step in: " + m.string
        assert int(a["lugar"]) == 1 and int(a["total"]) >= 2, m.string
        assert a["pregunta"].strip() != pregunta_antes, "the question did not change: " + m.string
        return a["pregunta"].strip(), int(a["total"])

    def evaluacion(self, indice, menu_nuevo, seleccionada):
        actividad, titulo, pasos, dos_fuerzas = ACTIVIDADES[indice]
        # To the activity, from where the menu leaves the focus: on
        # "Continuar" after an evaluation, on the first activity when the
        # menu is made afresh.
        if not menu_nuevo:
            self.tecla("shift+Tab", re.escape(ACTIVIDADES[seleccionada][0].rstrip(".")),
                       "the activity selected")
        for i in range(seleccionada + 1, indice + 1):
            self.tecla("Down", re.escape(ACTIVIDADES[i][0].rstrip(".")),
                       "the next activity with its place", r"^%d de 8" % (i + 1))
        self.tecla("Tab", "^Continuar", "the Continue button")

        # The window opens: its title, then its first step.
        self.tecla("Return", re.escape(titulo), "the question window's title")
        m = self.orca.esperar("^notificaci.n " + PASO.pattern, "the first step")
        pregunta, total = self.paso(m)
        self.oido.append("%-12s %s" % ("", m.string))

        # The second option of the first step and back to the first, each
        # with its place among those shown (the first options of every step
        # give a value to compare a load with); then Next from the options,
        # step by step, each step announced.
        self.tecla("Down", r"^2 de %d" % total, "the second option of %d" % total)
        self.tecla("Up", r"^1 de %d" % total, "the first option of %d" % total)
        for _ in range(pasos - 1):
            m = self.tecla("alt+s", "^notificaci.n " + PASO.pattern, "the next step")
            pregunta, total = self.paso(m, pregunta)
        m = self.tecla("alt+s", r"^notificaci.n Unidades: Libras, 1 de 2\.", "the units step")
        self.tecla("Down", r"^Kilogramos", "Kilogramos", r"^2 de 2")
        # Back and on again: the last question comes back, then the units.
        self.tecla("alt+a", "^notificaci.n " + re.escape(pregunta) + ": ", "Back to the last question")
        self.tecla("alt+s", r"^notificaci.n Unidades: Libras, 1 de 2\.", "the units step again")
        self.tecla("Down", r"^Kilogramos", "Kilogramos", r"^2 de 2")

        # The results, read when their window opens; the unit switched
        # there, each new result said.
        self.tecla("alt+r", r"Quilmar, Caracteristicas del Trabajo", "the results window")
        self.orca.esperar(r"%s.*Kilogramos" % NUMERO, "the result in kilograms")
        self.tecla("alt+u", r"Kilogramos", "the unit selected")
        self.orca.esperar(r"^notificaci.n .*Kilogramos", "the result said again")
        self.tecla("Up", r"^notificaci.n .*Libras", "the result in pounds")

        # The report: the load typed, its index and verdict said; its unit
        # heard, switched, and the new index said.
        self.tecla("alt+i", r"Quilmar, Informe de la evaluaci.n", "the report window")
        if dos_fuerzas:
            self.tecla("alt+n", r"Fuerza inicial medida", "the initial force's field")
            self.escribir("5,5", r"^notificaci.n .ndice de la fuerza inicial: %s\. "
                                 r"Conclusi.n sobre la fuerza inicial: (Dentro|Supera)" % NUMERO,
                          "the initial force's index and verdict")
            self.tecla("alt+s", r"Fuerza sostenida medida", "the sustained force's field")
            self.escribir("3", r"^notificaci.n .*.ndice de la fuerza sostenida: %s\. "
                               r"Conclusi.n sobre la fuerza sostenida: (Dentro|Supera)" % NUMERO,
                          "the sustained force's index and verdict")
            unidad = r"Unidad de fuerza inicial medida"
        else:
            self.tecla("alt+s", r"Peso real de la carga", "the load's field")
            self.escribir("5,5", r"^notificaci.n .ndice \(peso real . peso recomendado\): %s\. "
                                 r"Conclusi.n: (Dentro|Supera)" % NUMERO,
                          "the index and verdict")
            unidad = r"Unidad de peso real de la carga"
        self.tecla("alt+u", unidad, "the unit's group")
        self.orca.esperar(r"Libras", "the unit's value")
        self.tecla("Down", r"Kilogramos", "the other unit")
        self.orca.esperar(r"^notificaci.n .*.ndice.*: %s\." % NUMERO, "the index in kilograms")
        # An unreadable value: its note said, the focus left in the field.
        self.e.teclas("shift+Tab")
        self.escribir("x", r"^notificaci.n Escriba", "the note on an unreadable value")
        # Said once: back in the field, only that its value is not valid.
        antes = len(self.orca.dichos())
        self.tecla("Tab", unidad, "the unit's group again")
        self.tecla("shift+Tab", r"Valor no v.lido", "the field again, its value not valid")
        repetida = [d for d in self.orca.dichos()[antes:] if "Escriba" in d]
        assert not repetida, "the note said again: %s" % repetida

        # Back to the results, and to the menu.
        self.tecla("Escape", r"Quilmar, Caracteristicas del Trabajo", "the results window again")
        self.hasta("shift+Tab", r"^Regresar", "the Return button")
        self.tecla("Return", r"Quilmar, Peso recomendados para el Manejo de Materiales",
                   "the menu")
        # The one-hand lift unloads the menu; it comes back afresh.
        return indice == 1

    def guia(self):
        """The guide, from the menu with the first activity selected: read by
        line, heading and paragraph, its section changed, closed; then
        opened from the menu bar and closed, the keyboard on the menu again."""
        menu = r"Quilmar, Peso recomendados para el Manejo de Materiales"
        self.tecla("F1", r"Quilmar, Gu.a de uso", "the guide's window", r"Gu.a para el usuario")
        encabezado = r"^notificaci.n (?P<titulo>.+), encabezado de nivel \d\.?$"
        titulo = self.tecla("h", encabezado, "the next heading")["titulo"]
        self.tecla("Down", r"^(?!notificaci)\w", "the line under the heading")
        self.tecla("ctrl+Up", r"^notificaci.n %s, encabezado" % re.escape(titulo),
                   "the paragraph before: the heading")
        self.tecla("Page_Down", r"^(?!notificaci|avance de p)\w", "a page further")
        # The list of sections, on the one shown.
        self.tecla("shift+Tab", r"Secciones de la gu.a", "the list of sections", r"^Lista con",
                   r"^Gu.a para el usuario", r"^1 de \d+")
        siguiente = self.tecla("Down", r"^(?P<titulo>[^.]+)\.?$", "the next section")["titulo"]
        self.orca.esperar(r"^2 de \d+", "the section's place")
        # Back to the text, at the section chosen.
        self.tecla("Tab", r"Texto", "the text again", r"^%s" % re.escape(siguiente))
        self.tecla("Escape", menu, "the menu after the guide", re.escape(ACTIVIDADES[0][0].rstrip(".")))
        # The menu bar: each menu by its name, then its item with its shortcut.
        self.tecla("alt", r"^Estudio\.$", "the menu bar's first menu", r"^1 de 2")
        self.tecla("Right", r"^Ayuda\.$", "the Help menu", r"^2 de 2")
        self.tecla("Down", r"^Gu.a de uso F1\.$", "the guide's item and its shortcut", r"^1 de 2")
        self.tecla("Return", r"Quilmar, Gu.a de uso", "the guide from the menu bar")
        self.tecla("alt+c", menu, "the menu after Cerrar")
        # The keyboard is the menu's again.
        self.tecla("Down", re.escape(ACTIVIDADES[1][0]), "the next activity")
        self.tecla("Up", re.escape(ACTIVIDADES[0][0].rstrip(".")), "the first activity again")

    def propuesta(self):
        """From the menu after the last activity: a load above its value, the
        list of changes entered and read item by item, a change tried to its
        report, heard as a proposal with the load carried over; the report
        copied and added to a study, the study's table read from its first
        row and the study saved, each heard."""
        self.tecla("shift+Tab", re.escape(SIN_EVALUACION), "the last activity")
        for i in range(6, 2, -1):
            self.tecla("Up", re.escape(ACTIVIDADES[i][0].rstrip(".")), "the activity before")
        self.tecla("Tab", "^Continuar", "the Continue button")
        self.tecla("Return", re.escape(ACTIVIDADES[3][1]), "the one-hand carry")
        self.orca.esperar("^notificaci.n " + PASO.pattern, "the first step")
        self.tecla("Down", r"^2 de 3", "the second distance")
        self.tecla("Down", r"^3 de 3", "the longest distance")
        self.tecla("alt+s", "^notificaci.n " + PASO.pattern, "the frequency")
        self.tecla("Down", r"^2 de 2", "the more frequent carries")
        self.tecla("alt+s", r"^notificaci.n Unidades: ", "the units step")
        self.tecla("alt+r", r"Quilmar, Caracteristicas del Trabajo", "the results window")
        self.tecla("alt+i", r"Quilmar, Informe de la evaluaci.n", "the report window")
        self.tecla("alt+t", r"Puesto o tarea", "the task's field")
        self.e.escribir("Estiba")
        self.tecla("alt+s", r"Peso real de la carga", "the load's field")
        self.escribir("10,5", r"^notificaci.n .ndice.*Supera.*\. 2 cambios posibles\.$",
                      "the verdict, then the changes, once")
        self.hasta("Tab", r"^Cambios que dejan la carga dentro del valor recomendado: 2 cambios posibles",
                   "the list of changes")
        self.oido.append("%-12s %s" % ("", self.orca.esperar(r"^1\. [^«»]+$", "its first item").string))
        self.orca.esperar(r"^1 de 2", "the first item's place")
        self.tecla("Down", r"^2\. [^«»]+$", "the second item", r"^2 de 2")
        self.tecla("Up", r"^1\. ", "the first item again")
        self.tecla("alt+p", re.escape(ACTIVIDADES[3][1]), "the question window of the change",
                   r"^notificaci.n Propuesta para Estiba: ")
        self.tecla("alt+s", "^notificaci.n " + PASO.pattern, "the change's frequency")
        self.tecla("alt+s", r"^notificaci.n Unidades: ", "the units step")
        self.tecla("alt+r", r"Quilmar, Caracteristicas del Trabajo", "the proposal's results")
        self.tecla("alt+i", r"Quilmar, Informe de la evaluaci.n", "the proposal's report",
                   r"^notificaci.n Propuesta para Estiba del .*Peso real de la carga: 10,5 .*"
                   r"Conclusi.n: Dentro del valor recomendado\.$")
        self.tecla("alt+r", r"^notificaci.n Informe copiado al portapapeles\.$", "Copiar")
        self.tecla("alt+a", r"se a.adi. al estudio", "the proposal added to a study")
        self.tecla("Return", r"Quilmar, Informe de la evaluaci.n", "the report again")
        self.tecla("Escape", r"Quilmar, Caracteristicas del Trabajo", "the results again")
        self.hasta("shift+Tab", r"^Regresar", "the Return button")
        self.tecla("Return", r"Quilmar, Peso recomendados para el Manejo de Materiales", "the menu")
        self.tecla("alt+e", r"^Nuevo Ctrl\+N\.$", "the Study menu, its first item's shortcut")
        self.tecla("Up", r"^Exportar a Excel\.$", "its last item, without its ellipsis")
        self.tecla("v", r"Quilmar, Estudio", "the study window")
        self.tecla("alt+l", r"Evaluaciones del estudio", "the study's table", r"tabla con \d+ filas?",
                   r"Peso m.ximo recomendado para acarreos a una mano", r"^1 de \d+")
        self.tecla("Down", r"^2 de \d+", "the second row, from the first")
        # Sorted from the table's own menu, each item without its quotation
        # marks; the new order said.
        columna = self.tecla("shift+F10", r"^Ordenar por (?P<columna>[^«»]+)\.$", "the table's sort menu")["columna"]
        self.tecla("Return", r"^notificaci.n Ordenadas: Evaluaciones, por %s en orden " % re.escape(columna),
                   "the new order")
        self.tecla("ctrl+s", r"Guardar estudio", "the file dialog")
        self.tecla("Return", r"^notificaci.n Estudio guardado en .*\.quilmar\.$", "Guardar")

    def ultima(self, menu_nuevo, seleccionada):
        """The activity without an evaluation: nothing opens, the reason said."""
        if not menu_nuevo:
            self.tecla("shift+Tab", re.escape(ACTIVIDADES[seleccionada][0]), "the activity selected")
        for i in range(seleccionada + 1, 8):
            nombre = ACTIVIDADES[i][0] if i < 7 else SIN_EVALUACION
            self.tecla("Down", re.escape(nombre), "the next activity")
        self.tecla("Tab", "^Continuar", "the Continue button")
        self.tecla("Return", "^notificaci.n " + re.escape(SIN_EVALUACION)
                   + ": esta actividad todav.a no tiene evaluaci.n", "why nothing opens")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    programa = os.path.abspath(sys.argv[1])
    falta = faltan("orca", "xdotool")
    if falta:
        saltar("missing " + ", ".join(falta))
    try:
        import gi  # noqa: F401  (Orca runs on it)
        from orca import speechserver  # noqa: F401
    except ImportError as error:
        saltar("Orca cannot run: %s" % error)

    with Escritorio(("openbox", "metacity")) as e:
        preferencias = os.path.join(e.carpeta, "orca")
        os.makedirs(preferencias)
        ajustes(preferencias)
        registro = os.path.join(e.carpeta, "orca.log")
        espanol = {"LANG": "es_ES.UTF-8", "LC_ALL": "es_ES.UTF-8", "LANGUAGE": "es"}
        e.iniciar([sys.executable, os.path.join(AQUI, "orca_sin_voz.py"), "-u", preferencias,
                   "--debug-file", registro], dict(espanol, PYTHONPATH=AQUI))
        orca = Orca(registro)
        e.esperar(lambda: os.path.exists(registro) and orca.contiene("Startup complete"),
                  60, "Orca did not start")
        if not orca.contiene("orca_sin_voz"):
            raise AssertionError("Orca did not take the silent speech server")

        e.iniciar([programa], dict(espanol, QT_QPA_PLATFORM="xcb"))
        r = Recorrido(e, orca)
        try:
            orca.esperar(r"Quilmar, Peso recomendados para el Manejo de Materiales", "the menu")
            orca.esperar(re.escape(ACTIVIDADES[0][0].rstrip(".")), "the first activity")
            menu_nuevo, seleccionada = True, 0
            r.guia()
            for indice in range(len(ACTIVIDADES)):
                menu_nuevo = r.evaluacion(indice, menu_nuevo, seleccionada)
                seleccionada = 0 if menu_nuevo else indice
            r.ultima(menu_nuevo, seleccionada)
            r.propuesta()
        except BaseException:
            if os.environ.get("QUILMAR_REGISTRO_ORCA"):
                shutil.copy(registro, os.environ["QUILMAR_REGISTRO_ORCA"])
            raise
        finally:
            print("\n".join(r.oido))
    print("PASS: %d keys, everything heard" % len(r.oido))


if __name__ == "__main__":
    main()
