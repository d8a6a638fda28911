#pragma once

#include "shell/MySound.h"

#include <map>
#include <string_view>

namespace lunvasso {

/// The sound player: any number of effects (SE) at once, and one current background track (BGM).
/// Playing an effect that is sounding restarts it. Muted sounds run on in silence. An operation on
/// an id that was never added does nothing.
class MySoundManager {
public:
    using Id = std::string_view;

    static constexpr double VOLME_0 = 0.0;
    static constexpr double VOLME_10 = 0.1;
    static constexpr double VOLME_20 = 0.2;
    static constexpr double VOLME_30 = 0.3;
    static constexpr double VOLME_40 = 0.4;
    static constexpr double VOLME_50 = 0.5;
    static constexpr double VOLME_60 = 0.6;
    static constexpr double VOLME_70 = 0.7;
    static constexpr double VOLME_80 = 0.8;
    static constexpr double VOLME_90 = 0.9;
    static constexpr double VOLME_100 = 1.0;
    static constexpr double VOLME_110 = 1.1;
    static constexpr double VOLME_120 = 1.2;
    static constexpr double VOLME_130 = 1.3;
    static constexpr double VOLME_140 = 1.4;
    static constexpr double VOLME_150 = 1.5;
    static constexpr double VOLME_160 = 1.6;
    static constexpr double VOLME_170 = 1.7;
    static constexpr double VOLME_180 = 1.8;
    static constexpr double VOLME_190 = 1.9;
    static constexpr double VOLME_200 = 2.0;
    static constexpr double VOLME_210 = 2.1;
    static constexpr double VOLME_220 = 2.2;
    static constexpr double VOLME_230 = 2.3;
    static constexpr double VOLME_240 = 2.4;
    static constexpr double VOLME_250 = 2.5;

    MySoundManager();
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    /// The first registration of an id stands.
    void addSE(Id id, std::string asset, double startMs, int plays, double volume,
               bool loadNow = false);
    void addBGM(Id id, std::string asset, double startMs, int plays, double volume,
                bool loadNow = false);

    /// Empty when no track is current.
    const std::string& nowBGM() const { return nowBGM_; }
    /// Does nothing for the current track, even while that fades out.
    void playBGM(Id id) { playFadeBGM(id, 0); }
    void playFadeBGM(Id id, int fadeMs = 1000);
    void stopBGM();
    void stopFadeBGM(int fadeMs = 1000);
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM();
    void volOnBGM();

    void playSE(Id id);
    void stopSE(Id id);
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();
    void volOffSE();
    void volOnSE();

    // Keys of a volume envelope.

    void startVolSE(Id id, double volume);
    void startVolBGM(Id id, double volume);
    void endVolSE(Id id, double volume);
    void endVolBGM(Id id, double volume);
    void insertVolSE(Id id, int ms, double volume);
    void insertVolBGM(Id id, int ms, double volume);
    void resetSE(Id id);
    void resetBGM(Id id);

    // Unloading; the next play loads the asset again.

    void clearSE(Id id);
    void clearBGM(Id id);
    void clearSEAll();
    void clearBGMAll();

private:
    using Table = std::map<std::string, MySound, std::less<>>;

    void followVolumes();

    std::string nowBGM_;
    Table mySoundSEArr;
    Table mySoundBGMArr;
    Subscription frames_;
};

} // namespace lunvasso
