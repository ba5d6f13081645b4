/*
 * Starts the results module: programMain receives the name R, its help text and runResults, and
 * supplies the exit status.
 */
#include "programs/program_main.h"
#include "results/r_program.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "R",
                              "R zeigt die Ergebnisse einer Bundesliga-Saison: Ergebnis-Matrix, Mannschaften,\n"
                              "Spieltage, Paarungen und Spielplan. R wird aus TABULON gestartet.",
                              tabulon::runResults);
}
