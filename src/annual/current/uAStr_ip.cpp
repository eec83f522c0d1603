/*
 * Derives the whole mortgage cover section from one table of components: field names, window
 * boxes, check messages, print fields and carry-over pairs. Each component is crossed with group,
 * period and kind, always in that nesting, and the resulting cells feed both the window and the
 * flattened list behind the rules and the print fields. The lists and the record are built on
 * first use and then shared unchanged. FormShow fills the boxes that have no field, and
 * LoadOldTable replaces the current row with one made from last year's.
 */
#include "annual/current/uAStr_ip.h"

#include "annual/current/AnnualGroups.h"
#include "annual/current/OlderTitle.h"
#include "framework/data/DataModule.h"
#include "framework/sections/ReportContext.h"
#include "platform/FileLookup.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "print/sections/MortgageLayouts.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// One component of the cover: its code in the field names, its line in the window, its phrase in
// the check messages; the totals of the mortgage assets, of the claims and of the other assets have
// no percentage of their own kind (a fixed 100).
struct Component {
    // Two or three Latin letters. The length matters, because fieldName places its underscores by
    // it.
    const char* code;
    const char16_t* label;
    const char16_t* phrase;
    // Concerns only the percentage in the component's own group (IA), for both periods; its
    // percentage in the whole cover (IP) is still an ordinary field.
    bool fixedHundred;
};

// The order here becomes the order of the window lines, the check rules, the print fields and the
// carried pairs, so moving a row moves it in all of them. Twelve components with eight cells each
// make 96; three of them have a fixed percentage in two periods, which leaves 90 stored fields.
const Component kComponents[] = {
    {"IA", u"І. Іпотечні активи (всього), в тому числі:", u"іпотечних активів (всього)", true},
    {"PV", u"1. Права вимоги за грошовими зобов'язаннями, забезпеченими іпотекою, в тому числі:",
     u"прав вимог за грошовими зобов'язаннями, забезпеченими іпотекою", true},
    {"NG", u"1) нерухомого майна житлового призначення (всього), в тому числі",
     u"нерухомого майна житлового призначення (всього)", false},
    {"NGP", u"посвідчені заставною", u"нерухомого майна житлового призначення посвідченого заставною", false},
    {"NN", u"2) нерухомого майна нежитлового призначення (всього), в тому числі:",
     u"нерухомого майна нежитлового призначення (всього)", false},
    {"NNP", u"посвідчені заставною", u"нерухомого майна нежитлового призначення посвідченого заставою", false},
    {"IN", u"ІІ. Інші активи (всього), в тому числі:", u"інших активів (всього)", true},
    {"KD", u"1. Грошові кошти, розміщені емітентом на окремому депозитному рахунку в банку (всього), у тому числі:",
     u"грошових коштів, розміщених емітентом на окремому депозитному рахунку в банку (всього)", false},
    {"KU", u"1) грошові кошти в національній валюті", u"грошових коштів в національній валюті", false},
    {"KI", u"2) грошові кошти в іноземній валюті", u"грошових коштів в іноземній валюті", false},
    {"DCP", u"2. Державні цінні папери", u"державних цінних паперів", false},
    {"GCP", u"3. Цінні папери гарантовані державою", u"цінних паперів гарантованих державою", false},
};

// The groups, then within each the periods, then the kinds, in the table's order.
const char* const kGroups[] = {"IA", "IP"};
// P stands for the previous period here but for the percentage in kKinds, and IA is a group as
// well as a component code, so a code letter has meaning only by its position in the field name.
const char* const kPeriods[] = {"P", "Z"};
const char* const kKinds[] = {"P", "S"};

struct StrIpCell {
    QString field;  // empty: the fixed 100
    QString finding;
    // Chooses the number format in print: StrIpPercent when true, StrIpAmount otherwise.
    bool percent;
};

// A two-letter code gets an underscore after the group and a three-letter code does not, which
// keeps every name at eight characters: NG gives NG_IA_PS, NGP gives NGP_IAPS. The exception
// IA_IA_PP has the form of a percentage name, but clashes with nothing, because that percentage is
// a fixed 100 without a field.
QString fieldName(const QString& code, const QString& group, const QString& period, const QString& kind)
{
    // The previous-period sum of all mortgage assets in their own group keeps a name of its own.
    if (code == u"IA"_s && group == u"IA"_s && period == u"P"_s && kind == u"S"_s)
        return u"IA_IA_PP"_s;
    return code.size() == 2 ? code + u'_' + group + u'_' + period + kind : code + u'_' + group + period + kind;
}

// Puts the message together from kind, component phrase, group and period. For NG, IA, Z, S it
// reads "Сума", the phrase of NG, two blanks, "в розмірі іпотечних активів або інших активів" and
// "за звітній період".
QString finding(const Component& c, const QString& group, const QString& period, const QString& kind)
{
    const QString code = QString::fromLatin1(c.code);
    const bool sum = kind == u"S"_s;
    const bool ownGroup = group == u"IA"_s;
    // The wording keeps a second blank in these places.
    static const QStringList wideReporting = {u"NG"_s, u"NGP"_s, u"NN"_s, u"NNP"_s, u"IN"_s,
                                              u"KD"_s, u"KU"_s,  u"KI"_s, u"DCP"_s};
    // Only sums in the own group are widened: for the reporting period with the nine listed codes,
    // for the previous period with IN alone.
    const bool wide = ownGroup && sum
                      && ((period == u"Z"_s && wideReporting.contains(code)) || (period == u"P"_s && code == u"IN"_s));
    // A single cell gets the second blank before the last word: the previous-period sum of KI in
    // the whole cover.
    const bool widePeriod = code == u"KI"_s && !ownGroup && period == u"P"_s && sum;
    return u"   Не заповнене поле \""_s + (sum ? u"Сума"_s : u"Відсоток"_s) + u' ' + QString::fromUtf16(c.phrase)
           + (wide ? u"  "_s : u" "_s)
           + (ownGroup ? u"в розмірі іпотечних активів або інших активів"_s
                       : u"в загальному розмірі іпотечного покриття"_s)
           + u" за "_s + (period == u"P"_s ? u"попередній"_s : u"звітній"_s) + (widePeriod ? u"  "_s : u" "_s)
           + u"період\""_s;
}

// Each component's eight cells in the table's order.
QList<StrIpCell> strIpCellsOf(const Component& c)
{
    QList<StrIpCell> cells;
    for (const char* g : kGroups)
        for (const char* p : kPeriods)
            for (const char* k : kKinds) {
                const QString group = QString::fromLatin1(g), period = QString::fromLatin1(p),
                              kind = QString::fromLatin1(k);
                const bool percent = kind == u"P"_s;
                if (percent && group == u"IA"_s && c.fixedHundred) {
                    // The fixed cell keeps its place with an empty field, so that the window line
                    // still has eight boxes under the eight headings; allCells drops it later.
                    cells.append({QString(), QString(), true});
                    continue;
                }
                cells.append({fieldName(QString::fromLatin1(c.code), group, period, kind), finding(c, group, period, kind),
                              percent});
            }
    return cells;
}

// The 90 cells that have a field, in table order. Rules, print fields and CellFields all read this
// list, so they cannot fall out of step with each other.
const QList<StrIpCell>& allCells()
{
    static const QList<StrIpCell> cells = [] {
        QList<StrIpCell> list;
        for (const Component& c : kComponents)
            for (const StrIpCell& cell : strIpCellsOf(c))
                if (!cell.field.isEmpty())
                    list.append(cell);
        return list;
    }();
    return cells;
}

// Percentages keep up to twelve decimals; sums are grouped by thousands and keep up to three.
const QString StrIpPercent = u"0.############"_s;
const QString StrIpAmount = u"#,##0.###"_s;

// All rows add up to the same 1100 width, which is what lines the columns up: 380 + 720, 380 + 2 ×
// 360, 380 + 4 × 180 and 380 + 8 × 90. Changing one width means changing the others with it.
QList<form::Control> strIpCellControls()
{
    const auto heading = [](const QString& text, int width) {
        return form::Control{.kind = Kind::Label, .label = text, .width = width};
    };
    QList<form::Control> controls = {
        {.kind = Kind::Row,
         .controls = {heading(u"Складові іпотечного покриття (іпотечні активи та інші активи)"_s, 380),
                      heading(u"Частка складової:"_s, 720)}},
        {.kind = Kind::Row,
         .controls = {heading(QString(), 380), heading(u"в розмірі іпотечних активів або інших активів"_s, 360),
                      heading(u"в загальному розмірі іпотечного покриття"_s, 360)}},
    };
    QList<form::Control> periods{heading(QString(), 380)}, kinds{heading(QString(), 380)};
    // The headings follow the same nesting as strIpCellsOf: group, period, then percentage before
    // sum. Another order here would put headings over the wrong boxes.
    for (int g = 0; g < 2; ++g)
        for (const QString& period : {u"за попередній період"_s, u"за звітний період"_s}) {
            periods.append(heading(period, 180));
            kinds.append(heading(u"у відсотках"_s, 90));
            kinds.append(heading(u"сума (грн)"_s, 90));
        }
    controls.append({.kind = Kind::Row, .controls = periods});
    controls.append({.kind = Kind::Row, .controls = kinds});
    for (const Component& c : kComponents) {
        QList<form::Control> line{heading(QString::fromUtf16(c.label), 380)};
        // Restarts for each component, so the two fixed boxes of IA are named edt100_IA1 and
        // edt100_IA2. FormShow finds them by the edt100_ prefix.
        int fixed = 0;
        for (const StrIpCell& cell : strIpCellsOf(c)) {
            if (cell.field.isEmpty())
                line.append({.kind = Kind::Edit,
                             .label = QString(),
                             .readOnly = true,
                             .name = u"edt100_"_s + QString::fromLatin1(c.code) + QString::number(++fixed),
                             .width = 90});
            else
                line.append({.kind = Kind::Number, .field = cell.field, .width = 90});
        }
        controls.append({.kind = Kind::Row, .controls = line});
    }
    return controls;
}

section::SectionSpec structureRecord()
{
    // Rules and print fields are filled in one pass over allCells, giving 90 of each in the same
    // order. The print fields carry no names for the layout's places, so a changed order of
    // components concerns LayoutAStr_ipTable too.
    QList<section::CheckRule> rules;
    QList<section::PrintField> fields;
    for (const StrIpCell& cell : allCells()) {
        rules.append({.field = cell.field, .text = cell.finding});
        fields.append({cell.field, ValueKind::Number, {}, {}, cell.percent ? StrIpPercent : StrIpAmount});
    }
    section::SectionSpec s = section::annualSection({
        .className = u"TfAStr_ip"_s,
        .slot = 105,
        .caption = u"Відомості про структуру іпотечного покриття іпотечних облігацій за видами іпотечних активів та "
                   u"інших активів на кінець звітного періоду"_s,
        // The older edition's contents flag: the current edition's contents table has no such field.
        .flag = u"INF_33"_s,
        .itemCode = u"STR_IP"_s,
        .tables = {{.table = u"Str_ip"_s, .memo = false}},
        .window =
            {
                .heading = u"Відомості про структуру іпотечного покриття іпотечних облігацій за видами іпотечних "
                           u"активів та інших активів на кінець звітного періоду"_s,
                .controls = strIpCellControls(),
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1180, 640),
            },
        .check = {.header = u"V.1.6. Відомості про структуру іпотечного покриття іпотечних облігацій за видами "
                            u"іпотечних активів та інших активів на кінець звітного періоду:"_s,
                  .rules = rules},
        .print = {.text = LayoutAStr_ipTable,
                  .fields = fields,
                  .frame = {.group = &annual854::MortgageCover()}},
        .landscape = true,
    });
    // A missing row is no finding of its own: its 90 cells are found; it prints a table of zeros.
    s.check.emptyTable = false;
    s.print.headWhenEmpty = true;
    return s;
}

} // namespace

TfAStr_ip::TfAStr_ip(QWidget* parent) : Section(record(), parent) {}

TfAStr_ip::~TfAStr_ip() = default;

// The fixed boxes are bound to no field, so no data fills them and their text is set here. The
// search relies on the control's name from strIpCellControls being the object name of its
// QLineEdit.
void TfAStr_ip::FormShow()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->objectName().startsWith(u"edt100_"_s))
            box->setText(u"100"_s);
}

const section::SectionSpec& TfAStr_ip::record()
{
    // The base record is wrapped twice, first for the older edition's mortgage cover, then with
    // the older title, and kept for the life of the program. The constructor passes this same
    // record to Section.
    static const section::SectionSpec s = annual854::olderTitled(
        annual854::inOlderMortgageCover(structureRecord()),
        u"19. 4) відомості про структуру іпотечного покриття іпотечних облігацій за видами іпотечних "
        u"активів та інших активів на кінець звітного періоду"_s);
    return s;
}

const QStringList& TfAStr_ip::CellFields()
{
    static const QStringList fields = [] {
        QStringList list;
        for (const StrIpCell& cell : allCells())
            list << cell.field;
        return list;
    }();
    return fields;
}

// Source and target differ only in the period: NG_IA_ZS goes to NG_IA_PS. The names come from
// fieldName, so its exception applies here as well, and IA_IA_ZS goes to IA_IA_PP. Twelve
// components with four pairs make 48, less the three fixed percentages: 45.
const QList<std::pair<QString, QString>>& TfAStr_ip::CarriedCells()
{
    static const QList<std::pair<QString, QString>> pairs = [] {
        QList<std::pair<QString, QString>> list;
        for (const Component& c : kComponents)
            for (const char* g : kGroups)
                for (const char* k : kKinds) {
                    const QString code = QString::fromLatin1(c.code), group = QString::fromLatin1(g),
                                  kind = QString::fromLatin1(k);
                    if (kind == u"P"_s && group == u"IA"_s && c.fixedHundred)
                        continue;
                    list.append({fieldName(code, group, u"Z"_s, kind), fieldName(code, group, u"P"_s, kind)});
                }
        return list;
    }();
    return pairs;
}

int TfAStr_ip::LoadOldTable(const QString& OldDir, const QString& ReportDir)
{
    Q_UNUSED(ReportDir);
    data::DataSet& ds = dataSet();
    if (!ds.isActive())
        ds.open();
    ReportContext& c = context();
    // Without an old report or its Str_ip.dbf the method returns 0 before touching any row of the
    // current table.
    const files::Path old = files::toPath(OldDir);
    if (!c.oldReport || !files::existsNoCase(old, u"Str_ip.dbf"_s))
        return 0;
    // The old report's connection is reopened only when it is closed or stands on another folder.
    if (c.oldReport->folder() != old || !c.oldReport->isOpen())
        c.module->openFolder(*c.oldReport, old);
    data::DataSet earlier(u"adodsOldTable"_s);
    earlier.setConnection(c.oldReport);
    earlier.setCommandText(u"select * from Str_ip"_s);
    earlier.open();
    // This test must stay ahead of the deletion below: an empty old table leaves this year's row
    // as it was.
    if (earlier.isEmpty())
        return 0;
    earlier.first();
    ds.first();
    // The section keeps one row, so whatever is there goes before the new one is appended.
    // Anything already entered for this year, reporting-period cells included, is replaced.
    while (!ds.isEmpty())
        ds.deleteRecord();
    ds.append();
    // A cell that last year's table lacks, or holds as null, is skipped and not written as zero.
    // The reporting-period cells of the new row are not set here.
    for (const auto& [from, to] : CarriedCells())
        if (const auto f = earlier.findField(from); f && !f->isNull())
            ds.setValue(to, f->value());
    // Unlike the cells, the texts are also looked up in the current table, and are carried only
    // when both tables have the field.
    for (const QString& text : {u"VUSNOVOK"_s, u"OPYS"_s})
        if (const auto f = earlier.findField(text); f && !f->isNull() && ds.findField(text))
            ds.setValue(text, f->value());
    ds.post();
    return 1;
}

} // namespace vz
