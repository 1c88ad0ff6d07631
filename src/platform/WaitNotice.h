#pragma once

#include <QString>
#include <memory>

class QWidget;

// Says what the program waits for while a call blocks it, so that nobody takes a slow start for a
// program that did not start: in the program a small window (object name "WaitNotice") in the middle
// of the screen, in a program without windows a line on stderr. The window goes with this object.
class TWaitNotice {
public:
    explicit TWaitNotice(const QString &text);
    ~TWaitNotice();
    TWaitNotice(const TWaitNotice &) = delete;
    TWaitNotice &operator=(const TWaitNotice &) = delete;

private:
    std::unique_ptr<QWidget> m_window;
};
