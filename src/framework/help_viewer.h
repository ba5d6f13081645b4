// The help viewer, opened by F1 on the topic in helpTopic.
//
// The help file holds fixed records of 66 bytes, numbered from 1, one display line
// each. A topic k lies between a record containing "##k1" and one containing "##k0".
#pragma once
#include <optional>
#include <string_view>

#include "framework/context.h"

namespace tabulon {

inline constexpr const char* kHelpFile = "TABULON.DOK";
inline constexpr const char* kHelpScreenImage = "HSCREEN.DAT";
inline constexpr int kHelpRecordSize = 66;
// Some 15,000 records; the shipped file has fewer than 600.
inline constexpr std::size_t kMaxHelpFileBytes = 1 << 20;

// Where a topic's text lies: records first .. first + lines - 1; the end marker (or
// the end of the file) is record first + lines.
struct HelpTopicRecords {
  int first = 0;
  int lines = 0;
};

// Where the window of a topic of `lines` text lines stands: its frame's top row and
// inner height. The text shows on rows top + 2 .. top + height - 1.
struct HelpGeometry {
  int top = 3;
  int height = 18;
  int bottom() const { return top + height + 1; }
  int visibleLines() const { return height - 2; }  // text lines shown before scrolling
};
HelpGeometry helpGeometry(int lines);

// Scans the file's records from 1 on. A topic without end marker runs to the end of
// the file. nullopt when the start marker is missing. A short last record counts.
std::optional<HelpTopicRecords> findHelpTopic(std::string_view fileBytes, std::string_view key);

// Binds F1 (and F12) to the help viewer and enables it.
void bindHelpKey(Context& ctx);

// Shows the topic of ctx.block.helpTopic from the help file in the screen-file
// directory; modal, with F1 off. On return the screen, the pointer and the right-button
// mode are as before, ctx.currentKey is "hilfe" and the after-help marker is set.
// A missing help file fails with Error 53, a missing topic with Error 9 (nothing
// on screen has changed then and F1 stays on).
void showHelp(Context& ctx);

}  // namespace tabulon
