// SPDX-License-Identifier: GPL-3.0-or-later

#include "listchoicedialog.h"

#include "fonts.h"
#include "formparts.h"

#include <QListWidget>
#include <QPushButton>

namespace tarso::game {

namespace {

// Builds a list with OK and Abbruch, and runs it for a derived class that has filled the rows
// first. The answer is what the row taken holds under Qt::UserRole. One test decides which row
// counts, both for enabling OK and once the dialog has closed.
bool canBeTaken(const QListWidgetItem *item)
{
    return item && (item->flags() & Qt::ItemIsEnabled);
}

} // namespace

ListChoiceDialog::ListChoiceDialog(const QPoint &windowCorner, QPoint offset, QSize size, int listHeight,
                                   QWidget *parent)
    : GameDialog(windowCorner, offset, Escape::Cancels, parent)
{
    platform::removeBorderIcons(this);
    setFixedSize(size);
    platform::setBackground(this, platform::Silver);
    setFont(platform::uiFont(platform::FontFace::MsSansSerif, 11));

    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setGeometry(10, 10, size.width() - 20, listHeight);

    // Two buttons of 95 with a gap of 20: in a width of 300 they start at 45 and 160.
    const int buttonsLeft = (size.width() - 2 * 95 - 20) / 2;
    OKButton = platform::okButton(this, QRect(buttonsLeft, size.height() - 40, 95, 25));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Abbruch = platform::iconButton(this, QStyle::SP_DialogCancelButton, tr("Abbruch"),
                                   QRect(buttonsLeft + 115, size.height() - 40, 95, 25));
    Abbruch->setObjectName(QStringLiteral("Abbruch"));

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Abbruch, &QPushButton::clicked, this, &QDialog::reject);
    // The list is what the dialog asks for; a screen reader names it by the dialog's title.
    connect(this, &QWidget::windowTitleChanged, Liste, &QWidget::setAccessibleName);
    connect(Liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Liste, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { OKButton->setEnabled(canBeTaken(item)); });
}

std::optional<QVariant> ListChoiceDialog::chooseRow(int row)
{
    Liste->setCurrentRow(row);
    // Set here as well, since selecting a row that is already current, such as -1 with none
    // selected, emits no currentItemChanged.
    OKButton->setEnabled(canBeTaken(Liste->currentItem()));
    Liste->setFocus();
    // A double-click accepts without going through OK, so the row is tested again; this also keeps
    // a null item from being read below.
    if (exec() != QDialog::Accepted || !canBeTaken(Liste->currentItem()))
        return std::nullopt;
    return Liste->currentItem()->data(Qt::UserRole);
}

} // namespace tarso::game
