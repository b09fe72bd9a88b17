/*
 * Checks three drills on neighbouring numbers: type the number between two others, the one after,
 * or the one before. The Drill constants hold what differs between the screens, and question()
 * turns one of them into scripted draws, so test bodies can be shared. Answers are typed into
 * Text1, then the line, the counts and the box are read back. With the wait on, a right answer
 * completes the line and holds it until "avanti"; without it the next question follows at once.
 */
#include "core/exercises/sequence/neighbour_drills.h"

#include "core/frame/tavolozza.h"
#include "exercise_fixture.h"

namespace {

using testing_support::Draw;
using testing_support::ExerciseFixture;

struct Drill {
  const char* button;
  const char* name;
  const char* title;
  // Also the count of the number draw. It keeps the numbers on the line within 0 to 10: asking 9
  // in the middle shows 8 and 10, while the next-number screen can ask 10 because it shows only
  // the 9 before it.
  int count;  // numbers asked: 1 to count
  bool numberFirst;
};
const Drill kMiddle{"Command14", "Form17", "Scrivi il numero in mezzo", 9, false};
const Drill kNext{"Command15", "Form18", "Scrivi il numero seguente", 10, true};
const Drill kPrevious{"Command16", "Form19", "Scrivi il numero precedente", 9, true};

// A question's draws, in the screen's order.
std::vector<Draw> question(const Drill& d, int number, int colour) {
  const Draw n{number, d.count, 1};
  const Draw c{colour, 18};
  // The screens do not share one order of draws, so the script has to follow the screen being
  // opened.
  return d.numberFirst ? std::vector<Draw>{n, c} : std::vector<Draw>{c, n};
}

class NeighbourDrills : public ExerciseFixture {
 protected:
  void open(const Drill& d, int number, bool wait = true, int colour = 0) {
    ExerciseFixture::open(d.button, question(d, number, colour), wait);
  }
};

TEST_F(NeighbourDrills, TheLinesAtTheMiddleAndBothEndsOfEachRange) {
  struct Case {
    const Drill& drill;
    int number;
    const char* shown;
    const char* completed;
  };
  const Case cases[] = {
      {kMiddle, 5, " 4 _______ 6", " 4  5  6"},
      {kMiddle, 1, " 0 _______ 2", " 0  1  2"},
      {kMiddle, 9, " 8 _______ 10", " 8  9  10"},
      {kNext, 5, " 4 ___", " 4  5"},
      {kNext, 1, " 0 ___", " 0  1"},
      {kNext, 10, " 9 ___", " 9  10"},
      {kPrevious, 5, "  ___  6", " 5  6"},
      {kPrevious, 1, "  ___  2", " 1  2"},
      {kPrevious, 9, "  ___  10", " 9  10"},
  };
  int colour = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drill.name) + " " + c.shown);
    // Steps of 5 modulo 18 give a different palette entry for each case: 5, 10, 15, 2, 7, 12, 17,
    // 4 and 9.
    colour = (colour + 5) % 18;
    // A leftover score, so that the 0 expected below shows that opening a screen clears the count.
    stato().QuantiEsatti = 4;
    open(c.drill, c.number, true, colour);
    ASSERT_EQ(screen().name(), c.drill.name);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(c.drill.name))[colour]);
    EXPECT_EQ(screen().properties().title, c.drill.title);
    EXPECT_EQ(stato().QuantiEsatti, 0);
    EXPECT_EQ(stato().NumeroCorrente, c.number);
    EXPECT_EQ(caption("EtichettaNumero"), c.shown);
    EXPECT_EQ(caption("Text1"), "");
    EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));

    answer(std::to_string(c.number + 1));
    EXPECT_EQ(caption("EtichettaErrati"), " 1");
    EXPECT_EQ(caption("EtichettaNumero"), c.shown);
    answer(std::to_string(c.number));
    EXPECT_EQ(caption("EtichettaEsatti"), " 1");
    EXPECT_EQ(caption("EtichettaNumero"), c.completed);
    EXPECT_FALSE(control("Text1").enabled);
    EXPECT_TRUE(control("BottoneAvanti").enabled);
  }
}

TEST_F(NeighbourDrills, TheAnswerIsReadByItsDigitsOnly) {
  struct Case {
    const char* typed;
    bool right;
  };
  // Whatever is not a digit is dropped before comparing: "-5" gives 5 and is right, "5,5" gives 55
  // and is wrong. Text without digits is wrong too, and a box of spaces is judged, not ignored.
  const Case cases[] = {{"05", true},   {" 5", true},     {"5.", true},   {"+5", true}, {"-5", true},
                        {"5,5", false}, {"sette", false}, {"   ", false}, {"6", false}};
  open(kNext, 5, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Without the wait a right answer moves on to another number, so 5 is put back as the number
    // asked before each case.
    stato().NumeroCorrente = 5;
    const auto right = stato().QuantiEsatti;
    const auto wrong = stato().QuantiErrati;
    answer(c.typed);
    EXPECT_EQ(stato().QuantiEsatti, right + (c.right ? 1 : 0));
    EXPECT_EQ(stato().QuantiErrati, wrong + (c.right ? 0 : 1));
  }
  stato().NumeroCorrente = 10;
  answer("1 0");
  // Five right cases in the loop, plus this one, where "1 0" reads as 10.
  EXPECT_EQ(caption("EtichettaEsatti"), " 6");
}

TEST_F(NeighbourDrills, AvantiEnablesTheBoxAndAsksAgain) {
  open(kPrevious, 4);
  answer("4");
  script(question(kPrevious, 2, 6));
  click("BottoneAvanti");
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(caption("EtichettaNumero"), "  ___  3");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
}

TEST_F(NeighbourDrills, WithoutTheWaitTheLineIsNeverCompleted) {
  for (const Drill* d : {&kMiddle, &kNext, &kPrevious}) {
    SCOPED_TRACE(d->name);
    open(*d, 3, false);
    script({{0, 4, 1}});  // the cheer
    // Scripted after the cheer because the right answer draws its cheer first and only then the
    // next question.
    script(question(*d, 7, 2));
    answer("3");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(stato().NumeroCorrente, 7);
    EXPECT_EQ(screen().properties().background, (*quorina::TavolozzaDi(d->name))[2]);
    EXPECT_EQ(caption("Text1"), "");
    EXPECT_TRUE(control("Text1").enabled);
  }
}

}  // namespace
