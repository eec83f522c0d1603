/*
 * Edits one notice and its chain of control persons in a modal dialog of five pages. The field
 * table in lines() drives the notice's part: the constructor makes a box for each field, keyed by
 * field name in edits_, and record() reads them back as text. The chain is different: its grid and
 * memo work directly on the data set passed in, which chain() reads out. okClick commits pending
 * input, checks both parts and alone accepts the dialog. The caller then takes record() and
 * chain() and stores them, so nothing here writes to the notice.
 */
#include "annual/current/uAHoldchctl854.h"

#include "framework/sections/FormBuilder.h"
#include "framework/widgets/MessageBoxes.h"
#include "framework/sections/Section.h"
#include "framework/sections/Validators.h"
#include "framework/widgets/ValueEdits.h"
#include "platform/Format.h"
#include "platform/data/DataSet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// Chooses the widget the constructor makes for a line. A Heading makes only a label, and a kind
// without a branch of its own there falls through to a plain line edit, as Text does.
enum class Edit { Heading, Text, Number, Date, Choice, Memo };

using Choices = QList<std::pair<QString, QString>>;

// One row of the dialog. page counts from 1 and must not exceed the number of names in kPages;
// choices must be set for an Edit::Choice line, because the constructor dereferences it without a
// test.
struct FieldLine {
    int page;
    Edit kind;
    QString field; // empty: a heading
    QString label;
    const Choices* choices = nullptr;
};

// In each choice list the first part is the code kept in the field and the second the text shown.
// Texts may be reworded freely, but a changed code would no longer match the values already
// stored.
const Choices kAction = {{u"1"_s, u"набуття"_s}, {u"2"_s, u"відчуження"_s}};
const Choices kOwning = {{u"1"_s, u"пряме"_s}, {u"2"_s, u"опосередковане"_s}};
const Choices kSettle = {{u"1"_s, u"грошовий"_s}, {u"2"_s, u"право голосу"_s}};
const Choices kBase = {{u"1"_s, u"акції"_s}, {u"2"_s, u"право голосу"_s}};
const Choices kCases = {
    {u"1"_s, u"голосуючі акції належать третій особі, з якою така фізична або юридична особа вчинила правочин щодо "
             u"узгодженого голосування або вчинення узгоджених дій на загальних зборах акціонерного товариства"_s},
    {u"2"_s, u"голосуючі акції належать третій особі відповідно до договору, укладеного з такою фізичною або "
             u"юридичною особою, що передбачає тимчасову передачу у користування права голосу за такими акціями"_s},
    {u"3"_s, u"голосуючі акції відповідно до договору передані у забезпечення такій фізичній або юридичній особі, за "
             u"умови що така особа має право користуватися такими голосуючими акціями"_s},
    {u"4"_s, u"голосуючі акції належать третій особі та відповідно до договору передані у довічне користування такій "
             u"фізичній або юридичній особі"_s},
    {u"5"_s, u"голосуючі акції на підставі правочину, передбаченого пунктами 1-4 цієї частини, перебувають у "
             u"користуванні юридичної особи, яка прямо або опосередковано знаходиться під контролем такої фізичної "
             u"або юридичної особи"_s},
    {u"6"_s, u"голосуючі акції, які належать третій особі, відповідно до договору передані у володіння такій фізичній "
             u"або юридичній особі, за умови що така особа самостійно та незалежно може користуватися такими акціями, "
             u"у разі якщо відсутні будь-які інструкції та/або розпорядження від зазначеної третьої особи"_s},
    {u"7"_s, u"голосуючі акції перебувають у володінні третьої особи, яка користується ними від свого імені, але в "
             u"інтересах такої фізичної або юридичної особи"_s},
    {u"8"_s, u"така фізична або юридична особа на підставі отриманої довіреності має право самостійно та незалежно "
             u"користуватися голосуючими акціями, у разі якщо відсутні будь-які інструкції та/або розпорядження від "
             u"довірителя"_s},
};

const QString kNow = u" (на дату, коли порогове значення було досягнуто або перетнуто)"_s;
const QString kBefore = u" (дані попереднього повідомлення (за наявності))"_s;
const QString kTyp = u"Клас і тип акцій:"_s;
const QString kIsin = u"Міжнародний ідентифікаційний номер цінних паперів:"_s;
const QString kDeed = u"Дія:"_s;
const QString kOwn = u"Володіння:"_s;
const QString kFi = u"Тип фінансового інструмента:"_s;
const QString kExp = u"Дата виконання:"_s;
const QString kSum = u"Сумарна кількість прав за акціями (у відсотках):"_s;

// The dialog's fields page by page, in the order shown.
const QList<FieldLine>& lines()
{
    // Built once, on the first call. Both the constructor and recordFields() walk this list, so a
    // field added here gets its box and is also loaded from and saved to the notice, provided the
    // table has such a field.
    static const QList<FieldLine> l = [] {
        QList<FieldLine> r = {
            {1, Edit::Heading, {},
             u"2. Відомості про особу, на яку поширюється обов'язок щодо подання повідомлення відповідно до статті "
             u"64-1 Закону України \"Про акціонерні товариства\":"_s},
            {1, Edit::Text, u"CTL_NAME"_s,
             u"Прізвище, ім'я, по батькові фізичної особи (за наявності) або найменування юридичної особи:"_s},
            {1, Edit::Text, u"RNOKPP"_s, u"РНОКПП:"_s},
            {1, Edit::Text, u"UNZR"_s, u"УНЗР:"_s},
            {1, Edit::Text, u"CTL_IDCD"_s,
             u"Ідентифікаційний код юридичної особи - резидента або код/номер з торговельного, банківського чи "
             u"судового реєстру, реєстраційного посвідчення місцевого органу влади іноземної держави про реєстрацію "
             u"юридичної особи - нерезидента:"_s},
            {1, Edit::Text, u"CTL_ADDR"_s, u"Місцезнаходження юридичної особи:"_s},
            {1, Edit::Date, u"CHDATE"_s, u"3. Дата, коли порогове значення було досягнуто або перетнуто:"_s},
            {1, Edit::Heading, {}, u"4. Результат:"_s},
        };
        // Each entry names two fields separated by one space: the figure at the threshold date and
        // the same figure from the previous notice.
        const std::pair<QString, QString> result[] = {
            {u"VSH_PCT VSH_PCTP"_s, u"Розмір пакета голосуючих акцій (у відсотках):"_s},
            {u"VRT_PCT VRT_PCTP"_s, u"Кількість прав голосу за акціями* (у відсотках) :"_s},
            {u"VRO_PCT VRO_PCTP"_s, u"Кількість прав голосу за іншими цінними паперами (у відсотках) (за наявності)"_s},
            {u"VFI_PCT VFI_PCTP"_s,
             u"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках):"_s},
            {u"VRT_ALL VRT_ALLP"_s, u"Усього:"_s},
            {u"VALLSH VALLSH_P"_s, u"Загальна кількість голосуючих акцій емітента станом на останню дату складення "
                                   u"реєстру власників акцій (шт.)"_s}};
        // The six pairs become twelve number lines, each current figure directly followed by its
        // previous one. VSH_PCT VSH_PCTP, for instance, gives VSH_PCT labelled with kNow and then
        // VSH_PCTP labelled with kBefore.
        for (const auto& [pair, label] : result) {
            const QStringList f = pair.split(u' ');
            r.append({1, Edit::Number, f[0], label + kNow});
            r.append({1, Edit::Number, f[1], label + kBefore});
        }
        r.append({1, Edit::Heading, {}, u"* Не враховується право голосу за акціями, якими володіє акціонер."_s});
        r.append(QList<FieldLine>{
            {2, Edit::Heading, {},
             u"5. Детально про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає більшим, "
             u"меншим або рівним пороговому значенню пакета акцій"_s},
            {2, Edit::Text, u"VSH_TYP"_s, kTyp},
            {2, Edit::Text, u"VSH_ISIN"_s, kIsin},
            {2, Edit::Choice, u"VSH_BSDT"_s, kDeed, &kAction},
            {2, Edit::Number, u"VSH_QTY"_s, u"Кількість голосуючих акцій (шт.):"_s},
            {2, Edit::Choice, u"VSH_OWTY"_s, kOwn, &kOwning},
            {2, Edit::Number, u"VSH_PRC"_s, u"Розмір пакета голосуючих акцій (у відсотках):"_s},
            {2, Edit::Heading, {},
             u"6. Детально про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав за якими "
             u"стає більшою, меншою або рівною пороговому значенню пакета акцій:"_s},
            {2, Edit::Text, u"VRT_TYP"_s, kTyp},
            {2, Edit::Text, u"VRT_ISIN"_s, kIsin},
            {2, Edit::Choice, u"VRT_BSDT"_s, kDeed, &kAction},
            {2, Edit::Number, u"VRT_QTY"_s, u"Кількість голосів:"_s},
            {2, Edit::Number, u"VRT_PRC"_s, u"Розмір прав голосу за акціями  (у відсотках):"_s},
            {2, Edit::Choice, u"VRT_OWTY"_s,
             u"Один із випадків, передбачених частиною дев'ятою статті 64-1Закону України \"Про акціонерні "
             u"товариства\":"_s,
             &kCases},
            {3, Edit::Heading, {},
             u"7. Детально про зміну осіб, які є власниками фінансових інструментів, пов'язаних з голосуючими акціями "
             u"акціонерного товариства, у разі, якщо сумарна кількість прав за такими акціями стає більшою, меншою "
             u"або рівною пороговому значенню пакета акцій"_s},
            {3, Edit::Heading, {},
             u"7.1. Розмір прав за акціями на дату, коли порогове значення було досягнуто або перетнуто, щодо "
             u"фінансових інструментів, що на дату їх виконання надають своєму власнику право набути голосуючі акції "
             u"шляхом їх поставки"_s},
            {3, Edit::Text, u"VOP_TYP"_s, kFi},
            {3, Edit::Date, u"VOP_EXP"_s, kExp},
            {3, Edit::Choice, u"VOP_BSDT"_s, kDeed, &kAction},
            {3, Edit::Number, u"VOP_QTY"_s,
             u"Кількість голосуючих акцій, які можуть бути набуті у разі виконання фінансових інструментів (шт.):"_s},
            {3, Edit::Choice, u"VOP_OWTY"_s, kOwn, &kOwning},
            {3, Edit::Number, u"VOP_PCT"_s, kSum},
            {3, Edit::Heading, {},
             u"7.2. Розмір прав за акціями на дату, коли порогове значення було досягнуто або перетнуто, щодо "
             u"фінансових інструментів, що на дату їх виконання не передбачають поставки акцій своєму власнику"_s},
            {3, Edit::Text, u"VRI_TYP"_s, kFi},
            {3, Edit::Date, u"VRI_EXP"_s, kExp},
            {3, Edit::Choice, u"VRI_BSDT"_s, kDeed, &kAction},
            {3, Edit::Choice, u"VRI_STL"_s, u"Розрахунок:"_s, &kSettle},
            {3, Edit::Choice, u"VRI_OWTY"_s, kOwn, &kOwning},
            {3, Edit::Number, u"VRI_QTY"_s, u"Кількість голосів (шт.)"_s},
            {3, Edit::Choice, u"VRI_BAS"_s, u"Базовий актив (акції або право голосу):"_s, &kBase},
            {3, Edit::Number, u"VRI_PCT"_s, kSum},
            {4, Edit::Heading, {}, u"9. У випадку голосування на підставі отриманої довіреності:"_s},
            {4, Edit::Text, u"PXY_NAME"_s,
             u"Прізвище, ім'я, по батькові фізичної особи або найменування юридичної особи:"_s},
            {4, Edit::Text, u"PXY_IDCD"_s, u"Ідентифікаційний код юридичної особи:"_s},
            {4, Edit::Number, u"PXY_VQTY"_s, u"Кількість голосів (шт.):"_s},
            {4, Edit::Number, u"PXY_VPCT"_s, u"Розмір прав голосу (у відсотках):"_s},
            {4, Edit::Date, u"PXY_ENDS"_s, u"Дата закінчення строку довіреності:"_s},
            {4, Edit::Text, u"PRNOKPP"_s, u"РНОКПП:"_s},
            {4, Edit::Text, u"PXY_UNZR"_s, u"УНЗР:"_s},
            {4, Edit::Heading, {}, u"* Якщо розмір дорівнює або перевищує порогове значення"_s},
            {5, Edit::Memo, u"OPYS"_s,
             u"10. Додаткова інформація, необхідна для повного і точного розкриття інформації про дію:"_s},
        });
        return r;
    }();
    return l;
}

// The constructor makes one tab for each name, in this order. The chain is put on the fourth, so a
// page inserted before it would also need the index there and the page numbers in lines() changed.
const QStringList kPages = {u"Відомості (п. 2, 3, 4)"_s, u"Відомості (п. 5, 6)"_s, u"Відомості (п. 7)"_s,
                            u"Відомості (п. 8, 9)"_s, u"Відомості (п. 10)"_s};

const QString kChainTable = u"Відомості про осіб, які входять до ланцюга володіння корпоративними правами юридичної "
                            u"особи, через яких особа (особи, що діють спільно) здійснює розпорядження акціями"_s;

// The chain grid's columns (the memo OPYS lies under the grid).
const QList<std::pair<QString, QString>>& chainColumns()
{
    // The order is that of the grid's columns. chainFields() takes its names from here, so a
    // column added is also copied to and from the working table.
    static const QList<std::pair<QString, QString>> c = {
        {u"CTL_NAME"_s, u"щодо фізичної особи - прізвище, ім’я, по батькові (за наявності), щодо юридичної особи – "
                        u"найменування"_s},
        {u"CTL_IDCD"_s, u"щодо юридичної особи – ідентифікаційний код юридичної особи – резидента або код/номер з "
                        u"торговельного, банківського чи судового реєстру, реєстраційного посвідчення місцевого органу "
                        u"влади іноземної держави про реєстрацію юридичної особи – нерезидента"_s},
        {u"RNOKPP"_s, u"РНОКПП"_s},
        {u"UNZR"_s, u"УНЗР"_s},
        {u"VSH_PCT"_s, u"Розмір пакета голосуючих акцій (у відсотках) (на дату, коли порогове значення було досягнуто "
                       u"або перетнуто)"_s},
        {u"VRT_PCT"_s, u"Кількість прав голосу за акціями* (у відсотках) (на дату, коли порогове значення було "
                       u"досягнуто або перетнуто)"_s},
        {u"VFI_PCT"_s, u"Кількість прав голосу за акціями, пов’язаних із фінансовими інструментами (у відсотках) (на "
                       u"дату, коли порогове значення було досягнуто або перетнуто)"_s},
        {u"VRT_ALL"_s, u"Усього (на дату, коли порогове значення було досягнуто або перетнуто)"_s},
    };
    return c;
}

// Required, in this order: the notice's fields with their dialog wording, then a chain row's.
const QList<std::pair<QString, QString>> kRequired = {
    {u"CTL_NAME"_s, u"Прізвище, ім'я, по батькові фізичної особи (за наявності) або найменування юридичної особи"_s},
    {u"CHDATE"_s, u"Дата, коли порогове значення було досягнуто або перетнуто"_s},
    {u"VSH_PCT"_s, u"Розмір пакета голосуючих акцій (у відсотках)"_s},
    {u"VRT_PCT"_s, u"Кількість прав голосу за акціями (у відсотках)"_s},
    {u"VFI_PCT"_s, u"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)"_s},
    {u"VRT_ALL"_s, u"Усього (4. Результат)"_s},
    {u"VALLSH"_s, u"Загальна кількість голосуючих акцій емітента станом на останню дату складення реєстру власників "
                  u"акцій (шт.)"_s},
};
// The identification code, RNOKPP and UNZR are not required of a chain row and may stay empty
// without a warning. The five fields here are the same as those the section's own check asks of
// the chain table.
const QList<std::pair<QString, QString>> kChainRequired = {
    {u"CTL_NAME"_s, u"Прізвище, ім'я, по батькові фізичної особи (за наявності) або найменування юридичної особи"_s},
    {u"VSH_PCT"_s, u"Розмір пакета голосуючих акцій (у відсотках)"_s},
    {u"VRT_PCT"_s, u"Кількість прав голосу за акціями (у відсотках)"_s},
    {u"VFI_PCT"_s, u"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)"_s},
    {u"VRT_ALL"_s, u"Усього"_s},
};

const QString kResultSum =
    u"Значення поля \"Усього\" в пункті 4 має дорівнювати сумі значень полів \"Розмір пакета голосуючих акцій (у "
    u"відсотках)\", \"Кількість прав голосу за акціями (у відсотках)\" та \"Кількість прав голосу за акціями, "
    u"пов'язаних із фінансовими інструментами (у відсотках)\" в пункті 4"_s;

// Sums compared exactly, each an empty field as 0: (terms, total, finding).
struct SumCheck {
    // The fields named here must be number boxes of the dialog, since a field of another kind is
    // counted as 0.
    QStringList terms;
    QString total;
    QString text;
};
// For example, VOP_PCT 1.5 and VRI_PCT 1 call for VFI_PCT 2.5; with VSH_PCT 10 and VRT_PCT 5,
// VRT_ALL must then be 17.5. The third entry applies the second one's rule to the previous
// notice's figures. VRO_PCT, the votes from other securities, is a term of none of them.
const QList<SumCheck> kSums = {
    {{u"VOP_PCT"_s, u"VRI_PCT"_s}, u"VFI_PCT"_s,
     u"Значення поля \"Кількість прав голосу за акціями, пов'язаних із фінансовими інструментами (у відсотках)\" має "
     u"дорівнювати сумі значень полів \"Сумарна кількість прав за акціями (у відсотках)\" в пунктах 7.1 та 7.2"_s},
    {{u"VSH_PCT"_s, u"VRT_PCT"_s, u"VFI_PCT"_s}, u"VRT_ALL"_s, kResultSum},
    {{u"VSH_PCTP"_s, u"VRT_PCTP"_s, u"VFI_PCTP"_s}, u"VRT_ALLP"_s, kResultSum},
};

// A figure of the notice in units of 10^-12 (the fields' decimals), from its value as the table
// keeps it (fmt::XmlNumber: its digits, never an exponent form), so that sums of decimals are
// compared exactly, not as binary fractions; 0 when empty.
__extension__ typedef __int128 Exact;
// 0.1 becomes 100000000000 and 0.2 becomes 200000000000, whose sum equals the 300000000000 of 0.3,
// while the same sum in doubles does not equal 0.3. The 128 bits are needed for the scale: a
// 64-bit integer would overflow at about 9.2 million.
Exact exact(const QVariant& value)
{
    if (value.isNull())
        return 0;
    const QString t = fmt::XmlNumber(value.toDouble());
    const bool negative = t.startsWith(u'-');
    // The sign is cut off and applied at the end. It can't be taken from the whole part, because
    // in -0.5 that part is just 0.
    const QStringView digits = QStringView(t).mid(negative ? 1 : 0);
    const qsizetype dot = digits.indexOf(u'.');
    const QStringView whole = dot < 0 ? digits : digits.left(dot);
    // Decimals past the twelfth are cut off, not rounded. Without a dot the fraction is empty and
    // counts as zeros.
    const QStringView fraction = dot < 0 ? QStringView() : digits.mid(dot + 1).left(12);
    // The digits are gathered as one integer, whole part first. digitValue() gives -1 for a
    // character that is no digit, so the text may hold nothing but digits, one dot and a leading
    // minus.
    Exact v = 0;
    for (const QChar ch : whole)
        v = v * 10 + ch.digitValue();
    // Runs twelve times however short the fraction is, filling up with zeros, so that the results
    // share one scale: 12.5 takes the digit 5 and eleven zeros and becomes 12500000000000.
    for (qsizetype i = 0; i < 12; ++i)
        v = v * 10 + (i < fraction.size() ? fraction[i].digitValue() : 0);
    return negative ? -v : v;
}

// The caption goes to the window's title bar, the label to the line of point 1 inside the dialog.
struct Holdchctl854Caption {
    QString caption;
    QString label;
};

Holdchctl854Caption captionOf(int reason)
{
    switch (reason) {
    case 2: {
        const QString t = u"Інформація про зміну осіб, яким належить право голосу за акціями, сумарна кількість прав "
                          u"за якими стає більшою, меншою або рівною пороговому значенню пакета акцій"_s;
        return {t, t};
    }
    case 3: {
        const QString t = u"Інформація про зміну осіб, які є власниками фінансових інструментів, пов'язаних з "
                          u"голосуючими акціями акціонерного товариства, у разі, якщо сумарна кількість прав за "
                          u"такими акціями стає більшою, меншою або рівною пороговому значенню пакета акцій"_s;
        return {t, t};
    }
    // Item 1, and whatever other number comes in. Only here do the two texts differ: the title has
    // an added word that the label lacks.
    default: {
        const QString t = u"Інформація про зміну акціонерів, яким належать голосуючі акції, розмір пакета яких стає "
                          u"більшим, меншим або рівним пороговому значенню пакета акцій"_s;
        return {t + u" ПАТ"_s, t};
    }
    }
}

} // namespace

TfAHoldchctl854::TfAHoldchctl854(int reason, const Values& record, const QList<data::FieldInfo>& fields,
                                 data::DataSet& chain, QWidget* parent)
    : QDialog(parent), chain_(chain)
{
    // Each box takes what its field keeps: a text its width, a number its width and decimals.
    auto fieldOf = [&fields](const QString& name) -> const data::FieldInfo* {
        // The name is compared without regard to case. A field the table does not have gives null,
        // and the boxes below are then made without its limits.
        for (const data::FieldInfo& f : fields)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    };
    const Holdchctl854Caption c = captionOf(reason);
    setWindowTitle(c.caption);
    setObjectName(u"TfAHoldchctl854"_s);
    auto* top = new QVBoxLayout(this);
    auto* reasonLabel = new QLabel(u"1. Зміст інформації: "_s + c.label, this);
    reasonLabel->setObjectName(u"lblReason"_s);
    reasonLabel->setWordWrap(true);
    top->addWidget(reasonLabel);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"PageControl1"_s);
    top->addWidget(tabs);
    QList<QFormLayout*> forms;
    // The forms are collected in tab order, so that a line of page n finds its form at index n -
    // 1.
    for (int p = 0; p < kPages.size(); ++p) {
        auto* page = new QWidget(tabs);
        auto* form = new QFormLayout(page);
        form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        forms << form;
        tabs->addTab(page, kPages[p]);
    }
    for (const FieldLine& l : lines()) {
        QFormLayout* form = forms[l.page - 1];
        QWidget* page = form->parentWidget();
        // A heading has no field, so it gets no entry in edits_ and takes no part in reading or
        // saving.
        if (l.kind == Edit::Heading) {
            auto* h = new QLabel(l.label, page);
            h->setWordWrap(true);
            form->addRow(h);
            continue;
        }
        QWidget* w = nullptr;
        const QString value = record.value(l.field);
        if (l.kind == Edit::Choice) {
            auto* box = new QComboBox(page);
            // The blank first entry, with an empty code, lets the user leave the choice open or
            // take it back.
            box->addItem(QString(), QString());
            for (const auto& [code, text] : *l.choices)
                box->addItem(text, code);
            // findData gives -1 for a code not in the list, which max turns into the blank entry.
            // In kOwning the code 2 selects index 2, while an unlisted 9 shows as blank and is
            // then read back as empty.
            box->setCurrentIndex(std::max(0, box->findData(value)));
            w = box;
        } else if (l.kind == Edit::Memo) {
            auto* memo = new QPlainTextEdit(value, page);
            w = memo;
        } else if (l.kind == Edit::Date) {
            // A date that is none is refused as it is typed, as in every window of the program.
            auto* date = new DateEdit(page);
            // A stored text that does not parse as a date leaves the box with a null date.
            date->setDate(DateEdit::parseDate(value).value_or(QDate()));
            w = date;
        } else if (l.kind == Edit::Number) {
            auto* number = new NumberEdit(page);
            const data::FieldInfo* f = fieldOf(l.field);
            // For a field not found, the size is given as 0, the decimals as -1 and no field
            // description is passed.
            number->setLimits(f ? f->size : 0, f ? f->decimals : -1,
                              f ? std::optional<data::FieldInfo>(*f) : std::nullopt);
            const std::optional<double> n = fmt::ParseNumber(value);
            // A text that is no number gives an empty value, but the text itself is handed over
            // with it.
            number->setValue(n ? QVariant(*n) : QVariant(), value);
            w = number;
        } else {
            auto* edit = new QLineEdit(value, page);
            // Only a string field with a known width limits the typing. A size of 0 must not reach
            // setMaxLength, which would then let nothing be typed.
            if (const data::FieldInfo* f = fieldOf(l.field); f && f->kind == data::FieldKind::String && f->size > 0)
                edit->setMaxLength(f->size);
            w = edit;
        }
        w->setObjectName(l.field);
        // The field name is the key by which record() and okClick find the box again, so a name
        // may stand only once in lines().
        edits_.insert(l.field, w);
        auto* label = new QLabel(l.label, page);
        label->setWordWrap(true);
        form->addRow(label, w);
    }
    // Point 8, the chain, heads page 4: its rows under the program's navigator, each row's memo below.
    QFormLayout* chainPage = forms[3];
    auto* chainBox = new QWidget(chainPage->parentWidget());
    auto* chainLayout = new QVBoxLayout(chainBox);
    chainLayout->addWidget(new QLabel(u"8. "_s + kChainTable + u':', chainBox));
    // Whatever table name a control asks for, it is given the working chain, so the grid and the
    // memo below share one cursor and the memo follows the selected row.
    form::FormBuilder builder(*this, {.dataSet = [this](const QString&) { return &chain_; }});
    QList<form::GridColumn> columns;
    for (const auto& [field, title] : chainColumns())
        columns.append({.field = field, .caption = title, .width = 150});
    chainLayout->addWidget(builder.control({.kind = form::Kind::Grid, .name = u"DBGrid1"_s, .columns = columns},
                                           chain_.name(), chainBox));
    // This is the chain row's OPYS. The notice has a field of the same name on page 5, whose box
    // already bears it as object name, so this control is called DBMemo1.
    chainLayout->addWidget(
        builder.control({.kind = form::Kind::Memo, .field = u"OPYS"_s, .name = u"DBMemo1"_s}, chain_.name(), chainBox));
    // Kept for okClick, which must tell whether a cell of this grid is being typed in.
    chainGrid_ = chainBox->findChild<QTableView*>(u"DBGrid1"_s);
    // The page's own lines were added in the loop above, so the chain is inserted at row 0 to
    // stand over point 9.
    chainPage->insertRow(0, chainBox);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(u"ОК"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"btnOk"_s);
    auto* cancel = buttons->addButton(u"Відміна"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"btnCancel"_s);
    // The accept role alone does not close the dialog, as the box's accepted signal is not
    // connected. Pressing the button leads to okClick, and only that calls accept() once the
    // checks pass. Cancelling rejects at once, without checks.
    connect(ok, &QPushButton::clicked, this, &TfAHoldchctl854::okClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    top->addWidget(buttons);
}

TfAHoldchctl854::~TfAHoldchctl854() = default;

QStringList TfAHoldchctl854::recordFields()
{
    QStringList f;
    // Headings are the lines without a field name. The result names the fields the caller loads
    // before the dialog opens.
    for (const FieldLine& l : lines())
        if (!l.field.isEmpty())
            f << l.field;
    return f;
}

QStringList TfAHoldchctl854::chainFields()
{
    QStringList f;
    for (const auto& [field, title] : chainColumns())
        f << field;
    // The memo is no column of the grid, so it is added here by hand. The link to the notice is
    // not in the list, and the caller sets it itself.
    return f << u"OPYS"_s;
}

TfAHoldchctl854::Values TfAHoldchctl854::record() const
{
    Values v;
    // The kind of widget decides how its value becomes text: a choice gives its code and not the
    // text shown, a number its parsed value, or an empty string when there is none. An empty
    // string is what okClick takes as not filled in.
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        if (auto* box = qobject_cast<QComboBox*>(it.value()))
            v.insert(it.key(), box->currentData().toString());
        else if (auto* date = qobject_cast<DateEdit*>(it.value()))
            v.insert(it.key(), DateEdit::format(date->date()));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(it.value()))
            v.insert(it.key(), memo->toPlainText());
        else if (auto* number = qobject_cast<NumberEdit*>(it.value())) // as the box read it ("1 000": 1000)
            v.insert(it.key(), number->value().isNull() ? QString() : fmt::FloatToStr(number->value().toDouble()));
        else if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            v.insert(it.key(), edit->text());
    }
    return v;
}

QList<TfAHoldchctl854::Values> TfAHoldchctl854::chain() const
{
    QList<Values> rows;
    // Reads what the data set holds at this moment. A row still being edited has to be posted
    // first, as okClick does.
    ForEachRow(chain_, [&] {
        Values v;
        for (const QString& f : chainFields())
            v.insert(f, FieldText(chain_, f));
        rows << v;
    });
    return rows;
}

void TfAHoldchctl854::okClick()
{
    // A number still being typed is judged first, as leaving its box does: a refused one goes back.
    if (auto* typing = qobject_cast<ValueEdit*>(focusWidget()))
        typing->clearFocus();
    const Values v = record();
    // Stops at the first empty field, so one press of the button gives one such warning. A figure
    // of 0 counts as filled in, because only an empty text is refused.
    for (const auto& [field, label] : kRequired)
        if (v.value(field).isEmpty()) {
            msg::warning(this, u"Не заповнене поле \"%1\""_s.arg(label));
            return;
        }
    // The boxes' values are summed, not their shown texts, which put a small per cent in exponent form.
    const auto figure = [this](const QString& field) {
        const auto* box = qobject_cast<const NumberEdit*>(edits_.value(field));
        return box ? exact(box->value()) : Exact(0);
    };
    for (const SumCheck& s : kSums) {
        Exact sum = 0;
        for (const QString& term : s.terms)
            sum += figure(term);
        // A difference is reported, but the checks go on and the dialog can still be accepted with
        // it. Up to three such messages may come one after another. Where the terms and the total
        // are all empty, both sides are 0 and nothing is said.
        if (sum != figure(s.total))
            msg::warning(this, s.text);
    }
    // The two ISINs are optional: an empty one passes, and a filled one must have the right form,
    // or the dialog stays open.
    for (const QString& field : {u"VSH_ISIN"_s, u"VRT_ISIN"_s})
        if (!v.value(field).isEmpty() && !IsIsin(v.value(field))) {
            msg::warning(this, u"Значення поля \"Міжнародний ідентифікаційний номер цінних паперів\" має невірний "
                               u"формат"_s);
            return;
        }
    // A cell still being typed is committed first, as its editor losing the focus does, and the
    // row it edits posted, as the navigator's post does.
    if (QWidget* typing = focusWidget(); typing && chainGrid_->viewport()->isAncestorOf(typing))
        chainGrid_->setFocus();
    // Only a row in edit or insert state is posted; in browse state there is nothing to post.
    if (chain_.state() == data::DataSet::State::Edit || chain_.state() == data::DataSet::State::Insert)
        chain_.post();
    // Taken after the post, so that the row just typed is among those checked.
    const QList<Values> rows = chain();
    if (rows.isEmpty()) {
        msg::warning(this, u"В таблиці \"%1\" має бути внесений хоча б один запис"_s.arg(kChainTable));
        return;
    }
    // Row by row, and within a row in the order of kChainRequired, so the first gap in the table
    // is the one reported.
    for (int r = 0; r < rows.size(); ++r)
        for (const auto& [field, label] : kChainRequired)
            if (rows[r].value(field).isEmpty()) {
                // Record numbers count from 1 and the list from 0. The cursor is moved before the
                // message, so that the row to be filled in is the current one in the grid.
                chain_.setRecNo(r + 1);
                msg::warning(this, u"В таблиці \"%1\" не заповнене поле \"%2\""_s.arg(kChainTable, label));
                return;
            }
    // Reached only when the required fields, the ISINs and the chain have passed. The caller reads
    // record() and chain() after this, while the dialog still exists.
    accept();
}

} // namespace vz
