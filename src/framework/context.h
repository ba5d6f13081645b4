// Program-wide state of one running program of the family: the platform, the
// hand-over block and the state that the framework keeps for the program's lifetime.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/handover_block.h"
#include "framework/menus.h"
#include "framework/output_channel.h"
#include "platform/platform.h"

namespace tabulon {

struct ColourScheme {
  int normalFg = 7, normalBg = 0, hotkeyFg = 15, highlightFg = 15, highlightBg = 0;
};

struct SavedWindow {
  int topLeft = 0, bottomRight = 0;  // column * 100 + row
  std::array<std::uint8_t, 420> chars{};  // cells numbered from 1
  std::array<std::uint8_t, 420> attrs{};
};

struct MouseState {
  int targetX = 0, targetY = 0;
  bool visible = false;
  bool clicked = false, rightEsc = false;
  int row = 0, col = 0, cellCode = 0;
  int lastButton = 0;  // the button asked about last (the driver keeps it)
  int presses = 0;     // press count of the driver's last reply (the command bar drops multi-clicks)
};

struct AfterHelpMarker {
  std::string marker;  // "" or "hilfe"
  int stamp = 0;       // seconds since midnight
};

// True when `prefix`, a screen-file directory, is relative and yet leads out of the
// working directory ("../", "SCR/../../"). An absolute one is the user's own choice.
bool leavesWorkingDirectory(const std::string& prefix);

// The printer of the print job that runs, and the control sequences 1..23 of the
// printer control file, loaded at every print-job start.
struct PrinterState {
  std::array<std::string, 24> sequences{};
  std::unique_ptr<PrinterChannel> channel;  // open from print-job start to end
  bool startSent = false;  // the running job carries the start sequence
};

struct Context {
  Context(Platform& platform, HandoverBlock handover, std::filesystem::path dir)
      : p(platform), block(std::move(handover)), workDir(std::move(dir)) {}

  Platform& p;
  HandoverBlock block;
  // The working directory: KONFIG.DAT, DATEN, HINTERGR.BLD and the exports lie here.
  // Not the folder of the executables, where the sibling programs are found.
  std::filesystem::path workDir;

  ColourScheme scheme;
  std::array<SavedWindow, 4> windows{};
  MouseState mouse;
  AfterHelpMarker afterHelp;
  Key currentKey;  // the key a loop is working on; the help viewer leaves "hilfe" here
  int openMessageBoxes = 0;  // Alt+H inside a box's wait opens a second one over it
  MenuMemory menuMemory;  // what the last menu left behind; each menu has its own request
  PrinterState printer;

  Console& console() { return p.console; }
  // A file of the screen-file directory (configTexts[4] put in front of the name). A
  // directory that leaves the working directory fails with error 52.
  std::filesystem::path screenFile(const std::string& name) const;
  // A file in the working directory.
  std::filesystem::path workFile(const std::string& name) const { return workDir / name; }
};

}  // namespace tabulon
