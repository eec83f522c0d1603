#pragma once
// The application-level error handler: whatever a window's code does not catch is shown here.

#include <QString>

#include <exception>
#include <utility>

namespace vz::app {

// Shows the exception in an error box: a PlatformError with its message, any other standard
// exception with its text. Nothing is swallowed or only logged.
void HandleException(std::exception_ptr error);

// Runs `f`; an exception it throws goes to HandleException. Qt forbids exceptions crossing a
// signal-slot connection, so every slot that may throw is entered through this.
template <class F>
void Guarded(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// Text to number as the program's year and quarter boxes read it. Leading and trailing blanks
// are allowed; anything else that is not a whole number raises the standard conversion error
// (std::invalid_argument, "'abc' не є правильним цілим числом").
int StrToInt(const QString& text);

} // namespace vz::app
