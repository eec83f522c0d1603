/*
 * Keeps the notices of three report items and their chains in cached tables, one window serving
 * whichever item setReason chose. Data set 0 holds the notices of the three items under one
 * running number, 1 their chains tied by that number, 2 a scratch copy for the record dialog. A
 * filter on REASON narrows set 0 while the window is shown; numbering and writing clear it first,
 * since they must see the other items' notices too. The add and edit handlers open a notice,
 * runDialog fills it and its chain, and the handler then posts or cancels.
 */
#include "annual/current/uAHoldch854.h"

#include "annual/current/AnnualContents854.h"
#include "annual/current/uAHoldchctl854.h"
#include "framework/sections/FormBuilder.h"
#include "platform/data/FieldValues.h"

#include <QHash>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;

const QString Reason = u"REASON"_s;
const QString Holdch854Number = u"NN"_s;
// Ties a chain row to its notice: it holds the notice's NN. In the written XML the same link is
// the attribute HOLDCH_NN.
const QString ChainNumber = u"HOLDCHNN"_s;
const QString AddButton = u"btnAdd"_s;
const QString EditButton = u"btnEdit"_s;
const QString DeleteButton = u"btnDelete"_s;
const QString Grid = u"DBGrid1"_s;
// Indexed by the item less one, as Captions is: item 2 has HOLDCH2 and the second caption. The two
// arrays must keep the same order.
const QString ItemCodes[] = {u"HOLDCH1"_s, u"HOLDCH2"_s, u"HOLDCH3"_s};

// The window's caption by its item; the heading is the same without the number.
const QString Captions[] = {
    u"13. Інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, меншим "
    u"або рівним пороговому значенню пакета акцій"_s,
    u"14. Інформація про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими стає "
    u"більшою, меншою або рівною пороговому значенню пакета акцій"_s,
    u"15. Інформація про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями "
    u"акціонерного товариства, сумарна кількість прав за якими стає більшою, меншою або рівною пороговому значенню "
    u"пакета акцій"_s,
};

const QString Now = u" (на дату, коли порогове значення було досягнуто або перетнуто)"_s;

// What a notice and a chain row must give, by the check's wording.
QList<section::CheckRule> required()
{
    const std::pair<QString, QString> fields[] = {
        {u"CTL_NAME"_s, u"Прізвище, ім'я, по батькові (за наявності) фізичної особи або найменування юридичної особи"_s},
        {u"CHDATE"_s, u"Дата, коли порогове значення було досягнуто або перетнуто"_s},
        {u"VSH_PCT"_s, u"Розмір пакета голосуючих акцій (у відсотках)"_s + Now},
        {u"VRT_PCT"_s, u"Кількість прав голосу за акціями (у відсотках)"_s + Now},
        {u"VFI_PCT"_s, u"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)"_s + Now},
        {u"VRT_ALL"_s, u"Усього"_s + Now},
        {u"VALLSH"_s, u"Загальна кількість голосуючих акцій емітента станом на останню дату складення реєстру "
                      u"власників акцій (шт.)"_s + Now},
    };
    QList<section::CheckRule> rules;
    // Table 0 is the notices, 1 the chains. A chain row has no threshold date or total share count
    // to give, so those two are skipped: seven rules for the notices and five for the chains. The
    // record dialog keeps lists of the same fields, kRequired and kChainRequired, which should
    // change together with this one.
    for (int table : {0, 1})
        for (const auto& [field, label] : fields)
            if (table == 0 || (field != u"CHDATE"_s && field != u"VALLSH"_s))
                rules.append({.field = field, .label = label, .table = table});
    return rules;
}

section::SectionSpec holdchRecord()
{
    const QString chainLine = u"Відомості про осіб, які входять до ланцюга володіння корпоративними правами "
                              u"юридичної особи, через яких особа (особи, що діють спільно) здійснює розпорядження "
                              u"акціями:"_s;
    // The order of the tables matters: the methods below reach them by index, dataSet(0) for
    // notices, 1 for chains, 2 for the working copy.
    section::SectionSpec s = section::annualSection({
        .className = annual854::HoldchClass,
        .slot = annual854::HoldchItem,
        .caption = Captions[0],
        .itemCode = ItemCodes[0],
        // Tables of the older layout, without the personal numbers, are rebuilt from the template.
        .tables = {{.table = u"Holdch"_s, .upgradeProbe = u"RNOKPP"_s, .upgradeAside = u"Holdcho"_s},
                   {.table = u"Holdchct"_s,
                    .dataSet = u"adodsHoldchctl"_s,
                    .upgradeProbe = u"RNOKPP"_s,
                    .upgradeAside = u"Holdchco"_s},
                   // The record dialog's working copy: laid with the others, never written; an
                   // older one gets the personal numbers' columns as the chains do.
                   {.table = u"Holdchc1"_s,
                    .dataSet = u"adodsHoldchctl1"_s,
                    .upgradeProbe = u"RNOKPP"_s,
                    .upgradeAside = u"Holdchco"_s,
                    .unwritten = true}},
        .carry = section::CarryOver::None,
        .grid = true,
        .window =
            {.heading = Captions[0].mid(4),
             .controls = {{.kind = Kind::Grid,
                           .readOnly = true,
                           .name = Grid,
                           .columns = {{.field = Holdch854Number, .caption = u"№ з/п"_s, .width = 50},
                                       {.field = u"CTL_NAME"_s,
                                        .caption = u"Відомості про особу, на яку поширюється обов’язок щодо подання "
                                                   u"повідомлення відповідно до статті 64-1 Закону України «Про "
                                                   u"акціонерні товариства»: щодо фізичної особи - прізвище, ім’я, по "
                                                   u"батькові (за наявності), щодо юридичної особи – найменування"_s,
                                        .width = 600}},
                           .navigator = 0},
                          {.kind = Kind::Button, .label = u"Додати"_s, .name = AddButton},
                          {.kind = Kind::Button, .label = u"Редагувати"_s, .name = EditButton},
                          {.kind = Kind::Button, .label = u"Видалити"_s, .name = DeleteButton}},
             .okButton = {},
             .minimumSize = QSize(900, 500)},
        .personal = {u"PRNOKPP"_s, u"PXY_UNZR"_s},
        .check = {.header = (Captions[0] + u":\n"_s + Captions[1] + u":\n"_s + Captions[2] + u':'),
                  .leadingEmptyLine = false,
                  .emptyTable = true,
                  .rules = required(),
                  .emptyTexts = {QString(), u"   Таблиця не заповнена"_s},
                  .tableHeaders = {QString(), chainLine}},
    });
    s.check.leadingEmptyLine = false;
    return s;
}

// Reads the given fields, as text, of the rows whose key equals the value. The rows are copied
// out, so the caller can then change other data sets freely.
QList<TfAHoldchctl854::Values> holdch854RowsOf(data::DataSet& ds, const QStringList& fields, const QString& key, int value)
{
    QList<TfAHoldchctl854::Values> rows;
    ForEachRow(ds, [&] {
        if (data::values::toDouble(ds.value(key)) != value)
            return;
        TfAHoldchctl854::Values v;
        for (const QString& f : fields)
            v.insert(f, FieldText(ds, f));
        rows << v;
    });
    return rows;
}

// The notices of the unticked items taken out of the written elements with their chains; the
// notices left numbered anew in order and their chains with them, as the window numbers its own.
void fileTickedOnly(xml::Element node, const bool (&ticked)[4])
{
    const auto number = [](const xml::Element& row, const QString& attribute) {
        return int(row.attributeValue(attribute).toDouble());
    };
    // Notices go first, because the chains are renumbered through this map. With notices 1, 2, 3
    // of items 1, 2, 3 and only items 1 and 3 ticked, the map becomes 1 to 1 and 3 to 2: notice 2
    // goes with its chain, and the chain of 3 is refiled under 2.
    QHash<int, int> filedAs; // a notice's number in the table: in the file
    for (xml::Element notices : node.children(u"z:DTSHOLDCH"_s))
        for (const xml::Element& row : notices.children(u"z:row"_s)) {
            const int reason = number(row, Reason);
            // A reason outside 1-3, such as a missing one, counts as item 1. Slot 0 of the array
            // is thus never read.
            if (!ticked[reason >= 1 && reason <= 3 ? reason : 1]) {
                notices.removeChild(row);
                continue;
            }
            const int n = int(filedAs.size()) + 1;
            filedAs.insert(number(row, Holdch854Number), n);
            xml::Element(row).setAttribute(Holdch854Number, QString::number(n));
        }
    for (xml::Element chains : node.children(u"z:DTSHOLDCHCTL"_s))
        for (const xml::Element& row : chains.children(u"z:row"_s)) {
            // A number missing from the map means that the notice was taken out, or that there was
            // none, so the chain row goes too.
            const auto n = filedAs.constFind(number(row, u"HOLDCH_NN"_s));
            if (n == filedAs.cend())
                chains.removeChild(row);
            else
                xml::Element(row).setAttribute(u"HOLDCH_NN"_s, QString::number(*n));
        }
}

// An empty text is stored as null, not as an empty string. The data set must already be in edit or
// append state.
void setValues(data::DataSet& ds, const TfAHoldchctl854::Values& v)
{
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        ds.setValue(it.key(), it.value().isEmpty() ? QVariant() : QVariant(it.value()));
}

} // namespace

TfAHoldch854::TfAHoldch854(QWidget* parent) : Section(record(), parent) {}

TfAHoldch854::~TfAHoldch854() = default;

const section::SectionSpec& TfAHoldch854::record()
{
    static const section::SectionSpec s = holdchRecord();
    return s;
}

void TfAHoldch854::setReason(int reason)
{
    // The value less one indexes Captions, so it is held within 1-3: 0 becomes 1 and 7 becomes 3.
    reason_ = std::clamp(reason, 1, 3);
}

void TfAHoldch854::buildWindow()
{
    // The base builds the view, so it must run before the handlers are attached to its controls by
    // name. The grid shares the edit button's handler.
    Section::buildWindow();
    view()->on(AddButton, [this] { addClick(); });
    view()->on(EditButton, [this] { editClick(); });
    view()->on(DeleteButton, [this] { deleteClick(); });
    view()->on(Grid, [this] { editClick(); });
}

void TfAHoldch854::showEvent(QShowEvent* e)
{
    Section::showEvent(e);
    // The base was built with the first item's texts; here they are replaced by the current
    // item's. mid(4) drops the number: "14. " is four characters.
    setWindowTitle(Captions[reason_ - 1]);
    if (view() && view()->headingLabel())
        view()->headingLabel()->setText(Captions[reason_ - 1].mid(4));
    dataSet(0).setFilter(Reason, reason_);
    checkBtns();
}

void TfAHoldch854::done(int r)
{
    // The filter belongs to the shown window only. Left on, it would hide the other items' notices
    // from whatever uses the cache next.
    dataSet(0).setFilter({});
    dataSet(0).first();
    Section::done(r);
}

void TfAHoldch854::checkBtns()
{
    if (!view())
        return;
    // With the filter on, this asks about the current item's notices only: the buttons stay off
    // even if another item has rows.
    const bool rows = !dataSet(0).isEmpty();
    for (const QString& name : {EditButton, DeleteButton})
        if (QWidget* b = view()->widget(name))
            b->setEnabled(rows);
}

// The caller must have put the notice into edit or append state and must post or cancel it
// afterwards. recordNo is the number its chain rows carry. On a refusal neither the notice's
// fields nor the chain table has been touched, only the working copy.
bool TfAHoldch854::runDialog(int recordNo)
{
    data::DataSet& notices = dataSet(0);
    data::DataSet& chains = dataSet(1);
    data::DataSet& working = dataSet(2);
    TfAHoldchctl854::Values shown;
    for (const QString& f : TfAHoldchctl854::recordFields())
        shown.insert(f, FieldText(notices, f));
    // The dialog edits the notice's chain in the working copy, which is never written.
    const QStringList fields = TfAHoldchctl854::chainFields();
    // Rows left from the previous dialog would otherwise join this notice's chain.
    while (!working.isEmpty()) {
        working.first();
        working.deleteRecord();
    }
    for (const TfAHoldchctl854::Values& row : holdch854RowsOf(chains, fields, ChainNumber, recordNo)) {
        working.append();
        setValues(working, row);
        working.post();
    }
    working.first();
    TfAHoldchctl854 dialog(reason_, shown, notices.fieldDefs(), working, this);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // A row the user left half edited is dropped. After a confirmation there is none, as the
    // dialog posts it before accepting.
    if (working.state() != data::DataSet::State::Browse)
        working.cancel();
    if (!confirmed)
        return false;
    // The dialog's fields include neither NN nor REASON, so the notice keeps the number and item
    // its handler gave it.
    setValues(notices, dialog.record());
    // The chain replaces the notice's earlier one in the cache; the save writes both.
    for (chains.first(); !chains.eof();)
        if (data::values::toDouble(chains.value(ChainNumber)) == recordNo)
            chains.deleteRecord();
        else
            chains.next();
    for (const TfAHoldchctl854::Values& row : dialog.chain()) {
        chains.append();
        setValues(chains, row);
        // Rows from the dialog carry no link, since chainFields() leaves it out; without this line
        // they would belong to no notice.
        chains.setValue(ChainNumber, recordNo);
        chains.post();
    }
    return true;
}

void TfAHoldch854::addClick()
{
    data::DataSet& notices = dataSet(0);
    // The number runs over the three items together, so the count is taken unfiltered: with four
    // notices in all, two of them of this item, the new one is 5. Counted under the filter it
    // would be 3, a number already in use, and two notices would share a chain. The filter returns
    // before the append.
    notices.setFilter({});
    const int number = notices.recordCount() + 1;
    notices.setFilter(Reason, reason_);
    notices.append();
    notices.setValue(Holdch854Number, number);
    notices.setValue(Reason, reason_);
    if (runDialog(number))
        notices.post();
    else
        notices.cancel();
    checkBtns();
}

void TfAHoldch854::editClick()
{
    data::DataSet& notices = dataSet(0);
    if (notices.isEmpty())
        return;
    // The notice's own number, not its position in the filtered grid, finds its chain.
    const int number = int(data::values::toDouble(notices.value(Holdch854Number)));
    notices.edit();
    if (runDialog(number))
        notices.post();
    else
        notices.cancel();
}

void TfAHoldch854::deleteClick()
{
    data::DataSet& notices = dataSet(0);
    data::DataSet& chains = dataSet(1);
    if (notices.isEmpty())
        return;
    const int gone = int(data::values::toDouble(notices.value(Holdch854Number)));
    // The filter is still on here, so the row deleted is the one the user sees as current. It is
    // cleared below because later notices of other items must move down as well: with 2 gone, 3
    // becomes 2 in the notices and in the chains' link, and the chain rows of 2 are deleted.
    notices.deleteRecord();
    // The later notices and their chains close the gap.
    const auto renumber = [](data::DataSet& ds, const QString& key, int gone) {
        for (ds.first(); !ds.eof();) {
            const int n = int(data::values::toDouble(ds.value(key)));
            if (n == gone) {
                // The cursor is not advanced after a delete, as the following row is expected to
                // take its place.
                ds.deleteRecord();
                continue;
            }
            if (n > gone) {
                ds.edit();
                ds.setValue(key, n - 1);
                ds.post();
            }
            ds.next();
        }
    };
    notices.setFilter({});
    renumber(notices, Holdch854Number, gone);
    notices.setFilter(Reason, reason_);
    renumber(chains, ChainNumber, gone);
    chains.first();
    checkBtns();
}

int TfAHoldch854::WriteToTable(const QString& ReportDir, const QString& ResultDir)
{
    // Under the window's filter only one item's notices would be visible to the save.
    dataSet(0).setFilter({});
    return Section::WriteToTable(ReportDir, ResultDir);
}

xml::Element TfAHoldch854::WriteToXML(xml::Element Node, bool /*WithRows*/)
{
    dataSet(0).setFilter({});
    // Only item 39 is asked; the notices of each ticked item of the three are filed, so that a
    // report rebuilt from the file ticks the items the user ticked and no other.
    bool filed[4] = {false, false, false, false};
    // Slots 1-3 match the REASON values, so that fileTickedOnly can index by them directly.
    for (int i = 0; i < 3; ++i)
        filed[i + 1] = context().ticked(ItemCodes[i]);
    Node.appendChild(u"z:DTSVLASN_TPR"_s);
    // Rows are asked for if at least one of the three items is ticked, whatever the caller passed.
    // The base writes the notices unselected; the next call drops those of the unticked items.
    Section::WriteToXML(Node, filed[1] || filed[2] || filed[3]);
    fileTickedOnly(Node, filed);
    return Node;
}

} // namespace vz
