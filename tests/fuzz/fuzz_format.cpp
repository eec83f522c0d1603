// Numbers and dates as a user types them or a file holds them: read, then printed and read back.
#include "FuzzSupport.h"

#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace vz;
using namespace vz::fuzz;

namespace {

// The tolerance is 1e-13 for values up to 1 in size and grows with the value above that: for 1000
// it is 1e-10.
void readsBack(const QString& printed, double value, const char* printer)
{
    const std::optional<double> again = fmt::ParseNumber(printed);
    if (!again || std::abs(*again - value) > 1e-13 * std::max(1.0, std::abs(value)))
        finding(std::string(printer) + " printed " + std::to_string(value) + " as \"" + printed.toStdString()
                + "\", which does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<double> value = fmt::ParseNumber(text)) {
        // This has to be tested here, since readsBack would let it pass: infinity minus infinity
        // is NaN, and NaN compares greater than nothing.
        if (!std::isfinite(*value))
            finding("a number that is not finite was read from \"" + text.toStdString() + "\"");
        readsBack(fmt::XmlNumber(*value), *value, "XmlNumber");
        readsBack(fmt::FloatToStr(*value), *value, "FloatToStr");
        // Run only to see that the mask is handled. A mask can drop decimals, as 0.00 does with
        // 1.234, so the result is not compared.
        for (const char* mask : {"#,##0.##", "0.00", "#,##0", "0.000000"})
            (void)fmt::FormatFloat(QString::fromLatin1(mask), *value);
    }
    // The same text is tried as a date whether or not it was read as a number.
    const QDate date = fmt::StrToDate(text);
    if (date.isValid()) {
        if (fmt::StrToDate(fmt::DateToStr(date)) != date)
            finding("the date read from \"" + text.toStdString() + "\" does not read back");
        (void)fmt::FormatDateTime(QStringLiteral("dd.mm.yyyy"), QDateTime(date, QTime(0, 0)));
    }
    return 0;
}
