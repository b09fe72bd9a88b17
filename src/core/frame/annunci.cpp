/*
 * Builds the Italian sentences a screen speaks, from a constant table of names and instructions,
 * from the score, and from the lines a screen writes. A written line takes two steps: parole cuts
 * it into words, with each gap reduced to a lone "?", and leggi joins them again, putting signs
 * into words and commas where a voice should pause. DaLeggere and FraseScritta share that path,
 * and the second adds the closing mark. No call leaves anything behind that changes the result of
 * the next.
 */
#include "core/frame/annunci.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/frame/riga_di.h"
#include "core/words/numero_in_lettere.h"

namespace quorina {

namespace {

// Filled on the first call and constant from then on, so a reference to a row stays valid while
// the program runs. Rows are found by their first column, so their order is free, but a second row
// with the same name would never be reached.
const std::vector<Presentazione>& table() {
  static const std::vector<Presentazione> rows = {
      // clang-format off
      {"Form1", "Componi il numero con le unità", "Premi Unità per aggiungere un quadratino, poi Conferma"},
      {"Form9", "Componi il numero con decine e unità", "Premi Unità o Decine per aggiungere i pezzi, poi Conferma"},
      {"Form2", "Dalle unità al numero in lettere", "Conta i quadratini e scrivi il numero in lettere"},
      {"Form3", "Dalle unità al numero in cifre", "Conta i quadratini e scrivi il numero in cifre"},
      {"Form4", "Dal numero all'abaco, fino a 9", "Metti sull'abaco le palline del numero, poi Conferma"},
      {"Form12", "Dal numero all'abaco, fino a 10", "Metti sull'abaco le palline del numero, poi Conferma"},
      {"Form5", "Dall'abaco al numero in lettere, fino a 9", "Conta le palline e scrivi il numero in lettere"},
      {"Form6", "Dall'abaco al numero in cifre, fino a 9", "Conta le palline e scrivi il numero in cifre"},
      {"Form13", "Dall'abaco al numero in lettere, fino a 10", "Leggi l'abaco e scrivi il numero in lettere"},
      {"Form14", "Dall'abaco al numero in cifre, fino a 10", "Leggi l'abaco e scrivi il numero in cifre"},
      {"Form10", "Da decine e unità al numero in lettere", "Scrivi in lettere il numero composto"},
      {"Form11", "Da decine e unità al numero in cifre", "Scrivi in cifre il numero composto"},
      {"Form7", "Scrivi il numero in cifre", "Leggi il numero in lettere e scrivilo in cifre"},
      {"Form8", "Scrivi il numero in lettere", "Leggi il numero in cifre e scrivilo in lettere"},
      {"Form28", "Raggiungi un numero aggiungendo o togliendo", "Sposta i quadratini tra il cestino e la striscia, poi Conferma"},
      {"Form15", "Maggiore, minore, uguale", "Scegli il segno che va tra i due numeri"},
      {"Form16", "Ordina i numeri", "Premi i numeri uno alla volta, nell'ordine giusto"},
      {"Form17", "Trova il numero in mezzo", "Scrivi il numero in mezzo"},
      {"Form18", "Trova il numero successivo", "Scrivi il numero seguente"},
      {"Form19", "Trova il numero precedente", "Scrivi il numero precedente"},
      {"Form20", "Addizioni con le barre numeriche", "Trova il numero che manca e premi il suo bottone"},
      {"FormBarreSottraz", "Sottrazioni con le barre numeriche", "Trova il numero che manca e premi il suo bottone"},
      {"Form22", "Addizioni e sottrazioni con le barre numeriche", "Trova il numero che manca e premi il suo bottone"},
      {"Form23", "Linea graduata fino a 10", "Scrivi il numero della tacca rossa"},
      {"Form24", "Linea graduata non da 0", "Scrivi il numero della tacca rossa"},
      {"Form25", "Componi il 10", "Premi il numero che con l'altro fa 10"},
      {"Form26", "Addizioni", "Scrivi il numero che manca"},
      {"Form27", "Sottrazioni", "Scrivi il numero che manca"},
      // clang-format on
  };
  return rows;
}

// How a sign of a written sentence is said.
struct Segno {
  char segno;
  const char* parola;
};
constexpr std::array<Segno, 3> kSegni = {{{'+', "più"}, {'-', "meno"}, {'=', "uguale"}}};

// Index 0 holds position 1. Ordinale takes its upper limit from the size of this array.
constexpr std::array<const char*, 11> kOrdinali = {"prima",  "seconda", "terza",     "quarta",
                                                   "quinta", "sesta",   "settima",   "ottava",
                                                   "nona",   "decima",  "undicesima"};

}  // namespace

const Presentazione& PresentazioneDi(const std::string& schermata) {
  return RigaDi(table(), schermata, "an exercise screen");
}

std::string FraseArrivo(const Presentazione& presentazione) {
  // Both full stops are added here, so the table's texts must not end in one. The first operand
  // has to be a std::string because two char pointers cannot be added.
  return std::string(presentazione.nome) + ". " + presentazione.istruzione + ".";
}

std::string FraseConteggio(int esatti, int errati) {
  return "Esatti " + std::to_string(esatti) + ", errati " + std::to_string(errati) + ".";
}

std::string FraseVerdetto(bool esatto, int esatti, int errati) {
  // Each verdict ends in the blank that parts it from the score. The counts are spoken as passed;
  // the verdict does not alter them.
  return std::string(esatto ? "Giusto! " : "Sbagliato, riprova. ") + FraseConteggio(esatti, errati);
}

namespace {

// The word for a sign written alone, else null.
const char* parolaDelSegno(const std::string& scritta) {
  // A sign counts only when it is the whole word: "+" is said "più", while "3+7" or "-3" stays as
  // written.
  for (const Segno& s : kSegni)
    if (scritta.size() == 1 && scritta[0] == s.segno) return s.parola;
  return nullptr;
}

// The words of a written line, the gaps marked by a "?" of their own.
std::vector<std::string> parole(std::string_view scritto) {
  std::vector<std::string> trovate;
  std::string parola;
  const auto chiudi = [&] {
    // Skipping empty words is what makes leading, trailing and repeated blanks vanish. A
    // moved-from string has unspecified content, so the clear below is needed before the next word
    // starts.
    if (!parola.empty()) trovate.push_back(std::move(parola));
    parola.clear();
  };
  for (std::size_t i = 0; i < scritto.size(); ++i) {
    const char c = scritto[i];
    if (c == ' ') {
      chiudi();
    } else if (c == '_') {
      // Ends a word that touches the gap, so "3__" gives "3" and "?". The inner loop then swallows
      // the rest of the run, making "____" one gap, while "_ _" makes two.
      chiudi();
      while (i + 1 < scritto.size() && scritto[i + 1] == '_') ++i;
      trovate.emplace_back("?");
    } else {
      parola += c;
    }
  }
  // The last word usually has no blank after it; without this call the "10" of "3 + __ = 10" would
  // be lost.
  chiudi();
  return trovate;
}

// The words read aloud, a gap as `lacuna`, commas between numbers.
std::string leggi(const std::vector<std::string>& scritte, std::string_view lacuna) {
  std::string frase;
  bool dopoSegno = true;  // nothing before the first word asks for a comma
  for (const std::string& p : scritte) {
    const char* parolaSegno = parolaDelSegno(p);
    // A comma goes in only when neither this word nor the one before is a sign: "4 __ 6" becomes
    // "4, quanto, 6", but "3 + __ = 10" becomes "3 più quanto uguale 10".
    if (!frase.empty()) frase += parolaSegno || dopoSegno ? " " : ", ";
    if (parolaSegno)
      frase += parolaSegno;
    else
      frase += p == "?" ? lacuna : std::string_view(p);
    dopoSegno = parolaSegno != nullptr;
  }
  return frase;
}

}  // namespace

std::string DaLeggere(std::string_view scritto, std::string_view lacuna) {
  return leggi(parole(scritto), lacuna);
}

std::string FraseScritta(std::string_view scritto, std::string_view lacuna) {
  const std::vector<std::string> scritte = parole(scritto);
  // The gap is looked for among the words, because in the spoken text the "?" has already been
  // replaced by lacuna.
  const bool chiede = std::find(scritte.begin(), scritte.end(), "?") != scritte.end();
  std::string frase = leggi(scritte, lacuna);
  // A blank line stays empty instead of becoming a lone full stop.
  if (!frase.empty()) frase += chiede ? '?' : '.';
  return frase;
}

std::string Chiusa(std::string frase) {
  // The empty test must come first, since back() is undefined on an empty string. Pass the
  // sentence without its full stop: only a question mark holds back the added one.
  if (frase.empty() || frase.back() != '?') frase += '.';
  return frase;
}

std::string SenzaSpazi(std::string_view testo) {
  const std::size_t first = testo.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = testo.find_last_not_of(' ');
  // Both ends are inclusive, hence the + 1: "  7 " has first = last = 2 and keeps one character.
  return std::string(testo.substr(first, last + 1 - first));
}

std::string Minuscole(std::string_view testo) {
  std::string s(testo);
  // Works byte by byte without a locale, so the bytes of accented UTF-8 letters pass through
  // untouched.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string ParolaDi(int numero) {
  // The number is narrowed to 16 bits, so it must lie between -32768 and 32767.
  return Minuscole(NumeroInLettere(ToFixedPoint(static_cast<std::int16_t>(numero))));
}

std::string Ordinale(int posizione) {
  // Both limits are checked before indexing: 4 reads index 3, "quarta", while 0 or 12 comes back
  // as digits.
  if (posizione < 1 || posizione > static_cast<int>(kOrdinali.size())) return std::to_string(posizione);
  return kOrdinali[static_cast<std::size_t>(posizione - 1)];
}

}  // namespace quorina
