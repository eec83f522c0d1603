/*
 * Gives the board's four sections their names, texts and layouts and leaves their structure to the
 * shared builders for governing bodies. Each record is a static built on the first call and
 * returned by reference afterwards, so its address stays the same; the Part IV register stores
 * that address.
 */
#include "annual/current/partfour/uACorpBoard.h"

#include "annual/current/partfour/GoverningBodies.h"
#include "print/sections/GovernanceReportPartLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

const section::SectionSpec& TfACorpssk_r::record()
{
    // The dataset is named outright because the default, "adods" with the table's name, would give
    // adodsCsskr.
    static const section::SectionSpec s = partfour::compositionSection(
        {u"TfACorpssk_r"_s, 62, u"CORPSSK_R"_s, u"Csskr"_s, u"adodsCorpssk_r"_s,
         u"Персональний склад ради та її комітетів"_s, u"IV.1.1.4.1. Персональний склад ради та її комітетів:"_s},
        {.nameCaption = u"Ім'я члена ради*, строк повноважень у звітному періоді"_s,
         .nameLabel = u"Ім'я члена ради, строк повноважень у звітному періоді"_s,
         .chairCaption = u"Голова / заступник голови ради"_s,
         .chair = u"Голова ради"_s,
         .deputy = u"Заступник голови ради"_s,
         .committeeCaption = u"Голова / член %1го комітету ради***"_s,
         .footnote =
             u"* Якщо член ради виконував обов'язки голови ради, то це необхідно вказати в дужках (із зазначенням періоду, протягом якого особа здійснювала виконання обов'язків голови ради)\n** Не підлягає розміщенню на вебсайті особи та в базі даних особи, яка оприлюднює регульовану інформацію\n*** Не заповнюється особою, в раді якої не створено комітети"_s,
         .minimumSize = QSize(1000, 384),
         .head = LayoutACorpssk_rHead,
         .row = LayoutACorpssk_rRow});
    return s;
}

const section::SectionSpec& TfACorppzr_or::record()
{
    static const section::SectionSpec s = partfour::meetingsSection(
        {u"TfACorppzr_or"_s, 63, u"CORPPZR_OR"_s, u"Cpzror"_s, u"adodsCorppzr_or"_s,
         u"Інформація про проведені засідання ради та загальний опис прийнятих рішень"_s,
         u"IV.1.1.4.2. Інформація про проведені засідання ради та загальний опис прийнятих рішень:"_s},
        {.countLabel = u"Кількість засідань ради у звітному періоді"_s,
         .decisionsLabel = u"Опис ключових рішень ради"_s,
         .table = LayoutACorppzr_orTable});
    return s;
}

const section::SectionSpec& TfACorppkzr_or::record()
{
    // `true` adds the auditors' assessment to the three pages, so the layout has to take 16
    // places: five measures for three committees and the closing memo at 16.
    static const section::SectionSpec s = partfour::committeesSection(
        {u"TfACorppkzr_or"_s, 64, u"CORPPKZR_OR"_s, u"Cpkzror"_s, u"adodsCorppkzr_or"_s,
         u"Інформація про проведені засідання комітетів ради та загальний опис прийнятих рішень"_s,
         u"IV.1.1.4.3. Інформація про проведені засідання комітетів ради та загальний опис прийнятих рішень:"_s},
        true, LayoutACorppkzr_orTable);
    return s;
}

const section::SectionSpec& TfACorpzvtrada::record()
{
    // The caption "Звіт ради" heads both the window and the printed text; the numbered form
    // appears in the check alone.
    static const section::SectionSpec s = partfour::reportSection(
        {u"TfACorpzvtrada"_s, 65, u"CORPZVTRADA"_s, u"Czvtrada"_s, u"adodsCorpzvtrada"_s, u"Звіт ради"_s,
         u"IV.1.1.4.4. Звіт ради:"_s},
        QSize(640, 200));
    return s;
}

} // namespace vz
