// The terminal's settings: the raw mode the programs work in, and which handed-over
// settings may be put back at the end.
#pragma once
#include <termios.h>

namespace tabulon {

// `origin` with the changes raw mode makes: no echo, no line editing, no signals from
// keys, no output processing, 8-bit bytes, one byte a read.
termios rawFrom(const termios& origin);

// The settings to put back at the very end. `handed` came with the hand-over file as
// the ones the first program found; `current` are the terminal's now. They are taken
// only when they can be the terminal's: when raw mode made of them is what the
// terminal has now (the previous program left it so). Otherwise the current settings
// are, in their cooked form should they be a program's raw mode.
termios settingsToRestore(const termios* handed, const termios& current);

}  // namespace tabulon
