/*
 * A test hands open() a function that fills a blank screen; the fixture stores it with the size,
 * and the navigator's maker for "Prova" reads both when the screen is shown. Input on the widgets
 * goes from the host through the dispatch function to the navigator and ends in the screen's
 * handlers, which append to `events` for the test to read. The actions a test sets on the screen
 * let it change state from inside a click or an activation.
 */
#pragma once
// One screen, defined by the test, shown in a real window through the real
// navigator; the screen logs every event it is given.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/navigator.h"
#include "core/model/controls.h"
#include "core/support/recording_platform.h"
#include "core/support/scripted_random.h"
#include "shells/qt/window/qt_host.h"

namespace qt_testing {

class TestScreen : public ui::Screen {
 public:
  explicit TestScreen(ui::ScreenProperties properties) : Screen(std::move(properties)) {}
  using Screen::add;
  using Screen::addMenu;

  std::vector<ui::Event> events;
  // Runs on a click, after it is logged.
  std::function<void(TestScreen&, const ui::ControlId&)> clickAction;
  // Runs when the screen is activated, right after its page is built.
  std::function<void(TestScreen&)> activateAction;

  void activate() override {
    if (activateAction) activateAction(*this);
  }

 protected:
  void onClick(const ui::ControlId& id) override {
    // Logged first, so the click is on record even if the action throws or closes this screen.
    events.push_back(ui::Event::click(id));
    if (clickAction) clickAction(*this, id);
  }
  void onMouseDown(const ui::ControlId& id, int button) override {
    events.push_back(ui::Event::mouseDown(id, button));
  }
  // Small letters become capitals, digits are refused.
  char16_t onKeyPress(const ui::ControlId& id, char16_t c) override {
    // The log keeps the character as typed, the caller gets the converted one: 'c' is logged as
    // 'c' and returned as 'C'.
    events.push_back(ui::Event::keyPress(id, c));
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    if (c >= u'0' && c <= u'9') return 0;
    return c;
  }
  void onKeyUp(const ui::ControlId& id, int code) override { events.push_back(ui::Event::keyUp(id, code)); }
  void onChange(const ui::ControlId& id) override {
    // The caption is read at the moment of the change, so each entry keeps the text of its own
    // time.
    events.push_back(ui::Event::change(id, control(id.name, id.index).caption));
  }
  void onDrop(const ui::ControlId& dragged, const ui::ControlId& target) override {
    events.push_back(ui::Event::drop(dragged, target));
  }
  void onMenu(const std::string& name) override { events.push_back(ui::Event::menuCommand(name)); }
};

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    host.setDispatch([this](ui::Screen& s, const ui::Event& e) { return navigator.dispatch(s, e); });
    // Navigator and context need each other, so they are joined here, once both are built.
    navigator.attach(context);
    navigator.setHost(&host);
  }
  // Runs while the members still live: widgets left to deleteLater go before the host does.
  ~ShellTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Shows a frameless screen of the given design size, built by `build`.
  TestScreen& open(int width, int height, std::function<void(TestScreen&)> build) {
    // Both are set before show(), which runs the maker that reads them.
    build_ = std::move(build);
    design_ = {width, height};
    navigator.show("Prova");
    return static_cast<TestScreen&>(*navigator.current());
  }
  TestScreen& screen() { return static_cast<TestScreen&>(*navigator.current()); }
  // The screen's page in the program's window.
  ui::qt::ScreenPage& window() { return *host.pageOf(screen()); }
  template <typename Widget>
  Widget* widget(const std::string& name, int index = -1) {
    // Null if there is no such widget or it is of another class; tests assert before using it.
    return qobject_cast<Widget*>(host.widgetOf(screen(), {name, index}));
  }
  std::vector<ui::Event> eventsOf(ui::EventType type) {
    std::vector<ui::Event> found;
    for (const auto& e : screen().events)
      if (e.type == type) found.push_back(e);
    return found;
  }

  ui::qt::QtHost host;
  std::function<void(TestScreen&)> build_;
  QSize design_;
  testing_support::RecordingPlatform platform;
  testing_support::ScriptedRandom random;
  quorina::StatoProgramma stato;
  quorina::Navigator navigator{{{"Prova",
                                 [this](quorina::Contesto&) {
                                   auto screen = std::make_unique<TestScreen>(ui::fullScreen(
                                       "Prova", design_.width(), design_.height(), 0xFFFFC0, ""));
                                   build_(*screen);
                                   return screen;
                                 }}},
                               platform};
  quorina::Contesto context{stato, random, platform, navigator};
};

}  // namespace qt_testing
