/*
 * Holds one handler for the whole program, passes each reported field to it, and words the user's
 * message separately.
 */
#include "framework/data/MissingFields.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

MissingFieldHandler& missingFieldHandler()
{
    // Built on first use, so it is ready even during another file's static initialisation. It
    // starts empty, which the report tests as false.
    static MissingFieldHandler handler;
    return handler;
}

} // namespace

MissingFieldHandler setMissingFieldHandler(MissingFieldHandler handler)
{
    return std::exchange(missingFieldHandler(), std::move(handler));
}

void ReportMissingField(const QString& window, const QString& table, const QString& field)
{
    if (const MissingFieldHandler& handler = missingFieldHandler())
        handler(window, table, field);
}

QString MissingFieldText(const QString& window, const QString& table, const QString& field)
{
    return u"Вікно \"%1\": таблиця %2 не має поля %3, тож введене в нього не буде збережено"_s.arg(
        window, table, field.toUpper());
}

} // namespace vz
