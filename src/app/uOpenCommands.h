#pragma once
// "Відкрити існуючий звіт": the report list, and the routines that open the report picked there:
// they check the folder, rebuild a missing title table from Report.xml, put the report's choices
// back into the main window and hand over to the contents of the report's kind.

#include "framework/contents/ReportSchemes.h"

#include <QString>

namespace vz::app {

class TfMain;
class TfReportList;

namespace open {

// Refusals of the open routines, as the user reads them.
inline const QString QuarterSchemeText = OtherSchemeText(skQuarter);
inline const QString ConsSchemeText = OtherSchemeText(skQuarterCons);
inline const QString AnnualSchemeText = OtherSchemeText(skAnnual);
inline const QString NoTitlistText =
    QStringLiteral("У вказаній директорії немає файлу TITLIST.DBF. Завантажити цей звіт неможливо");
inline const QString NoAnnualTitlistText =
    QStringLiteral("У вказаній директорії немає файлу TITLIST.DBF. Завантажити цю інформацію неможливо.");
inline const QString NoZmistDbfText =
    QStringLiteral("У вказаній директорії немає файлу ZMIST.DBF. Завантажити цей звіт неможливо");
inline const QString NoZmistDbtText =
    QStringLiteral("У вказаній директорії немає файлу ZMIST.DBT. Завантажити цей звіт неможливо");
inline const QString NoTitleRowsText = QStringLiteral("Файл Titlist.dbf не містить даних.");
inline const QString AnnualAsQuarterText = QStringLiteral(
    "У вказаній директорії знаходиться річний звіт. Завантажити цей звіт як квартальний неможливо.");
inline const QString QuarterAsAnnualText =
    QStringLiteral("У вказаній директорії знаходиться квартальний звіт. Завантажити цей звіт як річний неможливо.");

// "…іншого підприємства (ідентифікаційний код 12345678)." of the quarterly routines.
QString OtherQuarterIssuerText(const QString& storedCode);
// "…іншого підприємства (код за ЄДРПОУ 12345678)." of the annual routine.
QString OtherAnnualIssuerText(const QString& storedCode);

// The statement-type radio index of a stored code, of every year (the title pages store the index
// plus one but for the general type): 0→0, 2→1, 3→2, 4→3, 5→4, any other value unchanged.
int StatementIndexOfCode(int code);

// The main window's command: records the issuer and kind in LastOpened, points the report
// modules at the reference database and shows the report list.
void bOpenZvitClick(TfMain& main);

// The routines the report list calls for the folder in Selection::WorkDir. Each refusal is one
// message, after which the list stays open; a shown report sets the list's result first, so that
// the list closes with the report's window.
void OpenQuarterZvit(TfMain& main);
void OpenQuarterConsZvit(TfMain& main);
void OpenAnnualZvit(TfMain& main);
void OpenAuditorZvit(TfMain& main, int id);

// Gives the report list these routines (program start).
void InstallOpenRoutines(TfReportList& list);

} // namespace open

} // namespace vz::app
