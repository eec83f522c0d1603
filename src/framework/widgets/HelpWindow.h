#pragma once
// The help of the section windows: a topic's row read from a help table of the reference
// database, and the modeless window that shows it (its title, the item it belongs to, its text),
// freed when closed. Each report kind's contents window shows it over its own table.

#include <QWidget>

#include <functional>

class QLineEdit;
class QTextEdit;

namespace vz {

namespace data {
class DataSet;
}

// The program's help of a report kind (its help file, which the program itself knows): program
// start installs what shows it; the contents windows' help buttons ask it. Without a handler they
// do nothing.
using ReportHelpHandler = std::function<void(int reportType, QWidget* from)>;
ReportHelpHandler setReportHelpHandler(ReportHelpHandler handler); // returns the previous handler
void showReportHelp(int reportType, QWidget* from);

// Points the help query `query` at the row of `topic` in the reference table `table`: true when it
// holds a text to show. Otherwise the user was told, in `from` (the section's window, named by
// its caption), that the section has no help or that the help cannot be read.
bool OpenHelpTopic(data::DataSet& query, const QString& table, int topic, QWidget* from);

// The window over the current row of a help query: its caption the row's `nu`, then `punkt` and
// the read-only `help`; as tall as `extra` plus 14 per line of the text, at most `maxHeight`
// (0: no bound).
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(data::DataSet& query, int extra, int maxHeight, QWidget* parent = nullptr);
    QLineEdit* dbtPunkt = nullptr;
    QTextEdit* dbreHelp = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int extra_;
    int maxHeight_;
};

// The annual report's help window, of both editions.
class TfAHelp final : public HelpWindow {
    Q_OBJECT
public:
    explicit TfAHelp(data::DataSet& query, QWidget* parent = nullptr);
};

} // namespace vz
