// The file that carries the hand-over block, the console and the terminal's original
// state from one program to the next across execv.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/console.h"

namespace tabulon {

inline constexpr const char* kHandoverEnv = "TABULON_HANDOVER";

struct TerminalOrigin {
  std::string termios;     // the terminal's settings before the first program started
  int fileFlags = 0;
  bool altScreen = false;  // the first program switched to the alternate screen
};

struct Handover {
  std::string blockBytes;
  CellGrid cells{};
  int cursorRow = 1, cursorCol = 1;
  bool cursorVisible = false;
  TerminalOrigin origin;
};

std::string encodeHandover(const Handover& h);
// nullopt for anything damaged or out of bounds.
std::optional<Handover> decodeHandover(const std::string& bytes);

// Writes a new private file (mode 0600, never following or replacing a link) in the
// user's runtime directory and returns its path.
std::filesystem::path writeHandoverFile(const Handover& h);
// Removes the file, and the private directory made for it when that is empty now.
void removeHandoverFile(const std::filesystem::path& file);
// Reads and removes the file named by the environment; nullopt when there is none or
// it is not a private regular file of this user.
std::optional<Handover> takeHandoverFile();

}  // namespace tabulon
