#pragma once
// One reference of a bank note: the statement, its line code and the number of its added line,
// refused while the line code holds no four digits or capital Latin letters in a row, or while the
// note already has a reference of the same values.

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

namespace vz::data {
class DataSet;
}

namespace vz::smallbank {

// The reference's fields as the notes window, this dialog and the check name them.
QString ReferenceFormCaption();
QString ReferencePointCaption();
QString ReferencePointNNCaption();
// Whether a line code holds four digits or capital Latin letters in a row, anywhere in it.
bool HoldsLineCode(const QString& point);

class TfISPrefEdit final : public QDialog {
    Q_OBJECT
public:
    // `references`: the note's references as the notes window shows them, for the duplicate test.
    explicit TfISPrefEdit(data::DataSet& references, QWidget* parent = nullptr);

    QLineEdit* editNN = nullptr;
    QComboBox* editForm = nullptr;
    QLineEdit* editPoint = nullptr;
    QLineEdit* editPointNN = nullptr;
    // 0 while a reference is added, 1 while the current one is edited.
    int EditMode = 0;

    // Selects the statement of that code; nothing is selected for a code outside the list.
    void SetFormCode(const QString& Code);
    // The code of the selected statement; empty when none is.
    QString GetFormCode() const;

    // "OК": the values checked, the dialog closed only when they pass.
    void btnOkClick();

private:
    bool duplicate() const;

    data::DataSet& references_;
};

} // namespace vz::smallbank
