#include "season/tournament_text.h"

#include <cctype>

#include "platform/cp437.h"

namespace tabulon {

std::string tournamentTeamName(const Tournament& t, int team) {
  if (!t.hasTeam(team)) return "?";
  std::string name = t.teams[static_cast<std::size_t>(team - 1)].longName;
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

std::string alphabetKey(const std::string& cp437Name) {
  std::string key;
  for (char c : cp437Name) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code == 0xE1) {  // ß
      key += "ss";
      continue;
    }
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(code < 128 ? c : cp437::asciiFallback(code))));
  }
  return key;
}

std::vector<std::string> titledLines(const Tournament& t, const std::vector<std::string>& lines) {
  std::vector<std::string> out{t.title, ""};
  out.insert(out.end(), lines.begin(), lines.end());
  return out;
}

std::string scoreText(const GoalPair& goals) { return std::to_string(goals.home) + ":" + std::to_string(goals.guest); }

std::vector<std::string> wrappedNote(std::string text, std::size_t width) {
  std::vector<std::string> lines;
  std::string indent;
  while (indent.size() + text.size() > width && width > indent.size()) {
    std::size_t cut = text.rfind(' ', width - indent.size());
    if (cut == std::string::npos || cut == 0) cut = width - indent.size();
    lines.push_back(indent + text.substr(0, cut));
    text.erase(0, text[cut] == ' ' ? cut + 1 : cut);
    indent = "  ";
  }
  lines.push_back(indent + text);
  return lines;
}

}  // namespace tabulon
