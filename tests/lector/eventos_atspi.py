# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as assistive technology sees it over AT-SPI, the bus Orca
listens to: the roles of the windows, the options as children of their
question, the names and descriptions, the announcements that leave the
focus where it is, and the focus told before the cursor of a field.

    eventos_atspi.py PROGRAM

Driven by keys alone on a desktop of the test's own. Skipped, with the
reason, only where that desktop or AT-SPI's Python binding is missing.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from escritorio import Escritorio, faltan, saltar  # noqa: E402

ESPERA = 20


class Bus:
    """What the program shows and tells on the accessibility bus."""

    def __init__(self, Atspi, GLib):
        self.Atspi, self.GLib = Atspi, GLib
        self.eventos = []
        self.oyente = Atspi.EventListener.new(self._oir)
        for tipo in ("object:state-changed:showing", "object:state-changed:focused", "focus:",
                     "object:text-caret-moved", "object:text-selection-changed"):
            self.oyente.register(tipo)

    def _oir(self, evento):
        try:
            nombre, rol = evento.source.get_name(), evento.source.get_role()
        except Exception:  # a source gone meanwhile
            nombre, rol = "", None
        self.eventos.append((evento.type, evento.detail1, nombre, rol))

    def procesar(self, segundos=0.0):
        contexto = self.GLib.MainContext.default()
        limite = time.monotonic() + segundos
        while True:
            while contexto.iteration(False):
                pass
            if time.monotonic() >= limite:
                return
            time.sleep(0.02)

    def esperar(self, condicion, que):
        limite = time.monotonic() + ESPERA
        while True:
            self.procesar()
            valor = condicion()
            if valor:
                return valor
            if time.monotonic() > limite:
                raise AssertionError("never: " + que)
            time.sleep(0.05)

    def aplicacion(self):
        escritorio = self.Atspi.get_desktop(0)
        for i in range(escritorio.get_child_count()):
            app = escritorio.get_child_at_index(i)
            if app and app.get_name() == "quilmar":
                return app
        return None

    def ventana(self, titulo):
        app = self.aplicacion()
        if not app:
            return None
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w and w.get_name() == titulo and self.tiene(w, "SHOWING"):
                return w
        return None

    def tiene(self, objeto, estado):
        return objeto.get_state_set().contains(getattr(self.Atspi.StateType, estado))

    def todos(self, raiz):
        pila = [raiz]
        while pila:
            o = pila.pop()
            yield o
            for i in range(o.get_child_count() - 1, -1, -1):
                hijo = o.get_child_at_index(i)
                if hijo:
                    pila.append(hijo)

    def buscar(self, raiz, rol=None, nombre=None):
        for o in self.todos(raiz):
            if (rol is None or o.get_role() == rol) and (nombre is None or o.get_name() == nombre):
                return o
        return None

    def ventana_que_empieza(self, titulo):
        app = self.aplicacion()
        for i in range(app.get_child_count() if app else 0):
            w = app.get_child_at_index(i)
            if w and w.get_name().startswith(titulo) and self.tiene(w, "SHOWING"):
                return w
        return None

    def leido_como_orca(self, campo):
        """A field's text as Orca reads its line: the runs of the text's
        attributes from its start, joined (Orca splits a line by them to
        read each part in its language)."""
        Text = self.Atspi.Text
        cuenta = Text.get_character_count(campo)
        inicio = fin = None
        offset = 0
        while offset < cuenta:
            _, desde, hasta = Text.get_attribute_run(campo, offset, False)
            inicio = max(desde, offset) if inicio is None else inicio
            fin = hasta
            offset = max(hasta, offset + 1)
        return "" if inicio is None else Text.get_text(campo, inicio, fin)

    def campos_a_medias(self, ventana, valor):
        """The editable fields of `ventana` not read whole once set to `valor`,
        and the names of those there are."""
        mal, vistos = [], []
        for campo in self.todos(ventana):
            if campo.get_role() != self.Atspi.Role.TEXT or not self.tiene(campo, "EDITABLE") \
                    or self.tiene(campo, "MULTI_LINE"):
                continue
            vistos.append(campo.get_name())
            self.Atspi.EditableText.set_text_contents(campo, valor)
            leido = self.leido_como_orca(campo)
            if leido != valor:
                mal.append("%s: %r" % (campo.get_name(), leido))
        return mal, vistos

    def anuncio(self, patron, desde):
        """The text of a notification shown since event `desde` that
        matches `patron`."""
        expresion = re.compile(patron)
        for tipo, detalle, nombre, rol in self.eventos[desde:]:
            if (tipo == "object:state-changed:showing" and detalle == 1
                    and rol == self.Atspi.Role.NOTIFICATION and expresion.search(nombre)):
                return nombre
        return None


def comprobar(condicion, que):
    if not condicion:
        raise AssertionError(que)
    print("ok: " + que)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    programa = os.path.abspath(sys.argv[1])
    falta = faltan("xdotool")
    if falta:
        saltar("missing " + ", ".join(falta))
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError) as error:
        saltar("AT-SPI's Python binding is missing: %s" % error)

    with Escritorio() as e:
        # This process listens on the desktop's own accessibility bus.
        os.environ.update(e.entorno)
        from gi.repository import Atspi, GLib
        Atspi.init()
        bus = Bus(Atspi, GLib)
        Rol = Atspi.Role
        e.iniciar([programa], {"LANG": "es_ES.UTF-8", "LC_ALL": "es_ES.UTF-8",
                               "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})

        def tecla(*teclas):
            inicio = len(bus.eventos)
            e.teclas(*teclas)
            bus.procesar(0.3)
            return inicio

        menu = bus.esperar(lambda: bus.ventana("Quilmar, Peso recomendados para el Manejo de Materiales"),
                           "the menu on the bus")
        bus.esperar(lambda: bus.tiene(menu, "ACTIVE"), "the menu active")
        comprobar(menu.get_role() == Rol.FRAME, "the menu is a frame")
        nombres = [o.get_name() for o in bus.todos(menu)]
        comprobar("Acarrear a dos manos" in nombres and "Acarrear a dos manos   " not in nombres,
                  "an activity's name has no trailing spaces")
        comprobar("Sin dibujo" not in nombres, "no picture box speaks of a missing picture")

        # The menu bar's items: named without their symbols, their keys as
        # GTK gives them ("mnemonic;path;shortcut"), which Orca reads.
        barra = bus.buscar(menu, Rol.MENU_BAR)
        items = {o.get_name(): o for o in bus.todos(barra) if o.get_role() == Rol.MENU_ITEM}
        comprobar({"Estudio", "Abrir", "Ver estudio", "Ayuda", "Guía de uso"} <= set(items)
                  and not [n for n in items if "..." in n], "the menu items are named without symbols: %s"
                  % sorted(items))
        teclas = {n: Atspi.Action.get_key_binding(items[n], 0) for n in ("Ayuda", "Guía de uso", "Abrir")}
        comprobar(teclas == {"Ayuda": "<Alt>y;<Alt>y;", "Guía de uso": "g;<Alt>y:g;F1",
                             "Abrir": "a;<Alt>e:a;<Control>o"}, "the menu items' keys: %s" % teclas)
        # An open menu is named after its title, as a braille display shows it.
        tecla("alt+y")
        abierto = bus.esperar(lambda: next((o for o in bus.todos(barra) if o.get_role() == Rol.POPUP_MENU
                                            and bus.tiene(o, "SHOWING")), None), "the Help menu open")
        comprobar(abierto.get_name() == "Ayuda", "an open menu is named after its title: %r" % abierto.get_name())
        tecla("Escape", "Escape")

        # The guide: a frame, its text a read-only document read with the
        # caret, its sections a list; closing it gives the menu back.
        tecla("F1")
        guia = bus.esperar(lambda: bus.ventana("Quilmar, Guía de uso"), "the guide open")
        comprobar(guia.get_role() == Rol.FRAME, "the guide is a frame")
        texto = bus.buscar(guia, Rol.TEXT, "Guía de uso")
        comprobar(texto is not None and not bus.tiene(texto, "EDITABLE") and bus.tiene(texto, "FOCUSED"),
                  "the guide's text is read-only text, focused")
        comprobar(Atspi.Text.get_text(texto, 0, 40).startswith("Guía para el usuario"),
                  "the guide's text is readable")
        inicio = tecla("Down")
        comprobar(Atspi.Text.get_caret_offset(texto) > 0, "Down moves the caret in the guide")
        secciones = bus.buscar(guia, Rol.LIST, "Secciones de la guía")
        comprobar(secciones is not None and secciones.get_child_count() > 5,
                  "the guide's sections are a list")
        tecla("Escape")
        bus.esperar(lambda: bus.ventana("Quilmar, Guía de uso") is None, "the guide closed")
        bus.esperar(lambda: bus.tiene(menu, "ACTIVE"), "the menu active after the guide")

        # A question window.
        tecla("Down", "Down", "Down", "Tab", "Return")
        dialogo = bus.esperar(lambda: bus.ventana("Acarreos a una mano (mujeres)"), "CARRY1 open")
        comprobar(dialogo.get_role() == Rol.DIALOG, "a question window is a dialog")
        siguiente = bus.buscar(dialogo, Rol.PUSH_BUTTON, "Siguiente")
        comprobar(siguiente is not None, "Next is named without its arrow")
        comprobar(bus.buscar(dialogo, nombre="Sin dibujo") is None, "the empty picture box is silent")

        def pregunta(nombre):
            panel = bus.buscar(dialogo, Rol.PANEL, nombre)
            assert panel, "no group " + nombre
            opciones = [o for o in bus.todos(panel) if o.get_role() == Rol.RADIO_BUTTON]
            return panel, opciones

        panel, opciones = pregunta("Distancia del acarreo")
        comprobar(panel.get_description() == "Seleccione la distancia aproximada",
                  "the hint describes the question")
        comprobar([o.get_name() for o in opciones]
                  == ["30 m 50 cm (100 pies )", "60 m 95 cm (200 pies)", "91 m 45 cm (300 pies)"],
                  "the three options are the question's children")
        comprobar([o.get_index_in_parent() for o in opciones] == [0, 1, 2]
                  and opciones[0].get_parent().get_child_count() == 3,
                  "each option's place is its place among the three")

        # Next with the focus on it: the step changes under the focus, which
        # stays; the new question is announced.
        tecla("Tab")
        bus.esperar(lambda: bus.tiene(siguiente, "FOCUSED"), "Next focused")
        inicio = tecla("Return")
        dicho = bus.esperar(lambda: bus.anuncio(r"^Frecuencia del acarreo: ", inicio), "the step announced")
        comprobar(dicho.startswith("Frecuencia del acarreo: Menos de un acarreo por minuto, 1 de 2."),
                  "the new question, its option and its place: " + dicho)
        comprobar(bus.tiene(siguiente, "FOCUSED"), "the focus stayed on Next")
        panel, opciones = pregunta("Frecuencia del acarreo")
        comprobar(len(opciones) == 2 and opciones[0].get_parent().get_child_count() == 2,
                  "the option the step hides is no child of the question")

        # Escape cancels: the window goes, the menu has the focus again.
        inicio = tecla("Escape")
        bus.esperar(lambda: bus.ventana("Acarreos a una mano (mujeres)") is None, "Escape closes the window")
        bus.esperar(lambda: bus.tiene(menu, "ACTIVE"), "the menu active again")
        comprobar(bus.buscar(menu, Rol.PUSH_BUTTON, "Continuar") is not None, "Escape cancels")

        # The activity that has no evaluation says so, and opens nothing.
        inicio = tecla("shift+Tab", "Down", "Down", "Down", "Down", "Tab", "Return")
        dicho = bus.esperar(lambda: bus.anuncio(r"todavía no tiene evaluación", inicio),
                            "activity 7 announced")
        comprobar(dicho.startswith("Manejo de materiales en posturas dificiles: "),
                  "activity 7 tells it has no evaluation")
        bus.procesar(0.5)
        app = bus.aplicacion()
        abiertas = [app.get_child_at_index(i).get_name() for i in range(app.get_child_count())
                    if bus.tiene(app.get_child_at_index(i), "SHOWING")]
        comprobar(abiertas == ["Quilmar, Peso recomendados para el Manejo de Materiales"],
                  "and nothing opens")

        # An evaluation to its results: the unit options, the result said.
        tecla("shift+Tab", "Up", "Up", "Up", "Up", "Tab", "Return")
        dialogo = bus.esperar(lambda: bus.ventana("Acarreos a una mano (mujeres)"), "CARRY1 again")
        tecla("alt+s")
        tecla("alt+s")
        tecla("alt+r")
        respuestas = bus.esperar(lambda: bus.ventana("Quilmar, Caracteristicas del Trabajo"), "the results")
        comprobar(respuestas.get_role() == Rol.FRAME, "the results window is a frame")
        comprobar(bus.buscar(respuestas, Rol.PUSH_BUTTON, "Informe") is not None,
                  "a button's name has no ellipsis")
        comprobar(bus.buscar(respuestas, Rol.TEXT, "Resultado").get_description()
                  == "Peso máximo recomendado para acarreos a una mano",
                  "the result is described by its heading")
        inicio = tecla("alt+u")
        dicho = bus.esperar(lambda: bus.anuncio(r"Libras$", inicio), "the result said")
        libras = bus.buscar(respuestas, Rol.RADIO_BUTTON, "Libras")
        comprobar(bus.tiene(libras, "FOCUSED"), "Cambiar Unidades puts the focus on the unit selected")
        comprobar(re.fullmatch(r"\d*\.\d* Libras", dicho) is not None, "the result said: " + dicho)
        inicio = tecla("Down")
        dicho = bus.esperar(lambda: bus.anuncio(r"Kilogramos$", inicio), "the new result said")
        comprobar(re.fullmatch(r"\d*\.\d* Kilogramos", dicho) is not None, "a unit switched is said: " + dicho)

        # The report.
        tecla("alt+i")
        informe = bus.esperar(lambda: bus.ventana("Quilmar, Informe de la evaluación"), "the report")
        comprobar(informe.get_role() == Rol.DIALOG, "the report is a dialog")
        texto = bus.buscar(informe, nombre="Informe")
        comprobar(texto.get_role() == Rol.TEXT and not bus.tiene(texto, "EDITABLE"),
                  "the report's text is read-only text, not a label")
        comprobar("Informe de la evaluación"
                  in Atspi.Text.get_text(texto, 0, Atspi.Text.get_character_count(texto)),
                  "its whole text is readable")
        puesto = bus.buscar(informe, Rol.TEXT, "Puesto o tarea")
        bus.esperar(lambda: bus.tiene(bus.buscar(informe, Rol.TEXT, "Empresa o área"), "FOCUSED"),
                    "the first field focused")
        inicio = tecla("Tab")
        bus.esperar(lambda: bus.tiene(puesto, "FOCUSED"), "Tab to the next field")
        bus.procesar(0.5)
        delCampo = [(tipo, detalle) for tipo, detalle, nombre, _ in bus.eventos[inicio:]
                    if nombre == "Puesto o tarea"]
        primero = next((i for i, (tipo, d) in enumerate(delCampo)
                        if tipo == "focus:" or (tipo == "object:state-changed:focused" and d == 1)), None)
        cursor = next((i for i, (tipo, _) in enumerate(delCampo) if tipo.startswith("object:text-")), None)
        comprobar(primero is not None and (cursor is None or primero < cursor),
                  "a field's focus is told before its cursor: %s" % delCampo)

        inicio = tecla("alt+s")
        e.escribir("5,5")
        dicho = bus.esperar(lambda: bus.anuncio(r"^Índice", inicio), "the index said")
        comprobar(re.fullmatch(r"Índice \(peso real ÷ peso recomendado\): \d+[.,]\d\d\. "
                               r"Conclusión: (Dentro|Supera) .*\.", dicho) is not None,
                  "typing a load says its index and verdict: " + dicho)
        comprobar(bus.tiene(bus.buscar(informe, Rol.TEXT, "Peso real de la carga"), "FOCUSED"),
                  "the focus stays in the field")
        inicio = len(bus.eventos)
        e.escribir("x")
        dicho = bus.esperar(lambda: bus.anuncio(r"^Escriba", inicio), "the note said")
        comprobar(dicho.startswith("Escriba solo un número"), "an unreadable value's note is said")
        comprobar(bus.buscar(informe, Rol.TEXT, "Peso real de la carga").get_description() == "Valor no válido.",
                  "the field, described as not valid, does not hold the note said")

        unidades = [o for o in bus.todos(informe) if o.get_role() == Rol.RADIO_BUTTON]
        comprobar([o.get_name() for o in unidades] == ["Libras", "Kilogramos"],
                  "the load's unit is a pair of options")
        grupo = unidades[0].get_parent()
        etiquetas = [r.get_target(0).get_name() for r in grupo.get_relation_set()
                     if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]
        comprobar(grupo.get_role() == Rol.PANEL and etiquetas == ["Unidad de peso real de la carga"],
                  "their group is labelled with the value it belongs to")
        comprobar(bus.tiene(unidades[1], "CHECKED"), "the unit the results show is selected")

        for valor in ("Almacén Norte", "35", "6"):
            mal, vistos = bus.campos_a_medias(informe, valor)
            comprobar({"Empresa o área", "Puesto o tarea", "Evaluador", "Peso real de la carga"} <= set(vistos) and not mal,
                      "every field of the report is read whole: %r %s (fields %s)" % (valor, mal, vistos))

        # The study's fields, from the menu's "Estudio", "Nuevo".
        tecla("Escape")
        respuestas = bus.esperar(lambda: bus.ventana("Quilmar, Caracteristicas del Trabajo"), "the results again")
        tecla("alt+u", "Tab", "Tab")
        boton = bus.buscar(respuestas, Rol.PUSH_BUTTON, "Regresar")
        for _ in range(6):
            if bus.tiene(boton, "FOCUSED"):
                break
            tecla("Tab")
        tecla("Return")
        bus.esperar(lambda: bus.tiene(menu, "ACTIVE"), "the menu after the results")
        tecla("alt+e")
        tecla("Return")
        vista = bus.esperar(lambda: bus.ventana_que_empieza("Quilmar, Estudio"), "the study window")
        for valor in ("Ana Ruiz", "6"):
            mal, vistos = bus.campos_a_medias(vista, valor)
            comprobar(len(vistos) >= 3 and not mal, "every field of the study is read whole: %r %s (fields %s)"
                      % (valor, mal, vistos))
    print("PASS")


if __name__ == "__main__":
    main()
