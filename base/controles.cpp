// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/controles.h"

#include "base/estilo.h"
#include "base/opcion.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>
#include <cstring>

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

// A frame without caption. The Fusion style draws it from its frame picture,
// which it loads by name: the first load probes every image plugin (and
// loads the JPEG library) before the PNG reader reads it. This frame draws
// the same picture the same way, read by the PNG reader alone. Any other
// style, or a frame given a caption or a style sheet, is drawn by the style.
class Marco : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *evento) override
    {
        // Options lie over the frames with a caption: a click on one
        // repaints the frame under it, where the frame draws nothing.
        if (testAttribute(Qt::WA_StyleSheet) && !isCheckable() && evento->region().subtracted(hueco()).isEmpty())
            return;
        QPixmap dibujo;
        if (!title().isEmpty() || isCheckable() || testAttribute(Qt::WA_StyleSheet)
            || nombreDelEstilo(style()).compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0
            || !dibujoDeFusion(&dibujo)) {
            QGroupBox::paintEvent(evento);
            return;
        }
        const Franjas &franjas = franjasDelTamano(dibujo);
        QPainter pintor(this);
        if (!franjas.entero.isNull()) {
            pintor.drawImage(0, 0, franjas.entero);
            return;
        }
        const qreal r = franjas.ratio;
        const QRect &c = franjas.centro;
        pintor.drawImage(QPointF(0, 0), franjas.arriba);
        pintor.drawImage(QPointF(0, c.bottom() + 1) / r, franjas.abajo);
        pintor.drawImage(QPointF(0, c.top()) / r, franjas.izquierda);
        pintor.drawImage(QPointF(c.right() + 1, c.top()) / r, franjas.derecha);
        // Translucent, the inside is blended a band of rows at a time: a
        // blend over more than about a hundred rows is shared out among
        // threads the toolkit starts for it, each with its own stack and
        // heap, for a fill of a fraction of a millisecond.
        constexpr int kBanda = 64;
        for (int y0 = c.top(); y0 <= c.bottom(); y0 += kBanda) {
            const QRect banda(c.left(), y0, c.width(), qMin(kBanda, c.bottom() + 1 - y0));
            pintor.fillRect(QRectF(QPointF(banda.topLeft()) / r, QSizeF(banda.size()) / r), franjas.color);
        }
    }

private:
    // Stretching the frame picture smoothly at every paint cost a few tenths
    // of a millisecond for each of the menu's frames. So it is drawn once for
    // a size, in device pixels: its four sides kept as they came out, and
    // its inside, one translucent colour all over, filled with that colour.
    // Laid over the background they give the same pixels as the frame drawn
    // there, without a picture of the whole frame kept in memory; a frame
    // whose inside is not one colour is kept whole.
    struct Franjas {
        QImage arriba, abajo, izquierda, derecha, entero;
        QRect centro;
        QColor color;
        qreal ratio = 1;
    };

    const Franjas &franjasDelTamano(const QPixmap &dibujo) const
    {
        static QHash<QString, Franjas> hechas;
        const qreal ratio = devicePixelRatio();
        const QString clave = QStringLiteral("%1x%2@%3").arg(width()).arg(height()).arg(ratio);
        if (auto hecha = hechas.constFind(clave); hecha != hechas.cend())
            return *hecha;
        if (hechas.size() > 64) // sizes are fixed by design; a bound all the same
            hechas.clear();

        // Fusion's frame: its picture a few pixels below the top, the outer
        // six pixels of each side drawn as they are, the rest stretched
        // smoothly.
        constexpr int kMargenSuperior = 3;
        constexpr int kBorde = 6;
        const QSize tamano = size() * ratio;
        // A few rows of the frame, in device pixels, drawn as the whole frame
        // would draw them there.
        constexpr int kFilas = 16;
        auto filas = [&](const QRect &r) {
            QImage imagen(r.size(), QImage::Format_ARGB32_Premultiplied);
            imagen.setDevicePixelRatio(ratio);
            imagen.fill(Qt::transparent);
            QPainter pintor(&imagen);
            pintor.setRenderHint(QPainter::SmoothPixmapTransform);
            pintor.translate(-QPointF(r.topLeft()) / ratio);
            qDrawBorderPixmap(&pintor, rect().adjusted(0, kMargenSuperior, 0, 0),
                              QMargins(kBorde, kBorde, kBorde, kBorde), dibujo);
            return imagen;
        };
        // Any piece, made of such rows: a smooth stretch over more than about
        // a hundred rows is shared out among threads the toolkit starts for
        // it, five on the menu's first paint, each with its own stack and
        // heap, for pieces that take a fraction of a millisecond.
        auto trozo = [&](const QRect &r) {
            if (r.height() <= kFilas)
                return filas(r);
            QImage imagen(r.size(), QImage::Format_ARGB32_Premultiplied);
            imagen.setDevicePixelRatio(ratio);
            const qsizetype bytes = qsizetype(r.width()) * 4;
            for (int y0 = 0; y0 < r.height(); y0 += kFilas) {
                const QImage parte = filas({r.left(), r.top() + y0, r.width(), qMin(kFilas, r.height() - y0)});
                for (int y = 0; y < parte.height(); ++y)
                    std::memcpy(imagen.scanLine(y0 + y), parte.constScanLine(y), bytes);
            }
            return imagen;
        };
        Franjas f;
        f.ratio = ratio;
        const int arriba = qCeil((kMargenSuperior + kBorde) * ratio);
        const int lado = qCeil(kBorde * ratio);
        const QRect &c = f.centro =
            QRect(QPoint(lado, arriba), QPoint(tamano.width() - lado - 1, tamano.height() - lado - 1));
        // The inside a few rows at a time, so that no picture of the whole
        // frame is ever made.
        bool liso = !c.isEmpty();
        QRgb color = 0;
        for (int y0 = c.top(); liso && y0 <= c.bottom(); y0 += kFilas) {
            const QImage parte = filas({c.left(), y0, c.width(), qMin(kFilas, c.bottom() + 1 - y0)});
            if (y0 == c.top())
                color = *reinterpret_cast<const QRgb *>(parte.constScanLine(0)); // premultiplied
            for (int y = 0; liso && y < parte.height(); ++y) {
                const auto *fila = reinterpret_cast<const QRgb *>(parte.constScanLine(y));
                liso = std::all_of(fila, fila + parte.width(), [color](QRgb p) { return p == color; });
            }
        }
        f.color = QColor::fromRgba(qUnpremultiply(color));
        if (liso && qPremultiply(f.color.rgba()) == color) {
            f.arriba = trozo({0, 0, tamano.width(), c.top()});
            f.abajo = trozo({0, c.bottom() + 1, tamano.width(), tamano.height() - c.bottom() - 1});
            f.izquierda = trozo({0, c.top(), c.left(), c.height()});
            f.derecha = trozo({c.right() + 1, c.top(), tamano.width() - c.right() - 1, c.height()});
        } else {
            f.entero = trozo(QRect(QPoint(0, 0), tamano));
        }
        return *hechas.insert(clave, f);
    }

    // The inside of the frame where the style draws nothing at all, with
    // two pixels to spare all round (for text drawn for a screen's
    // subpixels), found by drawing the frame as it is once onto a
    // transparent picture; empty when there is none.
    QRect hueco() const
    {
        static QHash<QString, QRect> huecos;
        const qreal ratio = devicePixelRatio();
        const QString clave = QStringLiteral("%1x%2@%3:%4:%5:%6:%7:%8")
                                  .arg(width())
                                  .arg(height())
                                  .arg(ratio)
                                  .arg(isEnabled())
                                  .arg(font().key(), nombreDelEstilo(style()), styleSheet(), title());
        if (auto hecho = huecos.constFind(clave); hecho != huecos.cend())
            return *hecho;
        if (huecos.size() > 256) // a bound: titles and sizes are few
            huecos.clear();

        QImage imagen(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(ratio);
        imagen.fill(Qt::transparent);
        {
            // As QGroupBox::paintEvent draws it.
            QPainter pintor(&imagen);
            pintor.setFont(font());
            pintor.setPen(palette().color(foregroundRole()));
            QStyleOptionGroupBox opcion;
            initStyleOption(&opcion);
            style()->drawComplexControl(QStyle::CC_GroupBox, &opcion, &pintor, this);
        }
        auto vacio = [&imagen](int x, int y) { return qAlpha(imagen.pixel(x, y)) == 0; };
        const int medioX = imagen.width() / 2;
        const int medioY = imagen.height() / 2;
        QRect r;
        if (imagen.isNull() || !vacio(medioX, medioY)) {
            huecos.insert(clave, r);
            return r;
        }
        // From the middle out to the first thing drawn on each side.
        int izquierda = medioX, derecha = medioX, arriba = medioY, abajo = medioY;
        while (izquierda > 0 && vacio(izquierda - 1, medioY))
            --izquierda;
        while (derecha < imagen.width() - 1 && vacio(derecha + 1, medioY))
            ++derecha;
        while (arriba > 0 && vacio(medioX, arriba - 1))
            --arriba;
        while (abajo < imagen.height() - 1 && vacio(medioX, abajo + 1))
            ++abajo;
        // Clear of the rounded corners, and below anything drawn between
        // the sides (the caption's letters).
        const int kEsquina = qCeil(3 * ratio);
        izquierda += kEsquina;
        derecha -= kEsquina;
        abajo -= kEsquina;
        for (int y = arriba; y <= abajo; ++y) {
            for (int x = izquierda; x <= derecha; ++x) {
                if (!vacio(x, y)) {
                    arriba = y + 1;
                    break;
                }
            }
        }
        constexpr int kHolgura = 2;
        const QRect enPixeles =
            QRect(QPoint(izquierda, arriba), QPoint(derecha, abajo)).adjusted(kHolgura, kHolgura, -kHolgura, -kHolgura);
        if (enPixeles.isValid()) {
            // Into the widget's own units, rounded inwards.
            r = QRect(
                QPoint(qCeil(enPixeles.left() / ratio), qCeil(enPixeles.top() / ratio)),
                QPoint(qFloor((enPixeles.right() + 1) / ratio) - 1, qFloor((enPixeles.bottom() + 1) / ratio) - 1));
            if (!r.isValid())
                r = QRect();
        }
        huecos.insert(clave, r);
        return r;
    }

    static bool dibujoDeFusion(QPixmap *dibujo)
    {
        static const QString kNombre = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
        if (QPixmapCache::find(kNombre, dibujo))
            return true;
        QImageReader lector(kNombre, "png");
        lector.setAutoDetectImageFormat(false);
        const QImage imagen = lector.read();
        if (imagen.isNull())
            return false;
        *dibujo = QPixmap::fromImage(imagen);
        QPixmapCache::insert(kNombre, *dibujo);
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

// Hinted up and down only, as Linux desktops hint: the letters keep their
// own widths at every size, so a text takes the same room, and breaks into
// the same lines, on every system (full hinting rounds each letter to whole
// pixels, uneven at 100 % scaling).
constexpr QFont::HintingPreference kHinting = QFont::PreferVerticalHinting;

QFont arial(double puntos, bool negrita, bool cursiva)
{
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(puntos);
    fuente.setBold(negrita);
    fuente.setItalic(cursiva);
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    fuente.setHintingPreference(kHinting);
    return fuente;
}

void ponerTextoFijo(QWidget *control)
{
    // Only the strategy: family and size still follow the window's font.
    QFont fuente;
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(fuente);
}

void ponerFuenteDelPrograma()
{
    // Left to the desktop's default, Qt asks for a family named "Sans
    // Serif"; where only the fonts the program installs are found, that
    // resolves to a typewriter face.
    QFont fuente = QApplication::font();
    fuente.setFamilies({QStringLiteral("Arial")});
    fuente.setHintingPreference(kHinting);
    QApplication::setFont(fuente);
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
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    fuente.setHintingPreference(kHinting);
    return fuente;
}

QPushButton *crearBoton(QWidget *padre, const QString &nombre, const QString &texto, const QRect &twipsRect,
                        const QFont &fuente)
{
    auto *boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setFont(fuente);
    boton->setGeometry(aPixeles(twipsRect));
    static EnterPulsa enterPulsa;
    boton->installEventFilter(&enterPulsa);
    return boton;
}

Opcion *crearOpcion(QWidget *padre, const QString &nombre, const QRect &twipsRect, const QFont &fuente)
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
    auto *marco = new Marco(padre);
    marco->setObjectName(nombre);
    marco->setGeometry(aPixeles(twipsRect));
    return marco;
}

QGroupBox *crearMarcoConTitulo(QWidget *padre, const QString &nombre, const QRect &twipsRect, const QFont &fuente)
{
    QGroupBox *marco = crearMarco(padre, nombre, twipsRect);
    marco->setFont(fuente);
    const int mitad = QFontMetrics(fuente).height() / 2;
    marco->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                       " left: 6px; padding: 0 2px; }")
            .arg(mitad));
    return marco;
}

QLabel *crearEtiqueta(QWidget *padre, const QString &nombre, const QString &texto, const QRect &twipsRect,
                      const QFont &fuente)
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
    QLabel *info = crearEtiqueta(padre, QStringLiteral("info"), texto, twipsRect, arial(9.75, false, true));
    info->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Dark-blue text inside a plain black line, in every state: a sunken
    // panel one pixel wide whose light and dark sides are both black. A
    // palette, not a style sheet, so that no style sheet machinery is set
    // up for it.
    QPalette colores = info->palette();
    colores.setColor(QPalette::WindowText, QColor(0, 0, 192));
    colores.setColor(QPalette::Light, Qt::black);
    colores.setColor(QPalette::Dark, Qt::black);
    info->setPalette(colores);
    info->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    info->setLineWidth(1);
    return info;
}
