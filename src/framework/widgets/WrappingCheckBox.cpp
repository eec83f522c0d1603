/*
 * Draws a check box whose caption wraps beside the indicator, and works out the height that takes.
 * paintEvent draws the indicator, text and focus frame itself instead of leaving them to the base
 * class. A layout gets a width from sizeHint and the matching height from heightForWidth;
 * measuring and painting share the same indent, so they must change together.
 */
#include "framework/widgets/WrappingCheckBox.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vz {

namespace {
// The widest a wrapping caption asks for; the layout may give it more or less.
constexpr int PreferredWidth = 600;
} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& name, const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setObjectName(name);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::heightForWidth(int width) const
{
    // The caption wraps in the width left after the indent, at least 1 pixel; the 100000 just
    // keeps height from limiting it. The added 4 covers the 2 pixels painting leaves above the
    // text and 2 below, so 48 pixels of text give 52.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - indent()), 100000),
                                                  Qt::TextWordWrap, this->text());
    return qMax(text.height(), indicatorSize().height()) + 4;
}

QSize WrappingCheckBox::sizeHint() const
{
    // With an indent of 20, a caption 300 wide asks for 324; one 900 wide stops at 600 and wraps.
    const int width = qMin(indent() + fontMetrics().horizontalAdvance(text()) + 4, PreferredWidth);
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    const int width = indent() + 120;
    return {width, heightForWidth(width)};
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.text.clear();
    // Placed at the top rather than centred, so that the box stands beside the caption's first
    // line.
    indicator.rect = QRect(QPoint(0, 2), indicatorSize());
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    const QRect textRect = rect().adjusted(indent(), 2, 0, 0);
    style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(), isEnabled(),
                          text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(-1, -1, 1, 1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QSize WrappingCheckBox::indicatorSize() const
{
    return {style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
            style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)};
}

int WrappingCheckBox::indent() const
{
    return indicatorSize().width() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QCheckBox* checkBox(const QString& name, const QString& text, QWidget* parent)
{
    if (text.size() > OneLineCaption)
        return new WrappingCheckBox(name, text, parent);
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace vz
