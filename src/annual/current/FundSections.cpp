/*
 * Completes the record that a fund section starts with and composes the location text its layouts
 * print. The three functions share no state: fundSection works on a record, the other two on a
 * row's values.
 */
#include "annual/current/FundSections.h"

#include "annual/current/AnnualGroups.h"
#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/ReportContext.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

section::SectionSpec fundSection(section::SectionSpec spec, const QString& title, const QString& number,
                                 const QString& olderNumber)
{
    section::SectionSpec s = section::annualSection(std::move(spec));
    s.fromYear = 0;
    // Number "23" gives "V.2.23. " before the title. olderNumber is joined as it stands, so it has
    // to bring its own dot and space.
    s.check.header = u"V.2."_s + number + u". "_s + title + u':';
    s.check.olderHeader = olderNumber + title + u':';
    if (s.olderCaption.isEmpty())
        s.olderCaption = olderNumber + title;
    s.print.headWhenEmpty = true;
    s.print.frame.group = &FundChapter();
    return s;
}

QString FundLocation(const section::PrintRow& row, const FundPlace& place)
{
    const auto text = [&](const char16_t* field) { return row.text(QString::fromUtf16(field)).trimmed(); };
    // Held apart because an empty district must stay empty: " р-н" alone would otherwise be
    // printed as a part.
    const QString district = text(place.district);
    data::SqlConnection* reference = row.report ? row.report->reference : nullptr;
    return layout::addressText(
        {text(place.post), text(place.country), RegionText(text(place.region), Oblast::WhenFeminine, reference),
         district.isEmpty() ? QString() : district + u" р-н"_s, text(place.locality), text(place.street)});
}

bool InUkraine(const QString& country)
{
    return country.contains(u"Україна"_s, Qt::CaseInsensitive);
}

} // namespace vz::annual854
