#pragma once
// The folder-choosing dialog that the new-report, save and open dialogs share: a label, a tree
// of folders and the OK and cancel buttons.

#include <QDialog>

#include <memory>

class QAbstractFileIconProvider;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QShowEvent;
class QTimer;
class QTreeView;

namespace vz {

class FolderTreeDialog : public QDialog {
    Q_OBJECT
public:
    // The folder chosen in the tree, without a trailing separator (except the root "/");
    // empty when none is chosen.
    QString selectedFolder() const { return selected_; }
    // Chooses `path` in the tree, opens the tree down to it and keeps it in view (current and
    // scrolled to) while the tree fills in, until the user picks or scrolls elsewhere.
    void setSelectedFolder(const QString& path);

    ~FolderTreeDialog() override;

    QLabel* Label1;
    QTreeView* ShellTreeView1;
    QPushButton* bOk;
    QPushButton* bCancel;

protected:
    FolderTreeDialog(const QString& labelText, const QString& okText, QWidget* parent);

    // Run by bOk while a folder is chosen; OK with nothing chosen does nothing.
    virtual void bOkClick();
    virtual void bCancelClick();

    void showEvent(QShowEvent* event) override;

private:
    void revealSelected();

    std::unique_ptr<QAbstractFileIconProvider> icons_;
    QFileSystemModel* model_;
    QTimer* reveal_;
    QString selected_;
    bool following_ = false; // the chosen folder is still to be kept in view
    bool revealing_ = false; // the tree's current folder is being set by revealSelected
};

} // namespace vz
