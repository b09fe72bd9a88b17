// The exercise screen frame, driven through a real typed-answer screen: the
// abacus reader in digits up to 10.
#include "core/frame/schermata_esercizio.h"

#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;
using ui::Answer;

// Fixture for Form14, whose background and number come from a scripted queue of random draws. A
// draw must be queued before the action that takes it, in the order it is taken, so the helpers
// queue first and act afterwards.
class Frame : public ProgramFixture {
 protected:
  // Form14 with `number` beads and background entry `colour` (0-based).
  void open(int number, bool wait = true, int colour = 0) {
    // The background comes first, as an entry from 0 to 17, and the number second, from 1 to 10.
    // Swapping the two lines would hand each draw the other's value.
    random.scriptDraw(colour, 18);
    random.scriptDraw(number, 10, 1);
    openFromMenu("Command18");
    // The first opening has already used its two draws, so opening again with the option off needs
    // a second pair.
    if (!wait) {
      // The option is chosen on the menu before the screen opens.
      stato().AttendiBottone = false;
      random.scriptDraw(colour, 18);
      random.scriptDraw(number, 10, 1);
      openFromMenu("Command18");
    }
  }
  // Only queues the draws for the next question; it must come before the click or the right answer
  // that moves the screen on.
  void nextQuestion(int number, int colour = 0) {
    random.scriptDraw(colour, 18);
    random.scriptDraw(number, 10, 1);
  }
  bool happy() { return control("ComandoIconaSi").visible; }
  bool sad() { return control("ComandoIconaNo").visible; }
};

TEST_F(Frame, SetUpShowsZeroesTheSadFaceAndTheMenu) {
  open(4);
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_FALSE(happy());
  EXPECT_TRUE(sad());
  EXPECT_TRUE(control("BottoneAvanti").visible);
  // With the wait option on, the button shows from the start but stays disabled until an answer is
  // right.
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_TRUE(control("Text1").enabled);
  ASSERT_EQ(screen().menuBar().size(), 3u);
  EXPECT_EQ(screen().menuBar()[0].caption, "Azzera conteggio        ");
  EXPECT_EQ(screen().menuBar()[1].caption, "Informazioni          ");
  EXPECT_EQ(screen().menuBar()[2].caption, "Esci");
  EXPECT_EQ(screen().properties().icon, "faccia_sorride");
}

TEST_F(Frame, WithTheWaitOptionOffAvantiIsHidden) {
  open(4, false);
  EXPECT_FALSE(control("BottoneAvanti").visible);
}

// An empty box is not judged, and a filled one is not judged when the released key is '4' or 9.
// The sum of both counts staying 0 covers the three releases at once.
TEST_F(Frame, EnterRule) {
  open(4);
  type("");
  release();
  type("4");
  release('4');
  release(9);
  EXPECT_EQ(stato().QuantiEsatti + stato().QuantiErrati, 0);
  EXPECT_TRUE(platform.played.empty());
  EXPECT_TRUE(sad());
  EXPECT_FALSE(happy());
  answer("   ");  // blanks are judged: they read 0
  EXPECT_EQ(stato().QuantiErrati, 1);
}

TEST_F(Frame, RightAnswerWaitsForAvanti) {
  open(4);
  // Kept to compare after the verdict: with the wait option on, a right answer leaves the colour
  // alone until the button is clicked.
  const auto background = screen().properties().background;
  // Entry 2 of 0 to 3 is the third cheer, hence "si3" below.
  random.scriptDraw(2, 4);  // the cheer
  answer("4");
  EXPECT_TRUE(happy());
  EXPECT_FALSE(sad());
  EXPECT_EQ(stato().QuantiEsatti, 1);
  // A counted score has a leading blank, " 1", while the untouched one is still the bare "0" of
  // set-up.
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_EQ(platform.played, std::vector<std::string>{"si3"});
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"BottoneAvanti"}));
  EXPECT_FALSE(control("Text1").enabled);
  EXPECT_EQ(caption("Text1"), "4");
  EXPECT_EQ(stato().NumeroCorrente, 4);
  EXPECT_EQ(screen().properties().background, background);

  // Entry 8 is the ninth colour of the palette, 0x80FF80, and the number is 8. Both are taken by
  // the click, not by the answer before it.
  nextQuestion(8, 8);
  click("BottoneAvanti");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_EQ(stato().NumeroCorrente, 8);
  EXPECT_EQ(screen().properties().background, 0x80FF80u);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
  EXPECT_TRUE(happy());  // the face keeps its last verdict
  EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(Frame, RightAnswerWithoutWaitingMovesOnAtOnce) {
  open(4, false);
  // One answer takes all three draws here, so the order is the cheer for question 4, then the
  // colour and number of question 6.
  random.scriptDraw(0, 4);
  nextQuestion(6);
  answer("4");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
  EXPECT_EQ(stato().NumeroCorrente, 6);
  EXPECT_EQ(caption("Text1"), "");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_TRUE(happy());
  EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(Frame, WrongAnswerKeepsTextQuestionAndColourAndCountsEachTime) {
  // Entry 3 is 0xFFC080, the colour still expected after two wrong answers. No draw is queued
  // after it, since a wrong answer takes none.
  open(7, true, 3);
  answer("5");
  answer("5");
  EXPECT_EQ(stato().QuantiErrati, 2);
  EXPECT_EQ(caption("EtichettaErrati"), " 2");
  EXPECT_EQ(caption("Text1"), "5");
  EXPECT_EQ(stato().NumeroCorrente, 7);
  EXPECT_EQ(screen().properties().background, 0xFFC080u);
  EXPECT_EQ(screen().focus(), (ui::ControlId{"Text1"}));
  EXPECT_TRUE(sad());
  EXPECT_EQ(platform.played.back(), "no");
  EXPECT_TRUE(control("Text1").enabled);
  EXPECT_FALSE(control("BottoneAvanti").enabled);
}

TEST_F(Frame, AzzeraConteggioZeroesOnlyTheScore) {
  open(3);
  answer("2");
  random.scriptDraw(0, 4);
  answer("3");
  ASSERT_EQ(caption("EtichettaEsatti"), " 1");
  menu("MenuAzzera");
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  EXPECT_EQ(stato().QuantiEsatti, 0);
  EXPECT_EQ(stato().QuantiErrati, 0);
  EXPECT_TRUE(happy());
  EXPECT_EQ(caption("Text1"), "3");
  EXPECT_TRUE(control("BottoneAvanti").enabled);
  EXPECT_FALSE(control("Text1").enabled);
  // After a reset the next verdict counts from 1 again.
  nextQuestion(5);
  // The click takes both queued draws, which leaves the queue empty for the cheer that the next
  // answer needs.
  click("BottoneAvanti");
  random.scriptDraw(0, 4);
  answer("5");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

TEST_F(Frame, InformazioniShowsTheAboutBoxAndChangesNothing) {
  open(3);
  answer("1");
  menu("MenuInformazioni");
  ASSERT_EQ(platform.asked.size(), 1u);
  const ui::Message& box = platform.asked[0];
  EXPECT_EQ(box.title, "Utilizzare i numeri entro il 10");
  EXPECT_EQ(box.icon, ui::MessageIcon::Information);
  EXPECT_EQ(box.buttons, ui::MessageButtons::Ok);
  // Four lines: the credit ending in two blanks, the rule, the site, the mail.
  const std::string& text = box.text;
  const auto first = text.find("\r\n");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.substr(first - 2, 2), "  ");
  EXPECT_EQ(text.substr(first + 2, 27), " ----------------------- \r\n");
  const auto last = text.rfind("\r\n");
  EXPECT_EQ(text.substr(last + 2, 6), "mail: ");
  // The rule's 25 characters and its break make 27, so the third line starts at first + 29. A last
  // break beyond that point means the third line is not empty.
  EXPECT_GT(last, first + 29);
  EXPECT_EQ(caption("Text1"), "1");
  EXPECT_EQ(caption("EtichettaErrati"), " 1");
  EXPECT_TRUE(sad());
}

TEST_F(Frame, EsciNoKeepsEverything) {
  open(6);
  answer("2");
  // The reply is queued before the menu command, because the box is answered while the command
  // runs.
  platform.answers = {Answer::No};
  menu("mnuEsci");
  ASSERT_EQ(platform.asked.size(), 1u);
  EXPECT_EQ(platform.asked[0].text, "Vuoi tornare al menù?");
  EXPECT_EQ(platform.asked[0].icon, ui::MessageIcon::Question);
  EXPECT_EQ(platform.asked[0].buttons, ui::MessageButtons::YesNo);
  EXPECT_EQ(screen().name(), "Form14");
  EXPECT_EQ(stato().QuantiErrati, 1);
  EXPECT_EQ(caption("Text1"), "2");
  EXPECT_EQ(stato().NumeroCorrente, 6);
}

TEST_F(Frame, EsciYesReturnsToTheMenuAndTheNextScreenStartsAtZero) {
  open(6);
  random.scriptDraw(0, 4);
  answer("6");
  answer("1");
  // Returning to the menu draws a background again, so this entry must be queued before the Yes.
  random.scriptDraw(3, 18);  // the menu's new colour
  platform.answers = {Answer::Yes};
  menu("mnuEsci");
  ASSERT_EQ(nav().openScreens().size(), 1u);
  EXPECT_EQ(screen().name(), "FormMenu");
  EXPECT_EQ(stato().QuantiEsatti, 0);
  EXPECT_EQ(stato().QuantiErrati, 0);
  random.scriptDraw(0, 18);
  random.scriptDraw(2, 9, 1);
  click("Command21");
  EXPECT_EQ(caption("EtichettaEsatti"), "0");
  EXPECT_EQ(caption("EtichettaErrati"), "0");
  random.scriptDraw(0, 4);
  answer("2");
  EXPECT_EQ(caption("EtichettaEsatti"), " 1");
}

TEST_F(Frame, CountersStopAtTheLargestValue) {
  open(6);
  // The count is set directly to one below the limit: the first wrong answer takes it to 32767 and
  // the second leaves it there instead of overflowing.
  stato().QuantiErrati = 32766;
  answer("1");
  EXPECT_EQ(caption("EtichettaErrati"), " 32767");
  answer("1");
  EXPECT_EQ(stato().QuantiErrati, 32767);
  EXPECT_EQ(caption("EtichettaErrati"), " 32767");
  stato().QuantiEsatti = 32767;
  random.scriptDraw(0, 4);
  answer("6");
  EXPECT_EQ(stato().QuantiEsatti, 32767);
  EXPECT_EQ(caption("EtichettaEsatti"), " 32767");
}

TEST(Conteggio, TextAndIncrement) {
  // The blank in front is there for one digit and for two, so it is not padding to a width.
  EXPECT_EQ(quorina::TestoConteggio(1), " 1");
  EXPECT_EQ(quorina::TestoConteggio(12), " 12");
  EXPECT_EQ(quorina::Incrementa(0), 1);
  EXPECT_EQ(quorina::Incrementa(32766), 32767);
  EXPECT_EQ(quorina::Incrementa(32767), 32767);
}

// On arrival the screen says its name, what to do and the question; the box
// is named by what to do and described by the question.
TEST_F(Frame, ArrivalSaysTheNameTheInstructionAndTheQuestion) {
  open(4);
  EXPECT_EQ(screen().properties().spokenName, "Dall'abaco al numero in cifre, fino a 10");
  EXPECT_EQ(screen().announcement(),
            "Dall'abaco al numero in cifre, fino a 10. Leggi l'abaco e scrivi il numero in cifre. "
            "Che numero mostra l'abaco?");
  EXPECT_EQ(control("Text1").accessibleName, "Leggi l'abaco e scrivi il numero in cifre");
  EXPECT_EQ(control("Text1").accessibleDescription, "Che numero mostra l'abaco?");
}

// Each count is named by its word and follows its label; typing says nothing
// and renames nothing.
TEST_F(Frame, CountsAreNamedByTheirWordAndTypingStaysQuiet) {
  open(4);
  EXPECT_EQ(control("EtichettaEsatti").accessibleName, "Esatti: 0");
  EXPECT_EQ(control("EtichettaErrati").accessibleName, "Errati: 0");
  answer("3");
  EXPECT_EQ(control("EtichettaErrati").accessibleName, "Errati: 1");

  const auto names = [&] {
    std::vector<std::string> n;
    for (const ui::Control& c : screen().controls())
      n.push_back(c.accessibleName + "|" + c.accessibleDescription);
    return n;
  };
  const auto before = names();
  // Read after the wrong answer and before the typing, so that only what the typing causes can
  // change it.
  const unsigned serial = screen().announcementSerial();
  for (char16_t key : {u'4', u'2'}) send(ui::Event::keyPress({"Text1"}, key));
  type("42");
  release('4');
  EXPECT_EQ(names(), before);
  EXPECT_EQ(screen().announcementSerial(), serial);

  menu("MenuAzzera");
  EXPECT_EQ(screen().announcement(), "Conteggio azzerato. Esatti 0, errati 0.");
  EXPECT_EQ(control("EtichettaErrati").accessibleName, "Errati: 0");
}

}  // namespace
