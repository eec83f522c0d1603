#pragma once
// Line edits for dates and numbers that take the text as the user types it (no mask) and either
// store exactly what it says or refuse it with a message.

#include "platform/data/DataSet.h"

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QVariant>
#include <optional>

class QCalendarWidget;

namespace vz {

// The shared behaviour: while the text reads as a value, that value is the edit's value (and
// valueChanged tells it at once, so a bound dataset holds it before anything reads the row);
// text that does not read as a value changes nothing. When editing ends (Enter, focus leaving)
// with text that is no value, the user is told why and the edit shows again the value it had
// when the editing began.
class ValueEdit : public QLineEdit {
    Q_OBJECT
public:
    QVariant value() const { return value_; } // null for an empty edit

    // Shows `value` as `text` and starts a new editing from it.
    void setValue(const QVariant& value, const QString& text);

    // Whether the text reads as a value: while it does not, value() is the last text that did,
    // which a grid's cell must not take.
    bool readsAsValue() const { return parse(text()).has_value(); }
    // Frees the edit, once a refusal it is showing has been answered: a grid's view closes and
    // frees its cell's editor when the editing ends, which may be while the refusal's box is up.
    void release();
    // Gives up what was typed since the editing began, as Escape in a grid's cell does: nothing is
    // left to refuse.
    void revert() { setValue(startValue_, startText_); }

signals:
    void valueChanged(const QVariant& value); // the value changed, by the user or the program

protected:
    explicit ValueEdit(QWidget* parent = nullptr);

    // What the text says: a value, a null QVariant for blank text, or nothing when it is no value.
    virtual std::optional<QVariant> parse(const QString& text) const = 0;
    // Why the text was refused, as the user is told.
    virtual QString refusal(const QString& text) const = 0;
    // The text a value committed by the user is shown as; empty leaves the text as typed.
    virtual QString committedText(const QVariant&) const { return {}; }

    // Takes a value the user chose otherwise (a calendar), as if typed and confirmed.
    void commitChosen(const QVariant& value, const QString& text);

private:
    void onTextChanged(const QString& text);
    void onEditingFinished();
    void take(const QVariant& value);

    QVariant value_;
    QVariant startValue_;
    QString startText_;
    bool refusing_ = false;
    bool released_ = false;
    bool settingText_ = false;
};

// A date as dd.MM.yyyy, typed with or without the dots ("15.03.2024", "15032024", "1.3.2024"),
// or empty; an impossible date is refused. A button beside it opens a calendar.
class DateEdit final : public ValueEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const { return value().toDate(); } // null for an empty edit
    void setDate(const QDate& date);

    static QString format(const QDate& date); // "dd.MM.yyyy"; empty for a null date
    // The date a text says, as typed by a user; nothing when it is no date. Blank text: a null date.
    static std::optional<QDate> parseDate(const QString& text);

protected:
    std::optional<QVariant> parse(const QString& text) const override;
    QString refusal(const QString& text) const override;
    QString committedText(const QVariant& value) const override;

private:
    void showCalendar();

    QAction* calendarAction_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

// A number as typed, with a decimal comma or point; refused when it is no number or does not fit
// the field: more decimals than it keeps, a fraction in a whole-number field, more characters
// than its width (a dBase width counts the sign and the decimal point), or what the table's field
// cannot keep whole, judged as a file's value is (more than the 15 significant digits it keeps).
class NumberEdit final : public ValueEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    // width 0: any size; decimals -1: any, 0: whole numbers only. `field`: the table's field the
    // value is written into, when there is one.
    void setLimits(int width, int decimals, std::optional<data::FieldInfo> field = std::nullopt);

protected:
    std::optional<QVariant> parse(const QString& text) const override;
    QString refusal(const QString& text) const override;

private:
    enum class Fault { None, NotANumber, Fraction, Decimals, Width, NotWhole };
    Fault faultOf(const QString& text) const;
    // Why the table's field would not keep the number whole; empty when it would.
    QString notWhole(const QString& number) const;

    int width_ = 0;
    int decimals_ = -1;
    std::optional<data::FieldInfo> field_;
};

} // namespace vz
