// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controles.h"

#include "shell/opcion.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Enter presses the focused button, as Space does. Qt's buttons take Enter
// only inside dialogs.
class EnterPulsa : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!tecla->isAutoRepeat())
            static_cast<QPushButton *>(objeto)->click();
        return true;
    }
};

constexpr double kTwipsPorPulgada = 1440.0;

double puntosPorPulgada()
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->logicalDotsPerInch() : 96.0;
}

QRect aPixeles(const QRect &t)
{
    return rectTwips(t.x(), t.y(), t.width(), t.height());
}

} // namespace

int twips(int t)
{
    return qRound(t * puntosPorPulgada() / kTwipsPorPulgada);
}

QRect rectTwips(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QFont arial(double puntos, bool negrita, bool cursiva)
{
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(puntos);
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    return fuente;
}

QFont msSansSerif(double puntos)
{
    // Where neither the old face nor its heir is installed, Arial is the
    // nearest in width; a desktop's own substitute is often much wider.
    // Looked up once: the fonts do not change while the program runs.
    static const QString familia = [] {
        for (const char *nombre : {"MS Sans Serif", "Microsoft Sans Serif"}) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(nombre)))
                return QString::fromLatin1(nombre);
        }
        return QString();
    }();
    if (familia.isEmpty())
        return arial(puntos);
    QFont fuente(familia);
    fuente.setPointSizeF(puntos);
    return fuente;
}

QPushButton *crearBoton(QWidget *padre, const QString &nombre, const QString &texto,
                        const QRect &twipsRect, const QFont &fuente)
{
    auto *boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setFont(fuente);
    boton->setGeometry(aPixeles(twipsRect));
    static EnterPulsa enterPulsa;
    boton->installEventFilter(&enterPulsa);
    return boton;
}

Opcion *crearOpcion(QWidget *padre, const QString &nombre, const QRect &twipsRect,
                    const QFont &fuente)
{
    auto *opcion = new Opcion(padre, aPixeles(twipsRect));
    opcion->setObjectName(nombre);
    opcion->setFont(fuente);
    // One choice among several, as assistive technology hears it (Qt calls a
    // checkable button a radio button only when it is auto-exclusive); the
    // window's option group decides which one is selected.
    opcion->setAutoExclusive(true);
    return opcion;
}

QGroupBox *crearMarco(QWidget *padre, const QString &nombre, const QRect &twipsRect)
{
    auto *marco = new QGroupBox(padre);
    marco->setObjectName(nombre);
    marco->setGeometry(aPixeles(twipsRect));
    return marco;
}

QGroupBox *crearMarcoConTitulo(QWidget *padre, const QString &nombre, const QRect &twipsRect,
                               const QFont &fuente)
{
    QGroupBox *marco = crearMarco(padre, nombre, twipsRect);
    marco->setFont(fuente);
    const int mitad = QFontMetrics(fuente).height() / 2;
    marco->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; }").arg(mitad));
    return marco;
}

QLabel *crearEtiqueta(QWidget *padre, const QString &nombre, const QString &texto,
                      const QRect &twipsRect, const QFont &fuente)
{
    auto *etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setFont(fuente);
    etiqueta->setGeometry(aPixeles(twipsRect));
    etiqueta->setWordWrap(true);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A caption is text, never a mnemonic.
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

QLabel *crearInfo(QWidget *padre, const QString &texto, const QRect &twipsRect)
{
    QLabel *info = crearEtiqueta(padre, QStringLiteral("info"), texto, twipsRect,
                                 arial(9.75, false, true));
    info->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Dark-blue text inside a plain black line.
    info->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 192); border: 1px solid black; }"));
    return info;
}
