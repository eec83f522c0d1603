/*
 * Shows caught exceptions in an error box and parses whole numbers, throwing when the text is not
 * one.
 */
#include "app/ErrorHandler.h"

#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vz::app {

void HandleException(std::exception_ptr error)
{
    // Rethrowing a null pointer is undefined behaviour.
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        msg::error(msg::errorText(e));
    } catch (...) {
        msg::error(u"Невідома помилка"_s);
    }
}

int StrToInt(const QString& text)
{
    bool ok = false;
    // Base 10 is fixed: " 07 " gives 7, while "0x10" or an overflowing number fails.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument((u"'"_s + text + u"' не є правильним цілим числом"_s).toStdString());
    return value;
}

} // namespace vz::app
