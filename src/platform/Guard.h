#pragma once

#include <exception>
#include <functional>
#include <utility>

// The one error boundary of the program. Every handler that can raise (a button, a menu command, a
// data-aware control's signal, a timer) runs through it: an error ends that handler, its text is
// shown in the error box "Tarvix", and the program goes on. Qt does not let exceptions unwind
// through its signal and event code, so no exception may leave a slot.

// Runs the handler; returns false when it raised (the error box has then been shown).
bool RunGuarded(const std::function<void()> &handler) noexcept;

// The same for a step that reads settings while the program starts and makes its windows: a file
// that cannot be read is reported the first time only, not by every window or step that reads it.
bool RunGuardedOnce(const std::function<void()> &handler) noexcept;

// Shows an error in the error box "Tarvix". Never raises.
void ShowError(const std::exception &error) noexcept;

// A slot without arguments that runs the handler through the guard, for connect().
template <typename Handler> auto Guarded(Handler handler)
{
    return [handler = std::move(handler)]() { RunGuarded(handler); };
}
