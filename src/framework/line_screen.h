// A screen of lines on the output frame that scrolls, with its print and its text
// file (TOTO's sheets and evaluations, WM's schedule, bracket and scorers). The
// command bar on row 25:
//
//   ↑ ↓            a line up / down          ◄ ► (also ← → Bild auf/ab)  a page
//   POs1, End      the first / the last page
//   DRuck          heading, header and every line to the printer, from column 5
//   Datei          the same into the text file, replaced whole
//   the last item  (" Zurück " or " Menü ") and Esc: back to the screen before
#pragma once
#include <string>
#include <vector>

#include "framework/context.h"
#include "framework/menus.h"

namespace tabulon {

// The columns a line has on the screen (from column 3) and on paper (from column 5).
inline constexpr int kLineScreenWidth = 76;

struct LineScreen {
  // Row 3 from column 4, the lines from row 5 under it; "" for none: the lines from
  // row 3. All texts in code page 437.
  std::string heading;
  std::string header;  // row 4 in white under the heading; "" for none
  std::vector<std::string> lines;
  int first = 0;              // the line shown at the top at the start
  bool positionMark = false;  // " 1-19/104 " on row 24 where the lines do not fit
  std::string printTitle;     // the print job's name where a spooler shows one
  std::string fileName;       // the text file: "TOTO2025.BL1"
  std::string what;           // "Der Spielplan": the file message's first words
  bool fileMargin = true;     // the file's lines from column 5, as the printer's
  // On paper, a page breaks between paragraphs (the lines that empty lines part: a
  // match day of a sheet, a half of the bracket), not inside one that fits on a page.
  bool keepParagraphs = false;
  MenuItem back{" Zurück ", 'Z', ""};
  const char* help = nullptr;  // F1's topic while it shows; nullptr: the caller's
};

// Returns at Esc or the bar's last item.
void showLineScreen(Context& ctx, const LineScreen& screen);

// A screen of `lines` alone, from row 3, with its print and its file (with the margin).
LineScreen plainLineScreen(std::vector<std::string> lines, std::string printTitle, std::string fileName,
                           std::string what);

}  // namespace tabulon
