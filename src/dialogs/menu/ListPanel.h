#pragma once

#include "dialogs/menu/IFMenuPanel.h"
#include "dialogs/widgets/scrollutility/MyScroll.h"

namespace lunvasso {

class ListRow;

/// A panel that scrolls a column of rows behind `mask_mc`, with a bar beside it. Its notice is that
/// of its rows.
class ListPanel : public IFMenuPanel {
public:
    void _remove() override;
    void play_loop() override;
    /// The rows after the first with a notice are not asked, and so not refreshed.
    bool isExistNotice() override;

protected:
    ListPanel(std::string_view layout, Main& root, DialogHost& host, MenuPop& window);

    /// Gives the row the next place in the column, but does not list it yet.
    void addRow(std::shared_ptr<ListRow> row);
    void reloadRows();
    enum class Bar { WhenTheListScrolls, Always };

    /// Lists the first so many rows, and scrolls them from where the list stands.
    void listRows(int count, Bar bar = Bar::WhenTheListScrolls);

private:
    const Point firstRowPosition_;
    Clip& container_;
    std::vector<std::shared_ptr<ListRow>> rows_;
    std::unique_ptr<MyScroll> scroll_;
};

} // namespace lunvasso
