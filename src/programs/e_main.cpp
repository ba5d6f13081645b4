/*
 * Starts the module that enters match-day results; programMain does the option, terminal and lock
 * checks before calling runEntry.
 */
#include "entry/e_program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "E",
                              "E tr\xc3\xa4gt die Ergebnisse eines Spieltags in eine Saisondatei in DATEN ein. E wird\n"
                              "aus TABULON gestartet.",
                              tabulon::runEntry);
}
