#pragma once
// The program's words of a fault at the platform's edge, as the tests compare them.

#include <QString>
#include <functional>

namespace vz::support {

// The message of the PlatformError that `f` throws; empty when it throws none.
QString errorOf(const std::function<void()>& f);

// The same where the fault is what the test expects: no PlatformError is a test failure.
QString expectedError(const std::function<void()>& f);

} // namespace vz::support
