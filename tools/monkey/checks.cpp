/*
 * Compares an open screen with the program state and adds a Violation to the caller's list for
 * each rule that does not hold, so one pass can report several. CheckScreen looks at a single
 * moment and CheckFresh at a screen just opened. CheckVerdict compares two Scenes, so Capture has
 * to run once before the event and once after it, and the sounds played in between say which
 * changes were due. Apart from the announcement length and the menu's option, the rules apply only
 * to screens for which EsisteCornice is true.
 */
#include "monkey/checks.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/exercises/operations/reach_a_number_drill.h"
#include "core/frame/cornice.h"

namespace monkey {

namespace {

// The highest value a counter may reach, 32767. counterRange reports anything above it, and
// countMoves expects a count to stay there once reached.
constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();
// What one event may say, at most: a verdict, a name and a question. More
// means sentences pile up from event to event.
constexpr std::size_t kMaxAnnouncement = 400;

std::vector<ui::ControlId> array(const char* name, int count) {
  std::vector<ui::ControlId> ids;
  for (int i = 0; i < count; ++i) ids.push_back({name, i});
  return ids;
}

// Screens answered without a text box: what they disable while waiting.
struct AnswerRow {
  const char* screen;
  std::vector<ui::ControlId> controls;
};

// Built on the first call and kept. A row with an empty list differs from having no row: Form16
// still has its "avanti" checked for visibility and skips only the control tests, while a screen
// with no row and no Text1 ends waitState early.
const std::vector<AnswerRow>& answerRows() {
  static const std::vector<AnswerRow> rows = {
      {"Form1", {{"BottoneConferma"}}},
      {"Form9", {{"BottoneConferma"}}},
      {"Form4", {{"BottoneConferma"}}},
      {"Form12", {{"BottoneConferma"}}},
      {"Form28", {{"BottoneConferma"}}},
      {"Form15", array("Comando", 3)},
      {"Form16", {}},  // waits by enabling "avanti" alone
      {"Form20", array("Bottone", 11)},
      {"FormBarreSottraz", array("Bottone", 11)},
      {"Form22", array("Bottone", 11)},
      {"Form25", array("Bottone", 11)},
  };
  return rows;
}

// Screens that legitimately depart from a check. The number-bar drills have an
// "Aiuto" button that takes one right answer back, with no verdict.
constexpr std::array<std::string_view, 3> kTakesBackOneRight = {"Form20", "FormBarreSottraz", "Form22"};

bool takesBackOneRight(const std::string& screen) {
  return std::find(kTakesBackOneRight.begin(), kTakesBackOneRight.end(), screen) != kTakesBackOneRight.end();
}

// The number-line screens: "avanti" starts enabled there, so it does not tell
// the wait apart; the ticks do. While answering exactly one red tick has no
// number (the one asked); once the line is done and waits, none.
constexpr std::array<std::string_view, 2> kNumberLines = {"Form23", "Form24"};
constexpr ui::Color kRed = 0xFF0000;

// Walks Line2 and Label3 side by side from index 0 and stops at the first index where either is
// missing, so both arrays must be numbered without gaps. With Text1 enabled, one red tick with a
// hidden number passes, while none or two are reported.
void lineTicks(const ui::Screen& screen, Violations& out) {
  if (std::find(kNumberLines.begin(), kNumberLines.end(), screen.name()) == kNumberLines.end()) return;
  const ui::Control* box = screen.find({"Text1"});
  if (!box) return;
  int asked = 0;
  for (int i = 0;; ++i) {
    const ui::Control* tick = screen.find({"Line2", i});
    const ui::Control* number = screen.find({"Label3", i});
    if (!tick || !number) break;
    if (tick->lineColor == kRed && !number->visible) ++asked;
  }
  const int expected = box->enabled ? 1 : 0;
  if (asked != expected)
    out.push_back({"line-ticks", std::to_string(asked) + " tick(s) asked with Text1 " +
                                     (box->enabled ? "enabled" : "disabled")});
}

// A negative index marks a control outside an array, so it shows as its bare name; "Comando" with
// index 2 becomes "Comando(2)".
std::string idText(const ui::ControlId& id) {
  return id.index < 0 ? id.name : id.name + "(" + std::to_string(id.index) + ")";
}

// A missing control counts as hidden, so callers need no test of their own for null.
bool visible(const ui::Screen& screen, const char* name) {
  const ui::Control* c = screen.find({name});
  return c && c->visible;
}

void scoreLabel(const ui::Screen& screen, const char* label, int count, const char* counter,
                Violations& out) {
  const ui::Control* c = screen.find({label});
  if (!c) {
    out.push_back({"frame-controls", std::string("no ") + label});
    return;
  }
  // A plain "0" is accepted only for a zero count; otherwise the number must follow one blank. For
  // a count of 3, " 3" agrees and "3" does not.
  const bool agrees = (c->caption == "0" && count == 0) || c->caption == " " + std::to_string(count);
  if (!agrees)
    out.push_back({"score-label", std::string(label) + " reads \"" + c->caption + "\" but " + counter +
                                      " is " + std::to_string(count)});
}

void waitState(const ui::Screen& screen, const quorina::StatoProgramma& stato, Violations& out) {
  const ui::Control* avanti = screen.find({"BottoneAvanti"});
  if (!avanti) {
    out.push_back({"frame-controls", "no BottoneAvanti"});
    return;
  }
  if (avanti->visible != stato.AttendiBottone)
    out.push_back(
        {"avanti-follows-option", std::string("BottoneAvanti ") + (avanti->visible ? "shown" : "hidden") +
                                      " with the wait option " + (stato.AttendiBottone ? "on" : "off")});
  const auto answer = AnswerControls(screen);
  // Nothing is known about how this screen is answered, so the remaining rules cannot be judged.
  if (!answer) return;
  // A child must always have a way on: an answer control or "avanti".
  const bool canAnswer = std::any_of(answer->begin(), answer->end(), [&](const ui::ControlId& id) {
    const ui::Control* c = screen.find(id);
    return c && screen.takesInput(*c);
  });
  // Tested before the return for a hidden "avanti", because a child can be stuck there too. An
  // empty list is left out, since it names no control to test.
  if (!answer->empty() && !canAnswer && !screen.takesInput(*avanti))
    out.push_back({"stuck", "no answer control and no \"avanti\" takes input"});
  if (!avanti->visible) return;
  const bool waiting = avanti->enabled;
  // Where "avanti" starts enabled, an enabled "avanti" does not mean waiting.
  if (waiting && quorina::CorniceDi(screen.name()).avantiAbilitato) return;
  // Answer controls and "avanti" must be in opposite states. If "avanti" is enabled and Text1 is
  // too, the two flags are equal and the pair is reported.
  for (const auto& id : *answer) {
    const ui::Control* c = screen.find(id);
    if (!c) {
      out.push_back({"answer-controls", "no " + idText(id)});
    } else if (c->enabled == waiting) {
      out.push_back({"wait-state", idText(id) + (c->enabled ? " enabled" : " disabled") +
                                       " while BottoneAvanti is " +
                                       (waiting ? "enabled (waiting)" : "disabled (answering)")});
    }
  }
}

// Option1(0) and Option1(1) act as a pair with exactly one checked, and index 1 stands for
// AttendiBottone being true. The setting is compared only once the pair itself is consistent, so
// one fault is not reported twice.
void menuOption(const ui::Screen& screen, const quorina::StatoProgramma& stato, Violations& out) {
  const ui::Control* advance = screen.find({"Option1", 0});
  const ui::Control* wait = screen.find({"Option1", 1});
  if (!advance || !wait) {
    out.push_back({"menu-option", "Option1(0) or Option1(1) missing"});
    return;
  }
  if (advance->checked == wait->checked)
    out.push_back({"menu-option", std::string(wait->checked ? "both" : "neither") + " Option1 checked"});
  else if (wait->checked != stato.AttendiBottone)
    out.push_back({"menu-option", std::string("Option1(") + (wait->checked ? "1" : "0") +
                                      ") checked with AttendiBottone " +
                                      (stato.AttendiBottone ? "true" : "false")});
}

// Kept as an int so that the check still means something if the counters widen.
void counterRange(const char* counter, int count, Violations& out) {
  if (count < 0 || count > kMaxCount)
    out.push_back({"counter-range", std::string(counter) + " is " + std::to_string(count)});
}

// Judges one counter across one event. A fall is allowed only without a verdict, either to zero
// or, where mayTakeBackOne is set, by exactly one: 5 to 4 passes on such a screen and is reported
// elsewhere, while 5 to 0 passes on both.
void countMoves(const char* counter, int before, int after, int verdicts, bool mayTakeBackOne,
                Violations& out) {
  const std::string what = std::string(counter) + " went from " + std::to_string(before) + " to " +
                           std::to_string(after) + " with " + std::to_string(verdicts) + " verdict(s)";
  if (after < before) {
    const bool reset = after == 0 && verdicts == 0;
    const bool takenBack = mayTakeBackOne && after == before - 1 && verdicts == 0;
    if (!reset && !takenBack) out.push_back({"count-follows-verdict", what});
    return;
  }
  // The count must rise by the number of verdicts, up to the ceiling: 32767 with one more verdict
  // must stay 32767. With no verdicts it must not move.
  if (after != std::min(before + verdicts, kMaxCount)) out.push_back({"count-follows-verdict", what});
}

// Shared edges count as inside, so a square flush with the border of the strip still lies on it.
bool inside(const ui::Rect& inner, const ui::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// The comparisons are strict, so neighbours that only touch do not overlap: with widths of 100,
// squares at left 0 and left 100 share an edge and pass.
bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// The reach-a-number screen judges its count: it must be the squares the child
// sees on the strip, each square must lie on the strip or on the bin, and no
// two may share a place on the strip.
void stripMatchesCount(const ui::Screen& screen, Violations& out) {
  // The cast picks out the one screen this applies to by its type; any other gives null and is
  // skipped.
  const auto* form = dynamic_cast<const quorina::Form28*>(&screen);
  if (!form) return;
  const ui::Rect strip = screen.control("picture1").at;
  const ui::Rect bin = screen.control("Image1").at;
  std::vector<ui::Rect> onStrip;
  for (int i = 0; i < quorina::Form28::kQuadretti; ++i) {
    const ui::Control& square = screen.control("Unita", i);
    const std::string name = idText(square.id);
    // A hidden square is reported but still placed below, so it can count towards the strip's
    // total.
    if (!square.visible) out.push_back({"strip-slot", name + " hidden"});
    if (inside(square.at, strip)) {
      // Each square is compared only with those already found on the strip, so a pair is reported
      // once. Three squares in one place give three reports.
      for (const ui::Rect& other : onStrip)
        if (overlap(square.at, other)) out.push_back({"strip-slot", name + " lies on another square"});
      onStrip.push_back(square.at);
    } else if (!inside(square.at, bin)) {
      out.push_back({"strip-slot", name + " lies neither on the strip nor on the bin"});
    }
  }
  if (static_cast<int>(onStrip.size()) != form->QuanteUnita)
    out.push_back({"strip-count", "QuanteUnita is " + std::to_string(form->QuanteUnita) + " with " +
                                      std::to_string(onStrip.size()) + " square(s) on the strip"});
}

}  // namespace

// The Scene holds plain copies, so one taken before an event keeps the old values after the screen
// changes.
Scene Capture(const ui::Screen& screen, const quorina::StatoProgramma& stato) {
  return {stato.QuantiEsatti, stato.QuantiErrati, visible(screen, "ComandoIconaSi"),
          visible(screen, "ComandoIconaNo")};
}

// Text1 takes precedence over the table, and it is enough that it exists, even hidden or disabled.
std::optional<std::vector<ui::ControlId>> AnswerControls(const ui::Screen& screen) {
  if (screen.find({"Text1"})) return std::vector<ui::ControlId>{{"Text1"}};
  for (const auto& row : answerRows())
    if (screen.name() == row.screen) return row.controls;
  return std::nullopt;
}

// Names must match exactly; anything else, even "si5", goes to other, which CheckVerdict reports.
Verdicts CountVerdicts(const std::vector<std::string>& played) {
  Verdicts v;
  for (const auto& sound : played) {
    if (sound == "si1" || sound == "si2" || sound == "si3" || sound == "si4")
      ++v.right;
    else if (sound == "no")
      ++v.wrong;
    else
      ++v.other;
  }
  return v;
}

void CheckScreen(const ui::Screen& screen, const quorina::StatoProgramma& stato, Violations& out) {
  if (screen.announcement().size() > kMaxAnnouncement)
    out.push_back({"announcement-bounded", std::to_string(screen.announcement().size()) + " characters"});
  if (screen.name() == "FormMenu") menuOption(screen, stato, out);
  if (!quorina::EsisteCornice(screen.name())) return;

  counterRange("QuantiEsatti", stato.QuantiEsatti, out);
  counterRange("QuantiErrati", stato.QuantiErrati, out);
  scoreLabel(screen, "EtichettaEsatti", stato.QuantiEsatti, "QuantiEsatti", out);
  scoreLabel(screen, "EtichettaErrati", stato.QuantiErrati, "QuantiErrati", out);

  // Equal flags mean both faces or neither, so looking at one of them is enough to word the
  // message.
  if (visible(screen, "ComandoIconaSi") == visible(screen, "ComandoIconaNo"))
    out.push_back({"one-face", visible(screen, "ComandoIconaSi") ? "both faces shown" : "no face shown"});
  waitState(screen, stato, out);
  lineTicks(screen, out);
  stripMatchesCount(screen, out);
}

void CheckFresh(const ui::Screen& screen, const quorina::StatoProgramma& stato, Violations& out) {
  if (!quorina::EsisteCornice(screen.name())) return;
  const auto caption = [&](const char* name) {
    const ui::Control* c = screen.find({name});
    return c ? c->caption : std::string("(missing)");
  };
  // Stricter than scoreLabel, which also takes " 0": a label on a new screen must read exactly
  // "0". A missing label yields "(missing)" and so fails here as well.
  if (stato.QuantiEsatti != 0 || stato.QuantiErrati != 0 || caption("EtichettaEsatti") != "0" ||
      caption("EtichettaErrati") != "0")
    out.push_back({"fresh-screen", "opened with counts " + std::to_string(stato.QuantiEsatti) + "/" +
                                       std::to_string(stato.QuantiErrati) + " and labels \"" +
                                       caption("EtichettaEsatti") + "\"/\"" + caption("EtichettaErrati") +
                                       "\""});
  if (visible(screen, "ComandoIconaSi") || !visible(screen, "ComandoIconaNo"))
    out.push_back({"fresh-screen", "opened without the sad face alone"});
  const ui::Control* avanti = screen.find({"BottoneAvanti"});
  // A missing "avanti" is passed over here because waitState already reports it.
  if (avanti && avanti->enabled != quorina::CorniceDi(screen.name()).avantiAbilitato)
    out.push_back({"fresh-screen",
                   std::string("opened with BottoneAvanti ") + (avanti->enabled ? "enabled" : "disabled")});
}

// Both scenes must come from this same screen, since counts and faces are compared directly. The
// screen itself supplies only its name, which decides whether a right answer may be taken back.
void CheckVerdict(const ui::Screen& screen, const Scene& before, const Scene& after,
                  const std::vector<std::string>& played, Violations& out) {
  const Verdicts v = CountVerdicts(played);
  if (v.other > 0) {
    std::string all;
    for (const auto& sound : played) all += " " + sound;
    out.push_back({"sound-name", "an unexpected sound among" + all});
  }
  // Right and wrong are added together, so one of each in a single event is also too many.
  if (v.right + v.wrong > 1)
    out.push_back({"one-verdict", std::to_string(v.right) + " right and " + std::to_string(v.wrong) +
                                      " wrong sounds in one event"});
  countMoves("QuantiEsatti", before.esatti, after.esatti, v.right, takesBackOneRight(screen.name()), out);
  countMoves("QuantiErrati", before.errati, after.errati, v.wrong, false, out);

  if (v.right > 0 && !after.happy)
    out.push_back({"face-follows-verdict", "right answer without the laughing face"});
  if (v.wrong > 0 && !after.sad) out.push_back({"face-follows-verdict", "wrong answer without the sad face"});
  // This covers resets and take-backs too: they play no verdict sound, so the faces must stay as
  // they were even though a count drops.
  if (v.right + v.wrong == 0 && (after.happy != before.happy || after.sad != before.sad))
    out.push_back({"face-follows-verdict", "the faces changed without a verdict"});
}

}  // namespace monkey
