/*
 * Starts the league table module; the help text is split after \xbc because the c that follows
 * would otherwise be read as another hex digit.
 */
#include "programs/program_main.h"
#include "table/t_program.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "T",
                              "T zeigt die Tabelle einer Bundesliga-Saison nach einem Spieltag: gesamt, Heim-\n"
                              "und Ausw\xc3\xa4rtsspiele, Vor- und R\xc3\xbc" "ckrunde; auf dem Bildschirm, dem Drucker oder in\n"
                              "der Datei TABL + Saisonendung. T wird aus TABULON gestartet.",
                              tabulon::runTable);
}
