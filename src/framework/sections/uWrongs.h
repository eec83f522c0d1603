#pragma once
// The error list: the one window every section's check writes its block of findings into.

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTextEdit;

namespace vz {

class TfWrongs final : public QWidget {
    Q_OBJECT
public:
    explicit TfWrongs(QWidget* parent = nullptr);
    ~TfWrongs() override;

    // Controls, named as the program names them.
    QTextEdit* mMyWrongs = nullptr;
    QPushButton* bShowReport = nullptr;

    // ---- the block contract of a section's Check ----
    // Appends one line, always in the plain style.
    void addLine(const QString& line);
    // Length of the whole text, as a position: a line added next starts here.
    int textLength() const;
    // Makes the text from `start` to the end bold.
    void boldFrom(int start);
    // The whole contract: an empty line (unless told not to), the header, the findings (which
    // the caller words with their three leading blanks) or "   Не містить критичних помилок";
    // header and findings bold when there are findings. True when there were none.
    bool writeBlock(const QString& header, const QStringList& findings, bool leadingEmptyLine = true);
    // The same with lines that are not findings among them (a block's sub-headers): `passed`
    // says whether any finding came, and the block is ended or made bold by it.
    bool writeBlock(const QString& header, const QStringList& lines, bool passed, bool leadingEmptyLine);

    // ---- around a check (the contents windows) ----
    // Writable, cleared, plain style.
    void beginCheck();
    // All passed: stays hidden. Otherwise cursor to the start, read-only, shown without waiting.
    void endCheck(bool allPassed);

    // The lines of the list, and its text with every line ended by CR LF.
    QStringList lines() const;
    QString text() const;

    // "Квартальна інформація за 2 квартал 2015 року", "Річна інформація за 2015 рік" or empty,
    // from the main window's choices.
    static QString periodText();

    // Writes {temp}/{issuer code}_wrongs.rtf. False, after a warning, when the file cannot be
    // written; an existing file is then left as it was.
    bool writeReport(QString* writtenPath = nullptr);

public slots:
    // "Надрукувати": writes the printout and opens it.
    void bShowReportClick();

private:
    // Lines added since the list was cleared: an empty document and one holding a single empty
    // line look alike otherwise.
    int lines_ = 0;
};

// The program's error list. The application sets the one it creates at start; when none is set,
// the first call creates it.
TfWrongs* fWrongs();
void setFWrongs(TfWrongs* wrongs);

} // namespace vz
