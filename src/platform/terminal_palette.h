// The 16 text colours of the PC, set in terminals that let a program set their palette
// (the xterm sequence OSC 4), so that grey is #AAAAAA and not a terminal's own light
// grey under white text. The terminal's own palette comes back (OSC 104) on every way
// out: the normal end, a signal, a crash and a suspension.
#pragma once

namespace tabulon {

// Whether to set the palette in the terminal that TERM names: "terminal" in
// TABULON_PALETTE leaves every terminal's palette alone, "pc" sets it in any; else
// only terminals known to take the sequence (xterm and the terminals that call
// themselves xterm, rxvt, foot, alacritty). Either may be null.
bool setsPcPalette(const char* term, const char* setting);

// OSC 4 for colours 0 to 15 (ANSI numbering) with the PC's values, ended by ST.
const char* pcPaletteSequence();
// OSC 104: every colour back to the terminal's own.
inline constexpr char kPaletteReset[] = "\x1b]104\x1b\\";

}  // namespace tabulon
