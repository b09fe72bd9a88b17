/*
 * Starts the program with scripted random draws and checks what the title and the menu show, store
 * and ask. Draws are used up in the order they were queued, the title's background before the
 * menu's, so they have to be queued before the step that opens the screen. The wait setting is
 * kept in the program's state, which is why a newly opened menu still shows the last choice.
 * Leaving goes through a yes/no question whose reply is queued on the platform beforehand.
 */
#include "core/app/form_menu.h"

#include <set>

#include "core/frame/tavolozza.h"
#include "core/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

class Menu : public ProgramFixture {
 protected:
  // Start-up and "Avvio": the title draws its colour, the menu its own.
  void openMenu(int titleEntry = 0, int menuEntry = 5) {
    // Draws count from 0 and palette entries from 1, so the default menu draw of 5 gives entry 6.
    random.scriptDraw(titleEntry, 18);
    random.scriptDraw(menuEntry, 18);
    program.Main();
    click("Command1");
  }
};

TEST_F(Menu, StartUpSeedsWaitsAndShowsTheTitle) {
  random.scriptDraw(6, 18);
  program.Main();
  EXPECT_EQ(random.seeds(), 1);
  EXPECT_TRUE(stato().AttendiBottone);
  EXPECT_EQ(screen().name(), "FormAvvio");
  EXPECT_EQ(screen().properties().background, 0xFFFF00u);  // entry 7 of the standard palette
  EXPECT_EQ(caption("Label2", 0), "  Quorina");
  EXPECT_EQ(nav().openScreens().size(), 1u);
}

TEST_F(Menu, AvvioShowsTheMenuAndClosesTheTitle) {
  openMenu(0, 8);
  ASSERT_EQ(nav().openScreens().size(), 1u);
  EXPECT_EQ(screen().name(), "FormMenu");
  EXPECT_EQ(screen().properties().background, 0x80FF80u);  // entry 9
  // Nothing left over means that the two scripted draws were both used.
  EXPECT_EQ(random.remaining(), 0u);
}

// The setting starts out true, so button 1 is checked; button 0 stands for false.
TEST_F(Menu, OptionMirrorsTheWaitSettingAndSharesTheBackground) {
  openMenu(0, 16);
  EXPECT_TRUE(control("Option1", 1).checked);
  EXPECT_FALSE(control("Option1", 0).checked);
  EXPECT_EQ(control("Option1", 0).backColor, screen().properties().background);
  EXPECT_EQ(control("Option1", 1).backColor, screen().properties().background);
  EXPECT_EQ(screen().properties().background, 0x0000FFu);
}

TEST_F(Menu, ChoosingAnOptionStoresTheValue) {
  openMenu();
  click("Option1", 0);
  EXPECT_FALSE(stato().AttendiBottone);
  EXPECT_TRUE(control("Option1", 0).checked);
  EXPECT_FALSE(control("Option1", 1).checked);
  click("Option1", 1);
  EXPECT_TRUE(stato().AttendiBottone);
  EXPECT_FALSE(control("Option1", 0).checked);
}

TEST_F(Menu, EsciNoKeepsTheMenuAndTheOption) {
  openMenu();
  click("Option1", 0);
  // The reply must be queued before the click, since the question is answered while the click is
  // still being handled.
  platform.answers = {ui::Answer::No};
  click("Command1");
  ASSERT_EQ(platform.asked.size(), 1u);
  EXPECT_EQ(platform.asked[0].text, "Vuoi uscire dal programma?");
  EXPECT_EQ(platform.asked[0].title, "Utilizzare i numeri entro il 10");
  EXPECT_EQ(platform.asked[0].icon, ui::MessageIcon::Question);
  EXPECT_EQ(platform.asked[0].buttons, ui::MessageButtons::YesNo);
  EXPECT_EQ(platform.quits, 0);
  EXPECT_EQ(screen().name(), "FormMenu");
  EXPECT_TRUE(control("Option1", 0).checked);
  EXPECT_FALSE(stato().AttendiBottone);
}

TEST_F(Menu, EsciYesEndsTheRun) {
  openMenu();
  platform.answers = {ui::Answer::Yes};
  click("Command1");
  EXPECT_EQ(platform.quits, 1);
  EXPECT_TRUE(nav().ended());
  EXPECT_TRUE(nav().openScreens().empty());
}

TEST_F(Menu, EachReturnDrawsANewBackgroundAndKeepsTheOption) {
  openMenu(0, 3);
  click("Option1", 0);
  // The new menu opens while the old one is still listed; the old one is at the front, so closing
  // the front leaves the new one.
  nav().show("FormMenu");  // as an exercise's "Esci" would
  nav().close(*nav().openScreens().front());
  // A draw of 12 gives entry 13, which both the screen and its option buttons must take.
  random.scriptDraw(12, 18);
  nav().show("FormMenu");
  nav().close(*nav().openScreens().front());
  EXPECT_EQ(nav().openScreens().size(), 1u);
  EXPECT_TRUE(control("Option1", 0).checked);
  EXPECT_EQ(screen().properties().background, 0xC0C0FFu);
  EXPECT_EQ(control("Option1", 1).backColor, 0xC0C0FFu);
}

TEST_F(Menu, TwentyEightExercisesEachOpeningAnotherScreen) {
  openMenu();
  std::set<std::string> opened;
  for (const auto& voce : quorina::VociMenu()) {
    EXPECT_EQ(caption(voce.button), voce.caption);
    EXPECT_EQ(control(voce.button).at.width, 2200);
    opened.insert(voce.opens);
  }
  // The set keeps one copy of each name, so two buttons opening the same screen would lower this
  // count.
  EXPECT_EQ(opened.size(), 28u);
  EXPECT_EQ(caption("Command5"), "addizioni ");
  EXPECT_EQ(caption("Command13"), ">  <  =");
  EXPECT_EQ(control("Command2").at.top, 105);
}

TEST_F(Menu, AButtonWhoseScreenIsNotThereDoesNothing) {
  openMenu();
  for (const auto& voce : quorina::VociMenu()) {
    // A registered screen would open and leave the menu, so its button is not clicked here.
    if (nav().has(voce.opens)) continue;
    click(voce.button);
    EXPECT_EQ(screen().name(), "FormMenu") << voce.button;
  }
  EXPECT_EQ(nav().openScreens().size(), 1u);
}

}  // namespace
