/*
 * Builds the specifications of the executive body's five sections, one function per item. Four of
 * them pass an item description with their own captions, labels or print layout to a ready builder
 * in partfour; the sole executive body, which holds three persons in one form, is put together
 * here from its controls. In those controls the `print` number ties a field to a place in the
 * layout, and the Fixed fields fill the places no control claims. Each specification is a
 * function-local static, built at the first call and returned by reference, so callers share one
 * object.
 */
#include "annual/current/partfour/uACorpExecutive.h"

#include "annual/current/partfour/GoverningBodies.h"
#include "annual/current/partfour/PartFour.h"
#include "print/sections/GovernanceReportPartLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;
using section::ValueKind;

// A person's name box, printed at `print`, and their personal numbers, kept but printed empty.
QList<Control> person(const QString& prefix, const QString& numbersPrefix, const QString& label, int print,
                      int check = 0)
{
    // Two field names hang on numbersPrefix: an empty one gives RNOKPP and UNZR, while ZT_ gives
    // ZT_RNOKP, with a single P, and ZT_UNZR. The name has its own prefix, so the head can have
    // CR_NAME beside unprefixed numbers. The two number boxes get no print number, so the caller
    // must leave two places free after `print`.
    return {{.kind = Kind::Edit, .field = prefix + u"NAME"_s, .label = label, .use = {.check = check, .print = print}},
            {.kind = Kind::Edit, .field = numbersPrefix + u"RNOKP"_s + (numbersPrefix.isEmpty() ? u"P"_s : u""_s),
             .label = u"РНОКПП"_s},
            {.kind = Kind::Edit, .field = numbersPrefix + u"UNZR"_s, .label = u"УНЗР"_s}};
}

} // namespace

const section::SectionSpec& TfACorpssk_v::record()
{
    // The item's values go by position: class name, slot, item code, table, data set, caption and
    // the heading for the checks. The stars in the captions point to lines of the footnote, so the
    // two must be changed together, and %1 in the committee caption marks where a value is put in.
    static const section::SectionSpec s = partfour::compositionSection(
        {u"TfACorpssk_v"_s, 66, u"CORPSSK_V"_s, u"Csskv"_s, u"adodsCorpssk_v"_s,
         u"Персональний склад колегіального виконавчого органу та його комітетів"_s,
         u"IV.1.1.5.1. Персональний склад колегіального виконавчого органу та його комітетів:"_s},
        {.nameCaption = u"Ім'я члена виконавчого органу*, строк повноважень у звітному періоді"_s,
         .nameLabel = u"Ім'я члена виконавчого органу, строк повноважень у звітному періоді"_s,
         .chairCaption = u"Голова / заступник голови виконавчого органу"_s,
         .chair = u"Голова"_s,
         .deputy = u"Заступник голови"_s,
         .committeeCaption = u"Голова / член %1го комітету виконавчого органу***"_s,
         .footnote =
             u"* Якщо член виконавчого органу виконував обов'язки голови виконавчого органу, то це необхідно вказати в дужках (із зазначенням періоду, протягом якого особа здійснювала виконання обов'язків голови виконавчого органу).\n** Не підлягає розміщенню на вебсайті особи та в базі даних особи, яка оприлюднює регульовану інформацію\n*** Заповнюється виключно у разі, якщо у виконавчому органі особи створено комітети"_s,
         .minimumSize = QSize(847, 384),
         .head = LayoutACorpssk_vHead,
         .row = LayoutACorpssk_vRow});
    return s;
}

const section::SectionSpec& TfACorppzv_or::record()
{
    static const section::SectionSpec s = partfour::meetingsSection(
        {u"TfACorppzv_or"_s, 67, u"CORPPZV_OR"_s, u"Cpzvor"_s, u"adodsCorppzv_or"_s,
         u"Інформація про проведені засідання колегіального виконавчого органу  та загальний опис прийнятих рішень"_s,
         u"IV.1.1.5.2. Інформація про проведені засідання колегіального виконавчого органу  та загальний опис прийнятих рішень:"_s},
        {.countLabel = u"Кількість засідань у звітному періоді"_s,
         .decisionsLabel = u"Опис ключових рішень"_s,
         .table = LayoutACorppzv_orTable});
    return s;
}

const section::SectionSpec& TfACorppkzv_or::record()
{
    static const section::SectionSpec s = partfour::committeesSection(
        {u"TfACorppkzv_or"_s, 68, u"CORPPKZV_OR"_s, u"Cpkzvor"_s, u"adodsCorppkzv_or"_s,
         u"Інформація про проведені засідання комітетів колегіального виконавчого органу та загальний опис прийнятих рішень"_s,
         u"IV.1.1.5.3. Інформація про проведені засідання комітетів колегіального виконавчого органу та загальний опис прийнятих рішень:"_s},
        false, LayoutACorppkzv_orTable);
    return s;
}

const section::SectionSpec& TfACorpovo_pr::record()
{
    // Kept once because the section's caption and the window's heading use the same words.
    static const QString Caption = u"Інформація про одноосібний виконавчий орган та загальний опис прийнятих рішень"_s;
    static const section::SectionSpec s = [] {
        // Print places run from 1 to 11: the head's name takes 1, the decisions 4, the deputy's
        // name 5, the deputy's duties 8 and the acting head's name 9. That leaves 2 and 3, 6 and
        // 7, 10 and 11 for the personal numbers, hence the six Fixed fields in the print
        // description. Only the head's name and decisions carry check numbers, 1 and 2.
        QList<Control> controls = person(u"CR_"_s, {}, u"Ім'я керівника, термін повноважень у звітному періоді"_s, 1, 1);
        controls << partfour::memo(u"OP_PISH"_s, u"Опис ключових рішень керівника"_s, 4, 2);
        controls += person(u"ZT_"_s, u"ZT_"_s,
                           u"Ім'я заступника(ів) керівника, термін повноважень у звітному періоді"_s, 5);
        controls << partfour::memo(u"S_VIDP"_s, u"Сфера відповідальності заступника керівника"_s, 8);
        controls += person(
            u"OB_"_s, u"OB_"_s,
            u"Ім'я та посада особи, яка виконувала обов'язки керівника у звітному періоді, період протягом якого особа здійснювала виконання обов'язків керівника"_s,
            9);
        return partfour::partFourSection({
            .className = u"TfACorpovo_pr"_s,
            .slot = 69,
            .caption = Caption,
            .itemCode = u"CORPOVO_PR"_s,
            .tables = {{.table = u"Covopr"_s, .dataSet = u"adodsCorpovo_pr"_s}},
            .window = {.heading = Caption, .controls = controls, .minimumSize = QSize(760, 640)},
            .check = {.header = u"IV.1.1.5.4. Інформація про одноосібний виконавчий орган та загальний опис прийнятих рішень:"_s},
            // The personal numbers' places stay empty.
            .print = {.text = LayoutACorpovo_prTable,
                      .fields = {{.kind = ValueKind::Fixed}, {.kind = ValueKind::Fixed},
                                 {.kind = ValueKind::Fixed}, {.kind = ValueKind::Fixed},
                                 {.kind = ValueKind::Fixed}, {.kind = ValueKind::Fixed}}},
        });
    }();
    return s;
}

const section::SectionSpec& TfACorpzvtviko::record()
{
    static const section::SectionSpec s = partfour::reportSection(
        {u"TfACorpzvtviko"_s, 70, u"CORPZVTVIKO"_s, u"Czvtviko"_s, u"adodsCorpzvtviko"_s,
         u"Звіт виконавчого органу"_s, u"IV.1.1.5.5. Звіт виконавчого органу:"_s},
        QSize(690, 200));
    return s;
}

} // namespace vz
