// KONFIG.DAT: the configuration the launcher loads into the hand-over block once a run,
// and that the configuration module K writes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/handover_block.h"

namespace tabulon {

inline constexpr const char* kConfigFile = "KONFIG.DAT";
// Eleven entries of 255 characters take some 3 KB; anything beyond this is no KONFIG.DAT.
inline constexpr std::size_t kMaxConfigBytes = 64 * 1024;

// The module code with which a module hands back after it changed KONFIG.DAT: with
// entryCount 0 it makes TABULON read the file again, under its short title screen.
inline constexpr std::int16_t kRereadModuleCode = 299;

struct ConfigFault {
  int errorNumber = 0;  // 0: no fault
  std::string what;     // for the line on standard error
};

// Reads the entries into `block` (entryCount, configNumbers, configTexts). Entries
// read before a fault stay loaded. A count above 11, a text where a number belongs, a
// number beyond 16 bits and a file ending early are faults; so are a screen-file
// directory in entry 4 that leads out of the working directory (it is not kept) and a
// colour scheme in entry 5 that is not five characters, since no menu can be drawn
// without it.
ConfigFault readConfig(std::string_view bytes, HandoverBlock& block);

// The file of entries 1..count of `block`: the count on a line, then each entry as
// number and quoted text on a line of its own, CR LF, as the shipped file is laid out.
// A text holding a double quote, which no quoted item can hold, goes unquoted where it
// reads back the same, else with ' for each double quote; a line break becomes a blank.
// readConfig gives the entries back.
std::string configFileBytes(const HandoverBlock& block, int count);

}  // namespace tabulon
