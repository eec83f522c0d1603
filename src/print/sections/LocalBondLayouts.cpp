/*
 * Builds the two texts of a local-loan bond issuer's annual information as RTF paragraphs with
 * places for values, appended in printing order. The title page is a section of its own, opened
 * and closed here; the bond information sets no section and runs on from what the list already
 * holds. No value is passed in, so the order of the places is the agreement with the caller: a
 * paragraph added, moved or dropped shifts the values after it.
 */
#include "print/sections/LocalBondLayouts.h"

#include "print/LayoutStyles.h"
#include "print/sections/SectionTableParts.h"

using namespace Qt::StringLiterals;

namespace vz {

using namespace print;

namespace {


// Centred bold 12-point headings of the title page.

// Paragraph words of the bond information: bold labels, regular values (tabbed when a value
// stands in a paragraph of its own), left-aligned or justified.
const QString BoldLabelWords = u"\\slmult1\\ql\\b\\f0\\fs24"_s;
const QString LabelJustified = u"\\slmult1\\qj\\b\\f0\\fs24"_s;
// The value words name \b0 themselves, because in RTF bold goes on into the next paragraph until
// it is switched off.
const QString Value = u"\\slmult1\\ql\\b0\\f0\\fs24\\tab"_s;
const QString ValueJustified = u"\\slmult1\\qj\\b0\\f0\\fs24\\tab"_s;
// The two line styles name neither \b nor \b0: they serve paragraphs that hold label and value
// together, where boldLabel supplies the text.
const QString Line = u"\\slmult1\\ql\\f0\\fs24"_s;
const QString LineJustified = u"\\slmult1\\qj\\f0\\fs24"_s;

// A label paragraph and its value in a justified paragraph of its own.
void labelOverValue(QStringList& list, const QString& label)
{
    // Adds two entries to the list but takes one value, which belongs to the second.
    list << paragraph(LabelJustified, label) << paragraph(ValueJustified, S);
}

} // namespace

void LayoutAOmpTitlistPage(QStringList& list)
{
    list
        << SectionStart << paragraphOn(TitleWords, u"Титульний аркуш"_s)
        << paragraph(
               u"\\slmult1\\qj\\b0\\fs24\\tab"_s,
               u"Підтверджую ідентичність та достовірність Інформації, що розкрита відповідно до вимог Положення про розкриття інформації емітентами цінних паперів."_s)
            + paragraphEnds(1);

    // The values are taken from here on: three for the signature, one for the year, four for the
    // labels under it and five for the places of publication, 3 + 1 + 4 + 5 = 13.
    addHeadSignature(list);
    addYearTitle(list, u"Річна інформація емітента облігацій місцевих позик"_s, u"1. Загальні відомості"_s);
    addLabelledValues(list, {u"1.1. Повне найменування емітента"_s, u"1.2. Місцезнаходження емітента"_s,
                             u"1.3. Міжміський код, телефон та факс емітента"_s,
                             u"1.4. Електронна поштова адреса емітента"_s});

    list << BlankParagraph
         << paragraph(HeadingWords, u"2. Дані про дату та місце оприлюднення річної інформації"_s) + paragraphEnds(1);
    addPublicationPlaces(
        list, {u"2.1. Річна інформація розміщена у загальнодоступній інформаційній базі даних Комісії"_s,
               u"2.2. Річна інформація опублікована у"_s, u"(номер та найменування офіційного друкованого видання)"_s,
               4700, u"2.3. Річна інформація розміщена на сторінці"_s, u"(за наявності)"_s});

    // Closes the section opened by SectionStart at the top; the two have to stay paired.
    list << SectionEnd;
}

// The places add up by item: three for the registration, one for 3.2, two for 3.3, one each for
// 3.4 and 3.5, four for the markets and listing, four for interest and income, four for 3.9 to
// 3.11 and one for 3.12, which makes 21.
void LayoutAOmpObl_infText(QStringList& list)
{
    list << paragraph(BoldLabelWords, u"3.1. Інформація щодо випуску облігацій місцевих позик:"_s)
         << paragraph(Value, u"дата реєстрації випуску: %s"_s)
         << paragraph(Value, u"номер свідоцтва про реєстрацію випуску: %s"_s)
         << paragraph(Value, u"термін обігу облігацій місцевих позик: %s"_s);
    labelOverValue(
        list,
        u"3.2. Мета використання фінансових ресурсів, залучених від розміщення облігацій місцевих позик (згідно з рішенням про розміщення облігацій місцевих позик):"_s);
    list << paragraph(Line, boldLabel(u"3.3. Кількість розміщених облігацій місцевих позик:"_s, u"%s шт."_s))
         // The first letter of "Cума" is the Latin C, as the form has it.
         << paragraph(Line,
                      boldLabel(u"Cума коштів, отриманих від розміщення облігацій місцевих позик:"_s, u"%s грн."_s));
    labelOverValue(list,
                   u"3.4. Суми та напрями використання коштів, отриманих від розміщення облігацій місцевих позик:"_s);
    labelOverValue(list, u"3.5. Зазначення товару (послуги), яким проводиться погашення облігацій місцевих позик:"_s);
    // These four values are printed just as they come, with no unit after them.
    for (const QString& label :
         {u"3.6. Інформація щодо внутрішніх ринків, на яких здійснюється торгівля цінними паперами емітента:"_s,
          u"Інформація щодо зовнішніх ринків, на яких здійснюється торгівля цінними паперами емітента:"_s,
          u"Інформація щодо факту лістингу цінних паперів емітента на фондових біржах:"_s,
          u"Інформація щодо факту делістингу цінних паперів емітента на фондових біржах:"_s})
        list << paragraph(LineJustified, boldLabel(label, S));
    // The unit belongs to the template, so the caller passes the bare amount: 1500 prints as "1500
    // грн".
    for (const QString& label : {u"3.7. Проценти, що виплачені за облігаціями місцевих позик:"_s,
                                 u"Сума доходу, що виплачена за облігаціями місцевих позик:"_s,
                                 u"3.8. Проценти, що не виплачені за облігаціями місцевих позик:"_s,
                                 u"Сума доходу, що не виплачена за облігаціями місцевих позик:"_s})
        list << paragraph(Line, boldLabel(label, u"%s грн"_s));
    list << paragraph(
        LineJustified,
        boldLabel(
            u"3.9. Сума надходжень до бюджету розвитку із зазначенням суми коштів, яка буде направлена на погашення облігацій місцевих позик:"_s,
            u"%s грн"_s))
         << paragraph(Line, boldLabel(u"3.10. Сума, на яку погашено облігації місцевих позик:"_s, u"%s грн"_s))
         << paragraph(Line, boldLabel(u"3.11. Кількість непогашених облігацій:"_s, u"%s шт."_s))
         << paragraph(Line, boldLabel(u"Сума, на яку не погашено облігації місцевих позик:"_s, u"%s грн"_s));
    labelOverValue(
        list,
        u"3.12. Інша інформація, яка може бути істотною для оцінки інвестором фінансового стану та результатів діяльності емітента, у тому числі, за наявності, інформація про результати та аналіз господарювання емітента за останні три роки у формі аналітичної довідки в довільній формі:"_s);
    list << BlankParagraph;
}

} // namespace vz
