/*
 * Fills the season list's request with R's texts and start flag; the shared selection then loads
 * into the module's own season.
 */
#include "results/season_selection.h"

namespace tabulon {

bool selectSeasonFile(ResultsModule& m) {
  SeasonListRequest req;
  req.title = " ERGEBNISSE AUSGEBEN ";
  req.question = {" Bitte wählen Sie die", " Datei, deren  Ergeb-", " nisse ausgegeben ", " werden sollen."};
  req.helpTopic = "ergausg";
  req.startFlag = m.startFlag;
  return selectSeasonFile(m.ctx, req, m.season, m.lineList);
}

}  // namespace tabulon
