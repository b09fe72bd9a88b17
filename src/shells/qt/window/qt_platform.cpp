#include "shells/qt/window/qt_platform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/frame/suoni.h"

#include "shells/qt/drawing/appearance.h"
#include "shells/qt/drawing/display_font.h"
#include "shells/qt/window/message_box_frame.h"

namespace ui::qt {

std::string SoundFile(const std::string& programFolder, const std::string& sound) {
  if (std::find(quorina::kNomiSuoni.begin(), quorina::kNomiSuoni.end(), sound) == quorina::kNomiSuoni.end())
    return {};
  // The platform's own separator joins the parts.
  const std::filesystem::path program(programFolder);
  const std::filesystem::path beside = program / "suoni";
  const std::filesystem::path installed = program / QUORINA_INSTALLED_SOUNDS;
  // A build keeps them beside the program; an install keeps them with the
  // other shared data. A failed look is as good as "not there".
  std::error_code error;
  const bool fromInstall =
      !std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error);
  return ((fromInstall ? installed : beside) / (sound + ".wav")).lexically_normal().string();
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::ask(const Message& message, std::function<void(Answer)> answered) {
  answered(showBox(message));
}

Answer QtPlatform::showBox(const Message& message) {
  const QMessageBox::Icon icon =
      message.icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Information;
  QMessageBox box(icon, toQString(message.title), toQString(message.text), QMessageBox::NoButton,
                  window_ ? window_.data() : QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  // As large as the screens' text, and wide enough for the whole title.
  const QWidget* over = box.parentWidget();
  const QFont font = displayFont(over ? over->size() : QSize(), kMessageText);
  box.setFont(font);
  box.setIcon(icon);  // drawn again at the size of the text
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // Margins and gaps grow with the text too, so that at 4K the buttons do
    // not stand against the edge.
    const int margin = std::max(grid->contentsMargins().left(), font.pixelSize());
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(std::max(grid->horizontalSpacing(), font.pixelSize() / 2));
    grid->setVerticalSpacing(std::max(grid->verticalSpacing(), font.pixelSize() / 2));
    const int titleWidth = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 4 * font.pixelSize();
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  QPushButton* yes = nullptr;
  if (message.buttons == MessageButtons::YesNo) {
    yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
  } else {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  frameMessageBox(box);
  const QPointer<QWidget> focus = QApplication::focusWidget();
  box.exec();
  // Without a window manager nobody hands the keyboard back when the box
  // closes: X leaves it on the root window and keys are lost until a click.
  if (QWidget* owner = box.parentWidget()) owner->activateWindow();
  if (focus && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
  if (message.buttons == MessageButtons::Ok) return Answer::Ok;
  return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

void QtPlatform::play(const std::string& sound) {
  const std::string file = SoundFile(programFolder(), sound);
  if (!file.empty()) playFile(file);
}

void QtPlatform::playFile(const std::string& path) {
  if (SoundPlayer* player = sounds_.player()) player->play(path);
}

std::string QtPlatform::programFolder() const { return QCoreApplication::applicationDirPath().toStdString(); }

void QtPlatform::quit() {
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace ui::qt
