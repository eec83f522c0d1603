#include "app/ErrorHandler.h"

#include "framework/MessageBoxes.h"
#include "platform/Error.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vz::app {

void HandleException(std::exception_ptr error)
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const PlatformError& e) {
        msg::error(e.message());
    } catch (const std::exception& e) {
        msg::error(QString::fromUtf8(e.what()));
    } catch (...) {
        msg::error(u"Невідома помилка"_s);
    }
}

int StrToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument((u"'"_s + text + u"' is not a valid integer value"_s).toStdString());
    return value;
}

} // namespace vz::app
