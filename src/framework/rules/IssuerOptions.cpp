/*
 * Holds the issuer's option fields with their captions, and stores the issuer's choices in the
 * title row. Some values come from the selection, while the listed options are read back from the
 * row itself and rewritten as plain flags.
 */
#include "framework/rules/IssuerOptions.h"

#include "framework/sections/Section.h"
#include "framework/files/Selection.h"

using namespace Qt::StringLiterals;

namespace vz {

const QStringList& IssuerOptionFields()
{
    // Kept in step with the captions below by position: the ninth field, FST_OZN, belongs to the
    // ninth caption, on the accounting standards. Insert, move or remove an entry in both lists
    // together.
    static const QStringList fields = {u"E_BANK"_s,   u"E_FINUST"_s, u"E_STRAH"_s,  u"E_ISI"_s,   u"E_TSOBL"_s,
                                       u"E_BORG"_s,   u"E_SANAC"_s,  u"E_ROZPOR"_s, u"FST_OZN"_s, u"FST_PZMS"_s,
                                       u"E_KONSFZ"_s, u"ROZM_PUB"_s, u"ROZM_PRI"_s, u"E_ATTYPE"_s};
    return fields;
}

const QStringList& IssuerOptionCaptions()
{
    static const QStringList captions = {
        u"Емітент здійснює банківську діяльність. Заповнюється лише емітентами - банками"_s,
        u"Емітент є фінансовою установою"_s,
        u"Емітент здійснює страхову діяльність"_s,
        u"Емітент здійснює діяльність інститутів спільного інвестування"_s,
        u"Випущені цільові облігації підприємства, виконання зобов'язань за якими здійснюється шляхом передачі об'єкта (частини об'єкта) житлового будівництва"_s,
        u"Розміщені боргові цінні папери з забезпеченням випуску"_s,
        u"Щодо акціонерного товариства винесено судом ухвалу про санацію та призначено керуючого санацією"_s,
        u"Щодо акціонерного товариства введено процедуру розпорядження майном і призначено розпорядника майна"_s,
        u"Надається у складі річної інформації фінансова звітність емітента, яка складена (якщо відмічено - за положеннями (стандартами) бухгалтерського обліку, якщо ні - за міжнародними стандартами фінансової звітності)"_s,
        u"Перше застосування Міжнародних стандартів фінансової звітності. Заповнюється у разі складання фінансової звітності емітента за міжнародними стандартами фінансової звітності"_s,
        u"Емітент має дочірні підприємства і складає та подає консолідовану фінансову звітність"_s,
        u"Емітент здійснив публічне (відкрите) розміщення цінних паперів"_s,
        u"Емітент здійснив приватне (закрите) розміщення цінних паперів"_s,
        u"Тип акціонерного товариства (якщо відмічено - Публічне акціонерне товариство, якщо ні - Приватне акціонерне товариство). Заповнюється лише емітентами - акціонерними товариствами"_s,
    };
    return captions;
}

// Neither opens nor posts an edit of `title`; that is left to the caller.
void StoreIssuerChoices(data::DataSet& title, const SelectionValues& s)
{
    title.setValue(u"E_OZN"_s, Selection::EOznFromIndex(s.aE_OZN));
    title.setValue(u"ROZM_IO"_s, Selection::flagValue(s.aRozm_io));
    title.setValue(u"ROZM_IS"_s, Selection::flagValue(s.aRozm_is));
    title.setValue(u"ROZM_FON"_s, Selection::flagValue(s.aRozm_fon));
    // Written as false whatever the selection holds, so an earlier value does not survive.
    title.setValue(u"ROZM_OMP"_s, Selection::flagValue(false));
    // Only the exact text "1" counts as set; an empty field or any other text is stored as the
    // false flag. For FST_OZN and E_ATTYPE that is an answer too: by their captions, unticked
    // means international standards and a private company.
    for (const QString& field : IssuerOptionFields())
        title.setValue(field, Selection::flagValue(FieldText(title, field) == u"1"));
}

} // namespace vz
