#include "results/season_selection.h"

namespace tabulon {

bool selectSeasonFile(ResultsModule& m) {
  const SeasonListRequest req{
      " ERGEBNISSE AUSGEBEN ",
      {" Bitte wählen Sie die", " Datei, deren  Ergeb-", " nisse ausgegeben ", " werden sollen."},
      "ergausg",
      m.startFlag};
  return selectSeasonFile(m.ctx, req, m.season, m.lineList);
}

}  // namespace tabulon
