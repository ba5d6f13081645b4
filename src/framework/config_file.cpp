#include "framework/config_file.h"

#include "framework/context.h"
#include "framework/list_items.h"
#include "platform/cp437.h"
#include "platform/errors.h"

namespace tabulon {

ConfigFault readConfig(std::string_view bytes, HandoverBlock& block) {
  ListItemReader in(bytes);
  auto number = [&](const std::string& what, std::int16_t& into) -> ConfigFault {
    if (in.atEnd()) return {errc::kInputPastEnd, "endet vor " + what};
    auto n = in.number();
    if (!n) return {errc::kTypeMismatch, what + ": keine Zahl von -32768 bis 32767"};
    into = *n;
    return {};
  };
  std::int16_t count = 0;
  if (auto f = number("der Anzahl der Eintr\xc3\xa4ge", count); f.errorNumber) return f;
  if (count < 0 || count > kConfigEntries)
    return {errc::kIndexOutOfRange, "Anzahl der Eintr\xc3\xa4ge " + std::to_string(count) + " (erlaubt: 0 bis 11)"};
  block.entryCount = count;
  for (int k = 1; k <= count; ++k) {
    const std::string entry = "Eintrag " + std::to_string(k);
    if (auto f = number(entry, block.configNumbers[k]); f.errorNumber) return f;
    if (in.atEnd()) return {errc::kInputPastEnd, "endet vor dem Text von " + entry};
    auto t = in.text();
    if (!t) return {errc::kInputPastEnd, "Text von " + entry + " ohne schlie\xc3\x9f" "endes Anf\xc3\xbchrungszeichen"};
    if (k == 4 && leavesWorkingDirectory(*t))
      return {errc::kBadFileName, "Eintrag 4: das Verzeichnis der Bildschirmdateien \"" + *t +
                                      "\" liegt au\xc3\x9f" "erhalb des Arbeitsverzeichnisses"};
    block.configTexts[k] = t->substr(0, kMaxBlockText);
  }
  const std::string need = "Eintrag 5 braucht ein Farbschema aus f\xc3\xbcnf Zeichen";
  if (count < 5) return {errc::kBadConfig, need + ", die Datei hat nur " + std::to_string(count) + " Eintr\xc3\xa4ge"};
  const std::string& scheme = block.configTexts[5];
  // Shown as the screen would show it, so a blank at the end stands out between the
  // quotes and no byte of the file reaches the terminal as a control character.
  if (scheme.size() != 5)
    return {errc::kBadConfig, need + ", nicht \"" + cp437::toUtf8(scheme) + "\" (" + std::to_string(scheme.size()) + " Zeichen)"};
  return {};
}

namespace {

std::string textItem(const std::string& text) {
  std::string plain;
  for (char c : text) plain += (c == '\r' || c == '\n') ? ' ' : c;
  if (plain.find('"') == std::string::npos) return '"' + plain + '"';
  // Unquoted, the reader takes everything up to the next comma from the first
  // non-blank character on, and its first character must not open a quote.
  if (plain.find(',') == std::string::npos && !plain.empty() && plain[0] != '"' && plain[0] != ' ' &&
      plain[0] != '\t')
    return plain;
  for (char& c : plain)
    if (c == '"') c = '\'';
  return '"' + plain + '"';
}

}  // namespace

std::string configFileBytes(const HandoverBlock& block, int count) {
  count = count < 0 ? 0 : count > kConfigEntries ? kConfigEntries : count;
  std::string out = std::to_string(count) + "\r\n";
  for (int k = 1; k <= count; ++k)
    out += std::to_string(block.configNumbers[k]) + "," + textItem(block.configTexts[k]) + "\r\n";
  return out;
}

}  // namespace tabulon
