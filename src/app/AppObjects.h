#pragma once

#include <memory>

class TDaba;
class TEingabeJournal;

// The creation sequence: the data module, the image module, the main window (whose creation runs the
// start-up) and the eighteen dialogs, each once, in a fixed order; and their destruction at the end, in which
// every dialog writes its placement. The recovery journal of the company started with follows the
// customer and order cursor from the main window's creation on.
class TAppObjects {
public:
    TAppObjects();
    ~TAppObjects();
    TAppObjects(const TAppObjects &) = delete;
    TAppObjects &operator=(const TAppObjects &) = delete;

private:
    std::unique_ptr<TDaba> m_daba;
    std::unique_ptr<TEingabeJournal> m_journal;
};
