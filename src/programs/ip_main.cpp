/*
 * Starts the module for points deductions and season info; the help text is written in UTF-8
 * bytes, since it goes straight to std::cout.
 */
#include "deductions/ip_program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
  return tabulon::programMain(argc, argv, "IP",
                              "IP f\xc3\xbchrt die Punktabz\xc3\xbcge einer Saison (DATEN/ABZG + Saisonendung) und die\n"
                              "Saison-Info (DATEN/INFO + Saisonendung). IP wird aus TABULON gestartet (EXTRA,\n"
                              "Punktabzug und Saison-Info).",
                              tabulon::runIp);
}
