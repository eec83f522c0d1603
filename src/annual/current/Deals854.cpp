/*
 * Turns one set of texts into the full record of a transaction section: its window, check, table
 * upgrade and printout. dealRecord assembles the parts that vary, then hands them to
 * section::annualSection with the fixed ones. TfADeal854 runs on such a record and adds a single
 * behaviour, the button that appends rows from an interim report.
 */
#include "annual/current/Deals854.h"

#include "annual/current/AnnualGroups.h"
#include "framework/contents/InterimRows.h"
#include "framework/rules/Transactions.h"

using namespace Qt::StringLiterals;

namespace vz::annual854 {

namespace {

using form::Kind;
using section::ValueKind;

// Names the button in the record and again when its click is bound in buildWindow, so both must
// use this constant.
const QString LoadButton = u"btnLoadFromQ"_s;

// Each checked field with its name in the findings.
QString checkLabel(const QString& field)
{
    static const QList<std::pair<QString, QString>> labels = {
        {u"DECDT"_s, u"Дата прийняття рішення про надання згоди на вчинення значного правочину із заінтересованістю"_s},
        {u"VALUE"_s, u"Ринкова вартість правочину"_s},
        {u"DECSRC"_s, u"Орган управління, що прийняв рішення"_s},
        {u"DEALDT"_s, transactions::MadeLabel},
        {u"DISCLWEB"_s, u"URL-адреса вебсайту, на якій розміщена інформація"_s},
        {u"SUBJ"_s, transactions::SubjectLabel},
        {u"Z_OSOB"_s, u"Заінтересовані особи"_s},
    };
    // Letter case is ignored here, so "decdt" finds the label of DECDT; a field without a label
    // appears in the findings under its own name.
    for (const auto& [f, label] : labels)
        if (f.compare(field, Qt::CaseInsensitive) == 0)
            return label;
    return field;
}

} // namespace

// The texts are copied into the record, while the print frame keeps only the address of
// DealsChapter(), which is a static and outlives every record.
section::SectionSpec dealRecord(const DealTexts& t)
{
    QList<form::Control> memos = {
        {.kind = Kind::Memo, .field = u"DISCLWEB"_s, .label = u"URL-адреса вебсайту, на якій розміщена інформація"_s},
        {.kind = Kind::Memo, .field = u"DECSRC"_s, .label = u"Орган управління, що прийняв рішення"_s},
        {.kind = Kind::Memo, .field = u"SUBJ"_s, .label = transactions::SubjectLabel}};
    QList<section::PrintField> fields = {{u"NZP"_s},
                                         {u"DECDT"_s},
                                         {u"DISCLWEB"_s},
                                         {u"DECSRC"_s},
                                         {u"DEALDT"_s},
                                         {u"VALUE"_s, ValueKind::Number, {}, {}, u"#,##0.#####"_s},
                                         {u"SUBJ"_s, ValueKind::Memo}};
    // The interested persons go into both lists, so that what the window lets the user enter is
    // also printed; adding to one alone would separate them.
    if (t.interested) {
        memos.append({.kind = Kind::Memo, .field = u"Z_OSOB"_s, .label = u"Заінтересовані особи"_s});
        fields.append({u"Z_OSOB"_s, ValueKind::Memo});
    }
    // The rules keep the order of checkOrder, so each section decides which fields are checked and
    // in what sequence.
    QList<section::CheckRule> rules;
    for (const QString& field : t.checkOrder)
        rules.append({field, checkLabel(field)});

    // The grid's mask and the print mask for VALUE both allow up to five decimals, but only the
    // printed one groups thousands.
    QList<form::Control> controls = {
        {.kind = Kind::Grid,
         .columns = {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                     {.field = u"DECDT"_s,
                      .caption = u"Дата прийняття рішення про надання згоди на вчинення значного правочину із "
                                 u"заінтересованістю"_s,
                      .width = 200},
                     {.field = u"DEALDT"_s, .caption = transactions::MadeLabel, .width = 110},
                     {.field = u"VALUE"_s, .caption = t.valueTitle, .width = 160, .mask = u"0.#####"_s}},
         .moveButtons = true,
         .copyButton = true},
        {.kind = Kind::Button, .label = u"Завантажити з проміжної"_s, .name = LoadButton}};
    // The memos come after the grid and the button, with Z_OSOB last when it is present.
    controls += memos;

    // NZP is the probe field for the table's older shape, and t.aside names where that shape is
    // put during the upgrade. The asterisk added to the heading points to the joint-stock
    // footnote.
    section::SectionSpec s = section::annualSection({
        .className = t.className,
        .slot = t.slot,
        .caption = t.caption,
        .itemCode = t.itemCode,
        .helpTopic = t.helpTopic,
        .tables = {{.table = t.table, .upgradeProbe = u"NZP"_s, .upgradeAside = t.aside}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {
                .heading = t.caption + u"*"_s,
                .controls = controls,
                .footnote = transactions::JointStockFootnote,
                .okCaption = u"&OK"_s,
                .minimumSize = QSize(1000, 640),
            },
        .check = {.header = t.checkHeader, .rules = rules},
        .print = {.head = t.printHead,
                  .row = t.printRow,
                  .fields = fields,
                  .frame = {.group = &DealsChapter()}},
        .landscape = true,
    });
    s.check.leadingEmptyLine = true;
    s.print.headWhenEmpty = true;
    return s;
}

TfADeal854::TfADeal854(const section::SectionSpec& spec, QWidget* parent) : Section(spec, parent) {}

TfADeal854::~TfADeal854() = default;

// The base builds the window from the record's controls first; the click is bound afterwards
// because it is attached to the button by name.
void TfADeal854::buildWindow()
{
    Section::buildWindow();
    view()->on(LoadButton, [this] { btnLoadFromQClick(); });
}

// One class serves both transaction sections, so the item code from the record is what tells the
// import whose rows to take; they go into this section's own data set.
void TfADeal854::btnLoadFromQClick()
{
    AppendInterimRowsChosen(*this, spec().itemCode, dataSet(), this);
}

} // namespace vz::annual854
