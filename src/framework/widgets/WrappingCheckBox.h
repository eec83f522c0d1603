#pragma once
// A check box whose caption wraps onto further lines, for the flags worded at length: a window
// keeps its width instead of growing to the caption's one line. Clicking the caption toggles the
// box as usual.

#include <QCheckBox>

namespace vz {

class WrappingCheckBox final : public QCheckBox {
public:
    WrappingCheckBox(const QString& name, const QString& text, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QSize indicatorSize() const;
    int indent() const;
};

// Captions of up to this many characters fit on one line wherever a window puts them.
constexpr int OneLineCaption = 60;

// A plain check box for a short caption, a wrapping one for a longer caption.
QCheckBox* checkBox(const QString& name, const QString& text, QWidget* parent);

} // namespace vz
