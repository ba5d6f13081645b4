/*
 * Writes out an export's collected bytes, which stay collected for a later commit.
 */
#include "framework/output_channel.h"

#include "framework/files.h"

namespace tabulon {

void FileChannel::commit() { writeFileWhole(file_, bytes_); }

}  // namespace tabulon
