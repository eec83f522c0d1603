#pragma once
// The contents window of an open quarterly report: the generic contents window over the quarterly
// contents record, its line windows kept in QuarterForms. What it adds is its ticks, the note the
// check asks for, opening an item and the change of statement type; and the help window of the
// quarterly sections.

#include "framework/contents/ContentsWindow.h"
#include "framework/widgets/HelpWindow.h"
#include "platform/xml/XmlDocument.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace vz {

class DataBinding;

class TfQZmist final : public ContentsWindow {
    Q_OBJECT
public:
    // The new window becomes the current contents window (fQZmist()).
    explicit TfQZmist(QWidget* parent = nullptr);
    ~TfQZmist() override;

    // Controls, named as the program names them.
    QLabel* Label2 = nullptr;
    QLabel* lPrim = nullptr;
    QPlainTextEdit* dbmPrim = nullptr; // PRIM of Zmist
    QPushButton* btnChangeFin = nullptr;

    // Set by the contents building: Report.xml in the current schema (QwartEmEs), the only one written.
    bool NewSchema = true;

    // ---- the contents list ----
    // One line per slot 0 to ZmistLastIndex with its window's caption, nothing ticked; lines
    // enabled as the contents building enables them (QuarterLineEnabled).
    void FillContents(int rozmIo, int rozmIs, int rozmFon, int statementType);
    // Ticks the lines from the contents record of Zmist: line 0 always, the headings never, every
    // other line when its flag holds 1 and the statement type lets it be ticked. The optional flags
    // (INF_59 to INF_63) may be absent; any other absent flag throws PlatformError.
    void CheckQuarterZmist();
    int lastIndex() const; // ZmistLastIndex, within the list

    // ---- section operations ----
    // Every ticked item's check; an enabled item left unticked asks for the note.
    bool Check() override;
    // The contents element: z:DTSTOC (years from 2010) or the table element of Zmist.
    xml::Element WriteToXML(xml::Element Node, bool WithRows) override;
    static int GetTocIndex(const QString& code);

    // ---- commands ----
    // Opens a ticked line's window, told first when the item is optional in the fourth quarter.
    void openLine(int line) override;
    void clbZmistDblClick();
    void btnChangeFinClick();
    void bFromOldZvitClick() override;
    // The help text of topic `topic` of q_help in a new modeless help window. Without a text
    // for the topic, a message says so, naming the section by the caption of `from`.
    static void ShowHelp(int topic, QWidget* from = nullptr);
    // Makes ShowHelp what the help buttons of the section windows call.
    static void InstallSectionHelp();

    // The contents page of the printout.
    QStringList PrintFile72();

    // The carry-over from an earlier report runs here when set.
    using FromOldZvitHandler = std::function<void(TfQZmist&)>;
    static void setFromOldZvitHandler(FromOldZvitHandler handler);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void FormClose() override;
    void ensureContentsRecord();
    // The statements under international standards enabled for a statement type that files them,
    // else disabled and unticked.
    void fitAltStatementsLine(int statementType);

    DataBinding* binding_ = nullptr;
};

// The current quarterly contents window; null when none lives.
TfQZmist* fQZmist();

// The issuer name as the register of issuers keeps it: legal forms abbreviated, apostrophes as
// backticks.
QString ShortEmitentName(const QString& name);

class TfQHelp final : public HelpWindow {
    Q_OBJECT
public:
    explicit TfQHelp(QWidget* parent = nullptr); // from the current row of dmQuarter's help query
};

} // namespace vz
