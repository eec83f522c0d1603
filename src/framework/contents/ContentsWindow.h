#pragma once
// A contents window that is its contents record alone: its lines' sections made from the record's
// classes (with the contents, or each when its line is first opened), their templates laid, keyed
// and read, the list filled from the record; check, save, Report.xml, printout, carry-over and
// the close query are the record's; the ticks read from the contents table's flags; a rebuild
// from Report.xml runs between the laying and the reading. A kind's own window derives from it only for the rules its
// kind adds.

#include "framework/contents/ContentsForm.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <span>

namespace vz {

namespace data {
class DataSet;
}

// The report a contents window's sections work with: the kind's standard data, the key and the
// report folder.
std::shared_ptr<ReportContext> NewReportContext(ReportContext::Kind kind, const QString& edrpou, int year, int quarter,
                                                const QString& workDir);

// A section window of class `className` under `owner`. One that stands in for a section not built
// yet, or has no caption of its own, takes its contents line `caption` (when there is one), so the
// list and the save name it as the real one will.
tBaseForm* MakeLineWindow(const QString& className, const QString& caption, QWidget* owner);

// Hands a line's window its report before it reads its tables: the key, the report folder and,
// for a section, the context itself.
void KeyLineWindow(tBaseForm& w, const std::shared_ptr<ReportContext>& context);

class ContentsWindow : public ContentsForm {
    Q_OBJECT
public:
    ContentsWindow(Kind kind, const contents::ContentsSpec& spec, QWidget* parent = nullptr);
    ~ContentsWindow() override;

    // Makes the lines' windows (a heading holds its place; a record made on opening makes only
    // those made first), keys them with the context's report and lays the missing templates of
    // their tables into the context's work folder, line by line; then runs `beforeReading` (a
    // rebuild of the folder's tables) and reads them; one line per record line, the headings and
    // the lines the record disables or greys neither ticked nor enabled. The windows of an earlier
    // build go. Faults of a section propagate.
    void Build(std::shared_ptr<ReportContext> context, const std::function<void()>& beforeReading = {});
    // The same over `record`, which the window keeps as its record from now on.
    void Build(contents::ContentsSpec record, std::shared_ptr<ReportContext> context,
               const std::function<void()>& beforeReading = {});
    tBaseForm* lineForm(int line) const override;
    // The window of line `line` made, laid, keyed and read when it has none yet and the line is
    // enabled and has a class; the line's window or null.
    tBaseForm* makeLine(int line);
    // Opens line `line` as a double click does: nothing for a disabled line (or an unticked one
    // unless the record opens those), the statements entry's window for its second entry, the
    // window made when the record makes it on opening, shown modally; errors in an error box.
    virtual void openLine(int line);
    // Each line with a flag ticked as the contents table's current row marks it (1 present); a
    // line whose flag the table lacks keeps its tick.
    void TickFromFlags(data::DataSet& contents);
    // Puts `w` (made, keyed and read by the caller; null for none) in line `line`'s place; the
    // line's earlier window goes unless another line still holds it.
    void setLineForm(int line, tBaseForm* w);
    // Whether the line whose section's record names the item code is ticked (a section's print asks
    // it of its neighbours; a line hosting another edition's section is named by its class); false
    // for a code no line names.
    bool ItemCodeTicked(const QString& itemCode) const;

protected:
    // A window of a kind of its own, which lays its controls and sets its record itself; the
    // contents list made, Enter and a double click opening the current line.
    explicit ContentsWindow(Kind kind, QWidget* parent = nullptr);
    void FormClose() override;
    // The line windows kept in `kept` (slot k line k) rather than in the window's own list: the
    // kind's other code reaches them there. The slots outlive the window.
    void keepLinesIn(std::span<QPointer<tBaseForm>> kept) { external_ = kept; }
    // Frees every line's window.
    void freeLines();

private:
    std::span<QPointer<tBaseForm>> lineSlots();
    std::span<const QPointer<tBaseForm>> lineSlots() const;
    // Line `line`'s window made, keyed and its tables laid, not read; its window or null. Given
    // `copies`, the line's templates are added there for the caller to lay instead.
    tBaseForm* placeLine(int line, QList<std::pair<QString, QString>>* copies = nullptr);
    // The tables of line `line`, whose window is made only when it is opened, added to `copies`
    // as its window would lay them (from its record).
    void layUnmadeLine(int line, QList<std::pair<QString, QString>>& copies);
    static void readLine(tBaseForm* w);
    // Whether line `line` is the second statements entry, whose statements the first's window
    // placed in the same building reads.
    bool readByStatementsLine(int line) const;

    QList<QPointer<tBaseForm>> forms_;
    std::span<QPointer<tBaseForm>> external_;
    std::unique_ptr<contents::ContentsSpec> record_;
};

} // namespace vz
