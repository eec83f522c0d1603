#pragma once
// "Створити новий звіт": records the choice, asks for the report folder, points the data modules
// at it, builds the contents and shows the contents window.

#include <QString>

class QWidget;

namespace vz::app::create {

inline const QString OutdatedSoftwareText = QStringLiteral("Програмне забезпечення застаріло! Скористайтеся ПЗ Ведар:Звіт 2.0");
inline const QString NoYearText = QStringLiteral("Вкажіть звітний рік!");
inline const QString NoQuarterText = QStringLiteral("Вкажіть звітний квартал!");
inline const QString AnnualNotAvailableText =
    QStringLiteral("Створення річного звіту в цій версії програми ще не підтримується.");

// The command, from the main window's choices (vz::Selection): LastOpened is written first, the
// kinds this version no longer creates are refused, then the quarterly or annual report is
// created. A database-provider error while creating is shown as a warning; any other error goes
// on to the caller (the application's error handler).
void bNewZvitClick(QWidget* parent);

// A quarterly or consolidated interim report; returns when its contents window closes.
void CreateNewQuarterZvit(QWidget* parent);

// An annual report: the folder and the connections are made ready; a report year before 2010 gets
// the older annual contents (a private-placement issuer those of a securities issuer) and its
// window is shown; from 2010 the user is told that the annual report is not available yet.
void CreateNewAnnualZvit(QWidget* parent);

// The warning shown for a provider error while creating in `workDir`.
QString ProviderErrorText(const QString& workDir, const QString& providerMessage);

} // namespace vz::app::create
