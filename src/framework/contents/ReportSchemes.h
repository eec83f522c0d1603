#pragma once
// What a report folder's Report.xml says of itself: the regulator's schema it is written in and the
// statement type its statements show.

#include <QString>

namespace vz {

// The schemas a report folder's Report.xml can be in, numbered as the open routines ask for them.
enum SchemeKind : int { skAnnual = 1, skQuarter = 2, skQuarterCons = 3 };

// "YearEmEs", "QwartEmEs", "QwartEmEs_Cons"; empty for any other kind.
QString SchemeName(int kind);

// The refusal of a Report.xml in another schema than that kind's, as the open routines word it;
// empty for any other kind.
QString OtherSchemeText(int kind);

// Whether Folder's Report.xml (any letter case) has the namespace of that kind's schema as its
// document element's xmlns:z, compared exactly. False when the file is missing or the kind unknown.
// A file that cannot be parsed throws PlatformError.
bool CheckXMLScheme(int kind, const QString& Folder);

// Whether Folder's Report.xml is a consolidated interim report (CheckXMLScheme(skQuarterCons)).
bool CheckQuarterConsZvit(const QString& Folder);

// The statement-type code (0, 2, 3, 4, 5) that the statements of Folder's Report.xml hold rows
// of; -1 when the file is missing or no statements have rows. The file is only read.
int GetEOznFromXML(const QString& Folder);

} // namespace vz
