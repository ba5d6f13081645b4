#include "config/config_form.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "framework/context.h"

namespace tabulon {

namespace {

constexpr ConfigChoice kSound[] = {{0, "aus"}, {1, "an"}};
constexpr ConfigChoice kRightButton[] = {{10, "ohne Wirkung"}, {11, "wie Esc"}, {12, "öffnet die Hilfe"}};
constexpr ConfigChoice kAutoLoad[] = {{0, "nein"}, {1, "ja"}};
constexpr ConfigChoice kBackground[] = {{0, "nein, Muster"}, {1, "ja, HINTERGR.BLD"}};
constexpr ConfigChoice kTwoColours[] = {{1, "nein"}, {2, "ja"}};
constexpr ConfigChoice kExportCode[] = {{0, "nein, Codepage 437"}, {1, "ja, UTF-8"}};

// What the value column shows whole.
constexpr int kNameLength = 43;

// Row, label, kind, entry, min, max, hotkey, help; then the part or the choices.
constexpr ConfigField kFields[] = {
    {5, "Warnton", ConfigKind::Choice, 1, 0, 0, 'W', "konfig", 0, kSound, 1},
    {6, "Rechte Maustaste", ConfigKind::Choice, 6, 0, 0, 'R', "konfig", 0, kRightButton, 0},
    {7, "Aktuelle Saison sofort laden", ConfigKind::Choice, 8, 0, 0, 'A', "konfig", 0, kAutoLoad, 0},
    {8, "Hintergrundbild", ConfigKind::Choice, 9, 0, 0, 'H', "konfig", 0, kBackground, 1},
    {9, "Listen zweifarbig", ConfigKind::Choice, 11, 0, 0, 'L', "konfig", 0, kTwoColours, 0},
    {10, "Textdateien in UTF-8", ConfigKind::Choice, 10, 0, 0, 'U', "konfig", 0, kExportCode, 0},
    {11, "Drucker", ConfigKind::Printer, 2, 0, kNameLength, 'D', "konfdruck"},
    {12, "  Druckdatei", ConfigKind::PrinterFile, 2, 1, kNameLength, 0, "konfdruck"},
    {13, "Druckersteuerdatei", ConfigKind::Text, 3, 1, kNameLength, 0, "konfdruck"},
    {14, "Bildschirmdatei-Verzeichnis", ConfigKind::Directory, 4, 0, kNameLength, 'B', "konfig"},
    {16, "Farbe Normal Schrift", ConfigKind::Colour, 5, 0, 15, 'F', "konffarb", 1},
    {17, "      Normal Hintergrund", ConfigKind::Colour, 5, 0, 7, 0, "konffarb", 2},
    {18, "      Hotkey-Buchstabe", ConfigKind::Colour, 5, 0, 15, 0, "konffarb", 3},
    {19, "      Markierung Schrift", ConfigKind::Colour, 5, 0, 15, 0, "konffarb", 4},
    {20, "      Markierung Hintergrund", ConfigKind::Colour, 5, 0, 7, 0, "konffarb", 5},
};

constexpr std::array<const char*, 16> kColourNames = {
    "schwarz",    "blau",     "grün",    "türkis",     "rot",     "violett",     "braun", "grau",
    "dunkelgrau", "hellblau", "hellgrün", "helltürkis", "hellrot", "hellviolett", "gelb",  "weiß"};

}  // namespace

std::span<const ConfigField> configFields() { return kFields; }

std::optional<int> fieldOnRow(int row) {
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    if (kFields[i].row == row) return static_cast<int>(i);
  return std::nullopt;
}

bool entryShown(int entry) {
  return std::any_of(std::begin(kFields), std::end(kFields), [entry](const ConfigField& f) { return f.entry == entry; });
}

int choiceIndex(const ConfigField& f, std::int16_t value) {
  for (std::size_t i = 0; i < f.choices.size(); ++i)
    if (f.choices[i].value == value) return static_cast<int>(i);
  return f.otherMeans;
}

std::int16_t steppedChoice(const ConfigField& f, std::int16_t value, int step) {
  const int n = static_cast<int>(f.choices.size());
  const int i = ((choiceIndex(f, value) + step) % n + n) % n;
  return f.choices[static_cast<std::size_t>(i)].value;
}

const char* colourName(int colour) { return kColourNames[static_cast<std::size_t>(colour & 15)]; }

int schemeColour(const std::string& scheme, int part) {
  if (part < 1 || static_cast<std::size_t>(part) > scheme.size()) return 0;
  return (static_cast<unsigned char>(scheme[static_cast<std::size_t>(part - 1)]) - 100) & 15;
}

std::string withSchemeColour(std::string scheme, int part, int colour) {
  if (scheme.size() < 5) scheme.resize(5, 'd');
  scheme[static_cast<std::size_t>(part - 1)] = static_cast<char>(100 + colour);
  return scheme;
}

int steppedColour(int colour, int step, int min, int max) {
  const int n = max - min + 1;
  return min + ((colour - min + step) % n + n) % n;
}

std::string schemeWarning(const std::string& scheme) {
  struct Pair {
    int fg, bg;
    const char* what;
  };
  static constexpr Pair kPairs[] = {{1, 2, "Normal Schrift und Hintergrund"},
                                    {3, 2, "Hotkey-Buchstabe und Normal Hintergrund"},
                                    {4, 5, "Markierung Schrift und Hintergrund"}};
  for (const Pair& p : kPairs) {
    const int fg = schemeColour(scheme, p.fg);
    if (fg == (schemeColour(scheme, p.bg) & 7))
      return std::string("Achtung: ") + p.what + " sind gleich (" + colourName(fg) + ") !";
  }
  return "";
}

std::optional<std::string> screenDirectoryText(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::string dir = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  std::replace(dir.begin(), dir.end(), '\\', '/');
  if (dir.front() == '/') return std::nullopt;
  if (dir.back() != '/') dir += '/';
  if (leavesWorkingDirectory(dir)) return std::nullopt;
  return dir;
}

bool namesAPrinter(const std::string& text) {
  std::string up;
  for (char c : text) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (up.size() == 4 && up.rfind("LPT", 0) == 0 && up[3] >= '1' && up[3] <= '9') return true;
  return up == "CUPS" || up.rfind("CUPS:", 0) == 0;
}

bool namesASystemFile(const std::string& text, const std::string& controlFile) {
  auto normal = [](std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string out;
    for (std::size_t at = 0; at <= name.size();) {
      std::size_t end = name.find('/', at);
      if (end == std::string::npos) end = name.size();
      const std::string part = name.substr(at, end - at);
      if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
      at = end + 1;
    }
    return out;
  };
  const std::string name = normal(text);
  if (name == "DATEN" || name.rfind("DATEN/", 0) == 0) return true;
  for (const char* own : {"KONFIG.DAT", "TABULON.DOK", "HANDBUCH.DOK", "HINTERGR.BLD", "TABULON.LCK"})
    if (name == own) return true;
  return !controlFile.empty() && name == normal(controlFile);
}

}  // namespace tabulon
