// SPDX-License-Identifier: GPL-3.0-or-later
#include "guia/ventanaguia.h"

#include "base/accesible.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "guia/guia.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>

namespace {

// Shows the user guide in a single window, at the section that fits where help was asked for. An
// F1 press caught by the application's event filter goes to mostrarPara, which looks for a section
// from the window up through its parents; mostrar then reuses or creates the guide, and irA
// scrolls it and sets the section list. Choosing from the list also ends in irA. The open guide is
// held in a static QPointer, which turns null when the window is deleted on closing, so the next
// request builds a new one.
QPointer<VentanaGuia> &abierta()
{
    static QPointer<VentanaGuia> guia;
    return guia;
}

// F1, wherever the keyboard is: the program's windows come from every
// folder, and the key means the same in all of them.
class TeclaDeAyuda : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // A filter on the application also sees events of objects that are not widgets; letting
        // those through is what makes the cast to QWidget below valid.
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // F1 together with Shift, Ctrl or another modifier keeps its usual meaning.
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier)
            return false;
        VentanaGuia::mostrarPara(static_cast<QWidget *>(objeto)->window());
        // Stops the key here, so that neither the widget nor its parents handle it again.
        return true;
    }
};

// The guide's text: Qt's caret moves by character, line and page, and a
// screen reader reads what it reaches; by paragraph and by heading it moves
// here, and says what it reached, as Orca says nothing of those keys.
class TextoGuia : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    // The pictures, from inside the program.
    QVariant loadResource(int tipo, const QUrl &nombre) override
    {
        if (tipo == QTextDocument::ImageResource && nombre.isRelative()) {
            QImage dibujo(guia::carpetaDibujos() + u'/' + nombre.path());
            if (!dibujo.isNull())
                return dibujo;
        }
        return QTextEdit::loadResource(tipo, nombre);
    }

    void keyPressEvent(QKeyEvent *evento) override
    {
        const Qt::KeyboardModifiers teclas = evento->modifiers() & ~Qt::KeypadModifier;
        const int antes = textCursor().blockNumber();
        int destino = -2;
        if (teclas == Qt::ControlModifier && (evento->key() == Qt::Key_Down || evento->key() == Qt::Key_Up)) {
            destino = evento->key() == Qt::Key_Down ? std::min(antes + 1, document()->blockCount() - 1)
                                                    : std::max(antes - 1, 0);
        } else if (evento->key() == Qt::Key_H && (teclas == Qt::NoModifier || teclas == Qt::ShiftModifier)) {
            destino = guia::encabezadoCercano(*document(), antes, teclas == Qt::NoModifier);
            if (destino < 0) {
                accesible::anunciar(this, teclas == Qt::NoModifier ? QStringLiteral("No hay más encabezados.")
                                                                   : QStringLiteral("No hay encabezados antes."));
                return;
            }
        }
        if (destino >= 0) {
            QTextCursor cursor(document()->findBlockByNumber(destino));
            setTextCursor(cursor);
            ensureCursorVisible();
            accesible::anunciar(this, guia::bloqueHablado(*document(), destino));
            return;
        }
        QTextEdit::keyPressEvent(evento);
        // A line reached by the arrows or the page keys is read out by the
        // screen reader; that it is a heading is said here.
        const QTextBlock ahora = textCursor().block();
        if (ahora.blockNumber() != antes && ahora.blockFormat().headingLevel() > 0)
            accesible::anunciar(this, QStringLiteral("Encabezado de nivel %1").arg(ahora.blockFormat().headingLevel()));
    }
};

} // namespace

VentanaGuia::VentanaGuia()
{
    setObjectName(QStringLiteral("Guia"));
    setWindowTitle(QStringLiteral("Quilmar, Guía de uso"));
    setAttribute(Qt::WA_DeleteOnClose);

    // A read-only text, not a browser: a screen reader takes a browser's
    // text for a label, and reads this one with its caret.
    texto_ = new TextoGuia(this);
    texto_->setObjectName(QStringLiteral("texto_guia"));
    texto_->setAccessibleName(QStringLiteral("Guía de uso"));
    texto_->setReadOnly(true);
    texto_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab goes on to the next control, as everywhere; the arrows and the
    // page keys move through the text.
    texto_->setTabChangesFocus(true);
    const QString markdown = guia::texto();
    // The screenshots at their own size, where their text is as crisp as
    // in the window they show; a wide one scrolls sideways.
    texto_->setMarkdown(markdown);

    // A list, not a drop-down: a screen reader says the section reached
    // and its place at every arrow.
    secciones_ = new ListaAccesible(this);
    secciones_->setObjectName(QStringLiteral("secciones"));
    secciones_->setAccessibleName(QStringLiteral("Secciones de la guía"));
    secciones_->addItems(guia::titulos(markdown));
    secciones_->setFixedHeight(secciones_->fontMetrics().lineSpacing() * 6 + 2 * secciones_->frameWidth());
    // The text follows the list as the user moves in it.
    secciones_->alElegir([this](int fila) { irA(secciones_->item(fila)->text()); });

    auto *rotuloSecciones = new QLabel(QStringLiteral("&Sección:"), this);
    rotuloSecciones->setBuddy(secciones_);
    auto *rotuloTexto = new QLabel(QStringLiteral("&Texto:"), this);
    rotuloTexto->setBuddy(texto_);
    auto *cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cb_cerrar"));
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cerrar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(rotuloSecciones);
    disposicion->addWidget(secciones_);
    disposicion->addWidget(rotuloTexto);
    disposicion->addWidget(texto_, 1);
    disposicion->addLayout(botones);
    setTabOrder(secciones_, texto_);
    setTabOrder(texto_, cerrar);

    // Half the screen, at its right, so that it is read beside the window
    // it explains.
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    const QSize tamano(std::min(pantalla.width() / 2, 900), pantalla.height() * 9 / 10);
    setGeometry(QRect(QPoint(pantalla.right() - tamano.width(), pantalla.top() + pantalla.height() / 20), tamano));
    // Room after the end, so that the last sections too start at the top.
    QTextFrameFormat marco = texto_->document()->rootFrame()->frameFormat();
    marco.setBottomMargin(tamano.height());
    texto_->document()->rootFrame()->setFrameFormat(marco);
}

VentanaGuia *VentanaGuia::mostrar(const QString &titulo)
{
    VentanaGuia *guia = abierta();
    if (!guia) {
        guia = new VentanaGuia;
        abierta() = guia;
    }
    if (QWidget *activa = QApplication::activeWindow(); activa && activa != guia)
        guia->origen_ = activa;
    guia->show();
    guia->setWindowState(guia->windowState() & ~Qt::WindowMinimized);
    guia->raise();
    guia->activateWindow();
    guia->irA(titulo);
    guia->texto_->setFocus(Qt::OtherFocusReason);
    return guia;
}

void VentanaGuia::mostrarPara(QWidget *ventana)
{
    // A message box or a file dialog has no section: the window it is over.
    QString seccion;
    // Each step goes to the top-level window of the parent, so a file dialog opened over the
    // report gets the report's section. If no window up the chain has one, the section stays empty
    // and the guide opens at its start.
    for (QWidget *w = ventana; w && seccion.isEmpty(); w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        // F1 in the guide, or in a window over it, leaves the reader's place as it is.
        if (qobject_cast<VentanaGuia *>(w))
            return;
        seccion = guia::seccionDe(w->objectName());
    }
    mostrar(seccion);
}

void VentanaGuia::irA(const QString &titulo)
{
    QTextDocument *documento = texto_->document();
    const int numero = titulo.isEmpty() ? -1 : guia::bloqueDe(*documento, titulo);
    // The layout must be done before a block's place is known.
    documento->documentLayout()->documentSize();
    const QTextBlock bloque = numero >= 0 ? documento->findBlockByNumber(numero) : documento->begin();
    QTextCursor cursor(bloque);
    texto_->setTextCursor(cursor);
    const int y = numero >= 0 ? qRound(documento->documentLayout()->blockBoundingRect(bloque).top()) : 0;
    texto_->verticalScrollBar()->setValue(y);
    QSignalBlocker callado(secciones_);
    const QList<QListWidgetItem *> iguales =
        secciones_->findItems(numero >= 0 ? titulo : bloque.text(), Qt::MatchExactly);
    secciones_->setCurrentItem(iguales.isEmpty() ? nullptr : iguales.first());
}

QString VentanaGuia::seccionActual() const
{
    return secciones_->currentItem() ? secciones_->currentItem()->text() : QString();
}

// Some window managers (openbox) give the keyboard to no window when the
// guide closes: the window it came from takes it back, else the one that
// takes input now.
void VentanaGuia::hideEvent(QHideEvent *evento)
{
    QWidget::hideEvent(evento);
    QWidget *destino = origen_;
    if (!destino || !destino->isVisible() || !destino->isEnabled())
        destino = ventanas::menu();
    if (!destino || !destino->isVisible() || !destino->isEnabled()) {
        destino = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && w->isEnabled() && !w->isMinimized() && w->windowType() != Qt::Popup
                && w->windowType() != Qt::ToolTip)
                destino = w;
        }
    }
    if (destino)
        activar(destino);
}

void VentanaGuia::instalarTeclaDeAyuda()
{
    // The filter is a child of the application and is deleted with it.
    qApp->installEventFilter(new TeclaDeAyuda(qApp));
}
