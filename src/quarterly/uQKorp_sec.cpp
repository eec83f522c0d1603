/*
 * Describes the corporate secretary record as data and takes one obsolete box off the window when
 * it is shown. record() holds the table, the window controls, the check rules, the print fields
 * and the fields left out of the XML, and the constructor hands it to Section. FormShow() works on
 * the view made from that record: it looks up the DT_POS box by field name, so a change of that
 * name must be made in both places.
 */
#include "quarterly/uQKorp_sec.h"

#include "framework/sections/RtfText.h"
#include "print/sections/QuarterlyLayouts.h"

#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {
using form::Kind;
using section::ValueKind;
} // namespace

// Needs no object of the class, which lets the constructor call it while the base is still to be
// built. The reference stays valid until the program ends.
const section::SectionSpec& TfQKorp_sec::record()
{
    // Built once, on the first call. The check has five rules but the printout four entries,
    // because E_PHONE and E_MAIL share one, joined by a comma and a blank. E_MAIL is the reported
    // field; E_EMAIL is a different name, used for the probe and the skip list.
    static const section::SectionSpec s{
        .className = u"TfQKorp_sec"_s,
        .slot = 14,
        .caption = u"7. Інформація щодо корпоративного секретаря"_s,
        .flag = u"INF_5"_s,
        .itemCode = u"KORP_SEC"_s,
        .helpTopic = 26,
        .tables = {{.table = u"Korp_sec"_s, .upgradeProbe = u"E_EMAIL"_s}},
        .carry = section::CarryOver::RowCopy,
        .window =
            {
                .heading = u"IX. Інформація щодо корпоративного секретаря (для акціонерних товариств)"_s,
                .controls = {{.kind = Kind::Date, .field = u"DT_POS"_s,
                              .label = u"Дата введення посади корпоративного секретаря:"_s},
                             {.kind = Kind::Date, .field = u"DT_PRYZN"_s,
                              .label = u"Дата призначення особи на посаду корпоративного секретаря:"_s},
                             {.kind = Kind::Edit, .field = u"PIB_SECR"_s,
                              .label = u"Прізвище, ім'я, по батькові  особи, призначеної на посаду корпоративного "
                                       u"секретаря:"_s},
                             {.kind = Kind::Group,
                              .label = u"Контактні дані:"_s,
                              .name = u"grpContacts"_s,
                              .controls = {{.kind = Kind::Edit, .field = u"E_PHONE"_s, .label = u"Телефон:"_s},
                                           {.kind = Kind::Edit, .field = u"E_MAIL"_s,
                                            .label = u"Адреса електронної пошти:"_s}}},
                             {.kind = Kind::Memo, .field = u"OPYS"_s, .label = u"Опис:"_s}},
                .okButton = u"btn1"_s,
                .helpButton = u"btnHelp"_s,
                .minimumSize = QSize(690, 540),
            },
        // E_EMAIL only marks a table of the current structure: it holds nothing to report.
        .xmlSkip = {u"DT_POS"_s, u"E_EMAIL"_s},
        .check = {.emptyTable = true,
                  .rules = {{u"DT_PRYZN"_s, u"Дата призначення особи на посаду корпоративного секретаря"_s},
                            {u"PIB_SECR"_s,
                             u"Прізвище, ім'я по батькові особи, призначеної на посаду корпоративного секретаря"_s},
                            {u"OPYS"_s, u"Опис"_s},
                            {u"E_PHONE"_s, u"Контактні дані: телефон"_s},
                            {u"E_MAIL"_s, u"Контактні дані: адреса електронної пошти"_s}}},
        .print = {.head = LayoutQKorp_secHead,
                  .row = LayoutQKorp_secRow,
                  .fields = {{u"DT_PRYZN"_s},
                             {u"PIB_SECR"_s},
                             // The contact cell holds the telephone and the e-mail address.
                             {.kind = ValueKind::Joined, .parts = {u"E_PHONE"_s, u"E_MAIL"_s}, .separator = u", "_s},
                             {u"OPYS"_s, ValueKind::Memo}},
                  .closing = u"\\pard\\par"_s},
    };
    return s;
}

TfQKorp_sec::TfQKorp_sec(QWidget* parent) : Section(record(), parent) {}

TfQKorp_sec::~TfQKorp_sec() = default;

void TfQKorp_sec::FormShow()
{
    // The obsolete date keeps its binding but leaves the window: its row, label and all, goes,
    // and the rows below close up once, however often the window is shown.
    QWidget* introduced = view() ? view()->widget(u"DT_POS"_s) : nullptr;
    // Without a view, or without a box bound to DT_POS, there is nothing to hide and the window
    // stays as it is.
    if (!introduced)
        return;
    // Done before the search, so the box takes no keyboard focus or input whichever way it is
    // hidden below.
    introduced->setEnabled(false);
    // The search goes through nested layouts too, since a group of controls may have a form layout
    // of its own. indexOf gives -1 for a layout that does not hold the box.
    for (QFormLayout* rows : findChildren<QFormLayout*>())
        if (rows->indexOf(introduced) >= 0) {
            // Hiding the box by itself would leave its label standing; this call hides the pair.
            rows->setRowVisible(introduced, false);
            return;
        }
    // Reached when no form layout holds the box: then the box alone is hidden and no label is
    // touched.
    introduced->hide();
}

} // namespace vz
