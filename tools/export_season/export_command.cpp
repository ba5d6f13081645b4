#include "export_season/export_command.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "export_season/season_export.h"
#include "export_season/tournament_export.h"
#include "import_season/shown_text.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "season/point_deductions.h"
#include "season/season_file.h"
#include "season/side_file.h"
#include "season/tournament_file.h"

namespace tabulon::exporting {

namespace {

namespace fs = std::filesystem;
using import::inQuotes;
using import::shown;

const char* const kName = "tabulon-export";

const char* const kUsage =
    "Aufruf: tabulon-export SAISONDATEI|TURNIERDATEI --format csv|json|txt [--output DATEI]\n"
    "\n"
    "Gibt eine Saisondatei (LIGA?\?\?\?.?\?\?) oder eine Turnierdatei (CL?\?\?\?.TUR,\n"
    "WM?\?\?\?.TUR) f\xc3\xbcr andere Programme aus, in UTF-8. Eine Datei ohne Verzeichnis,\n"
    "die hier nicht liegt, kommt aus DATEN/ des Arbeitsverzeichnisses ($TABULON_DIR,\n"
    "sonst $XDG_DATA_HOME/tabulon, sonst ~/.local/share/tabulon).\n"
    "  csv   eine Zeile je Spiel: Spieltag, Datum (JJJJ-MM-TT), Heim, Gast, Tore Heim,\n"
    "        Tore Gast (leer, wo noch kein Ergebnis steht); mit Kopfzeile, Felder nach\n"
    "        RFC 4180; ein Name, der mit =, +, - oder @ beginnt, bekommt ein ' davor,\n"
    "        damit eine Tabellenkalkulation ihn nicht als Formel ausf\xc3\xbchrt. Bei einem\n"
    "        Turnier dazu Spielnummer, Runde und Gruppe, die Tore nach Verl\xc3\xa4ngerung\n"
    "        und im Elfmeterschie\xc3\x9f" "en und eine Anmerkung (Wiederholung,\n"
    "        Entscheidungsspiel, abgesagt)\n"
    "  json  das Format von football.json (bei einem Turnier das von uefa.cl.json oder\n"
    "        worldcup.json), das tabulon-import wieder zur selben Datei einliest\n"
    "        (Favorit und Punkteregel einer Saison hat es nicht)\n"
    "  txt   die Tabelle nach dem letzten Spieltag mit Ergebnis und die Ergebnisse\n"
    "        jedes Spieltags; die Punktabz\xc3\xbcge der Datei ABZG... neben der Saison\n"
    "        (ABZG2016.BL3 neben LIGA2016.BL3) z\xc3\xa4hlen wie in der Tabelle von T.\n"
    "        Bei einem Turnier jede Gruppentabelle (oder die Tabelle der Ligaphase)\n"
    "        nach dem letzten Spieltag mit den Zeilen, wodurch Pl\xc3\xa4tze unter\n"
    "        Punktgleichen entschieden sind, die Gruppendritten, jedes K.-o.-Duell\n"
    "        mit Sieger und wodurch, und der Turnierbaum\n"
    "\n"
    "  -f, --format FORMAT    csv, json oder txt\n"
    "  -o, --output DATEI     die Datei, die ganz geschrieben oder ersetzt wird\n"
    "                         (Vorgabe: die Standardausgabe)\n"
    "      --exact            csv: die Namen genau, wie sie in der Datei stehen,\n"
    "                         auch mit =, +, - oder @ am Anfang (f\xc3\xbcr Programme, die\n"
    "                         die Datei wieder einlesen, nicht f\xc3\xbcr Tabellenkalkulationen)\n"
    "  -h, --help             dieser Text\n"
    "      --version          die Version\n"
    "\n"
    "Eine Tipprunde von TOTO (TIPP2025.BL1 neben LIGA2025.BL1, TPCL2024.TUR neben\n"
    "CL2024.TUR) gibt es als csv:\n"
    "eine Zeile je Spiel und Mitspieler mit Spieltag, Datum, Heim, Gast,\n"
    "Mitspieler, Tipp Heim, Tipp Gast, Tore Heim, Tore Gast und Punkten.\n"
    "\n"
    "Eine Saison, in der ein Spieltag kein Datum hat (oder eines, das kein\n"
    "Kalenderdatum ist) oder eine Paarung keine Mannschaft, ist unvollst\xc3\xa4ndig\n"
    "und wird abgelehnt.\n";

std::string fileProblem(const Error& e) {
  switch (e.number()) {
    case errc::kFileNotFound: return "nicht gefunden";
    case errc::kPathNotFound: return "Verzeichnis nicht gefunden";
    case errc::kPermissionDenied: return "keine Berechtigung";
    case errc::kDiskFull: return "Datentr\xc3\xa4ger voll";
    case errc::kNotAFile:
      return refusedForSize(e) ? std::string("gr\xc3\xb6\xc3\x9f" "er als ") + kMaxSeasonFileText
                               : "keine gew\xc3\xb6hnliche Datei";
    default: return "Fehler " + std::to_string(e.number());
  }
}

struct Refusal {
  std::string text;
};

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A tournament file by its name (*.TUR) or by its first item.
bool isTournamentFile(const std::string& name, const std::string& bytes) {
  return upperCase(fs::path(name).extension().string()) == kTournamentFileSuffix || bytes.rfind("\"TURNIER\"", 0) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// TIPP + a season's suffix, TP + a tournament file's name: a prediction round of TOTO.
bool isTipRoundName(const std::string& fileName) {
  const std::string upper = upperCase(fileName);
  return (upper.size() > 4 && upper.rfind("TIPP", 0) == 0) ||
         (upper.size() > 2 && upper.rfind("TP", 0) == 0 && endsWith(upper, kTournamentFileSuffix));
}

// The round in `file` as CSV, over the season it names beside it.
std::string tipRoundExport(const fs::path& file, CsvTexts texts) {
  std::string bytes;
  try {
    bytes = readFileWhole(file, kMaxTipFileBytes);
  } catch (const Error& e) {
    throw Refusal{"nicht lesbar: " + fileProblem(e)};
  }
  TipRound round;
  std::string why;
  if (!readTipRound(bytes, round, why)) throw Refusal{"keine lesbare Tipprunde: " + cp437::toUtf8(why)};
  // The season or tournament beside it, as the round names it (else as its own name says).
  const std::string own = file.filename().string();
  const bool tournament = upperCase(own).rfind("TIPP", 0) != 0;
  std::string seasonName = round.competition;
  if (seasonName.empty()) seasonName = tournament ? own.substr(2) : "LIGA" + own.substr(4);
  if (seasonName.find('/') != std::string::npos || seasonName == "." || seasonName == "..")
    throw Refusal{"keine lesbare Tipprunde"};
  const fs::path seasonFile = file.parent_path() / seasonName;
  std::string seasonBytes;
  try {
    seasonBytes = readFileWhole(seasonFile, tournament ? kMaxTournamentFileBytes : kMaxSeasonFileBytes);
  } catch (const Error& e) {
    throw Refusal{std::string(tournament ? "die Turnierdatei " : "die Saisondatei ") + shown(seasonName) +
                  " daneben ist nicht lesbar: " + fileProblem(e)};
  }
  if (tournament) {
    Tournament t;
    std::string why;
    if (!readTournament(seasonBytes, t, why))
      throw Refusal{"die Turnierdatei " + shown(seasonName) + " ist nicht lesbar: " + cp437::toUtf8(why)};
    return tipRoundCsv(round, tipScheduleOf(t), texts);
  }
  SeasonData data;
  if (!readSeason(seasonBytes, data)) throw Refusal{"die Saisondatei " + shown(seasonName) + " ist nicht lesbar"};
  if (const auto why = incompleteness(data)) throw Refusal{"die Saisondatei ist unvollst\xc3\xa4ndig: " + *why};
  data.seasonFileName = seasonName;
  completeSeason(data);
  return tipRoundCsv(round, tipScheduleOf(data), texts);
}

// The point deductions beside the season (ABZG and the suffix of its name), as T
// takes them; none without such a file. One that cannot be read is named on standard
// error, and the table goes without it, as T's does.
std::vector<PointDeduction> deductionsBeside(const fs::path& season, const SeasonOrigin& origin,
                                             const SeasonData& data, std::ostream& err) {
  if (origin.extension.empty()) return {};  // not a LIGA????.??? name: no side files
  const fs::path file = season.parent_path() / (kDeductionFilePrefix + season.filename().string().substr(4));
  std::error_code ec;
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return {};
  try {
    return readDeductions(readFileWhole(file, kMaxSideFileBytes), data);
  } catch (const Error& e) {
    err << kName << ": " << shown(file.string()) << ": nicht lesbar: " << fileProblem(e)
        << "; die Tabelle ohne Punktabz\xc3\xbcge\n";
    return {};
  }
}

}  // namespace

int runExportSeason(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SeasonFolder& seasonFolder) {
  std::string input, output, format;
  CsvTexts texts = CsvTexts::Neutralised;
  auto usageError = [&](const std::string& why) {
    err << kName << ": " << why << "\n(" << kName << " --help beschreibt die Optionen)\n";
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> value;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      value = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    if (arg == "-h" || arg == "--help") {
      out << kUsage;
      return 0;
    }
    if (arg == "--version") {
      out << kName << " " TABULON_VERSION "\n";
      return 0;
    }
    if (arg == "--exact" && !value) {
      texts = CsvTexts::Exact;
      continue;
    }
    if (arg == "-f" || arg == "--format" || arg == "-o" || arg == "--output") {
      if (!value && i + 1 < args.size()) value = args[++i];
      if (!value || value->empty()) return usageError(arg + " braucht einen Wert");
      (arg == "-f" || arg == "--format" ? format : output) = *value;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return usageError("unbekannte Option " + inQuotes(arg));
    } else if (input.empty()) {
      input = arg;
    } else {
      return usageError("eine Saisondatei auf einmal");
    }
  }
  if (input.empty()) return usageError("keine Saisondatei genannt");
  if (format.empty()) return usageError("--format fehlt (csv, json oder txt)");
  if (format != "csv" && format != "json" && format != "txt") {
    return usageError("--format ist csv, json oder txt, nicht " + inQuotes(format));
  }

  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  if (ec) cwd.clear();
  // `what` names the path in the message where it is not the input's ("--output").
  auto absolute = [&cwd](const fs::path& p, const std::string& what = {}) {
    if (p.is_absolute()) return p;
    if (cwd.empty()) {
      throw Refusal{(what.empty() ? "" : what + " " + shown(p.string()) + ": ") +
                "relativer Pfad, aber das aktuelle Verzeichnis gibt es nicht mehr"};
    }
    return cwd / p;
  };
  try {
    fs::path season = fs::path(input);
    if (input.find('/') == std::string::npos && seasonFolder && !fs::exists(fs::symlink_status(absolute(season), ec))) {
      if (const auto folder = seasonFolder()) season = *folder / input;
    }
    bool tournament = false;
    const std::string text = [&]() -> std::string {
      if (isTipRoundName(fs::path(input).filename().string())) {
        if (format != "csv") throw Refusal{"eine Tipprunde gibt es nur als csv"};
        return tipRoundExport(absolute(season), texts);
      }
      std::string bytes;
      try {
        // As the programs load a season: a larger file is no season of theirs.
        bytes = readFileWhole(absolute(season), kMaxSeasonFileBytes);
      } catch (const Error& e) {
        throw Refusal{"nicht lesbar: " + fileProblem(e)};
      }
      if ((tournament = isTournamentFile(input, bytes))) {
        Tournament t;
        std::string why;
        if (!readTournament(bytes, t, why)) throw Refusal{"keine lesbare Turnierdatei: " + cp437::toUtf8(why)};
        if (format == "csv") return tournamentCsv(t, texts);
        if (format == "json") return tournamentJson(t);
        return tournamentText(t);
      }
      SeasonData data;
      if (!readSeason(bytes, data)) throw Refusal{"keine lesbare Saisondatei"};
      if (const auto why = incompleteness(data)) throw Refusal{"unvollst\xc3\xa4ndig: " + *why};
      const SeasonOrigin origin = seasonOrigin(fs::path(input).filename().string(), data);
      return format == "csv"    ? seasonCsv(data, texts)
             : format == "json" ? seasonJson(data, origin)
                                : seasonText(data, origin, deductionsBeside(absolute(season), origin, data, err));
    }();
    if (output.empty() || output == "-") {
      out << text;
      out.flush();
      if (!out) throw Refusal{"die Standardausgabe nimmt nichts an"};
      return 0;
    }
    const fs::path target = absolute(output, "--output");
    try {
      // The file is replaced by renaming, which would put a regular file in the place
      // of a FIFO or a device (behind a link too) instead of writing into it.
      const fs::file_status there = fs::status(target, ec);
      if (fs::exists(there) && !fs::is_regular_file(there)) throw Error(errc::kNotAFile, target.string());
      // Where the name is the season file itself, the export would take its place.
      if (!fs::is_symlink(fs::symlink_status(target, ec)) && fs::equivalent(target, absolute(season), ec)) {
        err << kName << ": " << shown(output) << ": ist die " << (tournament ? "Turnierdatei" : "Saisondatei")
            << " selbst; nichts geschrieben\n";
        return 1;
      }
      writeFileWhole(target, text);
    } catch (const Error& e) {
      err << kName << ": " << shown(output) << ": nicht schreibbar: " << fileProblem(e) << "\n";
      return 1;
    }
    return 0;
  } catch (const Refusal& r) {
    err << kName << ": " << shown(input) << ": " << r.text << "\n";
    return 1;
  }
}

}  // namespace tabulon::exporting
