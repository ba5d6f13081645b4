// Key texts by name. A key text is empty, one CP437 character, or character 0
// followed by a PC scan code; every key the system compares lives here.
#pragma once
#include <string>

namespace tabulon {

using Key = std::string;

inline Key extendedKey(char scan) { return Key{'\0', scan}; }

namespace keys {
inline const Key kEnter = "\r";
inline const Key kEsc = "\x1b";
inline const Key kBackspace = "\b";
inline const Key kSpace = " ";
inline const Key kUp = extendedKey('H');
inline const Key kDown = extendedKey('P');
inline const Key kLeft = extendedKey('K');
inline const Key kRight = extendedKey('M');
inline const Key kPgUp = extendedKey('I');
inline const Key kPgDn = extendedKey('Q');
inline const Key kHome = extendedKey('G');
inline const Key kEnd = extendedKey('O');
inline const Key kAltH = extendedKey('#');
inline const Key kAltX = extendedKey('-');
inline const Key kAltG = extendedKey(34);
inline const Key kAltE = extendedKey(18);
inline const Key kAltA = extendedKey(30);
inline const Key kAltT = extendedKey(20);
// F1 (scan code 59) as the decoders report it; Keyboard::poll never returns it.
inline const Key kF1 = extendedKey(';');
}  // namespace keys

// The pseudo-key that a loop receives after the help viewer ran.
inline const Key kHilfe = "hilfe";

inline bool isExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline bool isNoKey(const Key& k) { return k.empty() || k == kHilfe; }

}  // namespace tabulon
