/*
 * Starts the season statistics; the name SS also heads the usage, version and error lines of
 * programMain, while runSeasonStats does the module's work.
 */
#include "programs/program_main.h"
#include "season_stats/ss_program.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "SS",
                              "SS zeigt die Rekorde einer Bundesliga-Saison und den Tabellenverlauf von einer\n"
                              "oder zwei Mannschaften; auf dem Bildschirm, dem Drucker oder in der Datei STAT +\n"
                              "Saisonendung. SS wird aus TABULON gestartet.",
                              tabulon::runSeasonStats);
}
