/*
 * Turns the short sound names used by the hall and the levels into sounds to play or stop. The
 * caller passes its own host kind and a key, and a row of the constant table acts only when its
 * key is equal and its host mask includes that kind. Skeleton::playEffects leads here from the
 * play, and it passes nothing on once the time is up or the level has ended. No state is kept
 * between calls, so a stop key acts whether or not its sound was started through this table.
 */
#include "levels/skeleton/effect_keys.h"

#include "state/globals.h"

namespace quillaby {
namespace {

// One row of the table: what a key does, and for whom. Two rows may name the same sound, one to
// start it and one to stop it.
struct EffectKey {
    std::string_view key;
    SoundId sound;
    // A mask of host bits, so that one row serves several hosts. The row for highlight has Hall,
    // Level2 and Level4, so the same key from level 1 or 3 stays silent.
    HostKind hosts; // that know the key
    // Rows with three values take this default and play their sound; a fourth value turns the row
    // into one that stops it.
    bool stopsIt = false;
};

// Gives the fourth value a name, so that a stopping row can be told from a playing one in the
// table.
constexpr bool stops = true;

// Keys match by exact spelling, case included: popUpAppear gives level 1 SOUND_POPUPAPPEAR, while
// popupAppear gives level 4 SOUND_BUBBLECOMING. Several keys may share a sound: levels 2 and 3
// reach SOUND_NO by both no and sayno, level 4 only by no. Each key has a single row, and the
// order of the rows does not affect the lookup.
constexpr EffectKey effectKeys[] = {
    {"appear", SOUND_APPEAR, Hall | Level1 | Level2 | Level3},
    {"awesome", SOUND_AWESOME, Hall},
    {"ballHit1", SOUND_BALLHIT1, Level1},
    {"ballHit2", SOUND_BALLHIT2, Level1},
    {"ballToss", SOUND_BALLTOSS, Level1},
    {"bful", SOUND_BEAUTYFUL, Level2 | Level3},
    {"bookDrop", SOUND_BOOKDROP, Level1},
    {"boxOpen", SOUND_BUTTERFLYAPPEAR, Level3 | Level4},
    {"bubbleComing", SOUND_BUBBLECOMING, Level1},
    {"butterFlyAppear", SOUND_BUTTERFLYAPPEAR, Level2},
    {"car", SOUND_CAR, Level1},
    {"catAngry", SOUND_CATANGRY, Level1},
    {"catEntry", SOUND_CATENTRY, Level1},
    {"chain", SOUND_CHAIN, Level4},
    {"chutaki", SOUND_CHUTAKI, Hall | Level1 | Level2 | Level3},
    {"clap", SOUND_CLAP, AnyHost},
    {"click", SOUND_CLICK, AnyHost},
    {"cry", SOUND_CRY, AnyHost},
    {"decorate", SOUND_DECORATE, Level4},
    {"dial", SOUND_DIAL, Level1},
    {"door", SOUND_DCLOSESELECT, Hall},
    {"doorclose", SOUND_DOORCLOSE, Hall | Level1 | Level2 | Level3},
    {"doorOpen", SOUND_MAINDOOR, Level1},
    {"drop", SOUND_DROP, AnyHost},
    {"error", SOUND_ERROR, Level2},
    {"fireHigh", SOUND_AAG2, Hall},
    {"fireLow", SOUND_AAG1, Hall},
    {"fountainSound", SOUND_FOUNTAIN, Level1},
    {"genieAppear", SOUND_GENIEAPPEAR, Level2},
    {"genieDisappear", SOUND_GENIEDISAPPEAR, Level2},
    {"genieHi", SOUND_GENIEHI, Level2},
    {"genieOk", SOUND_GENIEOK, Level2},
    {"glow", SOUND_GLOW, Hall},
    {"guard", SOUND_GUARD, Level1},
    {"highlight", SOUND_HIGHLIGHT, Hall | Level2 | Level4},
    {"hurray", SOUND_HURRAY, Hall | Level1 | Level2 | Level3},
    {"ipiano", SOUND_IPIANO, Level1},
    {"keyMovement", SOUND_KEYMOVEMENT, Level4},
    {"keyPick", SOUND_MAKEUPSELECT, Level4},
    {"kiss", SOUND_KISS, Level2 | Level3 | Level4},
    {"ladder1", SOUND_LADDER1, Hall},
    {"ladder2", SOUND_LADDER2, Hall},
    {"ladderDrop", SOUND_LADDERDROP, Hall},
    {"laugh", SOUND_LAUGH, AnyHost},
    {"letsDesign", SOUND_LETSDESIGN, Level4},
    {"levelUp", SOUND_LEVELUP, Level4},
    {"lockSparkle", SOUND_LOCKSPARKLE, Level4},
    {"makeupAppear", SOUND_MAKEUPAPPEAR, Level3},
    {"makeupSelect", SOUND_MAKEUPSELECT, Level3 | Level4},
    {"meow", SOUND_MEOW, Level1},
    {"moveWand", SOUND_WAND, Hall},
    {"nice", SOUND_NICE, Level2 | Level3 | Level4},
    {"niceJob", SOUND_NICEJOB, Level4},
    {"no", SOUND_NO, Level2 | Level3 | Level4},
    {"normalyes", SOUND_NORMALYES, Hall | Level1 | Level2 | Level3},
    {"ok", SOUND_OK, Hall | Level1 | Level2 | Level3},
    {"openC", SOUND_CUPBOARDO, Level2},
    {"opendoor", SOUND_DOOROPEN, Hall | Level1 | Level2 | Level3},
    {"pageturn", SOUND_PAGETURN, Hall | Level1 | Level2},
    {"piano", SOUND_PIANO, Level1},
    {"pimsyJump", SOUND_JUMPH, Hall},
    {"placeObj", SOUND_GLOW, Level2},
    {"popUpAppear", SOUND_POPUPAPPEAR, Level1},
    {"popupAppear", SOUND_BUBBLECOMING, Level4},
    {"rDrop", SOUND_RDROP, Level3},
    {"sayno", SOUND_NO, Hall | Level1 | Level2 | Level3},
    {"scared", SOUND_SCARED, Level2 | Level3},
    {"shake", SOUND_SHAKE, Hall | Level1 | Level2},
    {"shakeLamp", SOUND_SHAKELAMP, Level2},
    {"shock", SOUND_SHOCK, Level2 | Level4},
    {"shockSound", SOUND_SHOCK, Level1},
    {"sleep", SOUND_SLEEP, Level1},
    {"sob", SOUND_SOB, Level4},
    {"sobbing", SOUND_SOB, Hall | Level1 | Level2 | Level3},
    {"soundWand", SOUND_WAND, Hall | Level2 | Level3 | Level4},
    {"spark", SOUND_SPARK, Level4},
    {"sparkling", SOUND_SPARK, Hall | Level1 | Level3},
    {"spiderMove", SOUND_SPIDERMOVE, Level2},
    {"starDisappear", SOUND_LOCKSPARKLE, Hall},
    {"starGlow", SOUND_STARGLOW, Hall},
    {"starSparkle", SOUND_GLOW, Hall},
    {"statueAppear", SOUND_STATUEAPPEAR, Level4},
    {"stopClap", SOUND_CLAP, Level4, stops},
    {"stopCry", SOUND_CRY, Level4, stops},
    {"stopLaugh", SOUND_LAUGH, Level4, stops},
    {"stopSob", SOUND_SOB, Level4, stops},
    {"stopTalk", SOUND_TALK, Level4, stops},
    {"superb", SOUND_SUPERB, Level1 | Level2 | Level3},
    {"surprise", SOUND_SHOCK, Level2},
    {"swish", SOUND_SWISH, Hall | Level3 | Level4},
    {"talk", SOUND_TALK, AnyHost},
    {"tense", SOUND_TENSED, AnyHost},
    {"thanks", SOUND_THANKS, Hall | Level1 | Level2 | Level3},
    {"toySound", SOUND_TOY, Level1},
    {"wandAppear", SOUND_WANDAPPEAR, Level2},
    {"watch", SOUND_WATCH, AnyHost},
    {"wellDone", SOUND_WELLDONE, Level2 | Level3},
    {"wow", SOUND_WOW, AnyHost},
    {"yeah", SOUND_YEAH, Hall},
    {"yes", SOUND_YES, Hall | Level1 | Level2 | Level3},
};

} // namespace

void sendEffectKey(HostKind host, std::string_view key) {
    // The search does not end at a match, so a second row with the same key and a host in common
    // would act as well. For level 4, stopSob stops the SOUND_SOB that sob plays; from level 1 it
    // fails the mask test and nothing happens.
    for (const EffectKey& effect : effectKeys)
        if (effect.key == key && (effect.hosts & host) != 0)
            effect.stopsIt ? soundController().stopSound(effect.sound) : soundController().playSound(effect.sound);
}

} // namespace quillaby
