/*
 * Lets the user pick a folder from a tree and keeps the choice as a path in selected_. That path
 * is written from two sides: by the tree whenever its current item changes, and by
 * setSelectedFolder, which also accepts folders the tree cannot show. The OK button accepts the
 * dialog only while the path is not empty.
 */
#include "framework/FolderTreeDialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

FolderTreeDialog::FolderTreeDialog(const QString& labelText, const QString& okText, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"Вкажіть директорію"_s);
    resize(420, 520);

    Label1 = new QLabel(labelText, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);

    // Folders only, under the file-system root "/" as the one top item; hidden folders stay
    // out of the way.
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    model_->setRootPath(u"/"_s);

    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setObjectName(u"ShellTreeView1"_s);
    ShellTreeView1->setModel(model_);
    ShellTreeView1->setHeaderHidden(true);
    for (int c = 1; c < model_->columnCount(); ++c)
        ShellTreeView1->hideColumn(c);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ShellTreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The column follows its contents instead of the view's width, so deeply nested names can be
    // scrolled to sideways.
    ShellTreeView1->header()->setStretchLastSection(false);
    // The connection must come after setModel, which creates the selection model. An invalid
    // current item leaves the last path in place.
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    selected_ = model_->filePath(current);
            });

    bOk = new QPushButton(okText, this);
    bOk->setObjectName(u"bOk"_s);
    bOk->setDefault(true);
    bCancel = new QPushButton(u"Відмінити"_s, this);
    bCancel->setObjectName(u"bCancel"_s);
    connect(bOk, &QPushButton::clicked, this, [this] {
        if (!selected_.isEmpty())
            bOkClick();
    });
    connect(bCancel, &QPushButton::clicked, this, [this] { bCancelClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ShellTreeView1, 1);
    layout->addLayout(buttons);

    // Comes last because it needs the model and the tree; a later call by the owner replaces this
    // starting folder.
    setSelectedFolder(QDir::homePath());
}

void FolderTreeDialog::setSelectedFolder(const QString& path)
{
    // Relative paths become absolute and dot parts are resolved, so /home/a/../b turns into
    // /home/b.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QModelIndex index = model_->index(clean);
    if (!index.isValid()) {
        // A folder the tree does not show (a hidden one, say) is still the caller's choice.
        ShellTreeView1->selectionModel()->clear();
        // Set after the tree's selection is cleared, so the path stands although no item is
        // highlighted.
        selected_ = clean;
        return;
    }
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        ShellTreeView1->expand(p);
    ShellTreeView1->expand(index);
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index);
    // Assigned directly as well, since no change signal comes when the item was already current.
    selected_ = model_->filePath(index);
}

void FolderTreeDialog::bOkClick()
{
    accept();
}

void FolderTreeDialog::bCancelClick()
{
    reject();
}

} // namespace vz
