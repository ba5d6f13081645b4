// The terminal input decoder: any bytes, split anywhere, give well-formed events.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input_decoder.h"
#include "platform/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  tabulon::InputDecoder decoder(data[0] & 1, data[0] & 2);
  const std::size_t cut = data[0] % (bytes.size() + 1);
  auto check = [](const std::vector<tabulon::InputEvent>& events) {
    for (const auto& e : events) {
      if (e.kind == tabulon::InputEvent::Kind::Key &&
          !(e.key.size() == 1 || (e.key.size() == 2 && e.key[0] == '\0') || tabulon::isPaste(e.key)))
        __builtin_trap();
      if (e.kind == tabulon::InputEvent::Kind::Mouse &&
          (e.mouse.row < 1 || e.mouse.row > 25 || e.mouse.col < 1 || e.mouse.col > 80))
        __builtin_trap();
    }
  };
  check(decoder.feed(bytes.substr(0, cut)));
  check(decoder.feed(bytes.substr(cut)));
  check(decoder.timeout());
  check(decoder.endPaste());
  return 0;
}
