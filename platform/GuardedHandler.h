#pragma once
// Event handlers run through Guarded, so that no exception leaves a handler: an unexpected failure
// (memory running out) is reported in a message box of the dialogs given, and the program goes on.
#include "Dialogs.h"

#include <concepts>
#include <exception>
#include <utility>

namespace dov {

// The wrapper accepts exactly the arguments the handler takes, so that a signal connection drops the
// arguments the handler does not want, as it does for the handler itself. dialogs must outlive the
// wrapper.
template <class Handler> auto Guarded(Dialogs& dialogs, Handler handler) {
    return [&dialogs, handler = std::move(handler) ]<class... Args>(
               Args && ... args) -> void requires std::invocable<const Handler&, Args...> {
        try {
            handler(std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            dialogs.ShowMessage(
                QString("The command could not be completed: %1").arg(QString::fromLocal8Bit(error.what())));
        }
    };
}

} // namespace dov
