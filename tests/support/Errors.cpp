/*
 * Runs a piece of work and returns the message of the PlatformError it throws; an exception of
 * another type passes on to the caller.
 */
#include "support/Errors.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

namespace vz::support {

QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PlatformError& e) {
        return e.message();
    }
    return {};
}

QString expectedError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PlatformError& e) {
        return e.message();
    }
    ADD_FAILURE() << "no PlatformError thrown";
    return {};
}

} // namespace vz::support
