#pragma once
// The kinds of control a section declares, and the one registry that makes, binds and reads them.

#include "framework/sections/DataBinding.h"
#include "framework/widgets/DbNavigator.h"
#include "framework/sections/FieldUse.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QWidget;

namespace vz::form {

// Auto follows the field's type: C edit, N and F number, D date, L check, M memo.
enum class Kind { Auto, Edit, Memo, Number, Date, Check, ClassifierCombo, Grid, Label,
                  // A bold centred label; a combo of fixed choices; a push button.
                  Heading, Choice, Button,
                  // Shapes that hold controls: a framed group with its caption, a line of controls
                  // side by side, a set of tabbed pages, one page of them.
                  Group, Row, Pages, Page,
                  // The record navigator of a dataset whose rows are edited one at a time in boxes
                  // beside it (a detail table inside a form); named by `name`.
                  Navigator };

// The shapes the builder fills with the controls they hold.
constexpr bool holdsControls(Kind kind)
{
    return kind == Kind::Group || kind == Kind::Row || kind == Kind::Pages || kind == Kind::Page;
}

struct GridColumn {
    QString field{};
    QString caption{}; // "|" separates the levels of a multi-level title; empty: the field name
    int width = 0;   // pixels; 0 leaves it to the grid
    // A drop-down of a reference table's rows: the name nu shown, the code kd stored; the cell
    // shows the name of the stored code (the code itself when the table lacks it).
    QString classifier{};
    // Only the rows whose kd is like one of `kdLike` and like none of `kdNotLike` (the reference
    // database's like patterns: "_" one character, "%" any run); empty: no such bound.
    QStringList kdLike{};
    QStringList kdNotLike{};
    // Only the rows whose id lies within these bounds (an older classifier's rows are chosen by
    // their place in the table, not by their code); empty: no such bound.
    std::optional<std::pair<int, int>> ids{};
    // The classifier drop-down follows the column `follows` of the grid: a value entered there
    // that is not empty refills it with the rows whose kd is like `followLike`, the value put for
    // %1 (bound, never put into the statement); an empty value leaves the list as it is. Codes of
    // the lists offered before still show their names.
    QString follows{};
    QString followLike = QStringLiteral("%%1");
    // A fixed drop-down: stored value, shown text.
    QList<std::pair<QString, QString>> choices{};
    QString shownCaption{}; // the title the window gives the column when it is shown; empty: caption
    // Reports up to this year title the column `olderCaption`, and their findings name the field
    // so unless its use gives an older label of its own.
    int olderCaptionUpTo = 0;
    QString olderCaption{};
    QString mask{};         // a number shown by this mask ("0.#####"); empty: the general format
    FieldUse use{};         // its check rule and place in the printout
};

// One control of a section's window, as the section declares it.
struct Control {
    Kind kind = Kind::Auto;
    QString field{};      // the dataset field; also the widget's object name
    QString label{};      // beside the widget (above a memo or grid; the text of a check box, label or
                          // button; the caption of a group or the tab of a page)
    QString hint{};       // tooltip
    bool readOnly = false;
    int maxLength = 0;  // Edit: 0 takes the field's width
    int decimals = -1;  // Number: -1 takes the field's
    QString classifier{}; // ClassifierCombo: the reference table whose kd is stored and nu shown
    QString dataSet{};    // component name; empty: the window's dataset
    QString name{};       // object name where there is no field or it must differ (grids: "DBGrid1")
    QList<GridColumn> columns{}; // Grid: shown fields in order; empty: every field
    unsigned navigator = DbNavigator::BrowseButtons; // Grid, Navigator: the navigator's buttons; 0: none (grid)
    bool moveButtons = false; // Grid: "btnUp" and "btnDown" beside the navigator move the current row
    bool moveWhileRows = false; // Grid: the move buttons enabled only while the table has rows
    // Grid: "btnCopy" after them saves the table's pending rows into its folder and appends a copy
    // of the current row; with it the row buttons are enabled only while the table has rows.
    bool copyButton = false;
    BindOptions bind{};   // Check: the values stored ticked and not

    QList<std::pair<QString, QString>> choices{}; // Choice: stored value and shown text, in list order
    QList<Control> controls{}; // Group, Row, Page: what they hold; Pages: its Page controls
    QString labelName{};  // the label's object name; empty: "lbl" + the widget's
    bool boldLabel = false; // the label above or beside it in bold
    int width = 0;        // pixels the widget keeps at most; 0: as wide as its place
    FieldUse use{};       // its field's check rule and place in the printout
};

// What a kind gets to make its widget.
struct ControlContext {
    const Control& control;
    QString name{};                         // the object name to give the widget
    data::DataSet* dataSet = nullptr;     // null only for a label
    std::optional<data::FieldInfo> field; // when the dataset knows its fields already
    data::SqlConnection* reference = nullptr; // classifier tables
    QWidget* parent = nullptr;
    DataBinding& binding;
};

struct MadeControl {
    QWidget* outer = nullptr;  // what the layout takes
    QWidget* widget = nullptr; // the named, bound widget inside it (often the same)
};

// One kind: small, and the only place that knows its widget.
struct ControlKind {
    const char* name;
    bool fills;       // takes the window's spare height (memo, grid)
    bool ownsLabel;   // shows the label itself (check box, label)
    MadeControl (*make)(ControlContext& ctx); // makes the widget and binds it
    // What the widget holds now, as the field would store it (null for nothing chosen or typed).
    QVariant (*read)(const QWidget* widget, const Control& control, const std::optional<data::FieldInfo>& field);
};

// The registry: every kind but Auto.
const ControlKind& controlKind(Kind kind);
// The kind a field of this type gets when the control says Auto.
Kind defaultKind(const data::FieldInfo& field);
Kind resolveKind(const Control& control, const std::optional<data::FieldInfo>& field);

// The kd/nu rows of a reference table, read with "select kd, nu from <table>" once the table is
// found among the database's tables (a name never reaches SQL unchecked); only the rows whose kd
// is like one of `kdLike` (when there are any) and like none of `kdNotLike` (the patterns bound,
// never put into the statement), and with `ids` only those whose id lies within them (bound too).
// Throws PlatformError when the database cannot be read or has no such table.
QList<std::pair<QVariant, QString>> readClassifier(data::SqlConnection& connection, const QString& table,
                                                   const QStringList& kdLike = {},
                                                   const QStringList& kdNotLike = {},
                                                   const std::optional<std::pair<int, int>>& ids = {});

// The up and down buttons of a grid section, as the program names them and hints them.
inline constexpr const char* MoveUpButton = "btnUp";
inline constexpr const char* MoveDownButton = "btnDown";
inline constexpr const char* CopyButton = "btnCopy";
QString moveButtonHint(bool down); // "Перемістити запис вгору" / "Перемістити запис вниз"
QString copyButtonHint();          // "Скопіювати запис"

} // namespace vz::form
