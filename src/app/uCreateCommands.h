#pragma once
// "Створити новий звіт": records the choice, asks for the report folder, points the data modules
// at it, builds the contents and shows the contents window.

#include <QString>

class QWidget;

namespace vz::app::create {

inline const QString OutdatedSoftwareText = QStringLiteral("Програмне забезпечення застаріло! Скористайтеся ПЗ Ведар:Звіт 2.0");
inline const QString NoYearText = QStringLiteral("Вкажіть звітний рік!");
inline const QString NoQuarterText = QStringLiteral("Вкажіть звітний квартал!");
inline const QString BadYearText = QStringLiteral("Звітний рік вказано невірно. Вкажіть рік чотирма цифрами!");
inline const QString BadQuarterText = QStringLiteral("Звітний квартал вказано невірно. Вкажіть квартал від 1 до 4!");

// The period as the command takes it: a year of four digits, a quarter from 1 to 4.
bool IsReportYear(const QString& text);
bool IsReportQuarter(const QString& text);
// What the main window's year and quarter boxes let a user type on the way there.
inline const QString YearTypingPattern = QStringLiteral("([1-9][0-9]{0,3})?");
inline const QString QuarterTypingPattern = QStringLiteral("[1-4]?");

// The command, from the main window's choices (vz::Selection): LastOpened is written first, the
// kinds this version no longer creates are refused, then the quarterly or annual report is
// created. A database-provider error while creating is shown as a warning; any other error goes
// on to the caller (the application's error handler).
void bNewZvitClick(QWidget* parent);

// A quarterly or consolidated interim report; returns when its contents window closes. A missing
// or malformed year or quarter is refused before the folder dialog.
void CreateNewQuarterZvit(QWidget* parent);

// An annual report. A missing or malformed year, and a year from 2010 (its contents window is not
// part of this version yet), are refused before the folder dialog, so no folder is touched. A year
// before 2010 gets the folder and the connections made ready and the older annual contents (a
// private-placement issuer those of a securities issuer), and its window is shown.
void CreateNewAnnualZvit(QWidget* parent);

// The warning shown for a provider error while creating in `workDir`.
QString ProviderErrorText(const QString& workDir, const QString& providerMessage);

} // namespace vz::app::create
