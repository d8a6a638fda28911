/*
 * Notes each object's y and present index, sorts the objects and the indexes separately, and gives
 * the object of rank n the n-th index.
 */
#include "shell/DepthSort.h"

#include "runtime/display/Container.h"

namespace lunvasso::DepthSort {

void sortY(const std::vector<DisplayObject*>& objects, Container& container)
{
    struct Record {
        DisplayObject* object;
        int index;
        double y;
    };
    std::vector<Record> records;
    std::vector<int> places;
    records.reserve(objects.size());
    places.reserve(objects.size());
    for (DisplayObject* object : objects) {
        records.push_back({object, container.indexOf(*object), object->y()});
        places.push_back(records.back().index);
    }

    std::ranges::sort(places);
    // Objects on one line keep their present order, or they would flicker.
    std::ranges::sort(records, {},
                      [](const Record& record) { return std::pair(record.y, record.index); });
    // With y values 30, 10, 20 at places 2, 5, 7, the ranks go to the objects from 5, 7 and 2, so
    // all three differ from their place and are moved. The indexes were read before the first move
    // and are not refreshed within the call.
    for (std::size_t rank = 0; rank < records.size(); ++rank) {
        if (records[rank].index != places[rank])
            container.setChildIndex(*records[rank].object, places[rank]);
    }
}

} // namespace lunvasso::DepthSort
