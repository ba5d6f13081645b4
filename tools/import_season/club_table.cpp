/*
 * Calls the season layer's parser and rethrows its ClubTableError as an ImportError with the same
 * text.
 */
#include "import_season/club_table.h"

#include "import_season/import_error.h"

namespace tabulon::import {

ClubTable parseClubTable(std::string_view utf8) {
  try {
    return tabulon::parseClubTable(utf8);
  } catch (const ClubTableError& e) {
    throw ImportError(e.what());
  }
}

}  // namespace tabulon::import
