// What every shell tells assistive technologies, from the model alone: names
// (the screen's, else the caption, else the picture, trimmed; signs and bare
// numbers in words; an unnamed answer box is "risposta"), roles,
// descriptions, the window's name, what is exposed at all, and what a page's
// arrival leaves out of its announcement.

#include "core/model/accessibility.h"

#include <gtest/gtest.h>

#include "core/model/left_to_say.h"

namespace {

// Leaves the fields it does not set at their defaults; the cases below rely on a fresh control
// being visible and not focusable.
ui::Control control(ui::Kind kind, std::string caption = {}) {
  ui::Control c;
  c.kind = kind;
  c.caption = std::move(caption);
  return c;
}

// change is a plain function pointer, so only lambdas without captures can be passed. The control
// comes in by value, and the one given by the caller stays as it was.
ui::Control with(ui::Control c, void (*change)(ui::Control&)) {
  change(c);
  return c;
}

// previous is the name the control had before; it matters when a button's caption has gone blank.
struct NameCase {
  const char* what;
  ui::Control control;
  std::string previous;
  std::string name;
};

// A name given by the screen wins, then the caption, then the picture or the kind. Signs and bare
// numbers turn into words on controls that can be pressed: " 7" on a button is "numero 7", while "
// 3" on a label is just "3". An answer box is never named by its text, so "SETTE" gives
// "risposta". A used button whose caption is now empty keeps "numero 4", and without an earlier
// name it is "pulsante".
TEST(AccessibleName, ComesFromTheScreenTheCaptionOrThePictureInWords) {
  const NameCase cases[] = {
      {"a label, trimmed", control(ui::Kind::Label, " 3"), "", "3"},
      {"the screen's name first, trimmed",
       with(control(ui::Kind::Label, "3"), [](ui::Control& c) { c.accessibleName = " Esatti: 3 "; }), "",
       "Esatti: 3"},
      {"an unnamed answer box, never its text", control(ui::Kind::TextBox, "SETTE"), "", "risposta"},
      {"a named answer box",
       with(control(ui::Kind::TextBox, "7"), [](ui::Control& c) { c.accessibleName = "Scrivi il numero"; }),
       "", "Scrivi il numero"},
      {"a sign", control(ui::Kind::Button, ">"), "", "maggiore"},
      {"signs with blanks between", control(ui::Kind::Button, ">  <  ="), "", "maggiore minore uguale"},
      {"a bare number", control(ui::Kind::Button, " 7"), "", "numero 7"},
      {"a sum", control(ui::Kind::Button, "10 + 5"), "", "10 più 5"},
      {"a question mark", control(ui::Kind::Button, "?"), "", "punto di domanda"},
      {"a word stays", control(ui::Kind::Button, "avanti"), "", "avanti"},
      {"an accented word stays", control(ui::Kind::Option, "più"), "", "più"},
      {"a sign on a label nobody presses stays", control(ui::Kind::Label, ">"), "", ">"},
      {"a used button keeps its name", control(ui::Kind::Button, ""), "numero 4", "numero 4"},
      {"a blank button with no name before", control(ui::Kind::Button, "  "), "", "pulsante"},
      {"a blank option", control(ui::Kind::Option), "", "scelta"},
      {"a piece to move",
       with(control(ui::Kind::Label), [](ui::Control& c) { c.focusable = c.draggable = true; }), "",
       "pezzo da spostare"},
      {"a square to press", with(control(ui::Kind::Label), [](ui::Control& c) { c.focusable = true; }), "",
       "casella"},
      {"a picture with a description",
       with(control(ui::Kind::Picture), [](ui::Control& c) { c.picture = "faccia_ride"; }), "",
       "faccina che ride"},
      {"a picture without one",
       with(control(ui::Kind::Picture), [](ui::Control& c) { c.picture = "pallina_blu"; }), "",
       "pallina blu"},
      {"a circle", with(control(ui::Kind::Shape), [](ui::Control& c) { c.shape = ui::ShapeKind::Circle; }),
       "", "cerchio"},
      {"a rectangle", control(ui::Kind::Shape), "", "rettangolo"},
      {"a line", control(ui::Kind::Line), "", "linea"},
      {"an empty label", control(ui::Kind::Label), "", ""},
  };
  for (const NameCase& c : cases) EXPECT_EQ(ui::accessibleName(c.control, c.previous), c.name) << c.what;
}

struct RoleCase {
  const char* what;
  ui::Control control;
  ui::AccessibleRole role;
};

// The kind alone does not settle the role: a label that takes the keyboard counts as a button, and
// a button marked decorative counts as a graphic.
TEST(AccessibleRole, SaysWhatTheControlIsToAChild) {
  const RoleCase cases[] = {
      {"a label", control(ui::Kind::Label, "7"), ui::AccessibleRole::Text},
      {"a label that takes the keyboard",
       with(control(ui::Kind::Label), [](ui::Control& c) { c.focusable = true; }),
       ui::AccessibleRole::Button},
      {"a button", control(ui::Kind::Button, "avanti"), ui::AccessibleRole::Button},
      {"a face", with(control(ui::Kind::Button), [](ui::Control& c) { c.decorative = true; }),
       ui::AccessibleRole::Graphic},
      {"an option", control(ui::Kind::Option, "Dal minore al maggiore"), ui::AccessibleRole::RadioButton},
      {"an answer box", control(ui::Kind::TextBox), ui::AccessibleRole::Entry},
      {"a frame", control(ui::Kind::Frame), ui::AccessibleRole::Group},
      {"a picture", control(ui::Kind::Picture), ui::AccessibleRole::Graphic},
      {"a shape", control(ui::Kind::Shape), ui::AccessibleRole::Graphic},
      {"a line", control(ui::Kind::Line), ui::AccessibleRole::Graphic},
  };
  for (const RoleCase& c : cases) EXPECT_EQ(ui::accessibleRole(c.control), c.role) << c.what;
}

TEST(AccessibleDescription, IsTheScreensTrimmed) {
  ui::Control box = control(ui::Kind::TextBox, "3");
  EXPECT_EQ(ui::accessibleDescription(box), "");
  box.accessibleDescription = "  Quante palline? ";
  EXPECT_EQ(ui::accessibleDescription(box), "Quante palline?");
}

// Blank counts as empty: a spoken name of two blanks gives way to the title. With both empty the
// program's name is left, so the window is not nameless.
TEST(SpokenWindowName, IsTheSpokenNameElseTheTitleElseTheProgram) {
  struct Case {
    std::string spoken, title, name;
  };
  const Case cases[] = {
      {"Confronta i numeri", "Utilizzare i numeri entro il 10", "Confronta i numeri"},
      {"", " Utilizzare i numeri entro il 10 ", "Utilizzare i numeri entro il 10"},
      {"  ", "Titolo", "Titolo"},
      {"", "", "Quorina"},
  };
  for (const Case& c : cases) {
    ui::ScreenProperties p;
    p.spokenName = c.spoken;
    p.title = c.title;
    EXPECT_EQ(ui::spokenWindowName(p), c.name) << c.spoken << '|' << c.title;
  }
}

// Hidden and disabled commands are left out. A list goes in under its own caption, without the
// commands inside it, so "misti" is absent. Blanks are trimmed at the ends and joined within, so
// the two before "di esercizio" become one.
TEST(CommandsListSentence, NamesTheCommandsThatCanBeChosenInOrder) {
  ui::MenuItem hidden = ui::menuCommand("Nascosto", "Nascosto");
  hidden.visible = false;
  ui::MenuItem off = ui::menuCommand("Spento", "Spento ");
  off.enabled = false;
  const std::vector<ui::MenuItem> menu = {
      ui::menuCommand("MenuAzzera", "Azzera conteggio   "),
      hidden,
      ui::menuList("Tipo", " Scegli il tipo  di esercizio        ", {ui::menuCommand("a", "misti")}),
      off,
      ui::menuCommand("mnuEsci", "Esci"),
  };
  EXPECT_EQ(
      ui::commandsListSentence(menu),
      "Comandi: Azzera conteggio, Scegli il tipo di esercizio, Esci. Scegli con le frecce e premi Invio.");
  // With no command to choose, the sentence is empty rather than a frame around nothing.
  EXPECT_EQ(ui::commandsListSentence({hidden, off}), "");
  EXPECT_EQ(ui::commandsListSentence({}), "");
}

// A control is told of when it is visible itself and so is the frame it lies in.
TEST(Exposed, OnlyWhatShowsIsToldOf) {
  ui::Screen screen(ui::ScreenProperties{});
  ui::Control answer = control(ui::Kind::Label, "8 - 6 = 2");
  answer.id = {"Soluzione", -1};
  answer.visible = false;
  ui::Control frame = control(ui::Kind::Frame);
  frame.id = {"Cornice", -1};
  frame.visible = false;
  ui::Control inFrame = control(ui::Kind::Option, "uno");
  inFrame.id = {"Scelta", -1};
  // The option is linked to its frame by the frame's name and is not hidden itself; only the frame
  // keeps it back.
  inFrame.parent = "Cornice";
  ui::Control shown = control(ui::Kind::Button, "avanti");
  shown.id = {"Avanti", -1};
  // The list copies the controls, so later changes have to go through screen.control and not
  // through the variables above.
  screen.controls() = {answer, frame, inFrame, shown};
  EXPECT_FALSE(ui::exposedToAssistiveTechnology(screen, screen.control("Soluzione")));
  EXPECT_FALSE(ui::exposedToAssistiveTechnology(screen, screen.control("Scelta")));
  EXPECT_TRUE(ui::exposedToAssistiveTechnology(screen, screen.control("Avanti")));
  screen.control("Cornice").visible = true;
  EXPECT_TRUE(ui::exposedToAssistiveTechnology(screen, screen.control("Scelta")));
}

// The announcement is cut into sentences, and a sentence goes when something heard equals the
// whole of it, end mark aside: "Quale" removes "Quale?", but "Esatti" removes nothing from "Esatti
// 3, errati 1." Repeats go too, as both "Uno." do, and blank entries match nothing. What stays has
// its blanks joined.
TEST(LeftToSay, WholeSentencesThatTheFocusReadsAreLeftOut) {
  struct Case {
    std::string announcement;
    std::vector<std::string> heard;
    std::string left;
  };
  const Case cases[] = {
      {"Abaco. Conta le palline. Quante palline?", {"Conta le palline", "Quante palline?"}, "Abaco."},
      {"Quante palline?", {"risposta", "Quante palline?"}, ""},
      {"Giusto! Esatti 3, errati 1.", {"3", "Esatti"}, "Giusto! Esatti 3, errati 1."},
      {"Sbagliato, riprova.", {}, "Sbagliato, riprova."},
      {"Sbagliato, riprova.", {"", " "}, "Sbagliato, riprova."},
      {"Menu degli esercizi. Scegli un esercizio, oppure Esci.",
       {"Menu degli esercizi"},
       "Scegli un esercizio, oppure Esci."},
      {"Più  o meno.  Quale?", {"Quale"}, "Più o meno. Quale?"},
      {"Uno. Uno. Due.", {"Uno"}, "Due."},
      {"Quanti? Tre.", {"Tre"}, "Quanti?"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::leftToSay(c.announcement, c.heard), c.left) << c.announcement;
}

TEST(Simplified, TrimsAndJoinsBlanks) {
  // Tabs and line breaks count as blanks here. simplified also joins the blanks inside, while
  // trimmed cuts the ends only and keeps the two blanks between a and b.
  EXPECT_EQ(ui::simplified("  a \t b\n"), "a b");
  EXPECT_EQ(ui::simplified("   "), "");
  EXPECT_EQ(ui::trimmed("  a  b "), "a  b");
  EXPECT_EQ(ui::trimmed(" \t"), "");
}

}  // namespace
