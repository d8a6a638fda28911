/*
 * Answers questions about the master data, by plain arithmetic on constants or by looking up a row
 * in a table. Lookups by number go through elementOr and rowOrEmpty, so an index outside a table
 * gives an empty or default value and callers need no range check of their own. Apart from a
 * random act pattern, the same question gets the same answer as long as the tables stay the same.
 */
#include "state/Pro.h"

#include "runtime/machine/RandomSource.h"
#include "state/Elements.h"

#include <algorithm>

namespace lunvasso {

// The range has to divide evenly into levels, so that the division in getToujouLv reaches
// TOUJOU_LV_NUM exactly at the maximum.
static_assert(Pro::TOUJOU_POINT_MAX - Pro::TOUJOU_POINT_MIN ==
              Pro::TOUJOU_LV_NUM * Pro::TOUJOU_POINT_PER_LV_NUM);

int Pro::getToujouLv(int toujouPoint)
{
    const int points = std::clamp(toujouPoint, TOUJOU_POINT_MIN, TOUJOU_POINT_MAX);
    return (points - TOUJOU_POINT_MIN) / TOUJOU_POINT_PER_LV_NUM;
}

int Pro::getToujouIntervalTime(int toujouLv)
{
    // getToujouLv returns TOUJOU_LV_NUM at full points, one past the last index used here, so the
    // clamp gives the top level the last interval.
    return toInt(TOUJOU_TIME_INTERVAL_ARRAY[std::clamp(toujouLv, 0, TOUJOU_LV_NUM - 1)]);
}

int Pro::getToujouNum(double elapsed, double interval)
{
    // Only whole intervals count: 25 seconds at an interval of 10 give 2. A clock that was set
    // back makes the elapsed time negative, which gives 0.
    return elapsed > 0 ? toInt(elapsed / interval) : 0;
}

int Pro::getToujouNum_fever(double elapsed)
{
    return getToujouNum(elapsed, TOUJOU_TIME_INTERVAL_FEVER);
}

int Pro::getSasaKaifukuNum(double elapsed)
{
    return getToujouNum(elapsed, SASA_KAIFUKU_TIME_INTERVAL);
}

int Pro::getToujouPointReduce(int toujouLv) const
{
    return elementOr(toujouPointReduceVector, toujouLv);
}

double Pro::getToujouPer(int releasedCount) const
{
    return elementOr(toujouPerVector, releasedCount);
}

double Pro::getExpLvUp(int greenLv) const
{
    return elementOr(expLvUpVector, greenLv);
}

int Pro::getToujouNumMax(int greenLv) const
{
    return elementOr(toujouNumVector, greenLv);
}

double Pro::getToujouSpeedBairitsu(int greenLv) const
{
    return elementOr(toujouSpeedVector, greenLv);
}

double Pro::getToujouSpeedFeverBairitsu(int greenLv) const
{
    return elementOr(toujouSpeedFeverVector, greenLv);
}

int Pro::getItemPutableNum(int greenLv) const
{
    return elementOr(itemPutableNumVector, greenLv);
}

std::string Pro::getCharaTypeName2(int charaType) const
{
    return rowOrEmpty(charaTypeVector, charaType).name;
}

std::string Pro::getCharaSetsumei1_2(int charaType) const
{
    return rowOrEmpty(charaTypeVector, charaType).setsumei1;
}

std::string Pro::getCharaSetsumei2_2(int charaType) const
{
    return rowOrEmpty(charaTypeVector, charaType).setsumei2;
}

double Pro::getCharaReleasePoint(int charaType) const
{
    // Entry 0 is the price of the release, and the prices by star level follow from entry 1.
    return elementOr(rowOrEmpty(charaTypeVector, charaType).charaIkuseiPointVector, 0);
}

double Pro::getCharaIkuseiPoint(int charaType, int starLv) const
{
    // The lower bound matters because level -1 would otherwise read entry 0, the release price. In
    // a row of 7 entries, levels 0 to 5 read entries 1 to 6.
    return starLv >= 0 && starLv <= getCharaIkuseiMax(charaType)
               ? elementOr(rowOrEmpty(charaTypeVector, charaType).charaIkuseiPointVector,
                           starLv + 1)
               : 0;
}

int Pro::getCharaIkuseiMax(int charaType) const
{
    // The size is cast before the subtraction, as an unsigned size below 2 would wrap round to a
    // huge number. A row of 7 entries gives 5, and an empty one 0.
    return std::max(
        static_cast<int>(rowOrEmpty(charaTypeVector, charaType).charaIkuseiPointVector.size()) - 2,
        0);
}

double Pro::getCharaPoint(int charaType, int starLv) const
{
    return elementOr(rowOrEmpty(charaTypeVector, charaType).charaPointVector, starLv);
}

std::string Pro::getItemTypeID(int itemNo) const
{
    return rowOrEmpty(itemTypeArray, itemNo).id;
}

std::string Pro::getItemTypeName2(int itemNo) const
{
    return rowOrEmpty(itemTypeArray, itemNo).name;
}

int Pro::getItemCharaTypeNo2(int itemNo) const
{
    return rowOrEmpty(itemTypeArray, itemNo).charaType;
}

int Pro::getItemCharaToujouPer2(int itemNo) const
{
    return rowOrEmpty(itemTypeArray, itemNo).toujouPer;
}

int Pro::getItemReleaseJouken(int itemNo) const
{
    return elementOr(itemReleaseJoukenVector, itemNo);
}

int Pro::getItemNoFromCharaTypeNo(int charaType) const
{
    for (int itemNo = 0; itemNo < getItemTypeNum(); ++itemNo) {
        // If several items attract the species, the lowest item number is returned.
        if (itemTypeArray[itemNo].charaType == charaType)
            return itemNo;
    }
    return -1;
}

std::string Pro::getSystemText(std::string_view id) const
{
    const auto found = std::ranges::find(systemTextVector, id, &SystemText::id);
    return found == systemTextVector.end() ? "" : found->text;
}

std::string Pro::getTutoPageString(int page) const
{
    return elementOr(tutoPageVector, page);
}

const Pro::ActPattern* Pro::getCharaActPatternData(int n) const
{
    const int count = static_cast<int>(charaActPatternVector.size());
    // Only -1 asks for a random pattern; with no patterns it stays -1 and ends as null, like any
    // other number out of range. The pointer leads into the table itself, so it holds only while
    // the table is unchanged.
    if (n == -1 && count > 0)
        n = random_.between(0, count - 1);
    return n >= 0 && n < count ? &charaActPatternVector[n] : nullptr;
}

} // namespace lunvasso
