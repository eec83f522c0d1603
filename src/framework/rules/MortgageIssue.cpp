/*
 * Supplies the leading fields of a mortgage-cover row in three forms and words a periodicity cell.
 * The three lists name the same fields in the same order, so they change together.
 */
#include "framework/rules/MortgageIssue.h"

#include "framework/sections/RtfText.h"
#include "platform/Format.h"

using namespace Qt::StringLiterals;

namespace vz {

QList<form::GridColumn> MortgageIssueColumns()
{
    return {{.field = u"nzp"_s, .caption = u"№ з/п"_s, .width = 50},
            {.field = u"dt_ip"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
            {.field = u"ns_ip"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s, .width = 120}};
}

QList<section::CheckRule> MortgageIssueRules()
{
    return {{u"nzp"_s, u"Номер за порядком"_s},
            {u"dt_ip"_s, u"Дата реєстрації випуску"_s},
            {u"ns_ip"_s, u"Номер свідоцтва про реєстрацію випуску"_s}};
}

QList<section::PrintField> MortgageIssueFields()
{
    return {{u"nzp"_s}, {u"dt_ip"_s}, {u"ns_ip"_s}};
}

QString PeriodicityText(const QString& first, double firstMonths, const QString& second, double secondMonths)
{
    // Rounding goes through text: 12.34567 becomes "12.346", and 123456 becomes "1.2346e+05", read
    // back as 123460 before it is formatted.
    const auto months = [](double m) { return fmt::FloatToStr(QString::number(m, 'g', 5).toDouble()); };
    // The paragraph mark joins halves already converted, so TextToRtf never handles it as text.
    return TextToRtf(first + months(firstMonths)) + u"\\par "_s + TextToRtf(second + months(secondMonths));
}

} // namespace vz
