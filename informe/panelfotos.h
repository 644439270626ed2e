// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fotos/foto.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QUrl>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The photos of a task, as the report and the study window edit them: the
// list with each photo's picture and caption, "Añadir foto..." (JPEG or PNG
// files, one or more), "Pegar foto" (Ctrl+V: a picture or picture files on
// the clipboard), the caption of the selected photo and "Quitar foto". It
// changes nothing itself: it says what the photos would be, and shows what
// it is given.
class PanelFotos : public QWidget
{
    Q_OBJECT

public:
    // With `ocultarVacio`, the list and the caption show only once there
    // is a photo.
    explicit PanelFotos(QWidget *padre, bool ocultarVacio = false);

    // Shows `fotos`, the same photo selected as before where it still is.
    void ponerFotos(const QList<fotos::Foto> &fotos);
    const QList<fotos::Foto> &fotos() const { return fotos_; }

    int seleccionada() const;
    void seleccionar(int i);

    QAction *accionAnadir() const { return anadir_; }
    QAction *accionPegar() const { return pegar_; }

    // The label above the list, for a window to give it a mnemonic of its own.
    QLabel *rotulo() const { return rotulo_; }

signals:
    // The photos as the user made them, and what was done ("Añadir foto",
    // "Pegar foto", "Quitar foto", "Cambiar el pie de foto"). A caption is
    // told as it is typed, with its photo's index in `pie`, -1 otherwise.
    void cambiadas(const QList<fotos::Foto> &fotos, const QString &que, int pie);

private:
    void alAnadir();
    void alPegar();
    void alQuitar();
    void alEscribirPie(const QString &texto);
    void agregar(const QList<fotos::Foto> &nuevas, const QStringList &errores, const QString &que);
    void mostrarSeleccion();
    void avisar(const QString &texto);
    QIcon miniatura(const fotos::Foto &foto);

    QList<fotos::Foto> fotos_;
    QHash<QUrl, QIcon> miniaturas_;
    bool mostrando_ = false;
    const bool ocultarVacio_;
    QLabel *rotulo_;
    QLabel *rotuloPie_;
    QListWidget *lista_;
    QLineEdit *pie_;
    QPushButton *anadirBoton_;
    QPushButton *quitar_;
    QAction *anadir_;
    QAction *pegar_;
};

namespace fotos {
// "1 foto", "3 fotos".
QString cuantas(qsizetype n);
} // namespace fotos
