#pragma once
// The small dialog of "Додати новий": asks for the identification code of a new issuer.

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vz::app {

class TfNewEmitent final : public QDialog {
    Q_OBJECT
public:
    explicit TfNewEmitent(QWidget* parent = nullptr);

    QLabel* lEdrpou = nullptr;
    QLineEdit* eEdrpou = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bCancel = nullptr;

    // The typed code without surrounding blanks.
    QString edrpou() const;
};

} // namespace vz::app
