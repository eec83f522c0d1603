/*
 * Defines four sections of the governance report: the disclosure policy, the adviser, and two
 * parts that consist of one text. The first two are put together from boxes here and finished by
 * partFourSection with its one-row defaults, so the check looks at the row the window shows. The
 * other two go through partText, which derives their headings from the part number and the
 * caption.
 */
#include "annual/current/partfour/uACorpDisclosure.h"

#include "annual/current/partfour/PartFour.h"
#include "print/sections/GovernanceReportPartLayouts.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Control;
using form::Kind;

// One number serves as both check and print place, so the findings come in the order of the
// layout. Moving a box means renumbering it together with its neighbours.
Control edit(const QString& field, const QString& label, int place, const QString& checkLabel = {})
{
    return {.kind = Kind::Edit,
            .field = field,
            .label = label,
            .use = {.check = place, .checkLabel = checkLabel, .print = place}};
}

// Part `number` of the governance report as one text: checked under "IV.1.1.<number>. " and its
// caption, printed under "Частина <number>. " and its caption.
section::SectionSpec partText(partfour::Item item, int number)
{
    const QString n = QString::number(number);
    // Overwrites whatever header the item brought, which is why the callers leave it empty. For
    // number 14 the check header starts with "IV.1.1.14. " and ends with a colon, and the printed
    // heading starts with "Частина 14. ". `item` is taken by value, so the caller's copy is not
    // touched.
    item.checkHeader = u"IV.1.1."_s + n + u". "_s + item.caption + u':';
    return partfour::textSection(item, u"OPYS"_s, u"Частина "_s + n + u". "_s + item.caption, QSize(690, 200));
}

// A phrase already in the case that "про затвердження" calls for, so it can only be joined on
// after those words.
const QString PolicyDocument = u"документу, який визначає політику щодо розкриття інформації"_s;

} // namespace

const section::SectionSpec& TfACorppriosob::record()
{
    // The record is assembled in a lambda because it has to be changed step by step before it
    // becomes the constant static.
    static const section::SectionSpec s = [] {
        section::SectionSpec r = partfour::itemRecord(
            {u"TfACorppriosob"_s, 77, u"CORPPRIOSOB"_s, u"Cpriosob"_s, u"adodsCorppriosob"_s,
             u"Інформація про політику розкриття інформації особою"_s,
             u"IV.1.1.12. Інформація про політику розкриття інформації особою:"_s});
        const QString decision = u"рішення про затвердження "_s + PolicyDocument;
        // The places run on through the nested group: 1 and 2 for the document and the body that
        // approved it, 3 and 4 for the date and number inside the row, 5 for the memo. "Дата" and
        // "Номер" are clear only under the group's heading, so these two have a longer checkLabel
        // that names the decision in the finding.
        r.window.controls = {
            edit(u"NZ_PRI"_s,
                 u"Назва внутрішнього документа, який визначає політику щодо розкриття інформації"_s, 1),
            edit(u"NAZ_PRI"_s, u"Найменування органу, який прийняв рішення про затвердження "_s + PolicyDocument, 2),
            {.kind = Kind::Group,
             .label = u"Рішення про затвердження "_s + PolicyDocument + u':',
             .controls = {{.kind = Kind::Row,
                           .controls = {{.kind = Kind::Date,
                                         .field = u"DT_PRI"_s,
                                         .label = u"Дата"_s,
                                         .use = {.check = 3, .checkLabel = u"Дата "_s + decision, .print = 3}},
                                        edit(u"NO_PRI"_s, u"Номер"_s, 4, u"Номер "_s + decision)}}}},
            partfour::memo(u"OPYS_PRI"_s,
                           u"Опис ключових положень внутрішнього документу, який визначає політику щодо розкриття інформації"_s,
                           5, 5)};
        r.window.minimumSize = QSize(760, 520);
        r.print = {.text = LayoutACorppriosobTable};
        return partfour::partFourSection(std::move(r));
    }();
    return s;
}

const section::SectionSpec& TfACorpinrorad::record()
{
    static const section::SectionSpec s = [] {
        section::SectionSpec r = partfour::itemRecord({u"TfACorpinrorad"_s, 78, u"CORPINRORAD"_s, u"Cinrorad"_s,
                                                       u"adodsCorpinrorad"_s, u"Інформація про радника"_s,
                                                       u"IV.1.1.13. Інформація про радника:"_s});
        // The four boxes take places 1 to 4 for check and print alike, and their labels also name
        // them in the findings.
        r.window.controls = {
            edit(u"R_NAME"_s, u"Повне найменування"_s, 1),
            edit(u"R_EDRPOU"_s, u"Ідентифікаційний код юридичної особи"_s, 2),
            edit(u"URL_WWW"_s, u"URL-адреса вебсайту"_s, 3),
            edit(u"URL_WWW_P"_s,
                 u"URL-адреса вебсайту, на якій розміщено інформацію про результати досліджень радника, консультації та будь-які інші рекомендації щодо використання права голосу щодо особи"_s,
                 4)};
        r.window.minimumSize = QSize(760, 360);
        r.print = {.text = LayoutACorpinroradTable};
        return partfour::partFourSection(std::move(r));
    }();
    return s;
}

const section::SectionSpec& TfACorpsubaud::record()
{
    // The empty last name is the check header, which partText fills in from the number 14.
    static const section::SectionSpec s = partText(
        {u"TfACorpsubaud"_s, 79, u"CORPSUBAUD"_s, u"Csubaud"_s, u"adodsCorpsubaud"_s,
         u"Інформація від суб'єкта аудиторської діяльності з урахуванням вимог, передбачених пунктом 45 Положення"_s, {}},
        14);
    return s;
}

const section::SectionSpec& TfACorpdiyrfp::record()
{
    static const section::SectionSpec s = partText(
        {u"TfACorpdiyrfp"_s, 80, u"CORPDIYRFP"_s, u"Cdiyrfp"_s, u"adodsCorpdiyrfp"_s,
         u"Інформація, передбачена законодавством про діяльність та регулювання діяльності на ринку фінансових послуг"_s, {}},
        15);
    return s;
}

} // namespace vz
