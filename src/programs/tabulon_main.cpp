/*
 * Starts the launcher with the main menu; the final true reaches lockWorkingDirectory, where the
 * module programs pass false.
 */
#include "launcher/launcher.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "TABULON",
                              "TABULON verwaltet die Ergebnisse der 1. Fu\xc3\x9f" "ball-Bundesliga: Hauptmen\xc3\xbc und Start\n"
                              "der Module (R: Ergebnisse ausgeben).",
                              tabulon::runLauncher, true);
}
