// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/accesible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
    explicit AvisoAccesible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {
    }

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
    explicit CajaAccesible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Client)
    {
    }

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
        if (!campo || !QAccessible::isActive())
            return false;
        // Leaving the field drops its selection before the next control's
        // focus is told, and Orca says "Texto no seleccionado" at every Tab
        // away, or after it if dropped later: the selection stays, unseen by
        // the one who listens, until the focus comes back.
        if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
            if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason || !campo->hasSelectedText())
                return false;
            QFocusEvent sinSoltar(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            static_cast<QObject *>(campo)->event(&sinSoltar);
            return true;
        }
        if (evento->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
        if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason && razon != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent sinSeleccion(QEvent::FocusIn, Qt::OtherFocusReason);
        static_cast<QObject *>(campo)->event(&sinSeleccion);
        QMetaObject::invokeMethod(campo, &QLineEdit::selectAll, Qt::QueuedConnection);
        return true;
    }
};

// A one-line field as Qt tells of it, but for its text's attributes: Qt
// 6.4 gives an empty run at every offset, and Orca, which joins the runs to
// read a line in its language, then reads every field without its last
// character ("Almacén Nort" for "Almacén Norte", nothing for "6").
class CampoAccesible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit CampoAccesible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::EditableText)
    {
    }

    QLineEdit *campo() const { return static_cast<QLineEdit *>(widget()); }
    bool oculto() const { return campo()->echoMode() != QLineEdit::Normal; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return oculto() ? QString() : campo()->text();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // Named after its label, as Qt names it.
            for (QLabel *l : widget()->window()->findChildren<QLabel *>()) {
                if (l->buddy() == widget())
                    return nombreHabladoDe(l);
            }
        }
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &texto) override
    {
        if (t == QAccessible::Value && !campo()->isReadOnly())
            campo()->setText(texto);
        else
            QAccessibleWidget::setText(t, texto);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = campo()->isReadOnly();
        s.editable = !campo()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = oculto();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The whole text is one run, without attributes of its own.
    QString attributes(int offset, int *inicio, int *fin) const override
    {
        const bool dentro = offset >= 0 && offset < characterCount();
        *inicio = dentro ? 0 : offset;
        *fin = dentro ? characterCount() : offset;
        return {};
    }

    QString text(int inicio, int fin) const override
    {
        return oculto() ? QString() : campo()->text().mid(inicio, fin - inicio);
    }
    int characterCount() const override { return int(campo()->text().size()); }
    int cursorPosition() const override { return campo()->cursorPosition(); }
    void setCursorPosition(int posicion) override { campo()->setCursorPosition(posicion); }
    int selectionCount() const override { return campo()->hasSelectedText() ? 1 : 0; }
    void selection(int i, int *inicio, int *fin) const override
    {
        *inicio = *fin = 0;
        if (i != 0 || !campo()->hasSelectedText())
            return;
        *inicio = campo()->selectionStart();
        *fin = campo()->selectionEnd();
    }
    void addSelection(int inicio, int fin) override { setSelection(0, inicio, fin); }
    void removeSelection(int) override { campo()->deselect(); }
    void setSelection(int, int inicio, int fin) override { campo()->setSelection(inicio, fin - inicio); }
    void scrollToSubstring(int, int fin) override { campo()->setCursorPosition(fin); }

    // Where a character is drawn, counted from the text's start; a field
    // scrolled sideways is not taken into account.
    QRect characterRect(int offset) const override
    {
        if (oculto() || offset < 0 || offset >= characterCount())
            return {};
        const QFontMetrics medidas = campo()->fontMetrics();
        const QString texto = campo()->text();
        const QRect dentro = campo()->contentsRect().marginsRemoved(campo()->textMargins());
        const int x = dentro.left() + 2 + medidas.horizontalAdvance(texto.left(offset));
        const QRect caja(x, dentro.top() + (dentro.height() - medidas.height()) / 2,
                         medidas.horizontalAdvance(texto.mid(offset, 1)), medidas.height());
        return QRect(campo()->mapToGlobal(caja.topLeft()), caja.size());
    }
    int offsetAtPoint(const QPoint &punto) const override
    {
        return campo()->cursorPositionAt(campo()->mapFromGlobal(punto));
    }

    void deleteText(int inicio, int fin) override { replaceText(inicio, fin, QString()); }
    void insertText(int offset, const QString &texto) override { replaceText(offset, offset, texto); }
    void replaceText(int inicio, int fin, const QString &texto) override
    {
        if (campo()->isReadOnly())
            return;
        campo()->setText(campo()->text().replace(inicio, fin - inicio, texto));
    }

private:
    static QString nombreHabladoDe(const QLabel *l)
    {
        return l->accessibleName().isEmpty() ? accesible::nombreHablado(l->text()) : l->accessibleName();
    }
};

// Tells of the current item of a list or table as focused once the view
// has the focus, after Qt has told of the view.
class ElementoActual : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::FocusIn && QAccessible::isActive()) {
            auto *vista = static_cast<QAbstractItemView *>(objeto);
            QTimer::singleShot(0, vista, [vista] { decir(vista); });
        }
        return false;
    }

    static void decir(QAbstractItemView *vista)
    {
        const QModelIndex actual = vista->currentIndex();
        if (!vista->hasFocus() || !actual.isValid())
            return;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(vista);
        QAccessibleTableInterface *tabla = a ? a->tableInterface() : nullptr;
        QAccessibleInterface *celda = tabla ? tabla->cellAt(actual.row(), actual.column()) : nullptr;
        const int hijo = celda ? a->indexOfChild(celda) : -1;
        if (hijo < 0)
            return;
        QAccessibleEvent foco(vista, QAccessible::Focus);
        foco.setChild(hijo);
        QAccessible::updateAccessibility(&foco);
    }
};

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return nullptr;
    if (clase == QLatin1String("QLineEdit") && clase == QLatin1String(objeto->metaObject()->className()))
        return new CampoAccesible(w);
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
    return new QAccessibleWidget(w, rol == QLatin1String("dialogo") ? QAccessible::Dialog : QAccessible::Window);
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
    const QString dicho = sinSimbolos(texto);
    if (!QAccessible::isActive())
        return;
    // Said after what the focus says about the same key press: a screen
    // reader reads the focus first, and would cut this off with it.
    QTimer::singleShot(0, donde, [dicho] {
        // One hidden window of its own speaks for all, made only once a
        // screen reader listens: a notification inside a window makes Orca
        // say that window's name and hints before it.
        static QPointer<Aviso> aviso;
        if (!aviso) {
            aviso = new Aviso;
            aviso->setObjectName(QStringLiteral("aviso"));
        }
        aviso->texto = dicho;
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

QString sinSimbolos(const QString &texto)
{
    QString t = texto;
    // An ellipsis runs into its word ("Informepunto punto punto"), the
    // quotation marks and the arrow are read out by name.
    t.replace(QStringLiteral("..."), QString());
    t.remove(QChar(0x2026));                                                                                  // …
    t.remove(QChar(0x00AB)).remove(QChar(0x00BB));                                                            // « »
    t.replace(QStringLiteral(" \u25B8 "), QStringLiteral(", ")).replace(QChar(0x25B8), QStringLiteral(", ")); // ▸
    // A file type's pattern, "(*.quilmar)", said as "(quilmar)".
    t.replace(QStringLiteral("(*."), QStringLiteral("("));
    return t;
}

QString nombreHablado(const QString &texto)
{
    QString t = texto;
    // "&&" is a drawn "&"; a lone "&" marks the mnemonic.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    t = sinSimbolos(t);
    // Arrows drawn as words ("<<", ">>") are not read out. Split by hand:
    // the first window names its buttons, and a regular expression there
    // would load and compile the whole engine before the menu shows.
    QStringList palabras = t.simplified().split(u' ', Qt::SkipEmptyParts);
    palabras.removeIf([](const QString &palabra) {
        return std::all_of(palabra.cbegin(), palabra.cend(), [](QChar c) { return c == u'<' || c == u'>'; });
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

namespace {

// A message box, as it shows, names its texts and buttons without their
// symbols: its text is fixed once it shows, as every box of the program's is.
class MensajesHablados : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (auto *caja = qobject_cast<QMessageBox *>(objeto)) {
                for (QLabel *l : caja->findChildren<QLabel *>()) {
                    const QString hablado = accesible::sinSimbolos(l->text());
                    if (l->textFormat() != Qt::RichText && hablado != l->text())
                        l->setAccessibleName(hablado);
                }
                accesible::nombrarBotones(caja);
            }
        }
        return false;
    }
};

} // namespace

void ponerCampos()
{
    static bool puestos = false;
    if (!puestos && qApp) {
        puestos = true;
        qApp->installEventFilter(new MensajesHablados(qApp));
    }
    // Qt's widgets install their own factory when the application starts,
    // and the last one installed is asked first.
    QAccessible::removeFactory(fabrica);
    QAccessible::installFactory(fabrica);
}

void elementoAlEntrar(QAbstractItemView *vista)
{
    static ElementoActual filtro;
    vista->installEventFilter(&filtro);
}

void focoAntesQueCursor(QWidget *campo)
{
    static FocoPrimero filtro;
    campo->installEventFilter(&filtro);
}

} // namespace accesible

ListaAccesible::ListaAccesible(QWidget *padre)
    : QListWidget(padre)
{
    accesible::elementoAlEntrar(this);
}

void ListaAccesible::currentChanged(const QModelIndex &actual, const QModelIndex &anterior)
{
    if (hasFocus())
        QListWidget::currentChanged(actual, anterior);
    else
        QAbstractItemView::currentChanged(actual, anterior);
}

#include "accesible.moc"
