/*
 * Turns command-line arguments into ready answers, each with an exit code and the text for the two
 * output streams, without printing anything until Tell is called. An empty optional means there is
 * nothing to answer and the start can go on. TakeVoiceOption has to run before UnknownArguments on
 * the same list, or "--voce" would be reported as unknown.
 */
#include "core/app/command_line.h"

#include <array>
#include <string_view>

#include "build_settings.h"

namespace quorina {

namespace {

// The exit code of a command-line mistake, as for most Unix programs.
constexpr int kUsageError = 2;

constexpr std::string_view kUsage = "Uso: quorina [--voce] [-h | --help] [-v | --version]\n";
constexpr std::string_view kVoiceOption = "--voce";

std::string Help() {
  return std::string(kUsage) +
         "\n"
         "Quorina: esercizi sui numeri da 0 a 10 per i primi anni della scuola primaria.\n"
         "Si apre a tutto schermo. Se è già aperto per lo stesso utente sullo stesso\n"
         "schermo, quello torna in primo piano e il nuovo si chiude.\n"
         "\n"
         "      --voce      legge ad alta voce, in italiano, domanda, verdetto e conteggio\n"
         "                  (serve speech-dispatcher)\n"
         "  -h, --help      mostra questo aiuto ed esce\n"
         "  -v, --version   mostra la versione ed esce\n"
         "\n"
         "Accetta anche le opzioni comuni di Qt, come -platform e -display.\n";
}

struct Information {
  std::string_view shortName;
  std::string_view longName;
  bool version;
};

constexpr std::array<Information, 2> kInformation = {{
    {"-h", "--help", false},
    {"-v", "--version", true},
}};

}  // namespace

std::optional<TerminalAnswer> InformationRequested(const std::vector<std::string>& arguments) {
  // Arguments are the outer loop, so their order decides and not the table's: "-v -h" prints the
  // version.
  for (const std::string& argument : arguments)
    for (const Information& information : kInformation)
      if (argument == information.shortName || argument == information.longName)
        return TerminalAnswer{
            0, information.version ? "quorina " + std::string(build::kVersione) + "\n" : Help(), ""};
  return std::nullopt;
}

bool TakeVoiceOption(std::vector<std::string>& leftover) {
  // Erases every copy, so a repeated "--voce" leaves nothing behind for UnknownArguments to
  // report.
  return std::erase(leftover, std::string(kVoiceOption)) > 0;
}

std::optional<TerminalAnswer> UnknownArguments(const std::vector<std::string>& leftover) {
  if (leftover.empty()) return std::nullopt;
  // Only the first leftover is named, even when there are several.
  return TerminalAnswer{kUsageError, "",
                        "quorina: argomento sconosciuto: " + leftover.front() + "\n" + std::string(kUsage) +
                            "Per l'aiuto: quorina --help\n"};
}

// Exit code 1 keeps this apart from a usage error, which gives 2.
TerminalAnswer NoDisplay() { return TerminalAnswer{1, "", "quorina: nessuno schermo da aprire\n"}; }

int Tell(const TerminalAnswer& answer, std::ostream& out, std::ostream& err) {
  out << answer.out << std::flush;
  err << answer.err << std::flush;
  return answer.exitCode;
}

}  // namespace quorina
