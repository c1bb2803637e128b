// SPDX-License-Identifier: GPL-3.0-or-later

#include "leveloverview.h"

#include "boardpicture.h"
#include "programlanguage.h"
#include "tilemarkschoice.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace tarso::editor {

LevelOverview::LevelOverview(EditorRules &rules, const EditorState &state, QWidget *parent)
    : QListWidget(parent), rules(rules), state(state)
{
    setObjectName(QStringLiteral("LevelOverview"));
    setAccessibleName(tr("Level"));
    setIconSize(PictureSize);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { later([this, n = row(item)] { this->rules.showRecord(n); }); });
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { later([this, n = row(item)] { this->rules.showRecord(n); }); });
}

// The title record of the stock set keeps its password to itself, as the protected view does.
QString LevelOverview::caption(int n) const
{
    const TLevel &record = state.Levels[std::size_t(n)];
    const bool hidden = n == 0 && record.Password.significant() == ProtectionMarker;
    return hidden ? QString::number(n) : QStringLiteral("%1   %2").arg(n).arg(record.Password.text());
}

void LevelOverview::showTable()
{
    if (!strips)
        strips = TileStrips::load(TileSet::Game, devicePixelRatioF(), platform::spokenTileLanguage(),
                                  platform::installedTileMarks());
    const int records = state.LastLevel + 1;
    while (count() > records)
        delete takeItem(count() - 1);
    pictured.resize(std::size_t(std::max(records, 0)));
    for (int n = 0; n < records; ++n) {
        const TLevel &record = state.Levels[std::size_t(n)];
        QListWidgetItem *entry = item(n);
        if (!entry) {
            entry = new QListWidgetItem(this);
        } else if (pictured[std::size_t(n)] == record) {
            entry->setText(caption(n));
            continue;
        }
        pictured[std::size_t(n)] = record;
        entry->setIcon(untintedIcon(levelThumbnail(record, *strips, PictureSize)));
        entry->setText(caption(n));
        ++drawn;
    }
    for (int n = 0; n < records; ++n) {
        QFont font = item(n)->font();
        font.setBold(n == state.LevelNo);
        item(n)->setFont(font);
    }
    if (state.LevelNo < records) {
        setCurrentRow(state.LevelNo);
        scrollToItem(currentItem());
    }
}

void LevelOverview::later(std::function<void()> call)
{
    QTimer::singleShot(0, this, std::move(call));
}

void LevelOverview::mousePressEvent(QMouseEvent *event)
{
    pressedRow = indexAt(event->position().toPoint()).row();
    QListWidget::mousePressEvent(event);
}

// The list never moves its items itself: the rules move the record, and the list then shows
// the table as they left it. Dropped below the last item, the record goes to the last place.
void LevelOverview::dropEvent(QDropEvent *event)
{
    event->ignore();
    // Only a record dragged from this list is moved; whatever else is dropped is no record.
    if (event->source() != this)
        return;
    const QModelIndex target = indexAt(event->position().toPoint());
    const int from = std::exchange(pressedRow, -1);
    const int to = target.isValid() ? target.row() : count() - 1;
    if (from >= 0)
        later([this, from, to] { rules.moveLevel(from, to); });
}

} // namespace tarso::editor
