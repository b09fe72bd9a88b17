// Sentences for listening: written lines made readable, and the verdict.
#include "frame/annunci.h"

#include <gtest/gtest.h>

namespace {

using namespace quorina;

// A run of underscores of whatever length becomes one question mark, signs become words and the
// outer blanks go. A line of blanks alone gives an empty string.
TEST(Annunci, WrittenLinesReadAloudWithTheGapAsAQuestionMark) {
  struct Case {
    const char* scritto;
    const char* detto;
  };
  const Case cases[] = {
      {" 4 _______ 6", "4 ? 6"},
      {"  ___  6", "? 6"},
      {" 3 + __ = 10 ", "3 più ? uguale 10"},
      {" 7 - 2 = _________", "7 meno 2 uguale ?"},
      {" ________ + 5 = 9", "? più 5 uguale 9"},
      {"_____ - 3 = 4", "? meno 3 uguale 4"},
      {" 7", "7"},
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DaLeggere(c.scritto), c.detto) << "'" << c.scritto << "'";
}

// A sentence already ending in a question mark gets no full stop; a question mark in the middle,
// as in "4 ? 6", does not count.
TEST(Annunci, ASentenceEndsInAFullStopUnlessItAsks) {
  EXPECT_EQ(Chiusa("4 ? 6"), "4 ? 6.");
  EXPECT_EQ(Chiusa("7 meno 2 uguale ?"), "7 meno 2 uguale ?");
}

TEST(Annunci, TheVerdictCarriesBothCounts) {
  EXPECT_EQ(FraseVerdetto(true, 3, 1), "Giusto! Esatti 3, errati 1.");
  EXPECT_EQ(FraseVerdetto(false, 3, 2), "Sbagliato, riprova. Esatti 3, errati 2.");
}

TEST(Annunci, NumbersAndPlacesInSmallLetters) {
  EXPECT_EQ(ParolaDi(7), "sette");
  EXPECT_EQ(ParolaDi(0), "zero");
  EXPECT_EQ(Minuscole("DIECI 10"), "dieci 10");
  EXPECT_EQ(Ordinale(1), "prima");
  EXPECT_EQ(Ordinale(11), "undicesima");
  // The words reach at least 11; 12 comes back in digits.
  EXPECT_EQ(Ordinale(12), "12");
  // Only the blanks at the ends go; those between words stay.
  EXPECT_EQ(SenzaSpazi("  Ordina i numeri "), "Ordina i numeri");
}

}  // namespace
