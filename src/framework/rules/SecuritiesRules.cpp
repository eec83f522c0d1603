/*
 * Gives the securities sections constant lists and small builders for their declarations. The
 * lists returned by reference are local statics, built on the first call and shared by the
 * callers. Those of classifier patterns follow SQL LIKE, where % stands for any run of characters
 * and _ for exactly one. SecurityColumns numbers its own columns, while SecurityDescription is
 * told its places, because the number of columns before it varies.
 */
#include "framework/rules/SecuritiesRules.h"

using namespace Qt::StringLiterals;

namespace vz::securities {

section::CheckRule isinRule(const QString& field, bool required)
{
    return {.field = field, .label = IsinLabel, .rule = required ? section::Rule::RequiredIsin : section::Rule::Isin};
}

const QList<std::pair<QString, QString>>& BondTypes()
{
    static const QList<std::pair<QString, QString>> types = {
        {u"1"_s, u"відсоткові"_s}, {u"2"_s, u"цільові"_s}, {u"3"_s, u"дисконтні"_s}};
    return types;
}

QList<form::Control> OtherSecuritiesMemos()
{
    using section::ValueKind;
    // The check labels drop the colon that the window's labels end with.
    return {{.kind = form::Kind::Memo,
             .field = u"UMOV_PAP"_s,
             .label = u"Умови обігу та погашення:"_s,
             .use = {.check = 7, .checkLabel = u"Умови обігу та погашення"_s, .print = 7, .printAs = ValueKind::Memo}},
            {.kind = form::Kind::Memo,
             .field = u"OPYS"_s,
             .label = u"Опис:"_s,
             .use = {.check = 8, .checkLabel = u"Опис"_s, .print = 8, .printAs = ValueKind::Memo}}};
}

const QStringList& ShareTypes()
{
    // The leading % makes the match one on the code's ending.
    static const QStringList like = {u"%0100"_s, u"%0101"_s};
    return like;
}

const section::PrintGroup& OlderSecuritiesPart()
{
    // The opening text is raw RTF: it ends the current section and starts one with its own
    // landscape page size.
    static const section::PrintGroup g{
        .opening = u"\\pard\\sect \\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906 \\pard\\nowidctlpar\\qc\\b\\fs28 X. "
                   u"Відомості про цінні папери емітента\\par "_s,
        .members = {u"PAPERY_A"_s, u"OBLIG"_s, u"PAPER_DR"_s, u"POHID_CP"_s, u"VYKUP"_s},
    };
    return g;
}

const QStringList& DerivativeKinds()
{
    // Without a leading %, "07__" takes only four-character codes, such as 0701; "%07__" in
    // DerivativeTypes takes longer ones too.
    static const QStringList like = {u"07__"_s, u"08__"_s};
    return like;
}

const QStringList& DerivativeTypes()
{
    static const QStringList like = {u"%07__"_s, u"%08__"_s};
    return like;
}

const QStringList& UnrestrictedKinds()
{
    // These patterns exclude: a code that matches even one of them is left out.
    static const QStringList notLike = {u"%023_"_s, u"%024_"_s, u"%025_"_s, u"%026_"_s, u"%028_"_s, u"%030_"_s};
    return notLike;
}

QList<form::GridColumn> SecurityColumns(const SecurityGrid& g)
{
    QList<form::GridColumn> columns = {
        {.field = u"DT_VYP"_s, .caption = u"Дата реєстрації випуску"_s},
        {.field = u"NS_VYP"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s},
        {.field = u"OBS_VYP"_s, .caption = u"Обсяг випуску (грн)"_s, .use = {.checkLabel = u"Обсяг випуску"_s}},
        {.field = u"VYD_ZAB"_s,
         .caption = g.kindCaption,
         .choices = g.kinds,
         .use = {.checkLabel = u"Вид забезпечення"_s}},
        {.field = u"G_NAME"_s,
         .caption = u"Найменування поручителя/страховика/гаранта"_s,
         .use = {.checkLabel = u"Найменування особи гаранта"_s}},
        {.field = u"G_EDRPOU"_s, .caption = g.codeCaption, .use = {.checkLabel = u"Ідентифікаційний код за ЄДРПОУ гаранта"_s}},
        {.field = u"SUM_ZAB"_s, .caption = u"Сума забезпечення"_s}};
    // The ISIN goes in before the numbering below, so the later columns move up by one: the volume
    // goes from place 3 to 4 and the amount from 7 to 8.
    if (g.isin)
        columns.insert(2, {.field = u"ISIN"_s, .caption = IsinLabel, .use = {.rule = *g.isin}});
    for (qsizetype i = 0; i < columns.size(); ++i) {
        form::GridColumn& c = columns[i];
        c.use.check = c.use.print = int(i) + 1;
        // A list of several widths must count the ISIN column when there is one. A column past the
        // list's end gets 0, which makeGrid takes as no width set.
        if (!g.widths.isEmpty())
            c.width = g.widths.size() == 1 ? g.widths.first() : g.widths.value(i);
    }
    return columns;
}

QList<std::pair<QString, QString>> SecurityKinds(bool pledge)
{
    QList<std::pair<QString, QString>> kinds;
    // Each word is both the stored code and the shown text, so rewording one would leave rows
    // already stored without a matching choice.
    for (const QString& word : {u"порука"_s, u"застава"_s, u"страхування"_s, u"гарантія"_s})
        if (pledge || word != u"застава"_s)
            kinds.append({word, word});
    return kinds;
}

form::Control SecurityDescription(int check, int print)
{
    return {.kind = form::Kind::Memo,
            .field = u"OPYS"_s,
            .label = u"Опис"_s,
            .use = {.check = check, .print = print, .printAs = section::ValueKind::Memo}};
}

} // namespace vz::securities
