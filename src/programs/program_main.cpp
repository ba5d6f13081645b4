/*
 * Wraps a module's entry function in the work that surrounds it. Options are answered first, then
 * the terminal and the directory lock are checked, and only then is the terminal taken over. The
 * entry function gets the platform, the decoded hand-over block and the working directory, and its
 * outcome or an exception becomes the exit status. Messages from the run are held back until the
 * terminal is restored.
 */
#include "programs/program_main.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/handover_file.h"
#include "platform/instance_lock.h"
#include "platform/terminal_platform.h"

namespace tabulon {

int programMain(int argc, char** argv, const char* name, const char* purpose, const ProgramEntry& entry,
                bool startsTheSystem) {
  // Each path through the body returns, so only the first argument is looked at: "--version
  // --help" prints the version.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << "Aufruf: " << name << " [--help | --version]\n\n" << purpose
                << "\n\nDas Programm l\xc3\xa4uft im Terminal (mindestens 80 x 25 Zeichen) im aktuellen\n"
                   "Verzeichnis, das KONFIG.DAT und den Ordner DATEN enth\xc3\xa4lt.\n"
                   "Hilfe im Programm: F1 (oder F12, wo das Terminal F1 selbst belegt).\n";
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << name << " " TABULON_VERSION "\n";
      return 0;
    }
    std::cerr << name << ": unbekannte Option '" << argv[i] << "' (siehe --help)\n";
    return 2;
  }
  if (!onATerminal()) {
    std::cerr << name << ": braucht ein Terminal (Standardein- und -ausgabe an einem Terminal, TERM gesetzt)\n";
    return 1;
  }
  // Before the terminal is touched: a second system in the same working directory would
  // spoil the first one's files.
  const LockResult lock = lockWorkingDirectory(startsTheSystem);
  if (lock == LockResult::InUse) {
    std::cerr << name << ": in diesem Verzeichnis l\xc3\xa4uft TABULON schon (" << kLockFile
              << " ist gesperrt); ein zweites Mal kann es hier nicht laufen\n";
    return 1;
  }
  if (lock == LockResult::NotAFile) {
    std::cerr << name << ": " << kLockFile << " ist keine gew\xc3\xb6hnliche Datei (ein Link, ein Ordner oder"
              << " eine FIFO); bitte entfernen, TABULON legt die Datei dann neu an\n";
    return 1;
  }
  // Only the character category follows the environment; number formatting stays in the C locale.
  std::setlocale(LC_CTYPE, "");
  int status = 0;
  ProgramOutcome outcome;
  std::vector<std::string> notes;
  {
    std::optional<Handover> inherited = takeHandoverFile();
    // Stays default-constructed when nothing was handed over or the block could not be decoded.
    HandoverBlock block;
    if (inherited) {
      if (auto b = decodeBlock(inherited->blockBytes)) block = *b;
      else inherited.reset();  // a damaged block counts as none, console and all
    }
    TerminalPlatform terminal(inherited);
    Platform platform = terminal.platform();
    // From here on every way out gives the terminal back before it says why.
    try {
      // The error_code form reports a vanished directory without throwing, and the entry function
      // is then not called.
      std::error_code ec;
      const std::filesystem::path dir = std::filesystem::current_path(ec);
      if (ec) {
        outcome = {1, "das Arbeitsverzeichnis ist nicht mehr erreichbar (" + ec.message() + ")"};
      } else {
        outcome = entry(platform, std::move(block), dir);
        platform.console.flush();
      }
      status = outcome.status;
    } catch (const TerminalGone& gone) {
      // Shell convention of 128 plus the signal number: SIGTERM (15) gives 143. Without a signal
      // number the status is 129.
      status = gone.signal ? 128 + gone.signal : 129;
    } catch (const UserInterrupt&) {
      status = 128 + SIGINT;  // Ctrl+C ends the program as SIGINT does
    } catch (const std::exception& e) {
      outcome.message = e.what();
      status = 70;
    } catch (...) {
      outcome.message = "unerwarteter Fehler";
      status = 70;
    }
    // The catch branches all run on to here. The notes are kept in a vector outside the block
    // because the terminal object ends with it.
    terminal.restore();
    notes = terminal.takeNotes();
  }
  // Said after the terminal is back, so it stays readable in the shell.
  for (const std::string& note : notes) std::cerr << name << ": " << note << "\n";
  if (!outcome.message.empty()) std::cerr << name << ": " << outcome.message << "\n";
  return status;
}

}  // namespace tabulon
