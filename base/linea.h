// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/texto.h"

class QLabel;
class QLineEdit;

// A one-line field with a stated limit: it takes at most `maximo`
// characters (texto::caracteres), and what the user types or pastes past it
// is cut at a character's end, never inside one, with a note under the
// field that says so. The limit is in the field's tooltip and accessible
// description from the start. Text put in by the program (a stored study's)
// is shown whole. Gives the note, a sibling of the field, hidden, for the
// caller to lay out right under it.
QLabel *conLimite(QLineEdit *campo, qsizetype maximo = texto::kMaximoLinea);
