/*
 * Holds the two constant tables that say which recording belongs to a sound id, how its volume is
 * scaled and whether it repeats. The sound controller first loads the recordings they name, and
 * then builds a sound for each row. It searches by id, so the order of the rows has no effect on
 * which slot a row fills. The tables live as long as the program, so the spans handed out stay
 * valid.
 */
#include "sound/sound_table.h"

namespace quillaby {
namespace {

// Values for the last column: a sound marked loops is started with a high repeat count, one marked
// once with none.
constexpr bool once = false;
constexpr bool loops = true;

// Each id from 0 to 7 needs its row here, because the controller uses music slots without testing
// whether they are filled. The fourth column scales the volume: at the starting base volume of
// 0.6, MUSIC_WELCOME plays at 0.6 and MUSIC_INGAME2 at 0.3.
constexpr SoundEntry music[] = {
    {MUSIC_WELCOME, "MUSIC_WELCOME", "welcome", 1, loops},
    {MUSIC_INGAME1, "MUSIC_INGAME1", "ingame1", 0.8, loops},
    {MUSIC_INGAME2, "MUSIC_INGAME2", "ingame2", 0.5, loops},
    {MUSIC_INGAME3, "MUSIC_INGAME3", "ingame3", 0.5, loops},
    {MUSIC_YOUWIN, "MUSIC_YOUWIN", "youwin", 0.5, loops},
    {MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "gameover", 0.5, loops},
    {MUSIC_INGAME4, "MUSIC_INGAME4", "ingame4", 0.6, loops},
    {MUSIC_SELECTION, "MUSIC_SELECTION", "selection", 0.6, loops},
};

// An id may go without a row: its slot then stays empty, and playing or stopping it does nothing.
// SOUND_AAG1 and SOUND_AAG2 do need theirs, as muteFireLoops uses their slots untested. If an id
// had two rows, the later would win. Rows may share a recording, as laugh, fountain and aag1 show,
// and still get a channel and a cap of their own: at the base volume 0.6, SOUND_FOUNTAIN starts at
// 0.48 and SOUND_FOUNTAIN1 at 0.18. A cap may exceed 1: SOUND_SHAKE with 3.5 starts at 2.1.
constexpr SoundEntry effects[] = {
    {SOUND_WATCH, "SOUND_WATCH", "watch", 1, once},
    {SOUND_TENSED, "SOUND_TENSED", "tensed", 1, once},
    {SOUND_CRY, "SOUND_CRY", "cry", 1, loops},
    {SOUND_LAUGH, "SOUND_LAUGH", "laugh", 0.8, loops},
    {SOUND_SOB, "SOUND_SOB", "sob", 1, loops},
    {SOUND_CLAP, "SOUND_CLAP", "clap", 0.8, loops},
    {SOUND_NO, "SOUND_NO", "no", 0.8, once},
    {SOUND_CLICK, "SOUND_CLICK", "click", 1, once},
    {SOUND_DROP, "SOUND_DROP", "drop", 1, once},
    {SOUND_TALK, "SOUND_TALK", "talk", 1, loops},
    {SOUND_OK, "SOUND_OK", "ok", 3, once},
    {SOUND_WELLAUGH, "SOUND_WELLAUGH", "laugh", 0.8, loops},
    {SOUND_DOOROPEN, "SOUND_DOOROPEN", "dooropen", 3, once},
    {SOUND_DOORCLOSE, "SOUND_DOORCLOSE", "doorclose", 3, once},
    {SOUND_APPEAR, "SOUND_APPEAR", "appear", 0.5, once},
    {SOUND_YES, "SOUND_YES", "yes", 1, once},
    {SOUND_HURRAY, "SOUND_HURRAY", "hurray", 1, once},
    {SOUND_LEVELUP, "SOUND_LEVELUP", "levelup", 0.8, once},
    {SOUND_MOUSEBUTTON, "SOUND_MOUSEBUTTON", "mousebutton", 1, once},
    {SOUND_HIGHLIGHT, "SOUND_HIGHLIGHT", "highlight", 1, once},
    {SOUND_NICEJOB, "SOUND_NICEJOB", "nicejob", 1, once},
    {SOUND_KISS, "SOUND_KISS", "kiss", 1.5, once},
    {SOUND_PAGETURN, "SOUND_PAGETURN", "pageturn", 1, once},
    {SOUND_CHUTAKI, "SOUND_CHUTAKI", "chutaki", 2, once},
    {SOUND_THANKS, "SOUND_THANKS", "thanks", 1, once},
    {SOUND_SWISH, "SOUND_SWISH", "swish", 1.5, once},
    {SOUND_WOW, "SOUND_WOW", "wow", 1, once},
    {SOUND_BEAUTYFUL, "SOUND_BEAUTYFUL", "beautyful", 1, once},
    {SOUND_SUPERB, "SOUND_SUPERB", "superb", 1, once},
    {SOUND_BALLHIT1, "SOUND_BALLHIT1", "ballhit1", 1, once},
    {SOUND_BALLHIT2, "SOUND_BALLHIT2", "ballhit2", 1, once},
    {SOUND_MEOW, "SOUND_MEOW", "meow", 1, once},
    {SOUND_PIANO, "SOUND_PIANO", "piano", 0.8, loops},
    {SOUND_IPIANO, "SOUND_IPIANO", "ipiano", 0.7, loops},
    {SOUND_FOUNTAIN, "SOUND_FOUNTAIN", "fountain", 0.8, loops},
    {SOUND_WAND, "SOUND_WAND", "wand", 1, loops},
    {SOUND_GLOW, "SOUND_GLOW", "glow", 1, once},
    {SOUND_SPARK, "SOUND_SPARK", "spark", 1, once},
    {SOUND_SPIDERMOVE, "SOUND_SPIDERMOVE", "spidermove", 2, loops},
    {SOUND_ERROR, "SOUND_ERROR", "error", 1, once},
    {SOUND_TOY, "SOUND_TOY", "toy", 1, loops},
    {SOUND_SHOCK, "SOUND_SHOCK", "shock", 1, once},
    {SOUND_NICE, "SOUND_NICE", "nice", 1, once},
    {SOUND_RDROP, "SOUND_RDROP", "rdrop", 1, once},
    {SOUND_LOCKSPARKLE, "SOUND_LOCKSPARKLE", "locksparkle", 1, once},
    {SOUND_BALLTOSS, "SOUND_BALLTOSS", "balltoss", 2, once},
    {SOUND_BOOKDROP, "SOUND_BOOKDROP", "bookdrop", 1, once},
    {SOUND_CATENTRY, "SOUND_CATENTRY", "catentry", 1, once},
    {SOUND_CATANGRY, "SOUND_CATANGRY", "catangry", 1, once},
    {SOUND_BUBBLECOMING, "SOUND_BUBBLECOMING", "bubblecoming", 1, once},
    {SOUND_DIAL, "SOUND_DIAL", "dial", 1, once},
    {SOUND_POPUPAPPEAR, "SOUND_POPUPAPPEAR", "popupappear", 1, once},
    {SOUND_CAR, "SOUND_CAR", "car", 0.2, loops},
    {SOUND_SHAKE, "SOUND_SHAKE", "shake", 3.5, once},
    {SOUND_GUARD, "SOUND_GUARD", "guard", 1, once},
    {SOUND_MAINDOOR, "SOUND_MAINDOOR", "maindoor", 1, once},
    {SOUND_SHAKELAMP, "SOUND_SHAKELAMP", "shakelamp", 2.5, once},
    {SOUND_GENIEAPPEAR, "SOUND_GENIEAPPEAR", "genieappear", 1, once},
    {SOUND_BUTTERFLYAPPEAR, "SOUND_BUTTERFLYAPPEAR", "butterflyappear", 1, once},
    {SOUND_WANDAPPEAR, "SOUND_WANDAPPEAR", "wandappear", 1, once},
    {SOUND_LADDERDROP, "SOUND_LADDERDROP", "ladderdrop", 1.2, once},
    {SOUND_LADDER1, "SOUND_LADDER1", "ladder1", 1, once},
    {SOUND_LADDER2, "SOUND_LADDER2", "ladder2", 1, once},
    {SOUND_JUMPH, "SOUND_JUMPH", "jumph", 2, once},
    {SOUND_STARGLOW, "SOUND_STARGLOW", "starglow", 1, once},
    {SOUND_DCLOSESELECT, "SOUND_DCLOSESELECT", "dcloseselect", 1, once},
    {SOUND_GENIEDISAPPEAR, "SOUND_GENIEDISAPPEAR", "geniedisappear", 1, once},
    {SOUND_MAKEUPAPPEAR, "SOUND_MAKEUPAPPEAR", "makeupappear", 1, once},
    {SOUND_MAKEUPSELECT, "SOUND_MAKEUPSELECT", "makeupselect", 1, once},
    {SOUND_CHAIN, "SOUND_CHAIN", "chain", 2.5, once},
    {SOUND_DECORATE, "SOUND_DECORATE", "decorate", 1, once},
    {SOUND_STATUEAPPEAR, "SOUND_STATUEAPPEAR", "statueappear", 1, once},
    {SOUND_KEYMOVEMENT, "SOUND_KEYMOVEMENT", "keymovement", 1, once},
    {SOUND_FOUNTAIN1, "SOUND_FOUNTAIN1", "fountain", 0.3, loops},
    {SOUND_GENIEOK, "SOUND_GENIEOK", "genieok", 1, once},
    {SOUND_GENIEHI, "SOUND_GENIEHI", "geniehi", 1, once},
    {SOUND_SCARED, "SOUND_SCARED", "scared", 1, once},
    {SOUND_LETSDESIGN, "SOUND_LETSDESIGN", "letsdesign", 0.5, once},
    {SOUND_CUPBOARDO, "SOUND_CUPBOARDO", "cupboardo", 0.8, once},
    {SOUND_AWESOME, "SOUND_AWESOME", "awesome", 1, once},
    {SOUND_YEAH, "SOUND_YEAH", "yeah", 1, once},
    {SOUND_STAR1, "SOUND_STAR1", "star1", 2, once},
    {SOUND_STAR2, "SOUND_STAR2", "star2", 2, once},
    {SOUND_STAR3, "SOUND_STAR3", "star3", 2, once},
    {SOUND_SLEEP, "SOUND_SLEEP", "sleep", 1, once},
    {SOUND_AAG1, "SOUND_AAG1", "aag1", 0.5, loops},
    {SOUND_AAG2, "SOUND_AAG2", "aag1", 1.2, loops},
};

} // namespace

// The recording names are relative to the folder music/, which the controller puts in front.
std::span<const SoundEntry> musicTable() {
    return music;
}
// These names get effects/ in front, so a recording here may have the same name as a music track
// without a clash.
std::span<const SoundEntry> effectTable() {
    return effects;
}

} // namespace quillaby
