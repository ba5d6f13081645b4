// Whole files on disk, the one way the system reads and writes them. Failures become
// Errors with the system's numbers.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace tabulon {

// A bound for files without a tighter one of their own.
inline constexpr std::size_t kDefaultMaxFileBytes = 1 << 20;

// What a read does with a file larger than its bound.
enum class Oversize { Refuse, TakePrefix };

// Reads a regular file (a link to one is fine). A directory, FIFO or device, also
// behind a link, is refused (error 75) without being opened for reading, so the read
// never blocks and never runs on for ever; so is a file larger than `maxBytes`, unless
// its first `maxBytes` bytes are wanted.
std::string readFileWhole(const std::filesystem::path& file, std::size_t maxBytes = kDefaultMaxFileBytes,
                          Oversize oversize = Oversize::Refuse);

// A file a user keeps (a season, an export, KONFIG.DAT, the picture) is on disk before
// it takes its name, so a power cut leaves the old file or the new one. A temporary
// screen image, removed when its box closes, need not wait for the disk.
enum class Durability { Kept, Temporary };

// Writes a temporary file beside `file` and renames it over: the file is replaced whole
// or not at all. A regular file that is replaced passes on its read and write bits; a
// new file, and one that replaces a link, gets the mode that the umask leaves of 0666.
// Never an execute, set-ID or sticky bit.
void writeFileWhole(const std::filesystem::path& file, const std::string& bytes,
                    Durability durability = Durability::Kept);
// Writes `file` whole only where nothing of that name is there yet (not even a link or
// a folder); returns false, leaving it alone, when something is.
bool writeFileIfAbsent(const std::filesystem::path& file, const std::string& bytes);

// Whether this user may change `file`: 0, or the error number why not (70 for a file
// the user may not write, such as one made read-only). writeFileWhole replaces a file
// by renaming, which asks only its folder, so a program that must honour a read-only
// file asks here first. A file that is not there yet is its folder's to take.
int writeRefusal(const std::filesystem::path& file);

}  // namespace tabulon
