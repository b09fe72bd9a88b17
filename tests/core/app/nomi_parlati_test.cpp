// Every screen of the catalogue, as a screen reader meets it: a name for the
// window, its name said on arrival, and a name with a letter in it for every
// control a child can use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/app/programma.h"
#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

bool hasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

bool trimmed(const std::string& text) { return text.empty() || (text.front() != ' ' && text.back() != ' '); }

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

bool usable(const ui::Screen& screen, const ui::Control& c) {
  const bool interactive = c.kind == ui::Kind::Button || c.kind == ui::Kind::TextBox ||
                           c.kind == ui::Kind::Option || c.focusable || c.draggable;
  return interactive && screen.takesInput(c);
}

class SpokenNames : public ProgramFixture {
 protected:
  // What a screen reader would say of each control a child can use.
  void expectNamed(const ui::Screen& s) {
    for (const ui::Control& c : s.controls()) {
      SCOPED_TRACE(c.id.name + "(" + std::to_string(c.id.index) + ")");
      EXPECT_TRUE(trimmed(c.accessibleName)) << "'" << c.accessibleName << "'";
      if (!usable(s, c)) continue;
      const std::string name = c.accessibleName.empty() ? trim(c.caption) : c.accessibleName;
      EXPECT_TRUE(hasLetter(name)) << "'" << name << "'";
      if (c.kind == ui::Kind::TextBox) {
        EXPECT_FALSE(c.accessibleName.empty());  // never the box's text, never "Text1"
      }
    }
  }
};

TEST_F(SpokenNames, EveryScreenOfTheCatalogueIsNamedAndSaysItsName) {
  program.Main();
  for (const auto& [name, factory] : quorina::CatalogoSchermate()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(nav().show(name));
    ui::Screen& s = screen();
    const std::string& spoken = s.properties().spokenName;
    EXPECT_TRUE(hasLetter(spoken));
    EXPECT_TRUE(trimmed(spoken));
    EXPECT_EQ(s.announcement().rfind(spoken + ".", 0), 0u) << s.announcement();
    expectNamed(s);
    nav().close(s);
  }
}

// Controls that only show after a step: the ordering drill's choice of how
// many numbers, the wait for "avanti" after a right answer.
TEST_F(SpokenNames, ControlsShownLaterAreNamedToo) {
  random.script({0.0, 0.0});
  openFromMenu("Command12", true);
  menu("MenuQuantiNumeri");
  ASSERT_TRUE(control("EtNumeri").visible);
  expectNamed(screen());

  random.script({0.0, 0.5});
  openFromMenu("Command18", true);
  answer(std::to_string(stato().NumeroCorrente));
  ASSERT_TRUE(screen().takesInput(control("BottoneAvanti")));
  expectNamed(screen());
}

}  // namespace
