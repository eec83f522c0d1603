/*
 * Keeps the officials' shareholdings as a grid and can refill it from the officials' own table.
 * The record describes the table, window, check and printout; buildWindow connects the transfer
 * button, found by its name, to btnPersonClick. That handler asks for consent, empties the
 * holdings, reads the officials into memory and appends one holding for each. Only the number,
 * post, name and personal codes are copied, so the share figures have to be typed in afterwards.
 */
#include "annual/current/uAOwner_po854.h"

#include "annual/current/uAPerson_p854.h"
#include "framework/widgets/MessageBoxes.h"
#include "print/sections/IssuerLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The name under which the form's context is asked for the officials' rows.
const QString PersonDataSet = u"adodsPerson_p"_s;
// Used twice, as the button's name in the window description and as the key for connecting its
// handler; both must be the same string.
const QString TransferButton = u"btnPerson"_s;

// The officials' fields each holding's row takes.
const QList<std::pair<QString, QString>>& fromOfficials()
{
    // The holdings field comes first and the officials' field second. The transfer relies on the
    // order as well: the fifth value read from an official is written to the fifth field here.
    static const QList<std::pair<QString, QString>> fields = {{u"NZP"_s, u"NZP"_s},
                                                              {u"O_POSADA"_s, u"POSADA"_s},
                                                              {u"O_PIB"_s, u"P_I_B"_s},
                                                              {u"RNOKPP"_s, u"RNOKPP"_s},
                                                              {u"UNZR"_s, u"UNZR"_s}};
    return fields;
}

// The chapter of governing bodies and officials, which a holding's printout opens when none of
// the chapter's earlier items is ticked.
const section::PrintGroup& ownerPo854Chapter()
{
    // Static because the record keeps only the address of this group. The list ends with this
    // item; the organisational structure, which follows it in the chapter, has a longer list of
    // its own in uAOs.cpp.
    static const section::PrintGroup g{
        .opening = TfAPerson_p854::ChapterHeading(),
        .members = {u"ORGUPR"_s, u"PERSON_P"_s, u"KORP_SEC"_s, u"OWNER_PO"_s},
    };
    return g;
}

// The default mask prints whole numbers with grouped thousands, right for counts of shares. The
// percentage passes its own mask, since a holding of 0.25 would lose its decimals under the
// default.
section::PrintField ownerPo854Count(const QString& field, const QString& mask = u"#,##0"_s)
{
    return {.field = field, .kind = ValueKind::Number, .pattern = mask};
}

// RNOKPP and UNZR appear in the grid and are filled by the transfer, but have no check rule, so
// leaving them empty raises no finding. In the printout two Fixed entries without a field hold
// their places: nine entries for nine columns, so that the share figures stay under their own
// headings.
section::SectionSpec holdingsRecord()
{
    section::SectionSpec s = section::annualSection({
        .className = u"TfAOwner_po854"_s,
        .slot = 11,
        .caption = u"Інформація щодо володіння посадовими особами акціями особи"_s,
        .itemCode = u"OWNER_PO"_s,
        .helpTopic = 9,
        // A holdings table without the personal numbers is brought to the template.
        .tables = {{.table = u"Owner_po"_s, .memo = false, .carrySkip = {u"NO_PASP"_s}, .upgradeProbe = u"RNOKPP"_s},
                   {.table = u"Owpo_all"_s, .memo = false, .unwritten = true}},
        .grid = true,
        .window =
            {
                .heading = u"Інформація щодо володіння посадовими особами акціями особи"_s,
                .controls = {{.kind = Kind::Grid,
                              .columns =
                                  {{.field = u"NZP"_s, .caption = u"№ з/п"_s, .width = 50},
                                   {.field = u"O_POSADA"_s, .caption = u"Посада"_s, .width = 160},
                                   {.field = u"O_PIB"_s, .caption = u"Ім'я"_s, .width = 200},
                                   {.field = u"RNOKPP"_s, .caption = u"РНОКПП*"_s, .width = 100},
                                   {.field = u"UNZR"_s, .caption = u"УНЗР*"_s, .width = 120},
                                   {.field = u"O_SHARES"_s, .caption = u"Кількість акцій (штук)"_s, .width = 110},
                                   {.field = u"O_SHARE"_s,
                                    .caption = u"Від загальної кількості акцій (у відсотках)"_s,
                                    .width = 130,
                                    .mask = u"0.############"_s},
                                   {.field = u"O_PI"_s,
                                    .caption = u"Кількість за типами акцій|прості іменні"_s,
                                    .width = 110},
                                   {.field = u"O_PRI"_s,
                                    .caption = u"Кількість за типами акцій|привілейовані іменні"_s,
                                    .width = 110}},
                              .navigator = DbNavigator::BrowseButtons | DbNavigator::nbEdit,
                              .moveButtons = true},
                             {.kind = Kind::Button,
                              .label = u"Перенести дані з Інформації щодо посадових осіб"_s,
                              .name = TransferButton}},
                .footnote = u"* Не підлягає розміщенню на вебсайті особи та в базі даних особи, яка оприлюднює "
                            u"регульовану інформацію"_s,
                .okButton = u"btn1"_s,
                // Its last letter is the Cyrillic one.
                .okCaption = u"&OК"_s,
                .minimumSize = QSize(980, 560),
            },
        .xmlSkip = {u"NO_PASP"_s, u"PERS_OZN"_s},
        .check = {.header = u"2.4. Інформація щодо володіння посадовими особами акціями особи:"_s,
                  .rules = {{u"NZP"_s, u"№ з/п"_s},
                            {u"O_POSADA"_s, u"Посада"_s},
                            {u"O_PIB"_s, u"Прізвище, ім'я, по батькові або найменування посадової особи"_s},
                            {u"O_SHARES"_s, u"Кількість акцій (штук)"_s},
                            {u"O_SHARE"_s, u"Від загальної кількості акцій (у відсотках)"_s},
                            {u"O_PI"_s, u"Кількість простих іменних акцій"_s},
                            {u"O_PRI"_s, u"Кількість привілейованих іменних акцій"_s}}},
        .print = {.head = LayoutAOwner_po854Head,
                  .row = LayoutAOwner_po854Row,
                  .fields = {{u"NZP"_s},
                             {u"O_POSADA"_s},
                             {u"O_PIB"_s},
                             // The personal numbers print as empty cells.
                             {.kind = ValueKind::Fixed},
                             {.kind = ValueKind::Fixed},
                             ownerPo854Count(u"O_SHARES"_s),
                             ownerPo854Count(u"O_SHARE"_s, u"0.############"_s),
                             ownerPo854Count(u"O_PI"_s),
                             ownerPo854Count(u"O_PRI"_s)},
                  .frame = {.group = &ownerPo854Chapter()}},
    });
    s.print.headWhenEmpty = true; // the head prints without rows
    return s;
}

} // namespace

TfAOwner_po854::TfAOwner_po854(QWidget* parent) : Section(record(), parent) {}

TfAOwner_po854::~TfAOwner_po854() = default;

const section::SectionSpec& TfAOwner_po854::record()
{
    static const section::SectionSpec s = holdingsRecord();
    return s;
}

// The base class has to run first: it builds the window from the record, and the button does not
// exist until then.
void TfAOwner_po854::buildWindow()
{
    Section::buildWindow();
    view()->on(TransferButton, [this] { btnPersonClick(); });
}

// Replaces the holdings, never merges them: share figures already typed are lost, which is why the
// question comes before anything is touched.
void TfAOwner_po854::btnPersonClick()
{
    // Any answer other than Yes, closing with Cancel included, leaves the table as it was.
    if (msg::confirm(this,
                     u"Заповнена \"Інформація про володіння посадовими особами емітента акціями емітента\" буде "
                     u"втрачена. Ви дійсно бажаєте перенести дані з \"Інформації щодо посадових осіб\"?"_s,
                     msg::Buttons::YesCancel)
        != msg::Answer::Yes)
        return;
    data::DataSet& holdings = dataSet();
    // The table may still be closed at this point, and its rows can be neither counted nor deleted
    // until it is open.
    if (!holdings.isActive())
        holdings.open();
    // Deletes from the top until nothing is left, so it does not matter which row was selected. An
    // empty table skips the loop.
    while (!holdings.isEmpty()) {
        holdings.first();
        holdings.deleteRecord();
    }
    data::DataSet* officials = context().dataSet(PersonDataSet);
    if (!officials)
        return;
    // Opened only if needed, and left open afterwards.
    if (!officials->isActive())
        officials->open();
    // The officials are read in full before the first holding is written, so the walk over one
    // table is finished before the other starts to change.
    QList<QStringList> rows;
    eachRow(*officials, [&] {
        QStringList values;
        // Empty values are kept in the list as well. Leaving one out would shift those after it,
        // and the index used for writing would point to the wrong field.
        for (const auto& [to, from] : fromOfficials())
            values << FieldText(*officials, from);
        rows << values;
    });
    for (const QStringList& values : rows) {
        holdings.append();
        // An empty value is not written, so the field stays as append left it. An official with no
        // UNZR gives five values, the last one empty, and four fields are set.
        for (qsizetype i = 0; i < values.size(); ++i)
            if (!values[i].isEmpty())
                holdings.setValue(fromOfficials()[i].first, values[i]);
        // Each row is saved before the next one is appended.
        holdings.post();
    }
    // Appending leaves the last row current; this puts the user back at the top of the grid.
    holdings.first();
}

} // namespace vz
