#pragma once
// Builds a section's window from its declaration: heading, labelled controls bound to their
// fields (in groups, lines and tabbed pages where the window has them), footnote, the "&Ok" and
// help buttons.

#include "framework/sections/ControlKinds.h"
#include "framework/sections/DataBinding.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QBoxLayout;
class QDialog;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace vz {
class ReportDataModule;
}

namespace vz::form {

// A section's window as data.
struct FormSpec {
    QString caption{};  // the window title, which is also the section's contents line
    QString heading{};  // bold centred label at the top; empty: none
    QString dataSet{};  // component name of the dataset the controls edit unless they name another
    QList<Control> controls{}; // in window order
    QString footnote{}; // label under the controls; empty: none
    // "&Ok" closes the window with the OK result; nothing is written.
    QString okButton = QStringLiteral("Button1"); // object name; empty: no button
    QString okCaption = QStringLiteral("&Ok");
    QList<Control> buttons{}; // further buttons after "&Ok" at the bottom right (a dialog's cancel)
    // The help speed button (also F1) asks the contents window for the topic's help text.
    int helpTopic = 0;                             // 0: no help button
    QString helpButton = QStringLiteral("sbHelp"); // object name
    QSize minimumSize{};
};

// Where a window's datasets and classifier tables come from.
struct FormSources {
    std::function<data::DataSet*(const QString& componentName)> dataSet;
    data::SqlConnection* reference = nullptr;

    // The module's datasets by name, its reference connection for the classifiers.
    static FormSources of(const ReportDataModule& module);
};

// The section help: program start installs what shows a topic's text (the quarterly
// contents window's help). Without a handler the help buttons do nothing.
using HelpHandler = std::function<void(int topic, QWidget* from)>;
HelpHandler setSectionHelpHandler(HelpHandler handler); // returns the previous handler
void showSectionHelp(int topic, QWidget* from = nullptr);

// A control a built window binds to a dataset: a box to its field, a grid to its columns' fields.
struct BoundControl {
    Control control; // as built: an open kind taken from its field
    QPointer<data::DataSet> dataSet;
};

// The built window: its widgets by object name, its binding, and per field what was loaded,
// what is edited now and whether they differ. Loading a row is never an edit.
class FormView final : public QObject {
    Q_OBJECT
public:
    explicit FormView(QObject* parent = nullptr);
    ~FormView() override;

    DataBinding& binding() { return binding_; }

    // Every control the window bound, in the order they were built.
    const QList<BoundControl>& boundControls() const { return bound_; }
    // Those of every view built over `window` (a window may be laid out by several builders).
    static QList<BoundControl> boundControlsOf(const QObject& window);

    // The widget named `name` (a field or a control's name), matched without regard to case.
    QWidget* widget(const QString& name) const;
    template <class W>
    W* widgetAs(const QString& name) const { return qobject_cast<W*>(widget(name)); }
    QStringList names() const;

    // What the user does to the named control runs `handler`: a button or check box clicked, an
    // item of a list chosen, a grid's row double-clicked. False when no such control takes it.
    bool on(const QString& name, std::function<void()> handler);

    // Fills the drop-down `name` anew with (stored value, shown text) items. Refilling is no edit:
    // the box shows the value of `dataSet`'s row again. False when there is no such drop-down.
    bool refillChoices(const QString& name, const QList<std::pair<QVariant, QString>>& items,
                       data::DataSet* dataSet);

    QLabel* headingLabel() const { return heading_; }
    QLabel* footnoteLabel() const { return footnote_; }
    QPushButton* okButton() const { return ok_; }
    QToolButton* helpButton() const { return help_; }

    // The field's value as the row was loaded; what its widget holds now; and whether the user
    // edited it since the load into something else.
    QVariant loadedValue(const QString& field) const;
    QVariant editedValue(const QString& field) const;
    bool differs(const QString& field) const;
    bool isModified() const; // some field differs

signals:
    void edited(const QString& field); // the user changed a bound widget

private:
    friend class FormBuilder;
    struct Tracked {
        Control control;
        QPointer<QWidget> widget;
        QPointer<data::DataSet> dataSet;
        QVariant loaded;
        bool touched = false;
    };
    void add(const QString& name, QWidget* w);
    void track(const Control& c, QWidget* w, data::DataSet* ds);
    void snapshot(data::DataSet* ds);
    const Tracked* tracked(const QString& field) const;
    static std::optional<data::FieldInfo> fieldOf(const Tracked& t);

    DataBinding binding_;
    QList<BoundControl> bound_;
    QHash<QString, QPointer<QWidget>> widgets_; // lower-case name
    QList<Tracked> tracked_;
    QList<QPointer<data::DataSet>> watched_;
    QLabel* heading_ = nullptr;
    QLabel* footnote_ = nullptr;
    QPushButton* ok_ = nullptr;
    QToolButton* help_ = nullptr;
};

// Handlers of the two buttons, when the section keeps its own (Button1Click, sbHelpClick).
// Empty: "&Ok" accepts the window, help shows the spec's topic.
struct FormHandlers {
    std::function<void()> ok{};
    std::function<void()> help{};
    // The window's other handlers by control name (see FormView::on).
    QList<std::pair<QString, std::function<void()>>> actions{};
};

// One builder per window. build() lays the whole window out; a window that really differs
// lays itself out and takes the parts (a control, the rows of controls, the heading, the buttons).
class FormBuilder final {
public:
    FormBuilder(QWidget& form, FormSources sources);

    // The view of this window, made with the first part built (a child of the window).
    FormView& view();

    FormView& build(const FormSpec& spec, const FormHandlers& handlers = {});

    // One control, made and bound; `defaultDataSet` serves a control that names none.
    // Returns what a layout takes (a grid comes with its navigator).
    QWidget* control(const Control& c, const QString& defaultDataSet, QWidget* parent);
    // Controls in order: label and widget rows, a memo, grid or set of pages taking the spare
    // height; true when one of them does.
    bool addControls(QBoxLayout& layout, const QList<Control>& controls, const QString& defaultDataSet,
                     QWidget* parent);
    QLabel* heading(const QString& text, QWidget* parent);
    QLabel* footnote(const QString& text, QWidget* parent);
    // Right-aligned "&Ok" and help buttons as the spec names them.
    QHBoxLayout* buttons(const FormSpec& spec, const FormHandlers& handlers, QWidget* parent);

    // Widgets made while the window is being shown (buildWindow runs then) are not shown with
    // it; this shows every part not hidden on purpose. build() does it.
    static void showParts(QWidget& form);
    // Minimum size, resized to it and placed at the centre of the screen. The window never grows
    // past the screen: a window whose controls need more room scrolls.
    static void placeWindow(QWidget& form, const QSize& minimumSize);
    // What the screen leaves a window's inside, its frame taken off.
    static QSize screenRoom(const QWidget& form);
    // Moves the window's layout into a scroll area when its controls need more than `room`;
    // returns the size the scrolled window takes then, else an invalid size.
    static QSize scrollWhenLarger(QWidget& form, const QSize& room);

private:
    struct Built {
        QWidget* outer;
        QWidget* widget;
        Kind kind;
    };
    Built make(const Control& c, const QString& defaultDataSet, QWidget* parent);
    void fill(const Control& c, QWidget* box, const QString& defaultDataSet); // what a shape holds
    QLabel* sideLabel(const Control& c, const Built& b, QWidget* parent);
    data::DataSet* dataSetOf(const Control& c, const QString& defaultDataSet) const;

    QWidget& form_;
    FormSources sources_;
    FormView* view_ = nullptr;
    int grids_ = 0;
};

} // namespace vz::form
