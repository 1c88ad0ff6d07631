#pragma once

#include <QList>
#include <QPoint>
#include <QQueue>
#include <QString>
#include <optional>

class QWidget;

// Modal message boxes titled "Tarvix" with German buttons, placed at a given screen point.
namespace MessageBox {

enum class Icon { Information, Warning, Error, Question };
enum class Buttons { Ok, YesNo };

struct Request {
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    QString text;
    std::optional<QPoint> position; // top-left corner; centred on the screen when absent
};

// Shows the box and waits. Returns true for "Ja" (and for "OK"); "Nein" is the default answer.
bool exec(const Request &request);

// From here on no box is shown and nobody is waited for: each text goes to stderr, and every box
// answers as its default button does (OK, or No). The program is ending unattended; tests switch back.
void SetUnattended(bool on = true);
bool Unattended();

// While a recorder exists, no box is shown: each request is recorded and answered from the queue
// (No when the queue is empty), so that tests never block on a modal box.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    void pushAnswer(bool yes) { answers.enqueue(yes); }

    QList<Request> shown;
    QQueue<bool> answers;
};

} // namespace MessageBox
