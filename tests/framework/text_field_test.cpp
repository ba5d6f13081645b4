#include "framework/text_field.h"

#include "framework/screen.h"
#include "platform/cp437.h"
#include "platform/input_decoder.h"
#include "support/fixture.h"

namespace tabulon {
namespace {

using cp437::operator""_cp;

struct Result {
  TextField field;
  int beeps = 0;
  FieldEnd end = FieldEnd::None;
  int unhandled = 0;
};

// The bytes a terminal sends, decoded as the real platform decodes them, applied
// key by key until one ends the field.
Result typeInto(TextField field, const std::string& bytes) {
  InputDecoder decoder(true, true);
  auto events = decoder.feed(bytes);
  for (auto& e : decoder.timeout()) events.push_back(e);
  Result r{std::move(field)};
  for (const auto& e : events) {
    if (e.kind != InputEvent::Kind::Key || r.end != FieldEnd::None) continue;
    const FieldKeyOutcome o = handleFieldKey(r.field, e.key);
    r.beeps += o.beep;
    r.unhandled += !o.handled;
    r.end = o.end;
  }
  return r;
}

TEST(TextField, KeysAndTypedUtf8GiveTheTextAndTheCursor) {
  const std::string left = "\x1b[D", right = "\x1b[C", home = "\x1b[H", end = "\x1b[F";
  const std::string del = "\x1b[3~", ins = "\x1b[2~", bs = "\x7f";
  const std::string pasteOn = "\x1b[200~", pasteOff = "\x1b[201~";
  struct Case {
    std::string start;
    int width;
    FieldKind kind;
    std::string bytes;
    std::string text;  // UTF-8
    int cursor;
    int beeps;
  };
  const FieldKind T = FieldKind::Text, D = FieldKind::Digits;
  const Case cases[] = {
      {"", 10, T, "abc", "abc", 3, 0},
      {"", 10, T, "Müßig", "Müßig", 5, 0},
      {"", 10, T, "ÄÖÜäöüßé", "ÄÖÜäöüßé", 8, 0},
      {"", 10, T, "a€b", "ab", 2, 1},        // no CP437 form
      {"", 10, T, "a♪b", "ab", 2, 1},        // a glyph of a control code: no key either
      {"", 3, T, "abcd", "abc", 3, 1},       // full
      {"abc", 10, T, left + left + "X", "aXbc", 2, 0},
      {"abc", 10, T, home + "X", "Xabc", 1, 0},
      {"abc", 10, T, home + del, "bc", 0, 0},
      {"abc", 10, T, bs, "ab", 2, 0},
      {"abc", 10, T, home + right + bs + end + "!", "bc!", 3, 0},
      {"abc", 10, T, home + ins + "XY", "XYc", 2, 0},         // overwrite
      {"abc", 10, T, ins + "XY", "abcXY", 5, 0},              // overwrite at the end appends
      {"", 10, T, bs, "", 0, 1},
      {"abc", 10, T, del, "abc", 3, 1},
      {"abc", 10, T, right, "abc", 3, 1},
      {"abc", 10, T, home + left, "abc", 0, 1},
      {"Bayern    ", 10, T, "!", "Bayern!", 7, 0},              // a name's padding goes
      // A paste: control characters (the line break) left out, one beep for what is
      // refused or does not fit.
      {"", 20, T, pasteOn + "Zeile 1\r\nZeile 2" + pasteOff, "Zeile 1Zeile 2", 14, 0},
      {"", 10, T, pasteOn + "Köln€" + pasteOff, "Köln", 4, 1},
      {"FC", 5, T, home + pasteOn + "abcdefg" + pasteOff, "abcFC", 3, 1},
      {"", 5, T, pasteOn + "\x1b[Ax\tz" + pasteOff, "xz", 2, 0},  // keys inside a paste are no keys
      // A number field takes digits only; of a paste its digits.
      {"", 4, D, "1a2", "12", 2, 1},
      {"", 4, D, pasteOn + "x3 y4\r" + pasteOff, "34", 2, 0},
      {"", 2, D, pasteOn + "123" + pasteOff, "12", 2, 1},
  };
  for (const auto& c : cases) {
    const Result r = typeInto(makeTextField(cp437::fromUtf8(c.start), c.width, c.kind), c.bytes);
    const std::string trace = "start \"" + c.start + "\" bytes " + ::testing::PrintToString(c.bytes);
    EXPECT_EQ(cp437::toUtf8(r.field.text), c.text) << trace;
    EXPECT_EQ(r.field.cursor, c.cursor) << trace;
    EXPECT_EQ(r.beeps, c.beeps) << trace;
    EXPECT_EQ(r.end, FieldEnd::None) << trace;
  }
}

TEST(TextField, EnterTabCursorUpDownAndEscEndTheFieldAndSayWhich) {
  const std::pair<std::string, FieldEnd> cases[] = {
      {"\r", FieldEnd::Enter}, {"\t", FieldEnd::Tab},     {"\x1b[Z", FieldEnd::BackTab},
      {"\x1b[A", FieldEnd::Up}, {"\x1b[B", FieldEnd::Down}, {"\x1b", FieldEnd::Esc},
  };
  for (const auto& [bytes, end] : cases) {
    // After a lone Esc the terminal is silent a while, or the next byte makes it Alt.
    const Result r = typeInto(makeTextField("ab", 5), "x" + bytes + (end == FieldEnd::Esc ? "" : "y"));
    EXPECT_EQ(r.end, end) << ::testing::PrintToString(bytes);
    EXPECT_EQ(r.field.text, "abx") << "nothing after the end key counts";
  }
  // F2 and Alt+B are the screen's: the field leaves them alone.
  const Result r = typeInto(makeTextField("ab", 5), "\x1bOQ\x1b" "b");
  EXPECT_EQ(r.unhandled, 2);
  EXPECT_EQ(r.field.text, "ab");
  EXPECT_EQ(r.beeps, 0);
}

TEST(TextField, AFilterRefusesCharactersTypedAndPasted) {
  TextField f = makeTextField("", 5);
  f.accepts = [](std::uint8_t c) { return c != ' '; };
  const Result r = typeInto(f, "a b\x1b[200~c d\x1b[201~");
  EXPECT_EQ(r.field.text, "abcd");
  EXPECT_EQ(r.beeps, 2);
}

TEST(TextField, DrawsItsWidthAndReturnsTheCursorColumn) {
  Console con;
  TextField f = makeTextField("M\x81nchen", 10);
  f.cursor = 2;
  EXPECT_EQ(drawTextField(con, f, 7, 20, makeAttr(15, 1)), 22);
  EXPECT_EQ(test::rowText(con, 7, 19, 31), " München     ");
  EXPECT_EQ(test::rowAttrs(con, 7, 20, 29), test::sameAttrs("1f", 10));
  EXPECT_EQ(test::rowAttrs(con, 7, 30, 30), "07");
  f.cursor = 10;
  f.text = "1234567890";
  EXPECT_EQ(drawTextField(con, f, 7, 20, makeAttr(15, 1)), 30);
}

// The other loops see a paste as before: its digits one by one; and no untypeable key.
TEST(TextField, OnlyATextFieldsPollGetsThePasteWholeAndTheUntypeableKey) {
  MemoryPlatform mem;
  mem.keys({pasteKey("a1\x81" "2"), kUntypeable, "x"});
  EXPECT_EQ(mem.poll(), "1");
  EXPECT_EQ(mem.poll(), "2");
  EXPECT_EQ(mem.poll(), "x");
  EXPECT_EQ(mem.poll(), "");
  mem.keys({pasteKey("a1\x81" "2"), kUntypeable});
  EXPECT_EQ(mem.pollText(), pasteKey("a1\x81" "2"));
  EXPECT_EQ(mem.pollText(), kUntypeable);
  // A paste whose end mark got lost comes when the platform ends it.
  InputDecoder d(true, true);
  EXPECT_TRUE(d.feed("\x1b[200~ab").empty());
  EXPECT_TRUE(d.pasting());
  const auto events = d.endPaste();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, pasteKey("ab"));
}

struct EntryFixture : test::Fixture {
  EntryFixture() {
    ctx.block.configTexts[5] = "kersh";  // highlight 15 on 4
    decodeColourScheme(ctx);
  }
  TextEntryRequest req;
  void run(const std::string& start, int width) {
    req.row = 6, req.col = 10;
    req.field = makeTextField(start, width);
    textEntry(ctx, req);
  }
};

TEST(TextEntry, EditsInTheHighlightColoursWithTheCursorShownAndEndsAtEnter) {
  EntryFixture f;
  std::string seen;
  bool cursorShown = false;
  int cursorCol = 0;
  f.mem.onInput = [&] {
    seen = f.row(6, 10, 17);
    cursorShown = f.mem.console.cursorVisible();
    cursorCol = f.mem.console.cursorCol();
  };
  f.mem.keys({"K", "\x94", "l", "n"});
  f.mem.keys({keys::kEnter});
  f.run("", 8);
  EXPECT_EQ(f.req.end, FieldEnd::Enter);
  EXPECT_TRUE(f.req.changed);
  EXPECT_EQ(f.req.field.text, "K\x94ln");
  EXPECT_EQ(f.row(6, 10, 17), "Köln    ");
  EXPECT_EQ(f.attrs(6, 10, 17), test::sameAttrs("4f", 8));
  EXPECT_EQ(seen, "Köln    ");
  EXPECT_EQ(cursorCol, 14);
  EXPECT_TRUE(cursorShown);
  EXPECT_FALSE(f.mem.console.cursorVisible());
}

TEST(TextEntry, EscPutsTheTextBackAndACheckKeepsTheField) {
  {
    EntryFixture f;
    f.mem.keys({"x", keys::kBackspace, keys::kBackspace, keys::kEsc});
    f.run("ab", 5);
    EXPECT_EQ(f.req.end, FieldEnd::Esc);
    EXPECT_FALSE(f.req.changed);
    EXPECT_EQ(f.req.field.text, "ab");
    EXPECT_EQ(f.row(6, 10, 14), "ab   ");
  }
  {
    EntryFixture f;
    std::vector<std::string> messages;
    f.req.check = [&](const std::string& t) { return t.size() < 3 ? std::string("Zu kurz !") : std::string(); };
    f.mem.onInput = [&] {
      if (f.ctx.openMessageBoxes > 0) messages.push_back(test::trimmed(f.row(13)));
    };
    f.mem.keys({keys::kTab, " ", "c", keys::kTab});
    f.run("ab", 5);
    EXPECT_EQ(f.req.end, FieldEnd::Tab);
    EXPECT_EQ(f.req.field.text, "abc");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("Zu kurz !"), std::string::npos);
    EXPECT_EQ(f.mem.beeps(), 1);  // the alert box's
  }
}

}  // namespace
}  // namespace tabulon
