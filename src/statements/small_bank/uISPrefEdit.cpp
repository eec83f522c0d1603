#include "statements/small_bank/uISPrefEdit.h"

#include "print/statements/BankLayouts.h"

#include "framework/sections/FormBuilder.h"
#include "framework/widgets/MessageBoxes.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldValues.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace vz::smallbank {

QString ReferenceFormCaption()
{
    return u"Код форми фінансової звітності, стаття з якої посилається на примітку"_s;
}

QString ReferencePointCaption()
{
    return u"Код статті (рядка) форми фінансової звітності, яка посилається на примітку"_s;
}

QString ReferencePointNNCaption()
{
    return u"Номер за порядком додаткової (доданої) статті (рядка) форми фінансової звітності, яка посилається на "
           u"примітку"_s;
}

bool HoldsLineCode(const QString& point)
{
    // Searched, not anchored: "1000X" holds one.
    static const QRegularExpression code(u"[0-9A-Z]{4}"_s);
    return code.match(point).hasMatch();
}

TfISPrefEdit::TfISPrefEdit(data::DataSet& references, QWidget* parent) : QDialog(parent), references_(references)
{
    setObjectName(u"TfISPrefEdit"_s);
    using form::Control;
    using form::Kind;
    QList<Control> controls{
        {.kind = Kind::Edit, .label = u"Номер примітки за порядком:"_s, .readOnly = true, .name = u"editNN"_s},
        {.kind = Kind::Choice, .label = ReferenceFormCaption() + u':', .name = u"editForm"_s},
        // As wide as the table's field, so that what passes here is saved whole.
        {.kind = Kind::Edit, .label = ReferencePointCaption() + u':', .maxLength = 10, .name = u"editPoint"_s},
        {.kind = Kind::Edit, .label = ReferencePointNNCaption() + u':', .maxLength = 5, .name = u"editPointNN"_s}};
    for (const auto& [code, name] : NoteStatements())
        controls[1].choices << std::pair{code, name};
    form::FormSpec w;
    w.caption = u"Примітки до фінансової звітності"_s;
    w.controls = controls;
    w.okButton = u"btnOk"_s;
    w.okCaption = u"OК"_s;
    w.buttons = {{.kind = Kind::Button, .label = u"Відміна"_s, .name = u"btnCancel"_s}};
    w.minimumSize = QSize(640, 0);
    form::FormHandlers handlers;
    handlers.ok = [this] { btnOkClick(); };
    handlers.actions = {{u"btnCancel"_s, [this] { reject(); }}};
    form::FormBuilder builder(*this, form::FormSources{.dataSet = [](const QString&) -> data::DataSet* { return nullptr; }});
    form::FormView& view = builder.build(w, handlers);
    editNN = view.widgetAs<QLineEdit>(u"editNN"_s);
    editForm = view.widgetAs<QComboBox>(u"editForm"_s);
    editPoint = view.widgetAs<QLineEdit>(u"editPoint"_s);
    editPointNN = view.widgetAs<QLineEdit>(u"editPointNN"_s);
    editForm->setCurrentIndex(-1);
    // The added line's number goes into a number field: digits only.
    editPointNN->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), editPointNN));
    view.okButton()->setDefault(true);
}

void TfISPrefEdit::SetFormCode(const QString& Code)
{
    editForm->setCurrentIndex(Code.isEmpty() ? -1 : editForm->findData(Code));
}

QString TfISPrefEdit::GetFormCode() const
{
    return editForm->currentIndex() < 0 ? QString() : editForm->currentData().toString();
}

bool TfISPrefEdit::duplicate() const
{
    if (!references_.isActive() || references_.isEmpty())
        return false;
    const auto form = references_.findField(u"FORM"_s);
    const auto point = references_.findField(u"POINT"_s);
    const auto pointNN = references_.findField(u"POINT_NN"_s);
    if (!form || !point || !pointNN)
        return false;
    const auto text = [this](int row, const data::Field& f) {
        return data::values::asString(f.kind(), references_.rowValue(row, f.index()));
    };
    const auto equal = [&](int row) {
        return text(row, *form) == GetFormCode() && text(row, *point) == editPoint->text()
            && text(row, *pointNN) == editPointNN->text();
    };
    // Read without moving the note's cursor.
    const bool currentEqual = equal(references_.recNo() - 1);
    int count = 0;
    for (int row = 0; row < references_.recordCount(); ++row)
        count += equal(row) ? 1 : 0;
    return count > 0 && (EditMode == 0 || !currentEqual);
}

void TfISPrefEdit::btnOkClick()
{
    if (!HoldsLineCode(editPoint->text())) {
        msg::error(this, u"Поле \""_s + ReferencePointCaption()
                             + u"\" невірно заповнене. Текст має містити 4 символи від 0 до 9 або від A до Z"_s);
        return;
    }
    if (editPointNN->text().isEmpty())
        editPointNN->setText(u"0"_s);
    if (duplicate()) {
        msg::error(this, u"Посилання на таку форму фінансової звітності, код статті та номер за порядком "
                         u"додаткової статті вже існує для даної примітки"_s);
        return;
    }
    accept();
}

} // namespace vz::smallbank
