// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/ventanainforme.h"

#include "base/accesible.h"
#include "base/actividad.h"
#include "base/archivos.h"
#include "base/linea.h"
#include "base/plataforma.h"
#include "informe/documento.h"
#include "informe/eleccionunidad.h"
#include "informe/impresion.h"
#include "informe/panelfotos.h"
#include "informe/pdf.h"
#include "results/formato.h"
#include "results/textos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Shows a report that follows what is typed. The constructor builds the widgets, connects them and
// calls actualizar, the path by which a change in a field or unit reaches the notes, the report
// text, the spoken summary and the list of changes. informeActual lays the fields over the stored
// base; printing, saving and copying ask it anew and leave a copy of what they put out in
// conservado_. Dialogs open without blocking, so their outcome comes back through signals and
// callbacks. The last functions steer the keyboard among modal windows.
QLabel *etiqueta(const QString &texto, QWidget *campo, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setBuddy(campo);
    return l;
}

QLineEdit *linea(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLineEdit(texto, padre);
    l->setObjectName(nombre);
    return l;
}

// "1 cambio posible.", "3 cambios posibles."
QString cambiosPosibles(int cuantos)
{
    return cuantos == 1 ? QStringLiteral("1 cambio posible.") : QStringLiteral("%1 cambios posibles.").arg(cuantos);
}

} // namespace

VentanaInforme::VentanaInforme(const informe::Informe &inf, qint16 unidad, QWidget *padre, bool soloLectura_)
    : QDialog(padre)
    , base(inf)
    , soloLectura(soloLectura_)
{
    setObjectName(QStringLiteral("Informe"));
    setWindowTitle(QStringLiteral("Quilmar, Informe de la evaluación"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    auto *columna = new QVBoxLayout(this);

    // The fields, created top to bottom: that is their Tab order.
    auto *formulario = new QFormLayout;
    empresa = linea(QStringLiteral("empresa"), inf.campos.empresa, this);
    formulario->addRow(etiqueta(QStringLiteral("&Empresa o área"), empresa, this), empresa);
    formulario->addRow(nullptr, conLimite(empresa));
    puesto = linea(QStringLiteral("puesto"), inf.campos.puesto, this);
    formulario->addRow(etiqueta(QStringLiteral("Puesto o &tarea"), puesto, this), puesto);
    formulario->addRow(nullptr, conLimite(puesto));
    evaluador = linea(QStringLiteral("evaluador"), inf.campos.evaluador, this);
    formulario->addRow(etiqueta(QStringLiteral("E&valuador"), evaluador, this), evaluador);
    formulario->addRow(nullptr, conLimite(evaluador));
    observaciones = new QPlainTextEdit(inf.campos.observaciones, this);
    observaciones->setObjectName(QStringLiteral("observaciones"));
    observaciones->setTabChangesFocus(true);
    observaciones->setFixedHeight(observaciones->fontMetrics().lineSpacing() * 3 + 2 * observaciones->frameWidth() + 8);
    formulario->addRow(etiqueta(QStringLiteral("&Observaciones"), observaciones, this), observaciones);
    columna->addLayout(formulario);

    auto *rejilla = new QGridLayout;
    if (dosFuerzas(inf.registro.tipo_actividad)) {
        carga = crearCarga(rejilla, 0, QStringLiteral("Fuerza i&nicial medida"), QStringLiteral("carga"),
                           QStringLiteral("&Unidad"), inf.carga, unidad);
        sostenida = crearCarga(rejilla, 2, QStringLiteral("Fuerza &sostenida medida"), QStringLiteral("sostenida"),
                               QStringLiteral("Uni&dad"), inf.sostenida, unidad);
    } else {
        carga = crearCarga(rejilla, 0, QStringLiteral("Pe&so real de la carga"), QStringLiteral("carga"),
                           QStringLiteral("&Unidad"), inf.carga, unidad);
    }
    rejilla->setColumnStretch(1, 1);
    columna->addLayout(rejilla);

    // A kept report shows its photos in its text alone: the study changes them.
    panelFotos = new PanelFotos(this, true);
    panelFotos->ponerFotos(inf.fotos);
    panelFotos->setVisible(!soloLectura);
    columna->addWidget(panelFotos);
    connect(panelFotos, &PanelFotos::cambiadas, this, [this](const QList<fotos::Foto> &nuevas) {
        panelFotos->ponerFotos(nuevas);
        actualizar();
    });

    // A read-only text, not a browser: a screen reader takes a browser's
    // text for a label, heard only a line at a time, and this for a text
    // it reads with its caret and reads whole.
    texto = new QTextEdit(this);
    texto->setObjectName(QStringLiteral("texto_informe"));
    texto->setReadOnly(true);
    // Read with the keyboard's caret, as a screen reader's user does.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    documento = new DocumentoInforme(DocumentoInforme::Destino::Pantalla, texto);
    texto->setDocument(documento);
    texto->setAccessibleName(QStringLiteral("Informe"));
    columna->addWidget(etiqueta(QStringLiteral("In&forme"), texto, this));
    columna->addWidget(texto, 1);

    listaCambios = new ListaAccesible(this);
    listaCambios->setObjectName(QStringLiteral("lista_cambios"));
    listaCambios->setWordWrap(true);
    listaCambios->setTextElideMode(Qt::ElideNone);
    listaCambios->setFixedHeight(listaCambios->fontMetrics().lineSpacing() * 6 + 2 * listaCambios->frameWidth());
    etiquetaCambios =
        etiqueta(QStringLiteral("Ca&mbios que dejan la carga dentro del valor recomendado"), listaCambios, this);
    columna->addWidget(etiquetaCambios);
    columna->addWidget(listaCambios);

    estado = new QLabel(this);
    estado->setObjectName(QStringLiteral("estado"));
    estado->setWordWrap(true);
    estado->setTextFormat(Qt::PlainText);
    columna->addWidget(estado);

    filaBotones = new QHBoxLayout;
    auto boton = [this](const QString &t, const QString &nombre) {
        auto *b = new QPushButton(t, this);
        b->setObjectName(nombre);
        // No default button: Enter in a field moves on (keyPressEvent).
        b->setAutoDefault(false);
        filaBotones->addWidget(b);
        return b;
    };
    cb_imprimir = boton(QStringLiteral("&Imprimir..."), QStringLiteral("cb_imprimir"));
    cb_guardar = boton(QStringLiteral("&Guardar PDF..."), QStringLiteral("cb_guardar"));
    cb_copiar = boton(QStringLiteral("Copia&r"), QStringLiteral("cb_copiar"));
    ultimoBoton = cb_copiar;
    // A kept report tries a change too: it changes nothing in the report.
    cb_probar = boton(QStringLiteral("&Probar el cambio..."), QStringLiteral("cb_probar"));
    ultimoBoton = cb_probar;
    filaBotones->addStretch(1);
    cb_cerrar = boton(QStringLiteral("&Cerrar"), QStringLiteral("cb_cerrar"));
    columna->addLayout(filaBotones);

    if (soloLectura) {
        // Read-only, and looking it: the window's colour, no text pointer;
        // still reached by Tab and read out, and their text still copied.
        const auto comoLeido = [](QWidget *campo) {
            QPalette paleta = campo->palette();
            paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
            campo->setPalette(paleta);
            campo->setCursor(Qt::ArrowCursor);
        };
        for (QLineEdit *l : {empresa, puesto, evaluador, carga.valor, sostenida.valor}) {
            if (l) {
                l->setReadOnly(true);
                comoLeido(l);
            }
        }
        observaciones->setReadOnly(true);
        comoLeido(observaciones);
        observaciones->viewport()->setCursor(Qt::ArrowCursor);
        for (EleccionUnidad *c : {carga.unidad, sostenida.unidad}) {
            if (c)
                c->setEnabled(false);
        }
    }

    for (QLineEdit *l : {empresa, puesto, evaluador, carga.valor, sostenida.valor}) {
        if (l)
            connect(l, &QLineEdit::textChanged, this, &VentanaInforme::actualizar);
    }
    connect(observaciones, &QPlainTextEdit::textChanged, this, &VentanaInforme::actualizar);
    for (EleccionUnidad *c : {carga.unidad, sostenida.unidad}) {
        if (c)
            connect(c, &EleccionUnidad::cambiada, this, &VentanaInforme::actualizar);
    }
    for (QWidget *campo :
         std::initializer_list<QWidget *>{empresa, puesto, evaluador, observaciones, carga.valor, sostenida.valor}) {
        if (campo)
            accesible::focoAntesQueCursor(campo);
    }
    connect(cb_imprimir, &QPushButton::clicked, this, &VentanaInforme::alImprimir);
    connect(cb_guardar, &QPushButton::clicked, this, &VentanaInforme::alGuardar);
    connect(cb_copiar, &QPushButton::clicked, this, &VentanaInforme::alCopiar);
    connect(cb_cerrar, &QPushButton::clicked, this, &QDialog::close);
    if (cb_probar) {
        connect(cb_probar, &QPushButton::clicked, this, &VentanaInforme::alProbar);
        connect(listaCambios, &QListWidget::currentRowChanged, this,
                [this](int fila) { cb_probar->setEnabled(fila >= 0); });
        connect(listaCambios, &QListWidget::itemActivated, this, &VentanaInforme::alProbar);
    }

    if (padre)
        padre->installEventFilter(this);
    actualizar();
    // Tall enough to read the report whole, yet within an office screen.
    const QRect pantalla = (padre ? padre->screen() : screen())->availableGeometry();
    resize(qMin(720, pantalla.width()), qMin(780, pantalla.height() - 60));
    // The buttons named without their ellipsis, as a screen reader says them.
    accesible::nombrarBotones(this);
}

VentanaInforme::CampoCarga VentanaInforme::crearCarga(QGridLayout *rejilla, int fila, const QString &nombreCampo,
                                                      const QString &nombre, const QString &nombreUnidadCampo,
                                                      const std::optional<informe::Carga> &c, qint16 unidad)
{
    CampoCarga campo;
    campo.valor = linea(nombre, c ? textoDecimal(c->valor) : QString(), this);
    campo.unidad =
        new EleccionUnidad(nombre + QStringLiteral("_unidad"), enKilogramos(c ? c->unidad : unidad) ? 1 : 0, this);
    campo.error = new QLabel(this);
    campo.error->setObjectName(nombre + QStringLiteral("_error"));
    campo.error->setTextFormat(Qt::PlainText);
    campo.error->setWordWrap(true);
    campo.error->setStyleSheet(QStringLiteral("QLabel { color: #b3261e; }"));
    campo.error->hide();

    rejilla->addWidget(etiqueta(nombreCampo, campo.valor, this), fila, 0);
    rejilla->addWidget(campo.valor, fila, 1);
    QLabel *rotuloUnidad = etiqueta(nombreUnidadCampo, campo.unidad, this);
    // Which value the unit belongs to, for a screen reader, which names the
    // options' group after its label.
    rotuloUnidad->setAccessibleName(QString(nombreUnidadCampo).remove(u'&') + QStringLiteral(" de ")
                                    + QString(nombreCampo).remove(u'&').toLower());
    rejilla->addWidget(rotuloUnidad, fila, 2);
    rejilla->addWidget(campo.unidad, fila, 3);
    rejilla->addWidget(campo.error, fila + 1, 1, 1, 3);
    return campo;
}

std::optional<informe::Carga> VentanaInforme::leer(const CampoCarga &campo) const
{
    // An absent field, an empty one and an unreadable value all give no load; errorCarga tells the
    // last apart from the others.
    if (!campo.valor)
        return std::nullopt;
    const qint16 unidad = campo.unidad->unidad();
    const informe::Lectura l = informe::leerCarga(campo.valor->text(), unidad);
    if (!l.valor)
        return std::nullopt;
    return informe::Carga{*l.valor, unidad};
}

informe::Informe VentanaInforme::informeActual() const
{
    if (soloLectura)
        return base;
    informe::Informe actual = base;
    actual.campos = {empresa->text(), puesto->text(), evaluador->text(), observaciones->toPlainText()};
    actual.carga = leer(carga);
    actual.sostenida = leer(sostenida);
    actual.fotos = panelFotos->fotos();
    return actual;
}

QString VentanaInforme::errorCarga() const
{
    for (const CampoCarga *campo : {&carga, &sostenida}) {
        if (!campo->valor)
            continue;
        const QString error = informe::leerCarga(campo->valor->text(), campo->unidad->unidad()).error;
        if (!error.isEmpty())
            return error;
    }
    return {};
}

void VentanaInforme::actualizar()
{
    const informe::Informe actual = informeActual();
    if (!soloLectura) {
        emit camposEscritos(actual.campos);
        emit cambiado(actual);
    }
    for (const CampoCarga *campo : {&carga, &sostenida}) {
        if (!campo->valor)
            continue;
        const QString error = informe::leerCarga(campo->valor->text(), campo->unidad->unidad()).error;
        accesible::rotular(campo->error, error);
        campo->error->setVisible(!error.isEmpty());
        // The note is said once, as it appears (below); coming back to the
        // field, a screen reader says only that its value is not valid, as
        // it would of a field marked so (which Qt 6.4 cannot tell).
        campo->valor->setAccessibleDescription(error.isEmpty() ? QString() : QStringLiteral("Valor no válido."));
    }
    // What changes below the field typed in goes out to a screen reader
    // without moving the focus: the note on an unreadable value, else the
    // indices and verdicts, each time it changes.
    // Typing below the report must not throw its reader back to the top.
    const int posicion = texto->verticalScrollBar()->value();
    documento->ponerFotos(actual.fotos);
    texto->setHtml(informe::html(actual, informe::Fotos::Mostradas));
    texto->verticalScrollBar()->setValue(posicion);
    const bool listaNueva = mostrarCambios(actual);
    if (!soloLectura) {
        const QString error = errorCarga();
        const QString dicho = !error.isEmpty() ? error : informe::comparacionHablada(actual);
        // A new list of changes is said once, after the verdict.
        const int cambios = listaCambios->count();
        if (dicho != dicho_ || (listaNueva && cambios > 0)) {
            dicho_ = dicho;
            if (isVisible())
                accesible::anunciar(this, listaNueva && cambios > 0 && error.isEmpty()
                                              ? dicho + u' ' + cambiosPosibles(cambios)
                                              : dicho);
        }
    }
}

// The list beside the report's section, kept where the user left it while
// what it lists stays the same.
bool VentanaInforme::mostrarCambios(const informe::Informe &actual)
{
    const QList<informe::Cambio> cambios = informe::cambiosPropuestos(actual);
    QStringList textos;
    QList<QList<qint16>> opciones;
    for (const informe::Cambio &c : cambios) {
        textos << c.texto;
        opciones << c.opciones;
    }
    const bool nueva = opciones != opcionesCambios;
    if (nueva) {
        opcionesCambios = opciones;
        listaCambios->clear();
        for (int i = 0; i < textos.size(); ++i)
            listaCambios->addItem(QString());
        if (!textos.isEmpty())
            listaCambios->setCurrentRow(0);
        listaCambios->setAccessibleName(QStringLiteral("Cambios que dejan la carga dentro del valor recomendado: %1")
                                            .arg(cambiosPosibles(int(textos.size()))));
    }
    // The same changes may give other indices as the load is typed.
    for (int i = 0; i < textos.size(); ++i) {
        QListWidgetItem *elemento = listaCambios->item(i);
        elemento->setText(QStringLiteral("%1. %2").arg(i + 1).arg(textos[i]));
        elemento->setData(Qt::AccessibleTextRole, accesible::sinSimbolos(elemento->text()));
    }
    etiquetaCambios->setVisible(!textos.isEmpty());
    listaCambios->setVisible(!textos.isEmpty());
    if (cb_probar) {
        cb_probar->setEnabled(listaCambios->currentRow() >= 0 && !textos.isEmpty());
        // Offered in a kept report only when it has changes to try.
        if (soloLectura)
            cb_probar->setVisible(!textos.isEmpty());
    }
    return nueva;
}

void VentanaInforme::alProbar()
{
    const int fila = listaCambios->currentRow();
    if (!cb_probar || sinProbar_ || fila < 0 || fila >= opcionesCambios.size())
        return;
    emit probarCambio(opcionesCambios[fila]);
}

void VentanaInforme::sinProbarCambios()
{
    sinProbar_ = true;
    if (cb_probar)
        cb_probar->hide();
}

void VentanaInforme::ponerEstado(const QString &texto)
{
    accesible::rotular(estado, texto);
}

QPushButton *VentanaInforme::agregarBoton(const QString &t, const QString &nombre)
{
    auto *b = new QPushButton(t, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    // After the last button added, before the stretch that keeps "Cerrar"
    // apart at the right.
    filaBotones->insertWidget(filaBotones->indexOf(ultimoBoton) + 1, b);
    // Tab follows the order of creation, which would place the new button after «Cerrar»; the two
    // calls fit it in between.
    setTabOrder(ultimoBoton, b);
    setTabOrder(b, cb_cerrar);
    ultimoBoton = b;
    return b;
}

void VentanaInforme::alImprimir()
{
    QString error;
    QDialog *dialogo = informe::dialogoImprimir(
        this, QStringLiteral("Informe de la evaluación"),
        // The dialog is the window's: it goes with it.
        [this](QPagedPaintDevice &impresora) {
            conservado_ = informeActual();
            informe::imprimirEn(*conservado_, impresora);
        },
        &error);
    if (!dialogo) {
        avisar(error);
        return;
    }
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    if (!informe::sinImpresora(dialogo)) {
        dialogo->open();
        return;
    }
    // Said, not a dialog with nothing to print to: the PDF instead.
    auto *pregunta = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quilmar"), informe::textoSinImpresora(),
                                     QMessageBox::NoButton, this);
    pregunta->setObjectName(QStringLiteral("pregunta_sin_impresora"));
    pregunta->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *pdf = pregunta->addButton(QStringLiteral("Guardar &PDF..."), QMessageBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("cb_guardar_pdf"));
    QPushButton *aArchivo = nullptr;
    if (informe::imprimeAArchivo()) {
        aArchivo = pregunta->addButton(QStringLiteral("Imprimir a &archivo..."), QMessageBox::ActionRole);
        aArchivo->setObjectName(QStringLiteral("cb_imprimir_archivo"));
    }
    QPushButton *cancelar = pregunta->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("cb_cancelar"));
    pregunta->setDefaultButton(pdf);
    pregunta->setEscapeButton(cancelar);
    connect(pregunta, &QMessageBox::buttonClicked, this, [this, pdf, aArchivo, dialogo](QAbstractButton *b) {
        if (b == aArchivo) {
            dialogo->open();
            return;
        }
        delete dialogo;
        if (b == pdf)
            alGuardar();
    });
    pregunta->open();
}

void VentanaInforme::alGuardar()
{
    auto *dialogo = new QFileDialog(this, QStringLiteral("Guardar el informe como PDF"));
    dialogo->setObjectName(QStringLiteral("dialogo_guardar"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    cuadroDeArchivosSinRastro(dialogo);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    // Asked here, in Spanish, and only for a file that is there.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    dialogo->setNameFilter(QStringLiteral("Documentos PDF (*.pdf)"));
    dialogo->setDefaultSuffix(QStringLiteral("pdf"));
    dialogo->setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialogo->setLabelText(QFileDialog::FileName, QStringLiteral("Nombre del archivo:"));
    dialogo->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo->setLabelText(QFileDialog::Accept, QStringLiteral("&Guardar"));
    dialogo->setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
    dialogo->setDirectory(archivos::carpetaDocumentos());
    dialogo->selectFile(informe::nombreArchivo(informeActual()));
    connect(dialogo, &QFileDialog::fileSelected, this, &VentanaInforme::alElegirArchivo);
    dialogo->open();
}

void VentanaInforme::alElegirArchivo(const QString &archivo)
{
    const QFileInfo destino(archivo);
    if (!destino.exists() || destino.isDir()) {
        guardarEn(archivo);
        return;
    }
    auto *pregunta = new QMessageBox(QMessageBox::Question, QStringLiteral("Quilmar"),
                                     QStringLiteral("El archivo «%1» ya existe. ¿Desea reemplazarlo?")
                                         .arg(QDir::toNativeSeparators(destino.absoluteFilePath())),
                                     QMessageBox::NoButton, this);
    pregunta->setObjectName(QStringLiteral("pregunta_reemplazar"));
    pregunta->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *reemplazar = pregunta->addButton(QStringLiteral("&Reemplazar"), QMessageBox::AcceptRole);
    QPushButton *cancelar = pregunta->addButton(QStringLiteral("&Cancelar"), QMessageBox::RejectRole);
    pregunta->setDefaultButton(cancelar);
    pregunta->setEscapeButton(cancelar);
    connect(pregunta, &QMessageBox::buttonClicked, this, [this, archivo, reemplazar](QAbstractButton *b) {
        if (b == reemplazar)
            guardarEn(archivo);
    });
    pregunta->open();
}

bool VentanaInforme::guardarEn(const QString &archivo)
{
    const QString error = informe::guardarPdf(informeActual(), archivo);
    if (!error.isEmpty()) {
        accesible::rotular(estado, QString());
        avisar(error);
        return false;
    }
    conservado_ = informeActual();
    accesible::rotular(estado, QStringLiteral("Informe guardado en «%1».")
                                   .arg(QDir::toNativeSeparators(QFileInfo(archivo).absoluteFilePath())));
    accesible::anunciar(this, estado->text());
    return true;
}

void VentanaInforme::avisar(const QString &t)
{
    auto *aviso = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quilmar"), t, QMessageBox::NoButton, this);
    aviso->setObjectName(QStringLiteral("aviso_error"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->addButton(QStringLiteral("&Aceptar"), QMessageBox::AcceptRole);
    aviso->open();
}

void VentanaInforme::alCopiar()
{
    const informe::Informe actual = informeActual();
    auto *datos = new QMimeData;
    datos->setText(informe::textoPlano(actual));
    datos->setHtml(informe::html(actual));
    QGuiApplication::clipboard()->setMimeData(datos);
    conservado_ = actual;
    accesible::rotular(estado, QStringLiteral("Informe copiado al portapapeles."));
    accesible::anunciar(this, estado->text());
}

// Enter moves on to the next field, as in a form; on a button it presses it.
void VentanaInforme::keyPressEvent(QKeyEvent *evento)
{
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // The keypad's Enter comes with the keypad modifier.
    if (intro && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The buttons have no auto default, so Enter would not press them by itself.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget())) {
            b->click();
        } else {
            // While it can be edited, the observations field takes Enter itself for a new line, so
            // that key does not come this far.
            focusNextChild();
        }
        return;
    }
    QDialog::keyPressEvent(evento);
}

// A click on the window behind the report (or on the report behind a dialog
// of its own) makes the desktop and Qt activate it, though it takes no
// input: hand the keyboard on to the window on top, where typing goes.
bool VentanaInforme::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == parentWidget() && evento->type() == QEvent::ActivationChange)
        pasarTeclado();
    return QDialog::eventFilter(objeto, evento);
}

void VentanaInforme::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange)
        pasarTeclado();
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !alAbrir_.isEmpty()) {
        accesible::anunciar(this, alAbrir_);
        alAbrir_.clear();
    }
}

void VentanaInforme::pasarTeclado()
{
    // Acts on these two windows alone, and only with a modal window above the active one, so
    // activating another window is not undone. Without the visibility test a hidden report could
    // still meddle with its parent's activation.
    QWidget *activa = QApplication::activeWindow();
    if (isVisible() && activa && (activa == this || activa == parentWidget()) && modalSobre(activa))
        activar(activa);
}

// Closing the report gives the input back to the window it was opened over.
void VentanaInforme::hideEvent(QHideEvent *evento)
{
    QDialog::hideEvent(evento);
    // A parent that is hidden too is left alone, as when both close together.
    if (QWidget *padre = parentWidget(); padre && padre->isVisible())
        padre->activateWindow();
}
