/*
 * Builds the declarations for tables of liabilities and similar details: the boxes of the window,
 * the values of the printout, the required fields and the sums. The functions keep no state and
 * return plain descriptions that other code carries out. The order of fields ties them together:
 * liabilityFields() sets it, liabilityRow() repeats it for the layout, and liabilityChecks() picks
 * from it by position. detailRules() and detailSums() then expand each DetailCheck into single
 * rules.
 */
#include "framework/sections/DetailTables.h"

using namespace Qt::StringLiterals;

namespace vz::section {

// A table T1 with a field F1 gives a group "gbT1" on the dataset "adodsT1", holding a box "T1_F1"
// and the navigator "DBNavigator_T1". The boxes and the navigator name no dataset themselves and
// rely on the form builder handing down the group's.
form::Control detailGroup(const QString& caption, const QString& table, const FieldTitles& fields)
{
    form::Control group{.kind = form::Kind::Group, .label = caption, .dataSet = u"adods"_s + table, .name = u"gb"_s + table};
    for (const auto& [field, title] : fields)
        group.controls << form::Control{.field = field, .label = title, .name = table + u'_' + field};
    group.controls << form::Control{.kind = form::Kind::Navigator, .name = u"DBNavigator_"_s + table};
    return group;
}

// Positions matter: liabilityChecks() takes the kind at 0 and the debt at 2, so a new field must
// not be put before them.
FieldTitles liabilityFields(const QString& prefix, bool rate)
{
    FieldTitles fields = {{prefix + u"_TYPE"_s, u"Вид зобов'язань"_s},
                          {prefix + u"_VYN"_s, u"Дата виникнення"_s},
                          {prefix + u"_DEBT"_s, u"Непогашена частина боргу"_s}};
    // The interest goes in before the repayment date, which therefore stands at position 4 with it
    // and at 3 without.
    if (rate)
        fields << std::pair{prefix + u"_PROC"_s, u"Відсоток за користування коштами (відсоток річних)"_s};
    fields << std::pair{prefix + u"_POG"_s, u"Дата погашення"_s};
    return fields;
}

// The layout receives the values by place, so `rate` must agree with the layout used: five values
// with the interest, four without.
QList<PrintField> liabilityRow(const QString& prefix, bool rate, const QString& debtPattern,
                               const QString& ratePattern)
{
    QList<PrintField> fields = {{prefix + u"_TYPE"_s},
                                {prefix + u"_VYN"_s},
                                {.field = prefix + u"_DEBT"_s, .kind = ValueKind::Number, .pattern = debtPattern}};
    if (rate)
        fields << PrintField{.field = prefix + u"_PROC"_s, .kind = ValueKind::Number, .pattern = ratePattern};
    fields << PrintField{prefix + u"_POG"_s};
    return fields;
}

QList<DetailCheck> liabilityChecks(const LiabilityTables& t)
{
    // Four of the tables below share this list because their fields bear the same names; only the
    // qualifier and the total tell their findings apart.
    const FieldTitles bond = liabilityFields(u"ZBO"_s);
    const FieldTitles rights = liabilityFields(u"ZBI"_s, false);
    // The values follow the order of DetailCheck's members: table, debt field, tested fields,
    // qualifier, total, finding.
    return {
        {t.loans, u"ZBK_DEBT"_s, liabilityFields(u"ZBK"_s), u"(кредити банку)"_s, u"ZB_KREDT"_s,
         u"   Непогашена частина боргу за кредитами банків повинна дорівнювати сумі непогашених частин боргу за "
         u"кожним кредитом"_s},
        {t.bonds, u"ZBO_DEBT"_s, bond, u"(зобов'язання за облігаціями)"_s, u"ZB_OBL"_s,
         u"   Непогашена частина боргу за облігаціями повинна дорівнювати сумі непогашених частин боргу за кожним "
         u"власним випуском облігацій"_s},
        {t.mortgage, u"ZBO_DEBT"_s, bond, u"(зобов'язання за іпотечними цінними паперами)"_s, u"ZB_ICP"_s,
         u"   Непогашена частина боргу за іпотечними цінними паперами повинна дорівнювати сумі непогашених частин "
         u"боргу за кожним власним випуском іпотечних цінних паперів"_s},
        {t.fund, u"ZBO_DEBT"_s, bond, u"(зобов'язання за сертифікатами ФОН)"_s, u"ZB_FON"_s,
         u"   Непогашена частина боргу за сертифікатами ФОН повинна дорівнювати сумі непогашених частин боргу за "
         u"кожним власним випуском сертифікатів ФОН"_s},
        {t.other, u"ZBO_DEBT"_s, bond, u"(зобов'язання за іншими цінними паперами)"_s, u"ZB_POH"_s,
         u"   Непогашена частина боргу за іншими цінними паперами (у тому числі за похідними цінними паперами) "
         u"повинна дорівнювати сумі непогашених частин боргу за кожним видом інших цінних паперів"_s},
        // Of a corporate right only its kind and debt are asked for.
        {t.rights, u"ZBI_DEBT"_s, {rights.at(0), rights.at(2)},
         u"(зобов'язання за фінансовими інвестиціями в корпоративні права)"_s, u"ZB_FICP"_s,
         u"   Непогашена частина боргу за фінансовими інвестиціями в корпоративні права повинна дорівнювати сумі "
         u"непогашених частин боргу за кожним видом фінансових інвестицій"_s},
    };
}

// No table or summed field is named here, unlike in detailSums(). ZB_VEKSL is one of the terms
// although no group of liabilityChecks() adds up to it.
SumRule securitiesTotal()
{
    return {.total = u"ZB_CP"_s,
            .text = u"   Непогашена частина боргу за цінними паперами повинна дорівнювати сумі непогашених частин боргу "
                    u"за облігаціями, за іпотечними цінними паперами, за сертифікатами ФОН, за векселями та за іншими "
                    u"цінними паперами"_s,
            .terms = {u"ZB_OBL"_s, u"ZB_ICP"_s, u"ZB_FON"_s, u"ZB_VEKSL"_s, u"ZB_POH"_s}};
}

// Rules come out table by table and, within a table, in the order of its tested fields. For the
// loans' five fields, UnlessDebtZero gives five rules that all depend on ZBK_DEBT; WhenKindGiven
// gives one unconditional rule for ZBK_TYPE and four that depend on it.
QList<CheckRule> detailRules(const QList<DetailCheck>& details, DetailAsked asked)
{
    QList<CheckRule> rules;
    for (const DetailCheck& d : details)
        for (qsizetype i = 0; i < d.tested.size(); ++i) {
            const auto& [field, title] = d.tested[i];
            // Both texts are put in by one arg() call, so a percent sign within a title is not
            // taken for a place to fill. The repayment date of a loan gives: Не заповнене поле
            // "Дата погашення" (кредити банку).
            CheckRule rule{.field = field,
                           .text = u"   Не заповнене поле \"%1\" %2"_s.arg(title, d.qualifier),
                           .table = d.table};
            if (asked == DetailAsked::UnlessDebtZero)
                rule.unlessZero = d.debt;
            else if (i > 0)
                rule.whenFilled = d.tested.first().first;
            rules << rule;
        }
    return rules;
}

// Each detail gives one sum: `table` and `field` name the column to add up, `total` the form's
// field it is held against.
QList<SumRule> detailSums(const QList<DetailCheck>& details)
{
    QList<SumRule> sums;
    for (const DetailCheck& d : details)
        sums << SumRule{.total = d.total, .text = d.sumText, .table = d.table, .field = d.debt, .whenPositive = true};
    return sums;
}

PrintSpec totalsLine(LayoutFn layout, const QStringList& amounts, int totals, const QString& caption,
                     const QString& pattern)
{
    QList<PrintField> fields;
    // A caption takes the first place and moves the amounts up by one: a layout for two amounts
    // receives three values with it and two without. An empty caption adds no value at all.
    if (!caption.isEmpty())
        fields << PrintField{.kind = ValueKind::Fixed, .text = caption};
    for (const QString& f : amounts)
        fields << PrintField{.field = f, .kind = ValueKind::Number, .pattern = pattern};
    return {.text = layout, .fields = fields, .table = totals};
}

PrintSpec detailRows(int table, const QList<PrintField>& fields, LayoutFn layout)
{
    // The layout goes into `row` together with `everyRow`, where totalsLine() gives it as `text`
    // for a single line.
    return {.row = layout, .fields = fields, .table = table, .everyRow = true};
}

} // namespace vz::section
