/*
 * Builds the dialog for one bank note from a form specification and keeps the number and text
 * widgets in public pointers, through which the code that opens it reaches both values.
 */
#include "statements/small_bank/uISPrymEdit.h"

#include "framework/sections/FormBuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vz::smallbank {

TfISPrymEdit::TfISPrymEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TfISPrymEdit"_s);
    using form::Control;
    using form::Kind;
    form::FormSpec w;
    w.caption = u"Примітки до фінансової звітності"_s;
    w.controls = {
        {.kind = Kind::Edit, .label = u"Номер примітки за порядком:"_s, .readOnly = true, .name = u"editNN"_s},
        {.kind = Kind::Memo, .label = u"Текст примітки:"_s, .name = u"memoPRYM"_s}};
    w.okButton = u"btnOk"_s;
    w.okCaption = u"OК"_s;
    w.buttons = {{.kind = Kind::Button, .label = u"Відміна"_s, .name = u"btnCancel"_s}};
    w.minimumSize = QSize(640, 420);
    form::FormHandlers handlers;
    handlers.actions = {{u"btnCancel"_s, [this] { reject(); }}};
    // The controls are bound by name and carry no field, so the data set lookup can answer null; a
    // control given a field here would have no set behind it.
    form::FormBuilder builder(*this, form::FormSources{.dataSet = [](const QString&) -> data::DataSet* { return nullptr; }});
    form::FormView& view = builder.build(w, handlers);
    editNN = view.widgetAs<QLineEdit>(u"editNN"_s);
    memoPRYM = view.widgetAs<QPlainTextEdit>(u"memoPRYM"_s);
    view.okButton()->setDefault(true);
}

} // namespace vz::smallbank
