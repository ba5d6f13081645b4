// Whole files on disk, the one way the system reads and writes them. Failures become
// Errors with the system's numbers.
//
// Writers meet: E saves a match day while tabulon-import adds the next one, K saves
// KONFIG.DAT while a second K does. Every write of a file a user keeps takes the lock
// of the file's name (an advisory lock on the file the name holds, taken again when
// the name was given to another file meanwhile) around its check and its rename, so
// that no second writer's change can land between the two and be overwritten unseen.
// The lock is taken on the file itself, never on its folder: that works in a folder
// the user may only read, and it cannot meet the working directory's instance lock.
#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/errors.h"

namespace tabulon {

// A bound for files without a tighter one of their own.
inline constexpr std::size_t kDefaultMaxFileBytes = 1 << 20;

// What a read does with a file larger than its bound.
enum class Oversize { Refuse, TakePrefix };

// The detail of the Error (kNotAFile) of a read refused for its size.
inline constexpr const char* kTooLargeDetail = "zu gro\xc3\x9f";

// Whether `e` is that refusal of a read for the file's size.
inline bool refusedForSize(const Error& e) {
  return e.number() == errc::kNotAFile && e.detail().find(kTooLargeDetail) != std::string::npos;
}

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
// Never an execute, set-ID or sticky bit. A kept file is renamed under the lock of its
// name; a writer that holds it longer than kFileLockWait makes this fail (error 70).
void writeFileWhole(const std::filesystem::path& file, const std::string& bytes,
                    Durability durability = Durability::Kept);
// Writes `file` whole only where nothing of that name is there yet (not even a link or
// a folder); returns false, leaving it alone, when something is.
bool writeFileIfAbsent(const std::filesystem::path& file, const std::string& bytes);
// Replaces `file` whole with `bytes` (as writeFileWhole does) only while it is a
// regular file that holds `expected`: false, leaving it alone, when another program
// changed, replaced or removed it. The check and the rename happen under the lock of
// the file's name. A file the user may not write is refused with writeRefusal's
// Error; so is a file whose lock another writer holds longer than kFileLockWait.
bool replaceFileIfHolds(const std::filesystem::path& file, const std::string& expected, const std::string& bytes,
                        std::size_t maxBytes = kDefaultMaxFileBytes);

// How long a writer waits for another one that holds the lock of a file's name (a
// save takes milliseconds; one stopped in the middle must not hold the other for ever).
inline constexpr std::chrono::seconds kFileLockWait{10};
// The detail of the Error (kPermissionDenied) when that wait ran out.
inline constexpr const char* kLockedDetail = "von einem anderen Programm gesperrt";
// The details of an Error (kPermissionDenied) of a write that the file's folder or
// the file system refused, where it is not the file itself.
inline constexpr const char* kFolderReadOnlyDetail = "Verzeichnis schreibgesch\xc3\xbctzt";
inline constexpr const char* kMediumReadOnlyDetail = "Datentr\xc3\xa4ger schreibgesch\xc3\xbctzt";

// Whether this user may change `file`: 0, or the error number why not (70 for a file
// made read-only). writeFileWhole replaces a file by renaming, which asks only its
// folder, so a program that must honour a read-only file asks here first. The file's
// own write bits decide, for root as well: a file no one may write is read-only.
// A file that is not there yet is its folder's to take.
int writeRefusal(const std::filesystem::path& file);

// The temporary files of the writes above are "<name>.tabulon-XXXXXX" beside the
// file; their writer holds a lock on them. Removes those in `dir` that no running
// program holds any more (left by a kill -9 or a power cut in the middle of a save);
// with `of`, only those of that file name. Never fails: what cannot be looked at stays.
void removeStaleTemporaryFiles(const std::filesystem::path& dir, const std::string& of = {});
// Whether `name` is such a temporary file's name.
bool isTemporaryFileName(const std::string& name);

// For tests of writers that meet. `insideWindow` runs in a kept write between its
// check and its rename, the name's lock held; `waiting` when a write finds the lock
// held by another writer and begins to wait for it. Both get the file's path.
struct FileWriteHooks {
  std::function<void(const std::filesystem::path&)> insideWindow;
  std::function<void(const std::filesystem::path&)> waiting;
};
void setFileWriteHooks(FileWriteHooks hooks);

}  // namespace tabulon
