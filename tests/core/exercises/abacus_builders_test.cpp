// The abacus builders' own rods; what every builder shares is in
// number_builder_test.cpp.
#include "core/exercises/building/abacus_builders.h"

#include "exercise_fixture.h"

namespace {

using testing_support::ExerciseFixture;

class AbacusBuilders : public ExerciseFixture {
 protected:
  // Form4 behind "Command4" asks 0 to 9, Form12 behind "Command26" 0 to 10.
  void open(const std::string& button, int number) {
    ExerciseFixture::open(button, {{0, 18}, {number, button == "Command4" ? 10 : 11}});
  }
  quorina::CostruttoreAbaco& form() { return dynamic_cast<quorina::CostruttoreAbaco&>(screen()); }
  void press(const std::string& rod, int button = ui::kLeftButton) {
    send(ui::Event::mouseDown({rod}, button));
  }
  void build(int tens, int units) {
    for (int i = 0; i < tens; ++i) press("Bot_da");
    for (int i = 0; i < units; ++i) press("Bot_u");
  }
};

TEST_F(AbacusBuilders, RodsStopAtTheirLimitAndNeverGoBelowZero) {
  struct Case {
    const char* button;
    const char* rod;
    const char* beads;
    int limit;
  };
  const Case cases[] = {
      {"Command4", "Bot_u", "pal_u", 9},
      {"Command26", "Bot_u", "pal_u", 9},
      {"Command26", "Bot_da", "pal_da", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.rod);
    open(c.button, 1);
    const std::int16_t& count = std::string(c.rod) == "Bot_u" ? form().QuanteUnita : form().QuanteDecine;

    click(c.rod);  // a plain click is not a press: nothing happens
    EXPECT_EQ(count, 0);
    for (int i = 0; i <= c.limit; ++i) press(c.rod);
    EXPECT_EQ(count, c.limit);
    EXPECT_EQ(shown(c.beads, c.limit), firstShown(c.limit, c.limit));

    press(c.rod, ui::kMiddleButton);
    EXPECT_EQ(count, c.limit - 1);
    EXPECT_EQ(shown(c.beads, c.limit), firstShown(c.limit - 1, c.limit));

    for (int i = 0; i <= c.limit; ++i) press(c.rod, ui::kRightButton);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(shown(c.beads, c.limit), firstShown(0, c.limit));
    press(c.rod);
    EXPECT_EQ(shown(c.beads, c.limit), firstShown(1, c.limit));
  }
}

TEST_F(AbacusBuilders, NineUnitsAndATenMakeNineteen) {
  open("Command26", 9);
  build(1, 9);
  stato().NumeroCorrente = 19;
  click("BottoneConferma");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

// The hint on the screen is for the mouse: each rod tells a screen reader
// the keys that put a bead on and take it off.
TEST_F(AbacusBuilders, EachRodDescribesItsKeys) {
  for (const char* button : {"Command4", "Command26"}) {
    open(button, 1);
    for (const char* rod : {"Bot_u", "Bot_da"}) {
      if (!screen().find({rod})) continue;
      const std::string& description = control(rod).accessibleDescription;
      for (const char* key : {"più", "spazio", "meno", "Canc"})
        EXPECT_NE(description.find(key), std::string::npos) << button << ' ' << rod << ": " << key;
    }
  }
}

}  // namespace
