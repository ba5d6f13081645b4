// Keys and the mouse on a real terminal act as they do in memory: F1 and F12, the
// cursor keys, Alt+H and an SGR mouse click, in TABULON's main menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_dir.h"
#include "pty_terminal.h"

namespace tabulon::e2e {
namespace {

TEST(E2eInput, HelpKeysCursorKeysClickAndAltH) {
  DemoDir dir;
  ASSERT_DEMO(dir);
  PtyTerminal t;
  t.start(binPath("TABULON"), dir.options());
  toMainMenu(t);

  for (std::string_view helpKey : {keys::F1, std::string_view("\x1b[24~")}) {  // F1, F12
    t.send(helpKey);
    ASSERT_TRUE(t.waitForScreenText("HILFE")) << t.screenDump();
    EXPECT_TRUE(t.waitForScreenText("ERGEBNISSE")) << t.screenDump();
    t.send(keys::Esc);
    ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("HILFE") == std::string::npos; })) << t.screenDump();
  }

  t.send(keys::Right);
  ASSERT_TRUE(t.waitForText(1, 43, "[TABELLE]")) << t.screenDump();
  t.send(keys::Left);
  ASSERT_TRUE(t.waitForText(1, 30, "[ERGEBNISSE]")) << t.screenDump();

  // A click on the title EXTRA opens its pop-up menu.
  t.send(keys::mouseClick(1, 76));
  ASSERT_TRUE(t.waitForText(3, 64, " Punktabzug    ")) << t.screenDump();

  t.send(keys::AltH);
  ASSERT_TRUE(t.waitForScreenText("Bildschirminhalt wurde")) << t.screenDump();
  ASSERT_TRUE(t.waitFor([&] { return t.screenDump().find("Bildschirminhalt") == std::string::npos; }, 4000ms))
      << t.screenDump();
  EXPECT_TRUE(std::filesystem::exists(dir.path / "HINTERGR.BLD"));
  EXPECT_EQ(std::filesystem::file_size(dir.path / "HINTERGR.BLD"), 23u * 82u);
  EXPECT_EQ(t.text(3, 64, 15), " Punktabzug    ");  // the menu is still open
  t.send("b");  // " Beenden ALT-X "
  ASSERT_TRUE(t.waitExit());
}

}  // namespace
}  // namespace tabulon::e2e
