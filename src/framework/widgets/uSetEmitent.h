#pragma once
// Asks for the issuer kind of an annual report whose title table does not say it.

#include <QDialog>

class QPushButton;

namespace vz {

class RadioGroup;

class TSetEmitentForm final : public QDialog {
    Q_OBJECT
public:
    explicit TSetEmitentForm(QWidget* parent = nullptr);

    // Index of the checked item of rgAE_type.
    int itemIndex() const;
    void setItemIndex(int index);

    RadioGroup* rgAE_type;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

} // namespace vz
