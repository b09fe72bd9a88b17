// The typed-answer screens: which of them turn typed small letters into
// capitals as they go into the box. Typed digits and blanks always pass.
#include "core/frame/schermata_testo.h"

#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

class TypedAnswerScreens : public ProgramFixture {};

TEST_F(TypedAnswerScreens, TypedLettersBecomeCapitalsWhereTheScreenAsksForIt) {
  struct Case {
    const char* button;
    const char* screen;
    bool capitals;
  };
  const Case cases[] = {
      {"Command7", "Form2", true},   {"Command19", "Form3", false}, {"Command20", "Form5", true},
      {"Command21", "Form6", false}, {"Command6", "Form7", false},  {"Command22", "Form8", true},
      {"Command11", "Form10", true}, {"Command8", "Form11", true},  {"Command25", "Form13", true},
      {"Command18", "Form14", true}, {"Command5", "Form26", false}, {"Command9", "Form27", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    openFromMenu(c.button);
    ASSERT_EQ(screen().name(), c.screen);
    EXPECT_EQ(send(ui::Event::keyPress({"Text1"}, u'd')), c.capitals ? u'D' : u'd');
    EXPECT_EQ(send(ui::Event::keyPress({"Text1"}, u'z')), c.capitals ? u'Z' : u'z');
    EXPECT_EQ(send(ui::Event::keyPress({"Text1"}, u'7')), u'7');
    EXPECT_EQ(send(ui::Event::keyPress({"Text1"}, u' ')), u' ');
    EXPECT_EQ(send(ui::Event::keyPress({"Text1"}, u'\u00e8')), u'\u00e8');  // an accented letter stays
  }
}

}  // namespace
