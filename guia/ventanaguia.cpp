// SPDX-License-Identifier: GPL-3.0-or-later
#include "guia/ventanaguia.h"

#include "guia/guia.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

namespace {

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
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier)
            return false;
        VentanaGuia::mostrarPara(static_cast<QWidget *>(objeto)->window());
        return true;
    }
};

} // namespace

VentanaGuia::VentanaGuia()
{
    setObjectName(QStringLiteral("Guia"));
    setWindowTitle(QStringLiteral("Quilmar, Guía de uso"));
    setAttribute(Qt::WA_DeleteOnClose);

    texto_ = new QTextBrowser(this);
    texto_->setObjectName(QStringLiteral("texto_guia"));
    texto_->setAccessibleName(QStringLiteral("Guía de uso"));
    texto_->setSearchPaths({guia::carpetaDibujos()});
    texto_->setOpenLinks(false);
    // Tab goes on to the next control, as everywhere; the arrows and the
    // page keys move through the text.
    texto_->setTabChangesFocus(true);
    const QString markdown = guia::texto();
    // The screenshots at their own size, where their text is as crisp as
    // in the window they show; a wide one scrolls sideways.
    texto_->setMarkdown(markdown);

    secciones_ = new QComboBox(this);
    secciones_->setObjectName(QStringLiteral("secciones"));
    secciones_->setAccessibleName(QStringLiteral("Secciones de la guía"));
    secciones_->addItems(guia::titulos(markdown));
    connect(secciones_, &QComboBox::currentTextChanged, this, [this](const QString &titulo) {
        if (!titulo.isEmpty())
            irA(titulo);
    });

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

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(rotuloSecciones);
    arriba->addWidget(secciones_, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cerrar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addWidget(rotuloTexto);
    disposicion->addWidget(texto_, 1);
    disposicion->addLayout(botones);
    setTabOrder(secciones_, texto_);
    setTabOrder(texto_, cerrar);

    // Half the screen, at its right, so that it is read beside the window
    // it explains.
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    const QSize tamano(std::min(pantalla.width() / 2, 900), pantalla.height() * 9 / 10);
    setGeometry(QRect(QPoint(pantalla.right() - tamano.width(), pantalla.top() + pantalla.height() / 20),
                      tamano));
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
    for (QWidget *w = ventana; w && seccion.isEmpty(); w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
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
    secciones_->setCurrentIndex(secciones_->findText(numero >= 0 ? titulo : bloque.text()));
}

QString VentanaGuia::seccionActual() const
{
    return secciones_->currentText();
}

void VentanaGuia::instalarTeclaDeAyuda()
{
    qApp->installEventFilter(new TeclaDeAyuda(qApp));
}
