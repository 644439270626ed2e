// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/panelfotos.h"

#include "base/accesible.h"
#include "base/archivos.h"
#include "base/linea.h"
#include "fotos/fotos.h"
#include "informe/informe.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace fotos {
// Only exactly one is singular, so an empty list reads "0 fotos".
QString cuantas(qsizetype n)
{
    return n == 1 ? QStringLiteral("1 foto") : QStringLiteral("%1 fotos").arg(n);
}
} // namespace fotos

namespace {

constexpr int kMiniatura = 48; // the list's pictures, in pixels a side

// How the list names a photo: as the report does.
QString nombre(const fotos::Foto &foto, int i)
{
    // Rows count from 0 and names from 1: row 2 with the caption " Caja " reads "Foto 3: Caja",
    // and with a blank caption just "Foto 3", without a colon.
    const QString n = QStringLiteral("Foto %1").arg(i + 1);
    return foto.pie.trimmed().isEmpty() ? n : n + QStringLiteral(": ") + foto.pie.trimmed();
}

} // namespace

PanelFotos::PanelFotos(QWidget *padre, bool ocultarVacio)
    : QWidget(padre)
    , ocultarVacio_(ocultarVacio)
{
    setObjectName(QStringLiteral("panel_fotos"));
    lista_ = new ListaAccesible(this);
    lista_->setObjectName(QStringLiteral("lista_fotos"));
    lista_->setIconSize(QSize(kMiniatura, kMiniatura));
    lista_->setAccessibleName(QStringLiteral("Fotos de la tarea"));
    // Two photos high where the window is short of room; where the photos
    // have a window of their own, as high as it is.
    const int dosFilas = kMiniatura * 2 + 12 + 2 * lista_->frameWidth();
    // With a frame one pixel wide the height comes to 48 * 2 + 12 + 2 = 110 pixels.
    if (ocultarVacio_)
        lista_->setFixedHeight(dosFilas);
    else
        lista_->setMinimumHeight(dosFilas);
    rotulo_ = new QLabel(QStringLiteral("Fotos de &la tarea"), this);
    rotulo_->setBuddy(lista_);

    auto boton = [this](const QString &texto, const QString &nombre) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        // In a dialog, Qt would otherwise let Enter, typed in the caption field for instance,
        // press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    anadirBoton_ = boton(QStringLiteral("A&ñadir foto..."), QStringLiteral("cb_anadir_foto"));
    QPushButton *cbPegar = boton(QStringLiteral("Pegar foto"), QStringLiteral("cb_pegar_foto"));
    quitar_ = boton(QStringLiteral("&Quitar foto"), QStringLiteral("cb_quitar_foto"));
    pie_ = new QLineEdit(this);
    pie_->setObjectName(QStringLiteral("pie_foto"));
    rotuloPie_ = new QLabel(QStringLiteral("Pie de la foto"), this);
    rotuloPie_->setBuddy(pie_);

    anadir_ = new QAction(QStringLiteral("Añadir foto..."), this);
    anadir_->setObjectName(QStringLiteral("accion_anadir_foto"));
    pegar_ = new QAction(QStringLiteral("Pegar foto"), this);
    pegar_->setObjectName(QStringLiteral("accion_pegar_foto"));
    // Wherever the window's keyboard is, but in a field, which pastes text.
    pegar_->setShortcut(QKeySequence::Paste);
    pegar_->setShortcutContext(Qt::WindowShortcut);
    addAction(anadir_);
    // A shortcut works only once its action belongs to a widget; without this line Ctrl+V would
    // not reach the panel.
    addAction(pegar_);

    // The buttons on the label's line; the list and the caption under it.
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    auto *fila = new QHBoxLayout;
    fila->addWidget(rotulo_);
    fila->addStretch(1);
    fila->addWidget(anadirBoton_);
    fila->addWidget(cbPegar);
    fila->addWidget(quitar_);
    columna->addLayout(fila);
    columna->addWidget(lista_, 1);
    auto *filaPie = new QHBoxLayout;
    filaPie->addWidget(rotuloPie_);
    filaPie->addWidget(pie_, 1);
    columna->addLayout(filaPie);
    columna->addWidget(conLimite(pie_));
    // Tab follows the order of creation unless told otherwise, and the list was created before the
    // buttons. These calls put it after them, just before the caption.
    setTabOrder(anadirBoton_, cbPegar);
    setTabOrder(cbPegar, quitar_);
    setTabOrder(quitar_, lista_);
    setTabOrder(lista_, pie_);

    // The buttons trigger the actions instead of calling the slots, so a click, the shortcut and
    // any other use of the action take one path.
    connect(anadirBoton_, &QPushButton::clicked, anadir_, &QAction::trigger);
    connect(cbPegar, &QPushButton::clicked, pegar_, &QAction::trigger);
    connect(anadir_, &QAction::triggered, this, &PanelFotos::alAnadir);
    connect(pegar_, &QAction::triggered, this, &PanelFotos::alPegar);
    connect(quitar_, &QPushButton::clicked, this, &PanelFotos::alQuitar);
    connect(pie_, &QLineEdit::textChanged, this, &PanelFotos::alEscribirPie);
    connect(lista_, &QListWidget::currentRowChanged, this, &PanelFotos::mostrarSeleccion);
    accesible::focoAntesQueCursor(pie_);
    // No row has changed yet, so no signal has set up the empty state; this call does it before
    // any photos are given.
    mostrarSeleccion();
}

int PanelFotos::seleccionada() const
{
    return lista_->currentRow();
}

// Moving to another row emits currentRowChanged, which brings the caption field and the remove
// button up to date. A row that does not exist leaves nothing selected.
void PanelFotos::seleccionar(int i)
{
    lista_->setCurrentRow(i);
}

// Icons are kept by the photo's address, so a rebuilt list decodes only the photos it was not
// showing already, and a photo listed twice shares one icon.
QIcon PanelFotos::miniatura(const fotos::Foto &foto)
{
    const QUrl direccion = informe::direccionFoto(foto);
    if (const auto i = miniaturas_.constFind(direccion); i != miniaturas_.constEnd())
        return *i;
    // Centred in a square, so that every caption starts at the same place.
    const qreal escala = devicePixelRatioF();
    // The pixmap is made in device pixels and then told its ratio: at a ratio of 2 it holds 96 by
    // 96 pixels but still counts as 48 by 48.
    QPixmap cuadro(QSize(kMiniatura, kMiniatura) * escala);
    cuadro.setDevicePixelRatio(escala);
    cuadro.fill(Qt::transparent);
    const QImage imagen = fotos::imagen(foto);
    // A picture that cannot be decoded leaves the square transparent. That blank icon is kept too,
    // so decoding is not tried again while the photo stays listed.
    if (!imagen.isNull()) {
        const QImage chica = imagen.scaled(cuadro.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter pintor(&cuadro);
        pintor.drawImage(QPointF((kMiniatura - chica.width() / escala) / 2, (kMiniatura - chica.height() / escala) / 2),
                         chica);
    }
    const QIcon icono(cuadro);
    miniaturas_.insert(direccion, icono);
    return icono;
}

void PanelFotos::ponerFotos(const QList<fotos::Foto> &fotos)
{
    // Read before the list is cleared, which loses the current row.
    const int antes = lista_->currentRow();
    mostrando_ = true;
    // Only the picture data is compared, in order; a new caption alone does not rebuild the list.
    // The sizes are compared first because std::equal reads as many elements of the second list as
    // the first one has.
    const bool otras = fotos.size() != fotos_.size()
                       || !std::equal(fotos.cbegin(), fotos.cend(), fotos_.cbegin(),
                                      [](const fotos::Foto &a, const fotos::Foto &b) { return a.datos == b.datos; });
    fotos_ = fotos;
    if (otras) {
        lista_->clear();
        for (int i = 0; i < fotos_.size(); ++i)
            lista_->addItem(new QListWidgetItem(miniatura(fotos_[i]), QString()));
        // The same place as before, or the first photo.
        lista_->setCurrentRow(std::min(std::max(antes, 0), int(fotos_.size()) - 1));
        // Only the pictures still shown are kept.
        QHash<QUrl, QIcon> siguen;
        for (const fotos::Foto &f : fotos_)
            siguen.insert(informe::direccionFoto(f), miniaturas_.value(informe::direccionFoto(f)));
        miniaturas_ = std::move(siguen);
    }
    // Done even when the pictures are the same, since captions may have changed. The list has one
    // item per photo by now, so item(i) exists.
    for (int i = 0; i < fotos_.size(); ++i) {
        QListWidgetItem *elemento = lista_->item(i);
        elemento->setText(nombre(fotos_[i], i));
        elemento->setData(Qt::AccessibleTextRole, accesible::sinSimbolos(elemento->text()));
    }
    lista_->setAccessibleName(QStringLiteral("Fotos de la tarea: %1").arg(fotos::cuantas(fotos_.size())));
    mostrando_ = false;
    // Needed even if the row stayed the same, when no signal comes: the photo or the caption at
    // that row may be another.
    mostrarSeleccion();
}

void PanelFotos::mostrarSeleccion()
{
    // Without photos, only what adds one, where the window keeps it short.
    const bool algunas = !fotos_.isEmpty() || !ocultarVacio_;
    for (QWidget *w : std::initializer_list<QWidget *>{lista_, rotuloPie_, pie_, quitar_})
        w->setVisible(algunas);
    // The label's mnemonic reaches what is there.
    rotulo_->setBuddy(algunas ? static_cast<QWidget *>(lista_) : anadirBoton_);
    const int i = lista_->currentRow();
    // Without a valid row the field is emptied and disabled, along with the remove button.
    const bool hay = i >= 0 && i < fotos_.size();
    quitar_->setEnabled(hay);
    pie_->setEnabled(hay);
    const QString pie = hay ? fotos_[i].pie : QString();
    // Setting the text moves the cursor to the end, so it is left alone when equal; otherwise
    // typing in the middle of a caption would jump each time the photos came back through
    // ponerFotos.
    if (pie_->text() != pie) {
        // setText emits textChanged at once; the flag makes alEscribirPie ignore it, so that
        // showing a caption is not told as an edit.
        mostrando_ = true;
        pie_->setText(pie);
        mostrando_ = false;
    }
}

void PanelFotos::alAnadir()
{
    const QStringList archivos =
        archivos::pedirArchivos(window(), QStringLiteral("Añadir foto"), archivos::carpetaDocumentos(),
                                QStringLiteral("Fotos JPEG o PNG (*.jpg *.jpeg *.png *.JPG "
                                               "*.JPEG *.PNG)"));
    QList<fotos::Foto> nuevas;
    QStringList errores;
    // Each file gives either a photo or an error text, so one bad file does not keep the others
    // from being added.
    for (const QString &archivo : archivos) {
        auto foto = fotos::deArchivo(archivo);
        if (auto *f = std::get_if<fotos::Foto>(&foto))
            nuevas << *f;
        else
            errores << std::get<QString>(foto);
    }
    agregar(nuevas, errores, QStringLiteral("Añadir foto"));
}

void PanelFotos::alPegar()
{
    const QMimeData *datos = QGuiApplication::clipboard()->mimeData();
    QList<fotos::Foto> nuevas;
    QStringList errores;
    // A picture goes before file addresses when the clipboard offers both.
    if (datos && datos->hasImage()) {
        const QImage imagen = qvariant_cast<QImage>(datos->imageData());
        if (!imagen.isNull())
            nuevas << fotos::deImagen(imagen);
    } else if (datos && datos->hasUrls()) {
        // Picture files copied in a file manager.
        for (const QUrl &url : datos->urls()) {
            // Addresses that are not local files are skipped without an error of their own; if
            // nothing else was there, the message below covers them.
            if (!url.isLocalFile())
                continue;
            auto foto = fotos::deArchivo(url.toLocalFile());
            if (auto *f = std::get_if<fotos::Foto>(&foto))
                nuevas << *f;
            else
                errores << std::get<QString>(foto);
        }
    }
    if (nuevas.isEmpty() && errores.isEmpty())
        errores << QStringLiteral("El portapapeles no tiene ninguna imagen que pegar como foto.");
    agregar(nuevas, errores, QStringLiteral("Pegar foto"));
}

void PanelFotos::agregar(const QList<fotos::Foto> &nuevas, const QStringList &errores, const QString &que)
{
    if (!nuevas.isEmpty()) {
        const int primera = int(fotos_.size());
        // Counts on the receiver calling ponerFotos before the signal returns: the selection and
        // the count announced below read the updated list. With 3 photos and 2 new ones, row 3 is
        // selected and the total said is 5.
        emit cambiadas(fotos_ + nuevas, que, -1);
        seleccionar(primera);
        const QString hecho = nuevas.size() == 1 ? QStringLiteral("Foto añadida")
                                                 : QStringLiteral("%1 añadidas").arg(fotos::cuantas(nuevas.size()));
        accesible::anunciar(this, QStringLiteral("%1; la tarea tiene %2.").arg(hecho, fotos::cuantas(fotos_.size())));
    }
    // Told after the good photos are in, in a single box with one line per error.
    if (!errores.isEmpty())
        avisar(errores.join(u'\n'));
}

void PanelFotos::alQuitar()
{
    const int i = lista_->currentRow();
    if (i < 0 || i >= fotos_.size())
        return;
    // The change is made on a copy; fotos_ itself changes only in ponerFotos.
    QList<fotos::Foto> otras = fotos_;
    otras.removeAt(i);
    emit cambiadas(otras, QStringLiteral("Quitar foto"), -1);
    accesible::anunciar(this, QStringLiteral("Foto quitada; la tarea tiene %1.").arg(fotos::cuantas(fotos_.size())));
}

void PanelFotos::alEscribirPie(const QString &texto)
{
    const int i = lista_->currentRow();
    if (mostrando_ || i < 0 || i >= fotos_.size() || fotos_[i].pie == texto)
        return;
    QList<fotos::Foto> otras = fotos_;
    // Kept as typed, spaces included. Trimming here would make the field lose a space just typed
    // between two words; nombre trims only what the list shows.
    otras[i].pie = texto;
    emit cambiadas(otras, QStringLiteral("Cambiar el pie de foto"), i);
}

void PanelFotos::avisar(const QString &texto)
{
    auto *aviso =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Quilmar"), texto, QMessageBox::NoButton, window());
    aviso->setObjectName(QStringLiteral("aviso_foto"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->addButton(QStringLiteral("&Aceptar"), QMessageBox::AcceptRole);
    // open() returns at once, so the box lives on the heap and WA_DeleteOnClose frees it when the
    // user closes it.
    aviso->open();
}
