// The lines of an output to the printer and into a text file, as every screen of lines
// sends them: each from column 5 (the printer's margin; less where a line needs it), an
// empty line left empty.
#pragma once
#include <string>
#include <vector>

#include "framework/context.h"

namespace tabulon {

inline constexpr std::size_t kPaperColumns = 80;

// Every line from column 5; where the widest line would pass column 80, the margin of
// every line is as much smaller as that line needs.
std::vector<std::string> withMargin(const std::vector<std::string>& lines);

// The lines with the margin as one print job named `jobTitle` (where a spooler shows
// one); nothing when the job does not start (not ready, the quality left). Each of
// `blockStarts` (indices into `lines`, ascending) begins lines that belong together up
// to the next one (a group, a half of the bracket): where the printer makes pages, a
// new page starts before a block that does not fit on the rest of this one
// (OutputChannel::keepTogether).
void printLines(Context& ctx, const std::string& jobTitle, const std::vector<std::string>& lines,
                const std::vector<std::size_t>& blockStarts = {});

// The first line of every paragraph of `lines`: of the lines that empty lines part. A
// paragraph of one line (a heading: "Sechzehntelfinale") begins no block of its own:
// it starts the block of the paragraph after it.
std::vector<std::size_t> paragraphStarts(const std::vector<std::string>& lines);

// The lines with the margin into `fileName` in the working directory, replaced whole,
// and the message that names it (text_export.h).
void fileLines(Context& ctx, const std::string& fileName, const std::string& what, const std::vector<std::string>& lines);

}  // namespace tabulon
