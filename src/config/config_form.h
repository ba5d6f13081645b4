// K's settings form as data: one constant table of the lines of the screen, each bound
// to one KONFIG.DAT entry, and the pure rules of their values (what a number means,
// the next choice, the colour of the scheme, the screen-file directory). The screen
// (config_screen.h) draws and drives this table and nothing else.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/handover_block.h"

namespace tabulon {

enum class ConfigKind {
  Choice,       // a number from a short list of values (choices)
  Printer,      // entry 2: LPTn, a CUPS queue, or the printer file of the next line
  PrinterFile,  // entry 2 while it names a file; only while the printer is "Datei"
  Text,         // a file name
  Directory,    // entry 4, the screen-file directory
  Colour,       // one of the five characters of the colour scheme (entry 5)
};

struct ConfigChoice {
  std::int16_t value;
  const char* label;  // UTF-8
};

struct ConfigField {
  int row;            // screen row of the line
  const char* label;  // UTF-8
  ConfigKind kind;
  int entry;          // KONFIG.DAT entry, 1..11
  // Colour: the colour numbers allowed (0..15 for a foreground, 0..7 for a
  // background). Text, Directory, PrinterFile: the length allowed.
  int min, max;
  char hotkey;       // moves the cursor to the line; 0 for none
  const char* help;  // help topic while the cursor is on the line
  // Colour: the character of the scheme, 1..5. Choice: the values; a number that is
  // none of them means what choice `otherMeans` says.
  int part = 0;
  std::span<const ConfigChoice> choices = {};
  int otherMeans = 0;
};

// The lines of K's screen, top to bottom.
std::span<const ConfigField> configFields();

// Index in configFields() of the line on `row`; nullopt for none.
std::optional<int> fieldOnRow(int row);

// Entries the screen shows and so writes; the others are kept as read.
bool entryShown(int entry);

// Choice: the index of the choice that `value` stands for.
int choiceIndex(const ConfigField& f, std::int16_t value);
// Choice: the value of the choice after (step 1) or before (step -1) the one `value`
// stands for, round the list.
std::int16_t steppedChoice(const ConfigField& f, std::int16_t value, int step);

// The German name of colour 0..15 (UTF-8).
const char* colourName(int colour);
// Colour: the colour number that part f.part of `scheme` holds (its code minus 100);
// a scheme too short for it reads as colour 0.
int schemeColour(const std::string& scheme, int part);
// The scheme with part `part` set to `colour`.
std::string withSchemeColour(std::string scheme, int part, int colour);
// The colour after (step 1) or before (step -1) `colour` in min..max, round the range.
int steppedColour(int colour, int step, int min, int max);
// What the scheme makes unreadable: empty when nothing, else a warning (UTF-8) naming
// the two colours that are the same.
std::string schemeWarning(const std::string& scheme);

// Entry 4 as typed: blanks around it dropped, "\" as "/", and a "/" put at the end of
// a directory that lacks one. nullopt for a directory that does not stay inside the
// working directory (absolute, or leading out of it with "..").
std::optional<std::string> screenDirectoryText(const std::string& typed);

// A printer device name that is no file name: LPTn, or CUPS / CUPS:queue.
bool namesAPrinter(const std::string& text);

// A print file name (relative to the working directory) that names one of the
// system's own files: KONFIG.DAT, the help and manual files, the picture, the lock,
// the printer control file `controlFile`, or anything in DATEN. Print jobs are appended
// to a print file, so they would damage it.
bool namesASystemFile(const std::string& text, const std::string& controlFile);

}  // namespace tabulon
