#pragma once
// What the auditor's sections of the quarterly and the annual report share: the names their
// findings give the auditor's fields, the opinions and the register's sections, the annual
// windows' groups of the audited period, the contract and the term, and the sentence of the
// market register's certificate.

#include "framework/sections/SectionSpec.h"

namespace vz::audit {

inline const QString FirmLabel =
    QStringLiteral("Найменування аудиторської фірми (П. І. Б. аудитора - фізичної особи - підприємця)");
inline const QString CodeLabel = QStringLiteral("Ідентифікаційний код юридичної особи (реєстраційний номер облікової "
                                                "картки платника податків - фізичної особи)");
inline const QString SeatLabel = QStringLiteral("Місцезнаходження аудиторської фірми, аудитора");
// The Audit Chamber's certificate of the register of audit firms and auditors, before 2010.
inline const QString ChamberNumberLabel = QStringLiteral(
    "Номер свідоцтва про включення до Реєстру аудиторських фірм та аудиторів, виданого Аудиторською палатою України");
inline const QString ChamberDateLabel = QStringLiteral("Дата видачі свідоцтва про включення до Реєстру аудиторських "
                                                       "фірм та аудиторів, виданого Аудиторською палатою України");
inline const QString RegisterSectionLabel = QStringLiteral("Розділ Реєстру");
inline const QString OpinionLabel = QStringLiteral("Думка аудитора");
inline const QString ReportDateLabel = QStringLiteral("Дата аудиторського висновку (звіту)");
inline const QString FeeLabel = QStringLiteral("Розмір винагороди за проведення річного аудиту, грн");
// The report's text, as named from 2010 and before.
inline const QString TextLabel = QStringLiteral("Текст аудиторського звіту");
inline const QString OlderTextLabel = QStringLiteral("Текст аудиторського висновку (звіту)");
// The hint of the memos of the report's text and its explanatory paragraph.
inline const QString AbsenceHint =
    QStringLiteral("У разі відсутності певної інформації вкажіть причини відсутності у примітках");

// The captions of the groups whose fields the findings name by the group's caption and their own.
inline const QString PeriodCaption = QStringLiteral("Звітний період, за який проведений аудит фінансової звітності");
inline const QString ContractCaption = QStringLiteral("Номер та дата договору на проведення аудиту");
inline const QString TermCaption = QStringLiteral("Дата початку та дата закінчення аудиту");
// A grouped field's name in the findings: "<group>: <field>".
QString grouped(const QString& caption, const QString& part);

// The annual windows' groups, each field checked and printed at its place. The audited period
// (grpRep): its end AUD_REPF checked at `check`, before its start AUD_REPS; the start printed at
// `print`, the end after it.
form::Control periodGroup(int check, int print);
// The audit contract (grpSvc) under the edition's `caption`: AUD_SVCN and AUD_SVCD, in that order.
form::Control contractGroup(const QString& caption, int check, int print);
// The audit's term (grpTerm): AUD_BEG and AUD_END, in that order.
form::Control termGroup(int check, int print);

// The auditor's opinion: stored code, shown word; the unqualified one named as from 2010, or as
// before.
const QList<std::pair<QString, QString>>& Opinions();
const QList<std::pair<QString, QString>>& OlderOpinions();
// The annual windows' choice of the opinion (AUD_OPIN) among `opinions`, checked and printed at
// its places.
form::Control opinionChoice(const QList<std::pair<QString, QString>>& opinions, int check, int print);
// The sections of the register of auditors and audit entities: stored code, shown text.
const QList<std::pair<QString, QString>>& RegisterSections();

// The certificate of the register of audit firms that may audit securities-market participants
// in one sentence, once any of its five parts is given (two blanks before "номер", as the form
// has them); nothing otherwise.
QString RegisterCertificate(const section::PrintRow& row);

} // namespace vz::audit
