#pragma once
// The report list: the saved reports of the selected issuer and report kind, to open, to delete
// from the register, or to load from another folder or file.

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QFileDialog;
class QPushButton;
class QTableWidget;

namespace vz::data {
class Connection;
class DataSet;
class SqlConnection;
} // namespace vz::data

namespace vz::app {

// What the list hands a chosen report to: the main window's open routines and the imports of
// special information and auditor notices. An entry left empty makes the list tell the user that
// the command is not available yet.
struct ReportListHooks {
    // Open the report in Selection::WorkDir. A routine that shows the report sets the list's
    // modal result to OK (SetModalResult), so that the list closes after the report's window.
    std::function<void()> OpenQuarterZvit;
    std::function<void()> OpenAnnualZvit;
    // Opens the saved auditor notice with that id; the list stays open.
    std::function<void(int id)> OpenAuditorZvit;
    // Import the file for the issuer; true when a notice was imported.
    std::function<bool(const QString& edrpou, const QString& fileName)> ImportIrregEmReport;
    std::function<bool(const QString& edrpou, const QString& fileName)> ImportIrregPieReport;
};

class TfReportList final : public QDialog {
    Q_OBJECT
public:
    explicit TfReportList(QWidget* parent = nullptr);
    ~TfReportList() override;

    // ---- controls, named as the program names them ----
    QTableWidget* sgEventsList = nullptr; // the vertical header is the position column
    QPushButton* bOpenZvit = nullptr;
    QPushButton* bOpenZvitDir = nullptr;
    QPushButton* bDeleteZvit = nullptr;
    QFileDialog* dlgOpenReportXml = nullptr;

    ReportListHooks hooks;

    // The marker of a consolidated interim report in the quarterly list.
    static QString ConsMarker();

    // Fill the grid for one kind from the register of the selected issuer; false when a
    // quarterly or annual list had no rows (the folder dialog has been offered instead).
    bool FillOsoblyvaList();
    bool FillQuarterList();
    bool FillAnnualList();
    bool FillPieList();

    // Set by each showing: whether it shows a list.
    bool ListShown() const { return listShown_; }
    // The kind the grid was last filled for (an index of rgReportType).
    int ListKind() const { return kind_; }

    // The modal result as an open routine sets it: the list closes with it as soon as the
    // command of the list that is running returns (at once when none is).
    void SetModalResult(int result);

    // Fills the list of the selected kind and shows it modally. When a quarterly or annual list
    // is empty the folder dialog comes straight away and the list is never shown (result OK).
    int exec() override;

public slots:
    void FormShow();
    void FormPaint();
    void bOpenZvitClick();
    void sgEventsListDblClick();
    void bOpenZvitDirClick();
    void bDeleteZvitClick();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a grid row stands for, kept beside the texts it shows.
    struct Row {
        QDate datPod;   // kinds 0 and 3
        QString oType;  // r_o_type
        int year = 0;   // kinds 1 and 2
        int quarter = 0;
        QString path;   // r_path
        int extId = 0;  // kind 3: the notice's id
    };
    struct Column {
        QString title;
        int width;
    };

    bool fill(int kind);
    // Opens `q` (with `ownConnection`, when given, closed again afterwards, also on failure) and
    // hands every row to `read(Row&)`, which fills the row and answers its grid texts.
    template <class F>
    void readRows(data::DataSet& q, data::Connection* ownConnection, F read, QList<QStringList>& texts,
                  QList<Row>& rows);
    // Caption, columns and rows of a kind; no rows show one empty row and disable the commands.
    void showRows(int kind, const QString& code, const QList<Column>& columns,
                  const QList<QStringList>& texts, const QList<Row>& rows);
    // The same for the register of a quarterly or annual kind, whose empty list hands over to the
    // folder dialog at once (false).
    bool showReportRows(int kind, const QString& code, const QList<Column>& columns,
                        const QList<QStringList>& texts, const QList<Row>& rows);
    const Row* currentRow() const;
    QWidget* dialogParent();
    void openFromFolder(int kind);
    void importFile(int kind);
    void deleteOsoblyva(const Row& row);
    // Runs a command of the window: errors go to the application's handler, and a modal result
    // set meanwhile closes the window once the outermost command has returned.
    template <class F>
    void command(F&& f);
    void applyModalResult();

    data::SqlConnection* adocReference = nullptr; // the list's own queries of kinds 0 and 3
    data::DataSet* adoqOsoblyva = nullptr;
    data::DataSet* adoqPIE = nullptr;

    QList<Row> rows_;
    int kind_ = -1;
    bool listShown_ = false;
    bool filledForExec_ = false;
    static constexpr int NoResult = -1;
    int pendingResult_ = NoResult;
    int commandDepth_ = 0;
};

// The one report list of the run; nullptr while there is none.
TfReportList* fReportList();

} // namespace vz::app
