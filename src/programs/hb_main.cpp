/*
 * Starts the manual reader by handing runManual to programMain, which calls it only after its
 * option, terminal and lock checks.
 */
#include "manual/hb_program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "HB",
                              "HB zeigt das Handbuch von TABULON (HANDBUCH.DOK) nach Kapiteln, mit\n"
                              "Bl\xc3\xa4ttern und Suche. HB wird aus TABULON gestartet (EXTRA, Handbuch).",
                              tabulon::runManual);
}
