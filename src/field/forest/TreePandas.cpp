/*
 * Keeps the pandas in the trees, with one slot per layout marker; a slot's index is the same in
 * the marker list and in the three role pools. A newcomer gets an unused id and a random free
 * marker and plays its appearance, after which the settled role takes over through setChara. A
 * knock hands the panda to the scene and frees the slot. These changes are written to the
 * character records, from which restore fills the slots again.
 */
#include "field/forest/TreePandas.h"

#include "field/FieldHost.h"
#include "field/forest/SetMarkar.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

using enum CharaStat;

void TreePandas::_init(Main& main, FieldHost& scene)
{
    FieldMember::_init(main, scene);
    toujouNumMax = main.pro->getToujouNumMax(main.stm->greenLv());
    // The loop runs over a copy of the child list, because addSlot inserts roles into the layer
    // and takes the marker out.
    for (const auto& child : Container::Children(layer_.children())) {
        if (auto* marker = dynamic_cast<SetMarkar*>(child.get()))
            addSlot(*marker);
    }
    // Recorded slot numbers can only be checked and filled once every marker has become a slot.
    restore();
}

void TreePandas::_remove()
{
    removeAll(charaVector);
    removeAll(charaToujouVector);
    removeAll(charaTempHideVector);
    // The roles hold references into this list, so it is cleared after they are removed.
    markarVector.clear();
}

template <class Role, class... Args>
Role* TreePandas::addRoleAt(const SetMarkar& marker, Args&... args)
{
    const auto role = std::make_shared<Role>(args...);
    role->setTransform(marker.transform());
    role->setColorTransform(marker.colorTransform());
    role->_init(app(), scene());
    // Inserting at the marker's own index pushes the marker up by one, so the three roles of a
    // slot end up in the order of their creation, the hide clip on top.
    layer_.addChildAt(role, layer_.indexOf(marker));
    return role.get();
}

void TreePandas::addSlot(SetMarkar& marker)
{
    // The number is read before the element is added, so it equals the new index: the first marker
    // gets 0.
    Markar& markar = markarVector.emplace_back(MARKAR_NUM(), toInt(marker.x()), toInt(marker.y()),
                                               marker.pauseNo());
    charaVector.push_back(addRoleAt<PandaA>(marker, markar));
    charaToujouVector.push_back(addRoleAt<PandaToujou>(marker, markar, *this));
    charaTempHideVector.push_back(addRoleAt<PandaTempHide>(marker, markar));
    marker.removeFromParent();
}

void TreePandas::restore()
{
    // A panda recorded while still appearing comes back settled, and setChara changes its record
    // to match. Slot numbers that the layout lacks are skipped, and a second panda for an occupied
    // slot is refused by the role.
    for (const CharaStat stat : {CHARA_STAT_A, CHARA_STAT_TOUJOU}) {
        for (const int id : records().getIDVectorStat(stat)) {
            const int slot = records().getMarkarNoID(id);
            if (slot >= 0 && slot < MARKAR_NUM())
                setChara(id, markarVector[slot], false);
        }
    }
}

bool TreePandas::addChara(int count)
{
    const bool fever = isFeverRunning(scene().feverStat());
    const bool gold = scene().goldPandaTimeStat() == FieldHost::GOLDPANDA_TIME_STAT_ONTIME;
    // With a limit of 20, 17 pandas counted and a count of 5, this gives min(5, 3) = 3. At or
    // above the limit it is zero or less, and the loop does not run.
    const int newcomers = std::min(count, toujouNumMax - records().getLastCharaNum());
    for (int index = 0; index < newcomers; ++index) {
        const Markar* markar = getUsableMarkarRandom();
        const int charaType = records().getCharaType(gold, fever);
        if (markar)
            toujouChara(*markar, charaType);
    }
    // True means that there was room under the limit, even if no marker was free.
    return newcomers > 0;
}

Markar* TreePandas::getUsableMarkarRandom()
{
    std::vector<Markar*> usable;
    for (Markar& markar : markarVector) {
        if (!markar.useFlg())
            usable.push_back(&markar);
    }
    if (usable.empty())
        return nullptr;
    return usable[MyUtil::xGetRandom(0, static_cast<int>(usable.size()) - 1)];
}

void TreePandas::toujouChara(const Markar& markar, int charaType)
{
    const int id = getFreeID();
    // The role also marks the marker as used, so the next newcomer of the same addChara call
    // cannot draw it. A refused role leaves no record behind.
    if (charaToujouVector[markar.no()]->_set(id, charaType))
        records().registerCharaData(id, charaType, CHARA_STAT_TOUJOU, markar.no());
}

/// Ids start over after 10000 pandas, and one that was never collected may still hold the next.
int TreePandas::getFreeID()
{
    int id = records().getID();
    // A negative type means that the id is unused. The number of records bounds the search, since
    // n records cannot occupy n + 1 different ids.
    for (auto taken = records().records().size(); taken > 0; --taken) {
        if (records().getCharaTypeID(id) < 0)
            break;
        id = records().getID();
    }
    return id;
}

bool TreePandas::setChara(int id, const Markar& markar, bool restart)
{
    const int slot = markar.no();
    if (slot < 0 || slot >= MARKAR_NUM() || !charaVector[slot]->_set(id, restart))
        return false;
    // The panda's touch state is read back and passed on unchanged.
    records().updateCharaData(id, CHARA_STAT_A, slot, records().isTouchChara(id));
    return true;
}

void TreePandas::delChara(int slot)
{
    if (slot >= 0 && slot < MARKAR_NUM())
        charaVector[slot]->_del();
}

PandaA* TreePandas::getActiveChara() const
{
    const auto found = std::ranges::find_if(charaVector, &PandaA::_isActive);
    return found == charaVector.end() ? nullptr : *found;
}

bool TreePandas::knockDownAt(Point point)
{
    const bool fell = std::ranges::any_of(charaVector, [&](PandaA* panda) {
        return panda->_isActive() && panda->boxContains(point) && knockDown(*panda);
    });
    if (fell)
        playSE(SoundMaster::SE_Fkds);
    return fell;
}

void TreePandas::knockDownAll()
{
    bool anyFell = false;
    // The knock stands to the right of the assignment, so it is tried on every active panda even
    // after one has fallen. The sound plays once for all of them.
    for (PandaA* panda : charaVector)
        anyFell |= panda->_isActive() && knockDown(*panda);
    if (anyFell)
        playSE(SoundMaster::SE_Fkds);
}

bool TreePandas::knockDown(PandaA& panda)
{
    // The scene must accept the fall first; if it refuses, both slot and record stay as they were.
    if (!scene().startCharaFall(panda.id(), toInt(panda.x()), toInt(panda.y())))
        return false;
    records().updateCharaData(panda.id(), CHARA_STAT_FALL);
    delChara(panda.markar().no());
    return true;
}

void TreePandas::duckAll()
{
    for (int slot = 0; slot < MARKAR_NUM(); ++slot) {
        TreeRole* panda = charaVector[slot];
        if (!panda->_isActive())
            panda = charaToujouVector[slot];
        if (!panda->_isActive())
            continue;
        // The hidden role keeps its id and its marker, so no newcomer can be given the slot
        // meanwhile.
        panda->hide();
        charaTempHideVector[slot]->_set(panda->id(), panda->charaType());
    }
}

void TreePandas::stepPandas()
{
    // Settled pandas go first, so one that takes over from its appearance in this frame is stepped
    // from the next frame on.
    stepAll(charaVector);
    stepAll(charaToujouVector);
}

} // namespace lunvasso
