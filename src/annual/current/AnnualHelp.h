#pragma once
// The help of the annual report's sections (ShowHelp of its contents window): a topic's text from
// the reference table a_help781 (a_help for a section of a report before 2010, and for the sections
// that keep the older help in every year) in the annual help window, shown without waiting. A
// section both editions share takes its older topic in the older table.

class QWidget;

namespace vz::annual854 {

void ShowHelp(int topic, QWidget* from = nullptr);

// The help buttons of the annual sections show ShowHelp from now on.
void InstallAnnualHelp();

} // namespace vz::annual854
