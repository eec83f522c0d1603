#pragma once
// The regulator's own agent as the title pages of the reports from 2010 name it: the person that
// publishes the regulated information (the ARM_ fields) and the one that submits the reports
// (the APA_ fields) are the one state agency, each with its own certificate number.

#include "framework/sections/ClassifierQueries.h"
#include "framework/sections/SectionSpec.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace vz::data {
class DataSet;
}

namespace vz::agent {

// The sixth word begins with a Latin "i", as the regulator's register spells the agency.
extern const QString Name;
inline constexpr char Edrpou[] = "21676262";
inline constexpr const char* Country = UkraineCode; // the one country the title pages offer
inline constexpr char PublisherLicence[] = "DR/00001/APA";
inline constexpr char SubmitterLicence[] = "DR/00002/ARM";

// The agency's value of each of the four fields of the group with this prefix ("ARM" publishes,
// "APA" submits): name, code, country, certificate number.
QList<std::pair<QString, QString>> fieldValues(const QString& prefix);

// The current row's four fields of the group with this prefix set to the agency's values, or
// cleared; posted.
void fillGroup(data::DataSet& ds, const QString& prefix, bool on);

// The line a title page prints of a group's person: its name, code, country and certificate number,
// the row's texts of the group's fields (`text` gives a field's text), the country printed as its name.
QString printedLine(const std::function<QString(const QString& field)>& text, const QString& prefix);

// The two lines as print fields of a title page's row: the publisher's only when it is named
// (ARM_NAME has a text), the submitter's always.
section::PrintField publisherValue();
section::PrintField submitterValue();

} // namespace vz::agent
