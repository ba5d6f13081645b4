/*
 * Starts the season setup; programMain passes runSeasonSetup the platform, the hand-over block and
 * the working directory once its checks have passed.
 */
#include "programs/program_main.h"
#include "season_setup/s_program.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "S",
                              "S legt die Saisondateien in DATEN an und bearbeitet sie: Mannschaften, Spieltage\n"
                              "und Spielplan einer Saison. S wird aus TABULON gestartet.",
                              tabulon::runSeasonSetup);
}
