/*
 * Starts the settings screen through programMain; startsTheSystem keeps its default of false, so K
 * takes part in the directory lock as a module, not as the launcher.
 */
#include "config/k_program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "K",
                              "K zeigt alle Einstellungen von KONFIG.DAT auf einem Bildschirm: Ton, Maus,\n"
                              "Drucker, Verzeichnisse und Farben; Speichern schreibt die Datei, TABULON liest\n"
                              "sie dann neu. K wird aus TABULON gestartet (KONFIG).",
                              tabulon::runConfig);
}
