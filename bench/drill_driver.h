#pragma once
// For the benchmarks: the whole program on Qt, driven through real input
// events as a child would: "Avvio", each exercise of the menu opened, an
// answer found, "avanti", back with "Esci". Each input is timed from the
// event to the end of the last paint it caused.
//
// Answers are found without knowing the screens: typed screens get a wrong
// number, then the numbers 0 to 20 in digits and in words (the current
// target's first); the others get a click on each control that takes input,
// then, for screens that build an answer, one control clicked again and again
// with the control that judged in between. The verdict is heard: a right or a
// wrong sound.

#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/form_menu.h"
#include "core/app/programma.h"
#include "core/words/numero_in_lettere.h"
#include "paint_watch.h"
#include "shells/qt/start/avvio_qt.h"
#include "shells/qt/window/qt_host.h"
#include "shells/qt/window/qt_platform.h"

namespace bench {

using Samples = std::vector<double>;

inline double median(Samples values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const std::size_t m = values.size() / 2;
  return values.size() % 2 ? values[m] : (values[m - 1] + values[m]) / 2;
}

inline double maximum(const Samples& values) {
  return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

// A time kept only when there was one: an input that painted nothing has no
// time to the end of its paint.
inline void keepTime(Samples& samples, double milliseconds) {
  if (milliseconds >= 0) samples.push_back(milliseconds);
}

// The real platform, except that message boxes are answered at once ("Sì")
// and the verdict sounds are counted.
class BenchPlatform : public ui::Platform {
 public:
  void ask(const ui::Message& message, std::function<void(ui::Answer)> answered) override {
    answered(message.buttons == ui::MessageButtons::Ok ? ui::Answer::Ok : ui::Answer::Yes);
  }
  void play(const std::string& name) override {
    if (name == "no")
      ++wrong;
    else if (name.rfind("si", 0) == 0)
      ++right;
    sound.play(name);
  }
  void quit() override {}

  ui::qt::QtPlatform sound;
  int right = 0, wrong = 0;
};

enum class Verdict { None, Wrong, Right };

// Milliseconds of each kind of change on one screen.
struct ChangeTimes {
  Samples open, back, wrong, right, next;
};

class DrillDriver {
 public:
  static constexpr long long kMillisecond = 1000000;
  static constexpr long long kQuiet = 30 * kMillisecond;  // no paint for this long: the input is over
  static constexpr long long kLongest = 2000 * kMillisecond;

  explicit DrillDriver(PaintWatch& application) : application_(application) {
    platform_.sound.setWindow(&host_.window());
    quorina::PreparaSuoni(host_, platform_.sound);
    host_.setDispatch([this](ui::Screen& screen, const ui::Event& event) {
      return program_.navigator().dispatch(screen, event);
    });
  }

  // Start-up and "Avvio": the menu is shown.
  void start() {
    program_.Main();
    timed([this] { click({"Command1"}); });
  }

  std::vector<quorina::VoceMenu> exercises() {
    std::vector<quorina::VoceMenu> found;
    for (const auto& voce : quorina::VociMenu())
      if (program_.navigator().has(voce.opens)) found.push_back(voce);
    return found;
  }

  // `whileOpen` runs once the screen is open, before going back.
  void openAndBack(const quorina::VoceMenu& voce, ChangeTimes& times,
                   const std::function<void(ui::qt::ScreenPage&)>& whileOpen = {}) {
    const double opening = timed([&] { click({voce.button}); });
    if (current() != voce.opens) return;
    keepTime(times.open, opening);
    if (whileOpen) whileOpen(*page());
    keepTime(times.back, timed([this] { leave(); }));
  }

  // Opens the exercise, answers until right (or out of ideas), then "avanti".
  void answer(const quorina::VoceMenu& voce, ChangeTimes& times) {
    timed([&] { click({voce.button}); });
    if (current() != voce.opens) return;
    const std::size_t rightBefore = times.right.size();
    if (!answerByTyping(times)) answerByClicking(times);
    ui::Screen& screen = *program_.navigator().current();
    const ui::Control* avanti = screen.find({"BottoneAvanti"});
    if (times.right.size() > rightBefore && avanti && screen.takesInput(*avanti)) {
      keepTime(times.next, attempt([this] { click({"BottoneAvanti"}); }).first);
    }
  }

  void leave() {
    QMenuBar* bar = page()->menuBar();
    if (!bar) return;
    for (QAction* action : bar->actions()) {
      if (action->text() != QLatin1String("Esci")) continue;
      // A bar too narrow for all its commands (the offscreen platform's
      // 800-pixel screen) keeps the last ones in its overflow list: there
      // the command is triggered as choosing it from that list would.
      if (const QRect at = bar->actionGeometry(action); bar->rect().contains(at) && !at.isEmpty())
        QTest::mouseClick(bar, Qt::LeftButton, {}, at.center());
      else
        action->trigger();
    }
  }
  void backToMenu() {
    if (current() != "FormMenu") timed([this] { leave(); });
  }
  std::string current() {
    const ui::Screen* screen = program_.navigator().current();
    return screen ? screen->name() : std::string();
  }

  ui::qt::QtHost& host() { return host_; }
  ui::qt::ScreenPage* page() { return host_.pageOf(*program_.navigator().current()); }

  // Each of the program's sounds played once, as the exercises would.
  void playEverySound() {
    const QDir folder(QString::fromStdString(platform_.sound.programFolder()) + QStringLiteral("/suoni"));
    for (const QString& file : folder.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
      platform_.sound.playFile(folder.filePath(file).toStdString());
      wait(300);
    }
  }

  // Runs `input` inside the event loop and the loop until nothing has been
  // painted for a while; returns the milliseconds from the input to the end
  // of the last paint, or -1 when it painted nothing.
  template <typename Input>
  double timed(Input input) {
    QEventLoop loop;
    long long start = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
      const long long now = monotonicNanoseconds();
      if (now - std::max(start, application_.lastPaintEnd()) >= kQuiet || now - start > kLongest) loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
      start = monotonicNanoseconds();
      input();
      watch.start(2);
    });
    loop.exec();
    const long long painted = application_.lastPaintEnd();
    return painted > start ? static_cast<double>(painted - start) / 1e6 : -1;
  }

  // Runs the event loop for `milliseconds`.
  static void wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  }

 private:
  QWidget* widget(const ui::ControlId& id) { return host_.widgetOf(*program_.navigator().current(), id); }

  void click(const ui::ControlId& id) {
    if (QWidget* w = widget(id); w && w->isVisible()) QTest::mouseClick(w, Qt::LeftButton);
  }

  template <typename Input>
  std::pair<double, Verdict> attempt(Input input) {
    const int right = platform_.right, wrong = platform_.wrong;
    const double ms = timed(input);
    if (platform_.right > right) return {ms, Verdict::Right};
    if (platform_.wrong > wrong) return {ms, Verdict::Wrong};
    return {ms, Verdict::None};
  }

  static bool record(std::pair<double, Verdict> result, ChangeTimes& times) {
    if (result.second == Verdict::Wrong) keepTime(times.wrong, result.first);
    if (result.second == Verdict::Right) keepTime(times.right, result.first);
    return result.second == Verdict::Right;
  }

  bool answerByTyping(ChangeTimes& times) {
    auto* box = qobject_cast<QLineEdit*>(widget({"Text1"}));
    if (!box || !box->isVisible() || !box->isEnabled()) return false;
    const int target = program_.stato().NumeroCorrente;
    const auto word = [](int n) {
      return QString::fromStdString(quorina::NumeroInLettere(quorina::ToFixedPoint(n)));
    };
    QStringList texts = {QStringLiteral("99"), QString::number(target), word(target)};
    for (int n = 0; n <= 20; ++n) texts << QString::number(n);
    for (int n = 0; n <= 20; ++n) texts << word(n);
    for (const QString& text : texts) {
      if (!box->isEnabled()) return false;
      timed([&] {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
      });
      if (record(attempt([&] { QTest::keyClick(box, Qt::Key_Return); }), times)) return true;
    }
    return false;
  }

  // The controls a child could answer with: shown, taking input, not the frame's.
  std::vector<ui::ControlId> answerControls() {
    std::vector<ui::ControlId> found;
    const ui::Screen& screen = *program_.navigator().current();
    for (const ui::Control& c : screen.controls()) {
      const bool clickable = c.kind == ui::Kind::Button || c.kind == ui::Kind::Label ||
                             c.kind == ui::Kind::Picture || c.kind == ui::Kind::Option;
      const std::string& n = c.id.name;
      if (!clickable || !screen.takesInput(c) || n == "BottoneAvanti" || n.rfind("ComandoIcona", 0) == 0)
        continue;
      found.push_back(c.id);
    }
    return found;
  }

  void answerByClicking(ChangeTimes& times) {
    std::vector<ui::ControlId> judges, others;  // others: buttons that gave no verdict
    const ui::Screen& screen = *program_.navigator().current();
    for (const ui::ControlId& id : answerControls()) {
      const auto result = attempt([&] { click(id); });
      if (record(result, times)) return;
      if (result.second != Verdict::None)
        judges.push_back(id);
      else if (const ui::Control* c = screen.find(id); c && c->kind == ui::Kind::Button)
        others.push_back(id);
    }
    if (judges.empty()) return;
    // Building: one control again and again, judged after each click, from
    // the state each other control leaves behind (an emptied abacus, ...).
    constexpr int kMostClicks = 12;
    for (std::size_t first = 0; first <= others.size(); ++first) {
      for (const ui::ControlId& adder : others) {
        if (first < others.size()) timed([&] { click(others[first]); });
        for (int k = 0; k < kMostClicks; ++k) {
          timed([&] { click(adder); });
          if (record(attempt([&] { click(judges.front()); }), times)) return;
        }
      }
    }
  }

  PaintWatch& application_;
  ui::ClockRandom random_{1};
  BenchPlatform platform_;
  ui::qt::QtHost host_;
  quorina::Programma program_{random_, platform_, &host_};
};

}  // namespace bench
