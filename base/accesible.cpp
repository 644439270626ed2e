// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/accesible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The hidden widget through which a window speaks. A notification that
// becomes showing is what Orca reads out wherever the focus is.
class Aviso : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QString texto;
};

class AvisoAccesible : public QAccessibleWidget
{
public:
    explicit AvisoAccesible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Aviso *>(widget())->texto;
        return QAccessibleWidget::text(t);
    }
};

// Lists only the children in sight.
class CajaAccesible : public QAccessibleWidget
{
public:
    explicit CajaAccesible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    // Qt would name it after the frame it lies in, and Orca would then take
    // the frame for a mere wrapper and never say the question.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(visibles().size()); }

    QAccessibleInterface *child(int i) const override
    {
        const QList<QWidget *> v = visibles();
        return i >= 0 && i < v.size() ? QAccessible::queryAccessibleInterface(v[i]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *hijo) const override
    {
        return hijo ? int(visibles().indexOf(qobject_cast<QWidget *>(hijo->object()))) : -1;
    }

private:
    QList<QWidget *> visibles() const
    {
        QList<QWidget *> v;
        for (QWidget *w : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && !w->isHidden())
                v.append(w);
        }
        return v;
    }
};

// Tab into a field selects its text, and Qt tells of that selection and
// its cursor before it tells of the focus. With a screen reader listening,
// the field takes the focus as if given by code, and selects its text
// right after Qt has told of the focus.
class FocoPrimero : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *campo = qobject_cast<QLineEdit *>(objeto);
        if (!campo || evento->type() != QEvent::FocusIn || !QAccessible::isActive())
            return false;
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
        if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason
            && razon != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent sinSeleccion(QEvent::FocusIn, Qt::OtherFocusReason);
        static_cast<QObject *>(campo)->event(&sinSeleccion);
        QMetaObject::invokeMethod(campo, &QLineEdit::selectAll, Qt::QueuedConnection);
        return true;
    }
};

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return nullptr;
    if (clase == QLatin1String("Aviso"))
        return new AvisoAccesible(w);
    if (clase == QLatin1String("CajaOpciones"))
        return new CajaAccesible(w);
    // Asked for the most derived class only, so that Qt's own interfaces
    // of the base classes are left alone.
    if (clase != QLatin1String(objeto->metaObject()->className()))
        return nullptr;
    const int i = objeto->metaObject()->indexOfClassInfo("rolAccesible");
    if (i < 0)
        return nullptr;
    const QLatin1String rol(objeto->metaObject()->classInfo(i).value());
    if (rol == QLatin1String("grupo"))
        return new QAccessibleWidget(w, QAccessible::Grouping);
    return new QAccessibleWidget(w, rol == QLatin1String("dialogo") ? QAccessible::Dialog
                                                                     : QAccessible::Window);
}

void instalar()
{
    QAccessible::installFactory(fabrica);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(instalar)

namespace accesible {

// What was said last, and in which window.
struct Anuncio {
    QString texto;
    QPointer<QWidget> ventana;
};

static Anuncio &elUltimo()
{
    static Anuncio ultimo;
    return ultimo;
}

void anunciar(QWidget *donde, const QString &texto)
{
    if (!donde || texto.isEmpty())
        return;
    elUltimo() = {texto, donde->window()};
    if (!QAccessible::isActive())
        return;
    // Said after what the focus says about the same key press: a screen
    // reader reads the focus first, and would cut this off with it.
    QTimer::singleShot(0, donde, [texto] {
        // One hidden window of its own speaks for all, made only once a
        // screen reader listens: a notification inside a window makes Orca
        // say that window's name and hints before it.
        static QPointer<Aviso> aviso;
        if (!aviso) {
            aviso = new Aviso;
            aviso->setObjectName(QStringLiteral("aviso"));
        }
        aviso->texto = texto;
        QAccessibleEvent nombre(aviso, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nombre);
        QAccessibleEvent mostrado(aviso, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&mostrado);
    });
}

QString ultimoAnuncio(const QWidget *donde)
{
    const Anuncio &ultimo = elUltimo();
    return donde && ultimo.ventana == donde->window() ? ultimo.texto : QString();
}

QString nombreHablado(const QString &texto)
{
    QString t = texto;
    // "&&" is a drawn "&"; a lone "&" marks the mnemonic.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    // Arrows drawn as words ("<<", ">>") are not read out. Split by hand:
    // the first window names its buttons, and a regular expression there
    // would load and compile the whole engine before the menu shows.
    QStringList palabras = t.simplified().split(u' ', Qt::SkipEmptyParts);
    palabras.removeIf([](const QString &palabra) {
        return std::all_of(palabra.cbegin(), palabra.cend(),
                           [](QChar c) { return c == u'<' || c == u'>'; });
    });
    return palabras.join(u' ');
}

void nombrarComo(QWidget *control, const QString &texto)
{
    const QString hablado = nombreHablado(texto);
    const QString nombre = hablado == QString(texto).remove(u'&') ? QString() : hablado;
    if (control->accessibleName() != nombre)
        control->setAccessibleName(nombre);
}

void nombrarBotones(QWidget *ventana)
{
    for (QPushButton *b : ventana->findChildren<QPushButton *>())
        nombrarComo(b, b->text());
}

void focoAntesQueCursor(QWidget *campo)
{
    static FocoPrimero filtro;
    campo->installEventFilter(&filtro);
}

} // namespace accesible

#include "accesible.moc"
