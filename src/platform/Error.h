#pragma once
// The one exception type of the platform edge: it carries the provider's message.

#include <QString>
#include <stdexcept>

namespace vz {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

} // namespace vz
