#include "framework/widgets/FolderTreeDialog.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vz {

namespace {

// The style's folder and drive icons, read from their images once for every folder dialog of the
// run. Never destroyed: an image released after the application object is gone is released too late.
struct StyleIcons {
    QIcon folder, drive;
};

const StyleIcons& styleIcons()
{
    static const StyleIcons* icons = new StyleIcons{QApplication::style()->standardIcon(QStyle::SP_DirIcon),
                                                    QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon)};
    return *icons;
}

// The tree shows folders alone, each with the style's folder icon. The stock provider looks every
// folder's type up in the MIME database and the icon theme, which took most of the time a folder
// dialog took to show.
// The icons are taken in the windows' thread: the model asks for them from the one that reads
// folders.
class FolderIcons final : public QAbstractFileIconProvider {
public:
    FolderIcons() : icons_(styleIcons()) {}
    QIcon icon(IconType type) const override { return type == Drive ? icons_.drive : icons_.folder; }
    QIcon icon(const QFileInfo& info) const override { return info.isRoot() ? icons_.drive : icons_.folder; }
    QString type(const QFileInfo&) const override { return u"Папка"_s; }

private:
    const StyleIcons icons_;
};

} // namespace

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
    // A folder is listed when the tree first opens it, and not watched afterwards: watching each
    // folder on the way to the chosen one took more than half of the time the dialog took.
    model_->setOption(QFileSystemModel::DontWatchForChanges);
    icons_ = std::make_unique<FolderIcons>();
    model_->setIconProvider(icons_.get());
    model_->setRootPath(u"/"_s);

    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setObjectName(u"ShellTreeView1"_s);
    ShellTreeView1->setModel(model_);
    ShellTreeView1->setHeaderHidden(true);
    for (int c = 1; c < model_->columnCount(); ++c)
        ShellTreeView1->hideColumn(c);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ShellTreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ShellTreeView1->header()->setStretchLastSection(false);
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                selected_ = model_->filePath(current);
                if (!revealing_)
                    following_ = false;
            });

    // The model reads folders in the background: rows arriving above the chosen folder, or the
    // first layout when the dialog shows, would push it out of view. Each such change brings it
    // back (once per burst), until the user picks another folder, opens or closes one, or scrolls.
    reveal_ = new QTimer(this);
    reveal_->setSingleShot(true);
    reveal_->setInterval(0);
    connect(reveal_, &QTimer::timeout, this, [this] {
        if (following_)
            revealSelected();
    });
    const auto follow = [this] {
        if (following_)
            reveal_->start();
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, follow);
    connect(model_, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model_, &QAbstractItemModel::layoutChanged, this, follow);
    const auto userMoved = [this] {
        if (!revealing_)
            following_ = false;
    };
    connect(ShellTreeView1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, userMoved);
    connect(ShellTreeView1, &QTreeView::expanded, this, userMoved);
    connect(ShellTreeView1, &QTreeView::collapsed, this, userMoved);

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

    setSelectedFolder(QDir::homePath());
}

FolderTreeDialog::~FolderTreeDialog()
{
    // The model, and the thread that reads folders for it, end before the icons they ask for.
    delete model_;
}

void FolderTreeDialog::setSelectedFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QModelIndex index = model_->index(clean);
    if (!index.isValid()) {
        // A folder the tree does not show (a hidden one, say) is still the caller's choice.
        following_ = false;
        ShellTreeView1->selectionModel()->clear();
        selected_ = clean;
        return;
    }
    selected_ = model_->filePath(index);
    following_ = true;
    revealSelected();
}

void FolderTreeDialog::revealSelected()
{
    const QModelIndex index = model_->index(selected_);
    if (!index.isValid())
        return;
    revealing_ = true;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        ShellTreeView1->expand(p);
    ShellTreeView1->expand(index);
    if (ShellTreeView1->currentIndex() != index)
        ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index, QAbstractItemView::PositionAtCenter);
    revealing_ = false;
}

void FolderTreeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Scrolled before the dialog had its size, the tree may not show the folder yet.
    if (following_)
        reveal_->start();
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
