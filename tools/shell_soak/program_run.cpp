/*
 * Joins the program to its platform and host, puts the observer ahead of dispatch, and calls
 * Main() last so that screens it opens are already counted.
 */
#include "shell_soak/program_run.h"

#include <QCoreApplication>

#include "shells/qt/start/avvio_qt.h"

namespace shell_soak {

ProgramRun::ProgramRun(std::uint64_t seed, Observer observer, std::map<std::string, std::uint64_t>& visits)
    : random_(seed), observer_(std::move(observer)), program_(random_, platform_, &host_) {
  platform_.setWindow(&host_.window());
  host_.setDispatch([this](ui::Screen& screen, const ui::Event& event) {
    if (observer_) observer_(screen, event);
    return program_.navigator().dispatch(screen, event);
  });
  host_.setOnOpened([this, &visits](const ui::Screen& screen) {
    ++openings_;
    ++visits[screen.name()];
  });
  quorina::ChiediPrimaDiChiudere(host_, program_);
  program_.Main();
}

// Carries out pending deleteLater() calls while the members still exist, as they are destroyed
// after this body.
ProgramRun::~ProgramRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace shell_soak
