/*
 * Builds a column of rows ahead of time and shows as many as the derived panel asks for. Rows
 * enter through addRow(), which readies and places them, and become visible through listRows(),
 * which needs them to exist already. Reloads, frame steps and notices go through rows_, so
 * unlisted rows take part as well.
 */
#include "dialogs/menu/ListPanel.h"

#include "dialogs/menu/ListRow.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"

namespace lunvasso {

ListPanel::ListPanel(std::string_view layout, Main& root, DialogHost& host, MenuPop& window)
    : IFMenuPanel(layout, root, host, window),
      firstRowPosition_(removeChild(child("list_dummy"))->position()), container_(addNew<Clip>())
{
    container_.setName("list");
    container_.setMask(&child("mask_mc"));
    // Whatever the layout has above the mask lies over the rows.
    setChildIndex(container_, indexOf(child("mask_mc")));
}

void ListPanel::_remove()
{
    for (const auto& row : rows_)
        main.myClickManager->removeEventListenerAll(*row);
}

void ListPanel::addRow(std::shared_ptr<ListRow> row)
{
    const auto index = static_cast<int>(rows_.size());
    row->setName("row" + std::to_string(index));
    // With rows 80 high, the third lies 160 below the first; the column is even only if the rows
    // share one height.
    row->setPosition(firstRowPosition_ + Point{0, index * row->height()});
    row->_init();
    rows_.push_back(std::move(row));
}

void ListPanel::listRows(int count, Bar bar)
{
    if (scroll_)
        scroll_->_remove();
    // Starts after the rows already listed, so a repeated call adds just the new ones, and a
    // smaller count takes none away.
    for (int index = container_.childCount(); index < count; ++index)
        container_.addChild(rows_.at(index));

    // A list too short to scroll rests where it is built, and may have been left pulled aside.
    const bool scrolls = container_.mask()->height() < container_.height();
    if (!scrolls)
        container_.setY(0);
    scroll_ = std::make_unique<MyScroll>(container_);
    scroll_->_start();
    if (scrolls || bar == Bar::Always)
        scroll_->toUseDepthMeter(child<Container>("scroll_tsumami"), child("scroll_bar"));
}

void ListPanel::reloadRows()
{
    for (const auto& row : rows_)
        row->_reload();
}

void ListPanel::play_loop()
{
    if (scroll_)
        scroll_->play_loop();
    for (const auto& row : rows_)
        row->play_loop();
}

bool ListPanel::isExistNotice()
{
    return std::ranges::any_of(rows_, [](const auto& row) { return row->isExistNotice(); });
}

} // namespace lunvasso
