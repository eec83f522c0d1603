#pragma once
// The older annual edition's questionnaire on the state of corporate governance, printed in six
// parts always in this order: general meetings, governing bodies, competence of the bodies,
// internal documents and information, investment and the governance code, and the governance
// report of a financial institution. Each part is formatted once with all of its answers; the
// parts join into one flow, so the 12-point size the first part sets holds in the parts after it.
// A yes/no question takes two marks per option, under "Так" and under "Ні" (the caller writes
// "X" into the one that applies).

#include <QStringList>

namespace vz {

// The thirteen matters of the competence table, in its row order (S, P, F, G, H, K, V, T, M, A, D,
// U, Z), and the six kinds of information of the table on how shareholders get them (Z, V, S, F,
// P, R), and the nine reasons for the last extraordinary meeting: the questionnaire's window asks
// them in the same words.
const QStringList& Corp65CompetenceMatters();
const QStringList& Corp65MeetingReasons();
const QStringList& Corp65InformationKinds();

// Appends. The section's title; the meetings of the last three years (year, meetings, of them
// extraordinary); who registered the shareholders, who controlled the registration, how they
// voted, why the last extraordinary meeting was called; absentee voting; who called
// extraordinary meetings; why a called meeting was not held, annual and extraordinary.
void LayoutACorp65Meetings(QStringList& list); // 57 values

// Clears the list first. The supervisory board's composition, self-assessment and the text on
// its competence, its meetings, committees, the corporate secretary, the board's remuneration,
// the requirements to its members, how a new member learnt his duties; the revision commission.
void LayoutACorp65Bodies(QStringList& list); // 65 values

// Clears the list first. Which body decides each of thirteen questions (four marks a row); the
// limits on the executive body's contracts and the conflict of interests.
void LayoutACorp65Competence(QStringList& list); // 54 values

// Clears the list first. The internal documents; how shareholders get each kind of information
// (five marks a row); statements under international standards; the external audits, the body
// that approved the auditor, its change and why; who inspected the activity and on whose
// initiative; paid consultants.
void LayoutACorp65Documents(QStringList& list); // 92 values

// Clears the list first. The ways of raising investment, foreign investment (one mark of six),
// listing, the change of the keeper of the register, the governance code with its date, body
// and publication; then a bold question the caller puts in and its answer.
void LayoutACorp65Investment(QStringList& list); // 26 values

// Clears the list first. Thirteen questions, the last two in sub-questions, each followed by its
// answer with no paragraph end: the caller ends a non-empty answer, so an empty one leaves no line.
void LayoutACorp65FinInstReport(QStringList& list); // 21 values

} // namespace vz
