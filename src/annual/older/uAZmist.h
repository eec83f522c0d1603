#pragma once
// The contents window of an older annual report (report years before 2010): the contents list
// over AnnualForms, from which the item windows are opened and made on demand.

#include "framework/ContentsForm.h"

#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace vz {

class TfAZmist final : public ContentsForm {
    Q_OBJECT
public:
    // The new window becomes the program's older annual contents window (fAZmist()).
    explicit TfAZmist(QWidget* parent = nullptr);
    ~TfAZmist() override;

    // Controls, named as the program names them; line i of the contents list (clbZmist, as the
    // contents building fills it) is AnnualForms item i.
    QLabel* Label1 = nullptr;
    QFrame* pButtons = nullptr;
    QPushButton* bNewspaperPrint = nullptr; // enabled by the contents building

    // Opens item `line` as a double click on it does: the private-placement notice for an item
    // not required of such issuers, nothing for a disabled item, the statements item for the
    // alternative one while there is a statements item, the window made on demand and shown
    // modally. Errors of making or reading the window are shown in an error box.
    void OpenItem(int line);
    // The item of the current line.
    void clbZmistDblClick();

    // The item windows are made by the program's myCreateForm, which program start installs.
    using CreateFormHook = std::function<void(int index)>;
    static void setCreateFormHook(CreateFormHook hook);
    // Runs the hook for item `index`; nothing without one.
    static void CreateForm(int index);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every way of closing (close box, Escape, code) frees the item windows here.
    void FormClose() override;

private:
    void FormShow();
};

// The program's older annual contents window; null while none lives.
TfAZmist* fAZmist();

// The private-placement notice of an item not required of such issuers.
inline const QString PrivatePlacementText = QStringLiteral(
    "Для емітентів, які здійснили приватне (закрите) розміщення цінних паперів, а також приватних (закритих) "
    "акціонерних товариств, які не здійснювали публічне (відкрите) розміщення цінних паперів, крім публічних "
    "акціонерних товариств, які здійснили приватне (закрите) розміщення цінних паперів, заповнення даного "
    "розділу не обов'язкове.");

} // namespace vz
