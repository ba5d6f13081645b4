// One running system per working directory: its file names are fixed, so two would
// spoil each other's files. A program of the family holds a lock on the file
// TABULON.LCK in the working directory and one on the directory itself while it runs
// (either suffices: a read-only folder has no lock file, a network folder may refuse
// the folder's lock), and hands both on across the program switch: the locked
// descriptors survive exec, and the switch names them to the next program, which
// takes the lock on them again. Any other descriptor a program inherits counts for
// nothing. The kernel releases the locks when their holder ends, so a crash never
// leaves a stale lock behind.
#pragma once

namespace tabulon {

inline constexpr const char* kLockFile = "TABULON.LCK";

enum class LockResult {
  Held,         // this program holds the lock, taken now or handed on to it
  InUse,        // another program of the family runs in this directory
  NotAFile,     // TABULON.LCK is a link, a FIFO, a folder...: it must be removed
  Unavailable,  // no lock can be had here at all: the program runs without
};

// Locks the current directory. Only the program that starts the system makes
// TABULON.LCK where it is missing; a module started by hand writes nothing anywhere.
LockResult lockWorkingDirectory(bool mayCreate);
// Around execv: the lock goes on to the next program; back after a failed exec.
void handLockOn();
void keepLock();

}  // namespace tabulon
