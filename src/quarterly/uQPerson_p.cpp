/*
 * Describes the officials section of the older edition, and supplies the heading and the check
 * rules that the newer edition reuses. The record ties the Person_p table to a grid with two
 * memos, to the rules from checkRules(false) and to a row layout that depends on the year.
 * PERS_OZN steers the check: its value decides which further fields a row must have filled. A
 * change to printHead or checkRules therefore reaches both editions, while a change to the
 * record's columns or print fields stays in this one.
 */
#include "quarterly/uQPerson_p.h"

#include "framework/files/Selection.h"
#include "print/sections/QuarterlyLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::CheckRule;
using section::ValueKind;

// Values held in PERS_OZN, kept as text because the check rules compare against strings. The
// grid's choices and the rule conditions both use these constants, so they cannot drift apart.
// Changing a value would leave rows already saved with the old one matching neither.
const QString Natural = u"1"_s;
const QString Legal = u"2"_s;

// Must stay below Natural and Legal: constants in one file are initialised from top to bottom, and
// this list copies both.
const QList<std::pair<QString, QString>> Kinds = {{Natural, u"фізична особа"_s}, {Legal, u"юридична особа"_s}};

// A required field of a natural person's row, with its own wording.
CheckRule ofNatural(const QString& field, const QString& text)
{
    // The rule kind is left at its default here; a caller that needs another kind sets it on the
    // returned copy, as checkRules does for the whole-number test. The condition limits the rule
    // to rows where PERS_OZN is "1", so a legal entity with no birth year is not reported.
    return {.field = field, .text = text, .whenField = u"PERS_OZN"_s, .whenValue = Natural};
}
} // namespace

// Static and without any state, so both records can pass it as their print head. It only appends
// to the caller's list.
void TfQPerson_p::printHead(QStringList& list)
{
    // Sizes in RTF are in half-points, so fs28 gives a 14-point heading. Bold and size are not
    // switched off here and stay in force until a later fragment sets its own.
    list << u"\\sectd\\"_s << u"\\pard\\slmult1\\qc\\b\\f0\\fs28 V. Інформація про посадових осіб емітента\\par"_s;
}

// Builds a fresh list on each call, and the order of the appends is the order of the messages. The
// older edition gets 10 rules and the current one 11: it drops the kind of official and asks for
// three fields of previous employment instead of one.
QList<CheckRule> TfQPerson_p::checkRules(bool currentEdition)
{
    QList<CheckRule> rules;
    if (!currentEdition)
        rules << CheckRule{u"PERS_OZN"_s, u"Посадова особа (фізична, юридична)"_s};
    rules << CheckRule{u"POSADA"_s, u"Посада"_s}
          << CheckRule{u"P_I_B"_s,
                       u"Прізвище, ім'я, по батькові фізичної особи або повне найменування юридичної особи"_s}
          << ofNatural(u"RIK"_s, u"   Не заповнене поле \"Рік народження\" (для фізичної особи)\""_s)
          << ofNatural(u"OSVITA"_s, u"   Не заповнене поле \"Освіта\" (для фізичної особи)\""_s)
          << ofNatural(u"STAGE"_s, u"   Не заповнене поле \"Стаж роботи\" (для фізичної особи)\""_s);
    // STAGE gets a second rule because one rule carries one test and one wording. A value such as
    // 7.5 passes as filled in but fails here as not whole.
    CheckRule whole = ofNatural(u"STAGE"_s, u"Поле \"Стаж роботи (років)\" повинно містити ціле число"_s);
    whole.rule = section::Rule::Whole;
    rules << whole;
    if (currentEdition)
        rules << ofNatural(u"PO_POSAD"_s, u"   Не заповнене поле \"Попередня посада, яку займав\""_s)
              << ofNatural(u"PO_NAME"_s, u"   Не заповнене поле \"Попередня посада: найменування підприємства\""_s)
              << ofNatural(u"PO_EDRPO"_s,
                           u"   Не заповнене поле \"Попередня посада: ідентифікаційний код юридичної особи\""_s);
    else
        rules << ofNatural(u"PO_POSAD"_s, u"   Не заповнене поле \"Найменування підприємства та попередня посада, "
                                          u"яку займав\" (для фізичної особи)\""_s);
    // The counterpart of ofNatural: the code is demanded only where PERS_OZN is "2".
    CheckRule code{u"NO_PASP"_s, u"Ідентифікаційний код юридичної особи"_s};
    code.whenField = u"PERS_OZN"_s;
    code.whenValue = Legal;
    rules << code << CheckRule{u"OPYS"_s, u"Опис"_s};
    return rules;
}

const section::SectionSpec& TfQPerson_p::record()
{
    // The probe works in reverse here: upgradeWhenPresent makes the presence of SE_PASP, not its
    // absence, the mark of an old table. The layout goes into yearRow because it takes the report
    // year as well as the list. Its 8 values are filled by position, so the print fields must keep
    // their number and order; PERS_OZN is checked but not printed.
    static const section::SectionSpec s{
        .className = u"TfQPerson_p"_s,
        .slot = 3,
        .beforeYear = NewEditionYear2,
        .caption = u"3. Інформація про посадових осіб емітента"_s,
        .flag = u"INF_11"_s,
        .itemCode = u"PERS_PO"_s,
        .helpTopic = 27,
        .tables = {{.table = u"Person_p"_s, .upgradeProbe = u"SE_PASP"_s, .upgradeWhenPresent = true}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window =
            {
                .dataSet = u"adodsPerson_p"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns = {{.field = u"PERS_OZN"_s, .caption = u"Посадова особа (фізична, юридична)"_s,
                                           .width = 120, .choices = Kinds},
                                          {.field = u"POSADA"_s, .caption = u"Посада***"_s, .width = 140},
                                          {.field = u"P_I_B"_s,
                                           .caption = u"Прізвище, ім'я, по батькові фізичної особи або повне "
                                                      u"найменування юридичної особи"_s,
                                           .width = 220},
                                          {.field = u"NO_PASP"_s, .caption = u"Ідентифікаційний код юридичної особи"_s,
                                           .width = 110},
                                          {.field = u"RIK"_s, .caption = u"Рік народження **"_s, .width = 80},
                                          {.field = u"OSVITA"_s, .caption = u"Освіта**"_s, .width = 160},
                                          {.field = u"STAGE"_s, .caption = u"Стаж роботи (років)** "_s, .width = 80}},
                              .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit},
                             {.kind = Kind::Memo,
                              .field = u"PO_POSAD"_s,
                              .label = u"Найменування підприємства та попередня посада, яку займав:**"_s},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис:"_s}},
                .footnote = u"* Інформація зазначається щодо кожної посадової особи окремо\n"
                            u"*** Щодо членів наглядової ради посада зазначається разом з назвою органу\n"
                            u"** Заповнюється щодо фізичних осіб"_s,
                .minimumSize = QSize(900, 600),
            },
        .check = {.emptyTable = true, .rules = checkRules(false)},
        .print = {.head = printHead,
                  .yearRow = LayoutQPerson_pText,
                  .fields = {{u"POSADA"_s},
                             {u"P_I_B"_s},
                             {u"NO_PASP"_s},
                             {u"RIK"_s},
                             {u"OSVITA"_s},
                             {u"STAGE"_s},
                             {u"PO_POSAD"_s, ValueKind::Memo},
                             {u"OPYS"_s, ValueKind::Memo}}},
    };
    return s;
}

// record() is static, so it can be called before any part of this object exists.
TfQPerson_p::TfQPerson_p(QWidget* parent) : Section(record(), parent) {}

TfQPerson_p::~TfQPerson_p() = default;

} // namespace vz
