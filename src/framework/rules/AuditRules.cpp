/*
 * Builds the auditor's window groups and choice lists as form controls, and turns a printed row
 * into the certificate's sentence. The groups get their fields from one local helper, which ties a
 * field's places in the checks and in the print to a finding name made of caption and field. The
 * code lists are built on first use and then handed out by reference.
 */
#include "framework/rules/AuditRules.h"

#include "framework/sections/LayoutValues.h"

using namespace Qt::StringLiterals;

namespace vz::audit {

namespace {
using form::Kind;

// `caption` goes only into the name the findings use; the window shows the bare `label`. Fields
// are dates unless the caller says otherwise.
form::Control part(const char* field, const QString& caption, const QString& label, int check, int print,
                   Kind kind = Kind::Date)
{
    return {.kind = kind,
            .field = QString::fromLatin1(field),
            .label = label,
            .use = {.check = check, .checkLabel = grouped(caption, label), .print = print}};
}

// Both editions share codes 02 to 04, so only the wording of 01 is passed in.
QList<std::pair<QString, QString>> opinions(const QString& unqualified)
{
    return {{u"01"_s, unqualified},
            {u"02"_s, u"із застереженням"_s},
            {u"03"_s, u"негативна"_s},
            {u"04"_s, u"відмова від висловлення думки"_s}};
}
} // namespace

QString grouped(const QString& caption, const QString& part)
{
    return caption + u": "_s + part;
}

form::Control periodGroup(int check, int print)
{
    // Shown and printed start first, but checked end first: with check 10 and print 20, AUD_REPS
    // gets 11 and 20, AUD_REPF gets 10 and 21. The group takes two places in each order.
    return {.kind = Kind::Group,
            .label = PeriodCaption,
            .name = u"grpRep"_s,
            .controls = {part("AUD_REPS", PeriodCaption, u"З"_s, check + 1, print),
                         part("AUD_REPF", PeriodCaption, u"До"_s, check, print + 1)}};
}

form::Control contractGroup(const QString& caption, int check, int print)
{
    // The edition's `caption` is only what the window shows; the findings name both fields by
    // ContractCaption in every edition.
    return {.kind = Kind::Group,
            .label = caption,
            .name = u"grpSvc"_s,
            .controls = {part("AUD_SVCN", ContractCaption, u"Номер"_s, check, print, Kind::Edit),
                         part("AUD_SVCD", ContractCaption, u"Дата"_s, check + 1, print + 1)}};
}

form::Control termGroup(int check, int print)
{
    return {.kind = Kind::Group,
            .label = TermCaption,
            .name = u"grpTerm"_s,
            .controls = {part("AUD_BEG", TermCaption, u"Дата початку"_s, check, print),
                         part("AUD_END", TermCaption, u"Дата закінчення"_s, check + 1, print + 1)}};
}

form::Control opinionChoice(const QList<std::pair<QString, QString>>& opinions, int check, int print)
{
    return {.kind = Kind::Choice,
            .field = u"AUD_OPIN"_s,
            .label = OpinionLabel,
            .choices = opinions,
            .use = {.check = check, .print = print}};
}

const QList<std::pair<QString, QString>>& Opinions()
{
    static const QList<std::pair<QString, QString>> o = opinions(u"немодифікована"_s);
    return o;
}

const QList<std::pair<QString, QString>>& OlderOpinions()
{
    static const QList<std::pair<QString, QString>> o = opinions(u"безумовно позитивна"_s);
    return o;
}

const QList<std::pair<QString, QString>>& RegisterSections()
{
    static const QList<std::pair<QString, QString>> s = {
        {u"1"_s, u"1 - аудитори"_s},
        {u"2"_s, u"2 - суб'єкти аудиторської діяльності"_s},
        {u"3"_s,
         u"3 - суб'єкти аудиторської діяльності, які мають право проводити обов'язковий аудит фінансової "
         u"звітності"_s},
        {u"4"_s,
         u"4 - суб'єкти аудиторської діяльності, які мають право проводити обов'язковий аудит фінансової "
         u"звітності підприємств, що становлять суспільний інтерес"_s},
    };
    return s;
}

QString RegisterCertificate(const section::PrintRow& row)
{
    QStringList parts;
    bool given = false;
    // The order of the fields is the order of %1 to %5 below. Empty parts are kept too, so that
    // the indexes hold.
    for (const QString& field : {u"SVID_RN"_s, u"SVID_SER"_s, u"SVID_NUM"_s, u"SVID_DAT"_s, u"SVID_STR"_s}) {
        parts << row.text(field);
        given = given || !parts.last().isEmpty();
    }
    // One part is enough for the whole sentence: with only SVID_NUM filled, the other four places
    // stay blank between their words. The five-argument arg() fills all places in one pass, so a
    // "%1" inside a value is left as it is.
    return given ? u"Реєстраційний номер %1, серія %2,  номер %3, дата видачі %4, строк дії %5"_s.arg(
               parts[0], parts[1], parts[2], parts[3], parts[4])
                 : QString();
}

} // namespace vz::audit
