// One running system per working directory: its file names are fixed, so two would
// spoil each other's files. A program of the family holds a lock on a file in the
// working directory while it runs and hands it on across the program switch (the
// locked descriptor survives exec). The kernel releases the lock when its holder ends,
// so a crash never leaves a stale lock behind.
#pragma once

namespace tabulon {

inline constexpr const char* kLockFile = "TABULON.LCK";

enum class LockResult {
  Held,         // this program holds the lock, taken now or handed on to it
  InUse,        // another program of the family runs in this directory
  Unavailable,  // no lock can be had here (a read-only folder): the program runs without
};

// Locks TABULON.LCK in the current directory. Only the program that starts the system
// makes the file where it is missing; a module started by hand writes nothing anywhere,
// and without the file it runs without the lock.
LockResult lockWorkingDirectory(bool mayCreate);
// Around execv: the lock goes on to the next program; back after a failed exec.
void handLockOn();
void keepLock();

}  // namespace tabulon
