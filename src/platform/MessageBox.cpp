/*
 * Shows modal boxes, with exec choosing the path from the module's state. In unattended mode it
 * prints the text and gives the default answer. While a recorder is active it records the request
 * and answers from the recorder's queue. Otherwise it shows a QMessageBox titled "Tarvix" with
 * German buttons, moved to a requested point and kept on that screen. Each Recorder makes itself
 * the active one on construction and clears that only if it is still active when destroyed.
 */
#include "MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

namespace MessageBox {

namespace {

Recorder *activeRecorder = nullptr;
bool unattended = false;

QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

// Keeps the whole box on the screen that holds the requested point.
QPoint onScreen(QPoint point, const QSize &size)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return point;
    const QRect area = screen->availableGeometry();
    // Example: on a 0–1919 wide area, a 400-wide box asked for at x 1800 is moved to 1519.
    point.setX(std::max(area.left(), std::min(point.x(), area.right() - size.width())));
    point.setY(std::max(area.top(), std::min(point.y(), area.bottom() - size.height())));
    return point;
}

} // namespace

void SetUnattended(bool on)
{
    unattended = on;
}

bool Unattended()
{
    return unattended;
}

bool exec(const Request &request)
{
    if (unattended) {
        std::fprintf(stderr, "%s\n", qPrintable(request.text.trimmed()));
        // Ok answers true and YesNo answers false, matching the default button.
        return request.buttons == Buttons::Ok;
    }
    if (activeRecorder) {
        activeRecorder->shown.append(request);
        if (request.buttons == Buttons::Ok)
            return true;
        // An empty queue answers No, and only YesNo requests use up an answer.
        return !activeRecorder->answers.isEmpty() && activeRecorder->answers.dequeue();
    }
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(toQtIcon(request.icon), QStringLiteral("Tarvix"), text);
    // Plain text makes any markup-like characters show literally.
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == Buttons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    } else {
        box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        // With "Nein" as the default, pressing Enter answers No.
        box.setDefaultButton(box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole));
    }
    if (request.position) {
        // The box is sized to its text first so the clamp uses its real size.
        box.adjustSize();
        box.move(onScreen(*request.position, box.sizeHint()));
    }
    box.exec();
    const QMessageBox::ButtonRole role = box.buttonRole(box.clickedButton());
    // Only "Ja" and "OK" answer true; any other outcome answers false.
    return role == QMessageBox::YesRole || role == QMessageBox::AcceptRole;
}

Recorder::Recorder()
{
    // A newer recorder replaces the active one; destroying the older one later leaves the newer
    // one active.
    activeRecorder = this;
}

Recorder::~Recorder()
{
    if (activeRecorder == this)
        activeRecorder = nullptr;
}

} // namespace MessageBox
