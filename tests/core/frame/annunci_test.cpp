// Sentences for listening: written lines made readable, and the verdict.
#include "core/frame/annunci.h"

#include <gtest/gtest.h>

namespace {

using namespace quorina;

// Signs become words, a run of underscores or a lone question mark becomes the gap's words, and
// numbers in a plain row are parted by commas. A line with a gap ends as a question, one without
// ends in a full stop, and a blank line stays empty.
TEST(Annunci, WrittenLinesReadAloudWithTheGapAsAWord) {
  struct Case {
    const char* scritto;
    const char* lacuna;
    const char* detto;
  };
  const Case cases[] = {
      {" 4 _______ 6", "quale numero", "4, quale numero, 6?"},
      {"  ___  6", "quale numero", "quale numero, 6?"},
      {" 4 5 6", "quale numero", "4, 5, 6."},
      {" 3 + __ = 10 ", kLacuna, "3 più quanto uguale 10?"},
      {" 7 - 2 = _________", kLacuna, "7 meno 2 uguale quanto?"},
      {" ________ + 5 = 9", kLacuna, "quanto più 5 uguale 9?"},
      {"_____ - 3 = 4", kLacuna, "quanto meno 3 uguale 4?"},
      {"3 + ? = 5", kLacuna, "3 più quanto uguale 5?"},
      {"8 - 3 = 5", kLacuna, "8 meno 3 uguale 5."},
      {" 7", kLacuna, "7."},
      {"   ", kLacuna, ""},
  };
  for (const Case& c : cases) {
    const std::string detto = FraseScritta(c.scritto, c.lacuna);
    EXPECT_EQ(detto, c.detto) << "'" << c.scritto << "'";
    EXPECT_EQ(detto.find("_"), std::string::npos);
    // DaLeggere gives the same sentence without its closing mark. The test on empty keeps substr
    // from being called with a wrapped-around position.
    EXPECT_EQ(DaLeggere(c.scritto, c.lacuna) + (detto.empty() ? "" : detto.substr(detto.size() - 1)), detto);
  }
}

TEST(Annunci, ASentenceEndsInAFullStopUnlessItAsks) {
  EXPECT_EQ(Chiusa("Quante palline?"), "Quante palline?");
  EXPECT_EQ(Chiusa("Esatti 3"), "Esatti 3.");
}

TEST(Annunci, TheVerdictCarriesBothCounts) {
  EXPECT_EQ(FraseVerdetto(true, 3, 1), "Giusto! Esatti 3, errati 1.");
  EXPECT_EQ(FraseVerdetto(false, 3, 2), "Sbagliato, riprova. Esatti 3, errati 2.");
}

// Ordinals are words up to at least 11, while 12 comes out as digits. SenzaSpazi strips the outer
// blanks and keeps those between words.
TEST(Annunci, NumbersAndPlacesInSmallLetters) {
  EXPECT_EQ(ParolaDi(7), "sette");
  EXPECT_EQ(ParolaDi(0), "zero");
  EXPECT_EQ(Minuscole("DIECI 10"), "dieci 10");
  EXPECT_EQ(Ordinale(1), "prima");
  EXPECT_EQ(Ordinale(11), "undicesima");
  EXPECT_EQ(Ordinale(12), "12");
  EXPECT_EQ(SenzaSpazi("  Ordina i numeri "), "Ordina i numeri");
}

}  // namespace
