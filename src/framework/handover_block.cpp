/*
 * Turns the hand-over block into a byte string and back. The string is a magic, then the fields in
 * a fixed order without tags, so encodeBlock and decodeBlock must take them in the same order.
 * Reader carries the position and a failure flag through decodeBlock, which reads on after a bad
 * field and judges the whole block once at the end.
 */
#include "framework/handover_block.h"

namespace tabulon {
namespace {

constexpr char kMagic[] = "TBLK1";

// Low byte first, whatever the machine's own order: -2 is 0xFFFE and goes out as FE FF.
void putNumber(std::string& out, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

// The length must fit the single byte in front, so longer text is cut at 255 bytes.
void putText(std::string& out, const std::string& s) {
  auto n = s.size() > kMaxBlockText ? kMaxBlockText : s.size();
  out += static_cast<char>(n);
  out.append(s, 0, n);
}

struct Reader {
  const std::string& in;
  std::size_t pos = 0;
  bool ok = true;

  std::int16_t number(int lo, int hi) {
    if (pos + 2 > in.size()) return fail();
    auto u = static_cast<std::uint16_t>(static_cast<unsigned char>(in[pos]) |
                                        (static_cast<unsigned char>(in[pos + 1]) << 8));
    pos += 2;
    auto v = static_cast<std::int16_t>(u);
    if (v < lo || v > hi) return fail();
    return v;
  }
  std::string text() {
    if (pos >= in.size()) return fail(), std::string{};
    std::size_t n = static_cast<unsigned char>(in[pos++]);
    if (pos + n > in.size()) return fail(), std::string{};
    std::string s = in.substr(pos, n);
    pos += n;
    return s;
  }
  // Nothing sets ok back to true, so one failure is still seen at the end; the 0 is only a filler.
  std::int16_t fail() {
    ok = false;
    return 0;
  }
};

}  // namespace

std::string encodeBlock(const HandoverBlock& b) {
  std::string out = kMagic;
  putNumber(out, b.entryCount);
  for (int i = 1; i <= kConfigEntries; ++i) putNumber(out, b.configNumbers[i]);
  for (int i = 1; i <= kConfigEntries; ++i) putText(out, b.configTexts[i]);
  putNumber(out, b.menuChoice);
  putNumber(out, b.moduleCode);
  putNumber(out, b.windowDepth);
  putNumber(out, b.mouseButtons);
  putNumber(out, b.startAttribute);
  putText(out, b.helpTopic);
  putNumber(out, b.printerInitialised);
  return out;
}

std::optional<HandoverBlock> decodeBlock(const std::string& bytes) {
  constexpr std::size_t magicLen = sizeof(kMagic) - 1;
  if (bytes.compare(0, magicLen, kMagic) != 0) return std::nullopt;
  Reader r{bytes, magicLen};
  HandoverBlock b;
  b.entryCount = r.number(0, kConfigEntries);
  for (int i = 1; i <= kConfigEntries; ++i) b.configNumbers[i] = r.number(INT16_MIN, INT16_MAX);
  for (int i = 1; i <= kConfigEntries; ++i) b.configTexts[i] = r.text();
  b.menuChoice = r.number(0, 6);
  b.moduleCode = r.number(INT16_MIN, INT16_MAX);
  b.windowDepth = r.number(-1, 3);
  b.mouseButtons = r.number(0, 3);
  b.startAttribute = r.number(0, 255);
  b.helpTopic = r.text();
  b.printerInitialised = r.number(0, 1);
  // Bytes left over after the last field reject the block too.
  if (!r.ok || r.pos != bytes.size()) return std::nullopt;
  return b;
}

}  // namespace tabulon
