#pragma once

#include <memory>

// A process-wide object created on first use and freed at program end. reset() lets tests start anew.
template <typename T> class ProcessSingleton {
public:
    static T &get()
    {
        if (!slot())
            slot() = std::make_unique<T>();
        return *slot();
    }
    static void reset() { slot().reset(); }

private:
    static std::unique_ptr<T> &slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
