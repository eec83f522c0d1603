/*
 * Line edits that hold a typed value beside their text, with DateEdit and NumberEdit supplying the
 * parsing. A typed change goes through parse(): a readable text updates value_, an unreadable one
 * leaves the last value standing. When editing ends, a readable text becomes the new start pair of
 * value and text; an unreadable one is put back to that pair and a message box says why.
 * setValue() and the calendar's choice set the start pair directly.
 */
#include "framework/widgets/ValueEdits.h"

#include "framework/widgets/MessageBoxes.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/data/FieldValues.h"

#include <QAction>
#include <QCalendarWidget>
#include <QIcon>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace vz {

// ---- ValueEdit ----

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &ValueEdit::onTextChanged);
    connect(this, &QLineEdit::editingFinished, this, &ValueEdit::onEditingFinished);
}

void ValueEdit::setValue(const QVariant& value, const QString& text)
{
    // A null of a given type becomes an untyped one, so the two count as the same empty value in
    // take().
    const QVariant v = value.isNull() ? QVariant() : value;
    startValue_ = v;
    startText_ = text;
    if (this->text() != text) {
        // The text shows the value given, whatever parsing it again would say.
        settingText_ = true;
        setText(text);
        settingText_ = false;
    }
    take(v);
}

void ValueEdit::commitChosen(const QVariant& value, const QString& text)
{
    // setText() already parses the text and may emit; take() then emits again only if the chosen
    // value differs from the parsed one.
    setText(text);
    take(value);
    startValue_ = value_;
    startText_ = this->text();
}

void ValueEdit::onTextChanged(const QString& text)
{
    if (settingText_)
        return;
    if (const auto v = parse(text))
        take(*v);
}

void ValueEdit::take(const QVariant& value)
{
    // Nullness is compared on its own, so that an empty value and a zero are told apart whatever
    // QVariant's comparison says.
    if (value_.isNull() == value.isNull() && value_ == value)
        return;
    value_ = value;
    emit valueChanged(value_);
}

void ValueEdit::onEditingFinished()
{
    // The box takes the focus from the edit, which can end the editing once more; that nested call
    // must not open a second box.
    if (refusing_)
        return;
    const QString typed = text();
    if (!parse(typed)) {
        // Back to what the editing began with, before the box takes the focus. A grid's view may
        // close the edit while the box is up (Enter ends a cell's editing once its key is handled):
        // the edit is freed only after the box (release).
        refusing_ = true;
        setText(startText_);
        // Putting the text back has parsed it again; this restores the exact start value, which
        // may differ from what the text parses to.
        take(startValue_);
        const QPointer<ValueEdit> self(this);
        msg::error(this, refusal(typed));
        if (!self)
            return;
        refusing_ = false;
        if (released_)
            deleteLater();
        return;
    }
    // A date typed as 15032024 becomes 15.03.2024 once the editing ends; an empty result leaves
    // the typed text alone.
    const QString shown = committedText(value_);
    if (!shown.isEmpty() && shown != typed)
        setText(shown);
    startValue_ = value_;
    startText_ = text();
}

// Frees the edit, or while its refusal box is up leaves that to onEditingFinished, which is still
// running on this object.
void ValueEdit::release()
{
    if (refusing_)
        released_ = true;
    else
        deleteLater();
}

// ---- DateEdit ----

DateEdit::DateEdit(QWidget* parent) : ValueEdit(parent)
{
    calendarAction_ = addAction(QIcon::fromTheme(u"x-office-calendar"_s, style()->standardIcon(QStyle::SP_ArrowDown)),
                                QLineEdit::TrailingPosition);
    calendarAction_->setObjectName(u"actCalendar"_s);
    calendarAction_->setToolTip(u"Календар"_s);
    connect(calendarAction_, &QAction::triggered, this, &DateEdit::showCalendar);
}

void DateEdit::setDate(const QDate& date)
{
    setValue(date.isValid() ? QVariant(date) : QVariant(), format(date));
}

QString DateEdit::format(const QDate& date)
{
    return date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : QString();
}

// There are three results: no value for an unreadable text, an invalid QDate for an empty one,
// which is accepted, and else the date.
std::optional<QDate> DateEdit::parseDate(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    // Typed without the dots: ddMMyyyy reads as the dotted form does.
    static const QRegularExpression digits(u"^(\\d{2})(\\d{2})(\\d{4})$"_s);
    if (const QRegularExpressionMatch m = digits.match(t); m.hasMatch())
        t = m.captured(1) + u'.' + m.captured(2) + u'.' + m.captured(3);
    const QDate d = fmt::StrToDate(t);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QVariant> DateEdit::parse(const QString& text) const
{
    const auto d = parseDate(text);
    if (!d)
        return std::nullopt;
    return d->isValid() ? QVariant(*d) : QVariant();
}

QString DateEdit::refusal(const QString& text) const
{
    // 31.02.2024 has the shape but no such day and gets the short message; "abc" also gets the
    // hint on the format.
    static const QRegularExpression shape(u"^(\\d{1,2}\\.\\d{1,2}\\.\\d{4}|\\d{8})$"_s);
    const QString t = text.trimmed();
    if (shape.match(t).hasMatch())
        return u"Невірна дата: %1"_s.arg(t); // the shape of a date, but no such day
    return u"Невірна дата: %1\nДату вводять як день.місяць.рік, наприклад 15.03.2024 або 15032024"_s.arg(t);
}

QString DateEdit::committedText(const QVariant& value) const
{
    return format(value.toDate());
}

void DateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setObjectName(u"calDate"_s);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setFirstDayOfWeek(Qt::Monday);
        auto chosen = [this](QDate d) {
            calendar_->hide();
            commitChosen(d, format(d));
        };
        connect(calendar_, &QCalendarWidget::clicked, this, chosen);
        connect(calendar_, &QCalendarWidget::activated, this, chosen);
    }
    calendar_->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

// ---- NumberEdit ----

NumberEdit::NumberEdit(QWidget* parent) : ValueEdit(parent) {}

// A width of 0 or less means no limit on length, negative decimals no limit on the fraction. Text
// already in the edit is not checked again here.
void NumberEdit::setLimits(int width, int decimals, std::optional<data::FieldInfo> field)
{
    width_ = width;
    decimals_ = decimals;
    field_ = std::move(field);
}

namespace {

// The number as typed without the blanks between thousands.
QString ungrouped(const QString& text)
{
    QString s;
    for (const QChar c : text)
        if (!c.isSpace() && c != QChar(0x202F))
            s += c;
    return s;
}

} // namespace

// Turns the exception of requireWhole into its message; an empty string means the number passed or
// no field is set.
QString NumberEdit::notWhole(const QString& number) const
{
    if (!field_)
        return {};
    try {
        data::values::requireWhole(*field_, number);
    } catch (const PlatformError& e) {
        return e.message();
    }
    return {};
}

NumberEdit::Fault NumberEdit::faultOf(const QString& text) const
{
    const QString s = ungrouped(text);
    if (s.isEmpty())
        return Fault::None;
    static const QRegularExpression shape(u"^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"_s);
    const auto n = fmt::ParseNumber(s);
    if (!shape.match(s).hasMatch() || !n)
        return Fault::NotANumber;
    const qsizetype point = std::max(s.indexOf(u'.'), s.indexOf(u','));
    QString fraction = point < 0 ? QString() : s.mid(point + 1);
    // Trailing zeros don't count: 2,50 fits 1 decimal and 2,0 counts as whole.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (decimals_ == 0 && !fraction.isEmpty())
        return Fault::Fraction;
    if (decimals_ > 0 && fraction.size() > decimals_)
        return Fault::Decimals;
    // The width is that of the number written out, sign and point included: with 2 decimals 1234
    // becomes 1234.00, 7 characters, and fails a width of 6.
    const int shown = decimals_ >= 0 ? decimals_ : int(fraction.size());
    if (width_ > 0 && QString::number(*n, 'f', shown).size() > width_)
        return Fault::Width;
    if (!notWhole(s).isEmpty())
        return Fault::NotWhole;
    return Fault::None;
}

std::optional<QVariant> NumberEdit::parse(const QString& text) const
{
    if (faultOf(text) != Fault::None)
        return std::nullopt;
    const auto n = fmt::ParseNumber(text);
    return n ? QVariant(*n) : QVariant();
}

QString NumberEdit::refusal(const QString& text) const
{
    const QString t = text.trimmed();
    // The fault is worked out again from the text, so the message follows the same tests, in the
    // same order, as parse().
    switch (faultOf(text)) {
    case Fault::Fraction: return u"Невірне число: %1 (поле приймає лише ціле число)"_s.arg(t);
    case Fault::Decimals: return u"Невірне число: %1 (знаків після коми не більше %2)"_s.arg(t).arg(decimals_);
    case Fault::Width: return u"Невірне число: %1 (завелике для цього поля)"_s.arg(t);
    case Fault::NotWhole:
        return notWhole(ungrouped(text));
    default: return u"Невірне число: %1"_s.arg(t);
    }
}

} // namespace vz
