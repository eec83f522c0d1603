#pragma once
// One bank note's text, under its order number; the text is taken as typed.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace vz::smallbank {

class TfISPrymEdit final : public QDialog {
    Q_OBJECT
public:
    explicit TfISPrymEdit(QWidget* parent = nullptr);

    QLineEdit* editNN = nullptr;
    QPlainTextEdit* memoPRYM = nullptr;
};

} // namespace vz::smallbank
