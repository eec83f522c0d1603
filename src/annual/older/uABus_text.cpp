/*
 * Describes a window of long texts that all sit in one table row. The list in texts() is the
 * single source: it gives the memo controls, their labels, their places in the check and the
 * printout, and the set of memos whose font is scaled. The record is built from it once, at the
 * first record() call. When the window is shown, FormShow() ties the two buttons to the scaling,
 * which changes the widgets' fonts and leaves the data alone.
 */
#include "annual/older/uABus_text.h"

#include "annual/older/OlderSection.h"
#include "print/sections/OlderSecuritiesLayouts.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

using form::Kind;
using section::ValueKind;

// The texts in the order of the check and the printout, each named as the check names it.
const QList<std::pair<QString, QString>>& texts()
{
    // The position in this list is the place in both the check and the printout. Inserting a text
    // in the middle renumbers those after it, so the print layout has to change with it. The first
    // entry also lends its memo as the reference for the font size.
    static const QList<std::pair<QString, QString>> all{
        {u"HISTORY"_s, u"Важливі події розвитку"_s},
        {u"ORG_STR"_s, u"Організаційна структура емітента"_s},
        // The first letter of "cередньооблікову" is the Latin one, as the check has it.
        {u"SERCHIS"_s, u"Інформація про cередньооблікову чисельність штатних працівників..."_s},
        {u"NEZAL"_s, u"Інформація про належність емітента до будь-яких об'єднань підприємств..."_s},
        {u"SPDIYAL"_s, u"Інформація про спільну діяльність, яку емітент проводить з іншими ..."_s},
        {u"PROPOZ"_s, u"Будь-які пропозиції щодо реорганізації з боку третіх осіб"_s},
        {u"OBL_POL"_s, u"Опис обраної облікової політики"_s},
        {u"PRODUKT"_s, u"Інформація про основні види продукції або послуг, що їх виробляє чи надає емітент"_s},
        {u"PRYDBAN"_s, u"Інформація про основні придбання або відчуження активів за останні п'ять років"_s},
        {u"PRAVO"_s, u"Інформація про правочини з власниками істотної участі..."_s},
        {u"OSN_ZASB"_s, u"Інформація про основні засоби емітента"_s},
        {u"PROBLEM"_s, u"Інформація щодо проблем, які впливають на діяльність емітента"_s},
        {u"SHTRAF"_s, u"Інформація про факти виплати штрафних санкцій"_s},
        {u"FIN_POL"_s, u"Опис обраної політики щодо фінансування діяльності емітента"_s},
        {u"DOGOVOR"_s, u"Інформація про вартість укладених, але ще не виконаних договорів"_s},
        {u"STRATEG"_s, u"Стратегія подальшої діяльності емітента щонайменше на рік"_s},
        {u"DOSLID"_s, u"Опис політики емітента щодо досліджень та розробок"_s},
        {u"SUD_SPRV"_s, u"Інформація щодо судових справ"_s},
        {u"INSHE"_s, u"Інша інформація"_s},
    };
    return all;
}

// Fields of the earlier layout that the current one no longer has.
const QStringList Dropped{u"AUDIT"_s};
// These names link the buttons in the record with the handlers attached in FormShow(), so both
// sides must use the same constants.
const QString ScalePlus = u"sbScalePlus"_s;
const QString ScaleMinus = u"sbScaleMinus"_s;

section::SectionSpec businessRecord()
{
    form::FormSpec w{.heading = u"XI. Опис бізнесу"_s,
                     .okCaption = u"Ok"_s,
                     .buttons = {{.kind = Kind::Button, .label = u"+"_s, .hint = u"Збільшення розміру шрифта"_s,
                                  .name = ScalePlus},
                                 {.kind = Kind::Button, .label = u"-"_s, .hint = u"Зменшення розміру шрифта"_s,
                                  .name = ScaleMinus}},
                     .minimumSize = QSize(900, 700)};
    int place = 0;
    for (const auto& [field, caption] : texts()) {
        // Counted up before use, so places start at 1: HISTORY gets 1 and INSHE 19.
        ++place;
        w.controls << form::Control{.kind = Kind::Memo,
                                    .field = field,
                                    .label = caption,
                                    .use = {.check = place, .print = place, .printAs = ValueKind::Memo}};
    }
    section::SectionSpec s = section::declared(older::olderSection({
        .className = u"TfABus_text"_s,
        .slot = 20,
        .caption = u"13. Опис бізнесу"_s,
        .flag = u"INF_22"_s,
        .tables = {{.table = u"Bus_text"_s,
                    .carrySkip = Dropped,
                    .upgradeProbe = u"SERCHIS"_s,
                    .upgradeSkip = Dropped,
                    .upgradeAside = u"BustextO"_s}},
        .window = w,
        .check = {.header = u"13. Опис бізнесу:"_s, .currentRow = true},
        .print = {.text = LayoutABus_textText},
    }));
    return s;
}

constexpr int Step = 2;
constexpr int Smallest = 8;

} // namespace

TfABus_text::TfABus_text(QWidget* parent) : Section(record(), parent) {}

TfABus_text::~TfABus_text() = default;

const section::SectionSpec& TfABus_text::record()
{
    static const section::SectionSpec s = businessRecord();
    return s;
}

// Takes the font of the first memo, changes its size and gives the result to each memo, which
// keeps them alike even if one differed before. Since the whole font is set, family and weight
// follow the first memo too.
void TfABus_text::scale(int step)
{
    auto* reference = view()->widgetAs<QPlainTextEdit>(texts().first().first);
    if (!reference)
        return;
    QFont font = reference->font();
    const int size = font.pointSize() + step;
    // A step that would end below the limit is dropped, not cut to it: from 10 points minus gives
    // 8, but from 9 it would give 7, so the size stays 9. A font sized in pixels reports -1 points
    // and is left alone as well.
    if (size < Smallest)
        return;
    font.setPointSize(size);
    for (const auto& [field, caption] : texts())
        if (auto* memo = view()->widgetAs<QPlainTextEdit>(field))
            memo->setFont(font);
}

void TfABus_text::sbScalePlusClick()
{
    scale(Step);
}

void TfABus_text::sbScaleMinusClick()
{
    scale(-Step);
}

void TfABus_text::FormShow()
{
    view()->on(ScalePlus, [this] { sbScalePlusClick(); });
    view()->on(ScaleMinus, [this] { sbScaleMinusClick(); });
}

} // namespace vz
