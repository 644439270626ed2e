#pragma once

class QWidget;

// The one place that knows about a desktop's peculiarities.

// Keeps a top-level window out of the taskbar. Call before the window is shown.
void sinBotonEnBarraDeTareas(QWidget *ventana);
