#pragma once

#include <memory>

class TDaba;

// The creation sequence: the data module, the image module, the main window (whose creation runs the
// start-up) and the eighteen dialogs, each once, in a fixed order; and their destruction at the end, in which
// every dialog writes its placement.
class TAppObjects {
public:
    TAppObjects();
    ~TAppObjects();
    TAppObjects(const TAppObjects &) = delete;
    TAppObjects &operator=(const TAppObjects &) = delete;

private:
    std::unique_ptr<TDaba> m_daba;
};
