// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own dialogs (choosing a printer or a file, their messages) are shown
// in Spanish, as the rest of the program, whatever the desktop's language,
// when Qt's translations are installed; otherwise they stay as Qt writes
// them. Where Qt's Spanish says "fichero" they say "archivo", the program's
// word, and the shortcuts' key names read as Windows writes them ("Ctrl+N",
// "Ctrl+Mayús+S"). Call once, after the application object exists. False
// when the translations were not found.
bool traducirDialogosDeQt();
