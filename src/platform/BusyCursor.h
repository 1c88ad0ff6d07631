#pragma once

// Shows the busy mouse pointer for its lifetime; does nothing without a graphical application, so
// that the command-line tool and the tests use the same code.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;

private:
    bool m_shown = false;
};
