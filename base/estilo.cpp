// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/estilo.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// An icon of the style that is asked of it the first time it is needed.
class IconoTardio : public QIconEngine
{
public:
    IconoTardio(QStyle *estilo, QStyle::StandardPixmap cual, const QWidget *control)
        : estilo_(estilo)
        , cual_(cual)
        // Only watched, for when it is gone; the style is handed it as const.
        , control_(const_cast<QWidget *>(control))
    {
    }

    void paint(QPainter *pintor, const QRect &donde, QIcon::Mode modo, QIcon::State estado) override
    {
        icono().paint(pintor, donde, Qt::AlignCenter, modo, estado);
    }
    QSize actualSize(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().actualSize(tamano, modo, estado);
    }
    QPixmap pixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().pixmap(tamano, modo, estado);
    }
    QPixmap scaledPixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return icono().pixmap(tamano, escala, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().availableSizes(modo, estado);
    }
    // Not null until read, so that asking does not read it.
    bool isNull() override { return hecho_ && icono_.isNull(); }
    QIconEngine *clone() const override { return new IconoTardio(*this); }
    QString key() const override { return QStringLiteral("IconoTardio"); }

private:
    const QIcon &icono()
    {
        if (!hecho_) {
            hecho_ = true;
            if (estilo_)
                icono_ = estilo_->standardIcon(cual_, nullptr, control_);
        }
        return icono_;
    }

    QPointer<QStyle> estilo_;
    QStyle::StandardPixmap cual_;
    QPointer<QWidget> control_;
    QIcon icono_;
    bool hecho_ = false;
};

class Estilo : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap cual, const QStyleOption *opcion, const QWidget *control) const override
    {
        if (!opcion && (cual == SP_ToolBarHorizontalExtensionButton || cual == SP_ToolBarVerticalExtensionButton))
            return QIcon(new IconoTardio(baseStyle(), cual, control));
        return QProxyStyle::standardIcon(cual, opcion, control);
    }
};

} // namespace

void ponerEstiloDelPrograma()
{
    // A new instance of the style in use, whatever chose it (the desktop,
    // -style, QT_STYLE_OVERRIDE).
    if (QStyle *propio = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new Estilo(propio));
}

QString nombreDelEstilo(const QStyle *estilo)
{
    if (auto *propio = qobject_cast<const QProxyStyle *>(estilo))
        estilo = propio->baseStyle();
    return estilo ? estilo->name() : QString();
}
