// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/accesible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

// The menu or menu bar an action is an item of: the one showing, since the
// same action may be in several (the study table's own actions are in each
// context menu made for it, and in none once it closes).
QWidget *menuDe(const QAction *accion)
{
    QWidget *primero = nullptr;
    for (QObject *o : accion->associatedObjects()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!qobject_cast<QMenu *>(w) && !qobject_cast<QMenuBar *>(w))
            continue;
        if (w->isVisible())
            return w;
        if (!primero)
            primero = w;
    }
    return primero;
}

// The key a caption's mnemonic mark gives, in lower case; empty if none.
QString mnemonicoDe(const QString &texto)
{
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != u'&')
            continue;
        if (texto[i + 1] != u'&')
            return texto[i + 1].toLower();
        ++i;
    }
    return {};
}

// The keys that reach an action from the window, as GTK writes them:
// "<Alt>y" for a menu bar's menu, "<Alt>y:g" for an item of that menu.
QString rutaDe(const QAction *accion)
{
    const QString tecla = mnemonicoDe(accion->text());
    QWidget *menu = menuDe(accion);
    if (tecla.isEmpty() || !menu)
        return {};
    if (qobject_cast<QMenuBar *>(menu))
        return QStringLiteral("<Alt>") + tecla;
    const QString antes = rutaDe(static_cast<QMenu *>(menu)->menuAction());
    return antes.isEmpty() ? QString() : antes + u':' + tecla;
}

// An item of a menu or menu bar as Qt tells of it, but named as it is
// spoken (no "...", no «») and with its keys in the form a screen reader
// reads them, "mnemonic;path;shortcut" ("g;<Alt>y:g;F1"): Qt gives the
// shortcut alone, which Orca takes for the path and never says.
class ElementoMenu : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit ElementoMenu(QAction *accion)
        : accion_(accion)
    {
    }

    bool isValid() const override { return accion_ && menuDe(accion_); }
    QObject *object() const override { return accion_; }
    QWindow *window() const override
    {
        QWidget *menu = menuDe(accion_);
        return menu ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menuDe(accion_)); }
    int childCount() const override { return accion_->menu() ? 1 : 0; }
    QAccessibleInterface *child(int i) const override
    {
        return i == 0 && accion_->menu() ? QAccessible::queryAccessibleInterface(accion_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *hijo) const override
    {
        return hijo && accion_->menu() && hijo->object() == accion_->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *hijo = child(0);
        return hijo && hijo->rect().contains(x, y) ? hijo : nullptr;
    }

    QRect rect() const override
    {
        QWidget *menu = menuDe(accion_);
        QRect r;
        if (auto *barra = qobject_cast<QMenuBar *>(menu))
            r = barra->actionGeometry(accion_);
        else if (auto *m = qobject_cast<QMenu *>(menu))
            r = m->actionGeometry(accion_);
        return menu ? r.translated(menu->mapToGlobal(QPoint(0, 0))) : r;
    }

    QAccessible::Role role() const override
    {
        return accion_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget *menu = menuDe(accion_);
        s.invisible = !menu || !menu->isVisible() || !accion_->isVisible();
        QAction *activa = nullptr;
        if (auto *barra = qobject_cast<QMenuBar *>(menu))
            activa = barra->activeAction();
        else if (auto *m = qobject_cast<QMenu *>(menu))
            activa = m->activeAction();
        s.focused = activa == accion_;
        s.hotTracked = menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = accion_->isSeparator() || !accion_->isEnabled();
        s.checkable = accion_->isCheckable();
        s.checked = accion_->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return accesible::nombreHablado(accion_->text());
        if (t == QAccessible::Accelerator) {
            if (!accion_->shortcut().isEmpty())
                return accion_->shortcut().toString();
            const QString tecla = mnemonicoDe(accion_->text());
            return tecla.isEmpty() ? QString() : QStringLiteral("Alt+") + tecla;
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (accion_->isSeparator())
            return {};
        return {accion_->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &nombre) override
    {
        if (!accion_->isEnabled())
            return;
        if (nombre == pressAction()) {
            accion_->trigger();
            return;
        }
        if (nombre != showMenuAction() || !accion_->menu())
            return;
        if (accion_->menu()->isVisible())
            accion_->menu()->hide();
        else if (auto *barra = qobject_cast<QMenuBar *>(menuDe(accion_)))
            barra->setActiveAction(accion_);
        else if (auto *m = qobject_cast<QMenu *>(menuDe(accion_)))
            m->setActiveAction(accion_);
    }

    QStringList keyBindingsForAction(const QString &) const override
    {
        const QString teclas = accesible::teclasDeMenu(accion_);
        return teclas.isEmpty() ? QStringList() : QStringList{teclas};
    }

private:
    QPointer<QAction> accion_;
};

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    // Every item of every menu, whatever action it is.
    if (clase == QLatin1String("QAction"))
        return new ElementoMenu(static_cast<QAction *>(objeto));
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

// GTK's names for the keys whose name is not their character.
struct NombreDeTecla {
    int tecla;
    const char *nombre;
};
static constexpr NombreDeTecla kNombresDeTeclas[] = {
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Return, "Return"},
    {Qt::Key_Enter, "KP_Enter"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backspace, "BackSpace"},
    {Qt::Key_Space, "space"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "Page_Up"},
    {Qt::Key_PageDown, "Page_Down"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Plus, "plus"},
    {Qt::Key_Minus, "minus"},
};

QString atajoLeido(const QKeySequence &atajo)
{
    if (atajo.isEmpty())
        return {};
    const QKeyCombination combinacion = atajo[0];
    const Qt::KeyboardModifiers mod = combinacion.keyboardModifiers();
    QString s;
    if (mod & Qt::ControlModifier)
        s += QStringLiteral("<Control>");
    if (mod & Qt::ShiftModifier)
        s += QStringLiteral("<Shift>");
    if (mod & Qt::AltModifier)
        s += QStringLiteral("<Alt>");
    if (mod & Qt::MetaModifier)
        s += QStringLiteral("<Super>");
    const int k = combinacion.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return s + QChar(u'a' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return s + QChar(u'0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35)
        return s + QStringLiteral("F%1").arg(k - Qt::Key_F1 + 1);
    for (const NombreDeTecla &n : kNombresDeTeclas) {
        if (n.tecla == k)
            return s + QLatin1String(n.nombre);
    }
    return s + QKeySequence(combinacion.key()).toString(QKeySequence::PortableText);
}

QString teclasDeMenu(const QAction *accion)
{
    const QString tecla = mnemonicoDe(accion->text());
    QString mnemonico = tecla;
    if (!tecla.isEmpty() && qobject_cast<QMenuBar *>(menuDe(accion)))
        mnemonico = QStringLiteral("<Alt>") + tecla;
    const QString atajo = atajoLeido(accion->shortcut());
    if (mnemonico.isEmpty() && atajo.isEmpty())
        return {};
    return mnemonico + u';' + rutaDe(accion) + u';' + atajo;
}

void nombrarComo(QWidget *control, const QString &texto)
{
    const QString hablado = nombreHablado(texto);
    const QString nombre = hablado == QString(texto).remove(u'&') ? QString() : hablado;
    if (control->accessibleName() != nombre)
        control->setAccessibleName(nombre);
}

void rotular(QLabel *etiqueta, const QString &texto)
{
    etiqueta->setText(texto);
    nombrarComo(etiqueta, texto);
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
            // A menu is named after its title, as its item in the bar is
            // (the program's menus keep their titles).
            if (auto *menu = qobject_cast<QMenu *>(objeto)) {
                if (menu->accessibleName().isEmpty() && !menu->title().isEmpty())
                    menu->setAccessibleName(accesible::nombreHablado(menu->title()));
            }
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
    if (hasFocus()) {
        if (alElegir_ && actual.isValid())
            alElegir_(actual.row());
        QListWidget::currentChanged(actual, anterior);
    } else
        QAbstractItemView::currentChanged(actual, anterior);
}

#include "accesible.moc"
