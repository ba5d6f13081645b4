/*
 * Starts the all-time table module: programMain gets the name GS, the help text and runAllTime,
 * and what it returns is the exit status.
 */
#include "programs/program_main.h"
#include "all_time/gs_program.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "GS",
                              "GS zeigt die ewige Tabelle aller Spielzeiten einer Liga im Verzeichnis DATEN\n"
                              "und die Spielzeiten eines Vereins; auf dem Bildschirm, dem Drucker oder in der\n"
                              "Datei GESA + Saisonendung. GS wird aus TABULON gestartet.",
                              tabulon::runAllTime);
}
