#pragma once
// What the exercise screens say to a child who listens rather than looks: each
// screen's name and instruction, the verdict with the score, and the helpers
// that turn what a screen writes into a sentence that reads well aloud.

#include <string>
#include <string_view>

namespace quorina {

// How an exercise screen introduces itself.
struct Presentazione {
  const char* schermata;
  const char* nome;        // the screen's name for a screen reader
  const char* istruzione;  // what the child does; also names the answer box
};

// The row of an exercise screen; throws for a name that is not one.
const Presentazione& PresentazioneDi(const std::string& schermata);

// "Nome. Istruzione.": what a screen says when it opens.
std::string FraseArrivo(const Presentazione& presentazione);

// "Esatti 3, errati 1."
std::string FraseConteggio(int esatti, int errati);

// "Giusto! Esatti 3, errati 1." or "Sbagliato, riprova. Esatti 3, errati 2."
std::string FraseVerdetto(bool esatto, int esatti, int errati);

// How a gap of a written line is read aloud: a child reading "3 + __ = 10"
// says "3 più quanto uguale 10?", not a symbol.
inline constexpr const char* kLacuna = "quanto";

// A line as a screen writes it, made for reading aloud: blanks trimmed and
// single, a run of underscores or a "?" (the gap the child fills) said as
// the word given, the signs +, - and = said as words, and two numbers or
// gaps side by side kept apart by a comma, as a voice pauses between them.
std::string DaLeggere(std::string_view scritto, std::string_view lacuna = kLacuna);

// The written line read aloud as a sentence: a question when it has a gap,
// else a statement ("3 più quanto uguale 10?", "3 più 7 uguale 10.").
std::string FraseScritta(std::string_view scritto, std::string_view lacuna = kLacuna);

// The sentence with a full stop, unless it ends in a question mark.
std::string Chiusa(std::string frase);

// The text without its leading and trailing blanks.
std::string SenzaSpazi(std::string_view testo);

// Letters A to Z made small: number words read as words, not spelled out.
std::string Minuscole(std::string_view testo);

// A whole number's Italian name in small letters ("sette").
std::string ParolaDi(int numero);

// Feminine ordinal of a position from 1 to 11 ("quarta"), else the digits.
std::string Ordinale(int posizione);

}  // namespace quorina
