/*
 * Keeps the bond section of the older annual report over three parallel tables. One enum value
 * picks the table; the builders for print fields, check rules, grid columns and window pages take
 * it and add what only that kind of bond has, and bondsRecord gathers their results into a single
 * record. The section class hands that record to its base, which does the ordinary printing.
 * PrintFile steps in only when none of the three tables has rows, because the RTF part shared with
 * other sections may still have to be opened or closed.
 */
#include "annual/older/uAOblig.h"

#include "annual/older/OlderSection.h"
#include "framework/sections/LayoutValues.h"
#include "framework/sections/ReportContext.h"
#include "framework/sections/RtfText.h"
#include "framework/rules/SecuritiesRules.h"
#include "print/sections/OlderSecuritiesLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::GridColumn;
using section::CheckRule;
using section::PrintField;
using section::ValueKind;

// The values are positions in the record's list of tables (Oblig_pr, Oblig_dk, Oblig_ts) and go
// out as table indexes in the rules and prints. PrintFile loops from Interest to Target, so a new
// kind needs its table at the matching position and a place inside that range.
enum ObligTable { Interest, Discount, Target };

// Money shows up to three decimals, and counts, with the mask below, none.
const QString ObligAmount = u"#,##0.###"_s;
const QString Count = u"#,##0"_s;
// The combined form of existence and issue, in reports made with the new format forced.
const QString CombinedForms = u"total_form_cp"_s;
const QString IssueForms = u"a_fvyp_cp"_s;
// The older reports' form of existence alone; the form of issue has a column of its own there.
const QList<section::OlderClassifier> ExistenceForms{
    {.upTo = 2009, .table = u"a_fisn_cp"_s, .listed = true, .caption = u"Форма|існування"_s}};

// The form of existence and, in the older classifiers, the form of issue after it.
QString formText(const section::PrintRow& row)
{
    // Without a report the year goes in as 0 and the forcing as off, so the row's missing report
    // is never dereferenced. A null result means that no older classifier serves, and that alone
    // decides between one name and two.
    const section::OlderClassifier* older = section::servingClassifier(
        ExistenceForms, row.report ? row.report->year : 0, row.report && row.report->selection.ForceNewFormat);
    // FI_OBL is looked up in a_fisn_cp when the older classifier serves and in total_form_cp
    // otherwise. The same code looked up in the other table could give the wrong words.
    const QString existence = row.name(older ? older->table : CombinedForms, row.text(u"FI_OBL"_s).trimmed());
    if (!older)
        return existence;
    return existence + u' ' + row.name(IssueForms, row.text(u"FV_OBL"_s).trimmed());
}

// The goods a target issue was made for, a line of the memo to a line of the cell.
QString goodsText(const section::PrintRow& row)
{
    // A memo "a\r\nb" splits at the line feed into "a\r" and "b"; the carriage return is removed,
    // each piece is converted, and the cell gets a\par b. Joining comes last, so that the \par
    // between the lines is not itself converted as text.
    QStringList lines = row.text(u"TOVR_OBL"_s).split(u'\n');
    for (QString& line : lines)
        line = TextToRtf(line.remove(u'\r'));
    return lines.join(u"\\par "_s);
}

// The fields an issue prints, in the layouts' order; the interest rate's three and the goods where
// the table has them.
QList<PrintField> fields(ObligTable table)
{
    // That makes nine fields for a discount issue, ten for a target one and twelve for an
    // interest-bearing one. The two forms share one place, filled by formText.
    QList<PrintField> f{{u"DT_OBL"_s},
                        {u"NS_OBL"_s},
                        {u"ORG_OBL"_s},
                        {.field = u"NV_OBL"_s, .kind = ValueKind::Number, .pattern = ObligAmount},
                        {.field = u"KL_OBL"_s, .kind = ValueKind::Number, .pattern = Count},
                        {.kind = ValueKind::Computed, .compute = formText},
                        {.field = u"SM_OBL"_s, .kind = ValueKind::Number, .pattern = ObligAmount}};
    // The rate keeps up to twelve decimals, so a fine rate is not cut to the two or three that the
    // sums have.
    if (table == Interest)
        f << PrintField{.field = u"PR_OBL"_s, .kind = ValueKind::Number, .pattern = u"0.############"_s}
          << PrintField{u"TERM_OBL"_s}
          << PrintField{.field = u"SUM_DOH"_s, .kind = ValueKind::Number, .pattern = u"#,##0.##"_s};
    // The kind is ComputedRtf because goodsText returns finished RTF with its own \par; formText
    // returns plain text and goes in as Computed.
    if (table == Target)
        f << PrintField{.kind = ValueKind::ComputedRtf, .compute = goodsText};
    // These two close the row for all three kinds, so fields special to one kind have to be added
    // before them.
    f << PrintField{u"DT_P_OBL"_s} << PrintField{.field = u"OPYS"_s, .kind = ValueKind::Memo};
    return f;
}

// The rules follow the order of the printed fields but name the stored ones: the form is checked
// by FI_OBL and the goods by TOVR_OBL, not by the text composed for print.
QList<CheckRule> obligRules(ObligTable table)
{
    // Stamps each rule with its table index. The three tables share most field names, so without
    // it the rules could not be told apart once bondsRecord joins the lists.
    const auto rule = [table](const QString& field, const QString& label) {
        return CheckRule{.field = field, .label = label, .table = table};
    };
    QList<CheckRule> r{rule(u"DT_OBL"_s, u"Дата реєстрації випуску"_s),
                       rule(u"NS_OBL"_s, u"Номер свідоцтва про реєстрацію випуску"_s),
                       rule(u"ORG_OBL"_s, u"Найменування органу, що зареєстрував випуск"_s),
                       rule(u"NV_OBL"_s, u"Номінальна вартість"_s),
                       rule(u"KL_OBL"_s, u"Кількість у випуску"_s),
                       rule(u"FI_OBL"_s, u"Форма існування та форма випуску"_s),
                       rule(u"SM_OBL"_s, u"Загальна номінальна вартість"_s)};
    if (table == Interest)
        r << rule(u"PR_OBL"_s, u"Процентна ставка за облігаціями"_s)
          << rule(u"TERM_OBL"_s, u"Термін виплати процентів"_s)
          << rule(u"SUM_DOH"_s, u"Сума виплачених процентів у звітному періоді (грн.)"_s);
    if (table == Target)
        r << rule(u"TOVR_OBL"_s, u"Найменування товару (послуги), під який здійснено випуск"_s);
    r << rule(u"DT_P_OBL"_s, u"Дата погашення облігацій"_s) << rule(u"OPYS"_s, u"Опис"_s);
    return r;
}

// FI_OBL takes another caption and classifier in older reports through ExistenceForms, and FV_OBL
// is marked for those reports only, in step with the split formText makes in print. OPYS and
// TOVR_OBL are left out because page puts them below the grid as memos.
QList<GridColumn> columns(ObligTable table)
{
    QList<GridColumn> c{{.field = u"DT_OBL"_s, .caption = u"Дата реєстрації випуску"_s, .width = 90},
                        {.field = u"NS_OBL"_s, .caption = u"Номер свідоцтва про реєстрацію випуску"_s, .width = 110},
                        {.field = u"ORG_OBL"_s, .caption = u"Найменування органу, що зареєстрував випуск"_s, .width = 160},
                        {.field = u"NV_OBL"_s, .caption = u"Номінальна вартість (грн)"_s, .width = 90},
                        {.field = u"KL_OBL"_s, .caption = u"Кількість у випуску (шт.)"_s, .width = 90},
                        {.field = u"FI_OBL"_s,
                         .caption = u"Форма існування та форма випуску"_s,
                         .width = 120,
                         .classifier = CombinedForms,
                         .use = {.olderClassifiers = ExistenceForms}},
                        {.field = u"FV_OBL"_s,
                         .caption = u"Форма|випуску"_s,
                         .width = 120,
                         .classifier = IssueForms,
                         .use = {.olderOnly = true}},
                        {.field = u"SM_OBL"_s, .caption = u"Загальна номінальна вартість (грн)"_s, .width = 110}};
    // The rate has the same mask here as in fields, so the grid and the printout agree on its
    // decimals.
    if (table == Interest)
        c << GridColumn{.field = u"PR_OBL"_s,
                        .caption = u"Процентна ставка за облігаціями (у відсотках)"_s,
                        .width = 100,
                        .mask = u"0.############"_s}
          << GridColumn{.field = u"TERM_OBL"_s, .caption = u"Термін виплати процентів"_s, .width = 110}
          << GridColumn{.field = u"SUM_DOH"_s,
                        .caption = u"Сума виплачених процентів у звітному періоді (грн.)"_s,
                        .width = 110};
    c << GridColumn{.field = u"DT_P_OBL"_s, .caption = u"Дата погашення облігацій"_s, .width = 90};
    return c;
}

// Builds one tab for one table. Each control names its data set, because the window's own is
// adodsOblig_pr and would not suit the other two tabs.
form::Control page(ObligTable table, const QString& tab, const QString& dataSet)
{
    // Control names take the enum value plus one: Discount, which is 1, gives DBGrid2 here and
    // DBMemo2 below.
    QList<form::Control> controls{{.kind = form::Kind::Grid,
                                   .dataSet = dataSet,
                                   .name = u"DBGrid"_s + QString::number(table + 1),
                                   .columns = columns(table)}};
    if (table == Target)
        controls << form::Control{.kind = form::Kind::Memo,
                                  .field = u"TOVR_OBL"_s,
                                  .label = u"Найменування товару (послуги), під який здійснено випуск"_s,
                                  .dataSet = dataSet};
    controls << form::Control{.kind = form::Kind::Memo,
                              .field = u"OPYS"_s,
                              .label = u"Опис"_s,
                              .dataSet = dataSet,
                              .name = u"DBMemo"_s + QString::number(table + 1)};
    return {.kind = form::Kind::Page, .label = tab, .controls = controls};
}

section::SectionSpec bondsRecord()
{
    // The 31 rules (12, 9 and 10) are joined in tab order into one list, and the index in each
    // rule still tells its table.
    QList<CheckRule> all = obligRules(Interest);
    all << obligRules(Discount) << obligRules(Target);
    // The interest-bearing issues are the main printout and the other two kinds follow in
    // morePrints. With headWhenEmpty off, a kind without issues leaves no bare table head.
    // emptyTogether names all three tables, so the one empty text speaks for them as a group. The
    // closing in the frame is also read by PrintFile, so a change to it affects reports without
    // bonds as well.
    return older::olderSection({
        .className = u"TfAOblig"_s,
        .slot = 16,
        .caption = u"12. 2) інформація про облігації емітента"_s,
        .flag = u"INF_18"_s,
        .itemCode = older::BondsCode,
        .helpTopic = 15,
        .tables = {{.table = u"Oblig_pr"_s}, {.table = u"Oblig_dk"_s}, {.table = u"Oblig_ts"_s}},
        .carry = section::CarryOver::RowCopy,
        .grid = true,
        .window = {.heading = u"Інформація про облігації емітента"_s,
                   .dataSet = u"adodsOblig_pr"_s,
                   .controls = {{.kind = form::Kind::Pages,
                                 .name = u"PageControl1"_s,
                                 .controls = {page(Interest, u"Процентні облігації"_s, u"adodsOblig_pr"_s),
                                              page(Discount, u"Дисконтні облігації"_s, u"adodsOblig_dk"_s),
                                              page(Target, u"Цільові (безпроцентні) облігації"_s,
                                                   u"adodsOblig_ts"_s)}}},
                   .minimumSize = QSize(1000, 600)},
        .check = {.header = u"12. 2) інформація про облігації емітента:"_s,
                  .emptyText = u"   Інформація про процентні та/або дисконтні та/або цільові облігації не заповнена"_s,
                  .emptyTogether = {Interest, Discount, Target},
                  .rules = all},
        .print = {.head = LayoutAObligInterestHead,
                  .row = LayoutAObligInterestRow,
                  .fields = fields(Interest),
                  .table = Interest,
                  .headWhenEmpty = false,
                  .closing = u"\\pard\\par"_s,
                  .frame = {.group = &securities::OlderSecuritiesPart(),
                            .lead = {u"\\pard\\nowidctlpar\\b\\fs24 2. Інформація про облігації емітента (для кожного "
                                     u"непогашеного випуску облігацій)\\par"_s},
                            .closing = u"\\sect "_s}},
        .morePrints = {{.head = LayoutAObligDiscountHead,
                        .row = LayoutAObligDiscountRow,
                        .fields = fields(Discount),
                        .table = Discount,
                        .headWhenEmpty = false},
                       {.head = LayoutAObligTargetHead,
                        .row = LayoutAObligTargetRow,
                        .fields = fields(Target),
                        .table = Target,
                        .headWhenEmpty = false}},
        .landscape = true,
    });
}

} // namespace

// record() is static, so it can be called here before the base is built.
TfAOblig::TfAOblig(QWidget* parent) : Section(record(), parent) {}

TfAOblig::~TfAOblig() = default;

const section::SectionSpec& TfAOblig::record()
{
    // Built once, on the first call, and shared by all instances. It reads namespace-scope
    // constants, so it should not be called from a static initialiser in another file.
    static const section::SectionSpec s = bondsRecord();
    return s;
}

// Leaves the work to Section::PrintFile as soon as one list has a row; otherwise it returns either
// nothing or a single entry, the part's opening or its closing.
QStringList TfAOblig::PrintFile()
{
    // isActive is asked first, so a table that is not open counts as having no bonds and its
    // isEmpty is not called.
    for (int t = Interest; t <= Target; ++t)
        if (dataSet(t).isActive() && !dataSet(t).isEmpty())
            return Section::PrintFile();
    // No bonds print nothing of their own; but the part's other ticked members count on its place:
    // the part opened here before a later one that an earlier one did not open, closed here after
    // an earlier one that no later one closes.
    const section::PrintGroup& part = securities::OlderSecuritiesPart();
    // The order of part.members is what makes a member earlier or later. If the bonds' code were
    // not listed, indexOf would give -1 and every ticked member would count as later.
    const qsizetype at = part.members.indexOf(spec().itemCode);
    bool earlier = false;
    bool later = false;
    for (qsizetype i = 0; i < part.members.size(); ++i)
        if (i != at && context().ticked(part.members[i]))
            (i < at ? earlier : later) = true;
    // Equal flags need nothing: with both set, the earlier member has opened the part and the
    // later one closes it; with neither, there is no part to frame.
    if (earlier == later)
        return {};
    // If the bonds stood second of three members, only the first ticked would give the closing,
    // and only the third ticked would give the opening.
    return {earlier ? spec().print.frame.closing : part.opening};
}

} // namespace vz
