/*
 * Declares the ids by which music and effects are asked for, and the shape of the table rows that
 * tie an id to a recording. The ids are also array indexes in the sound controller, so the enums,
 * the slot counts and the tables must be changed together.
 */
#pragma once

#include <span>
#include <string_view>

namespace quillaby {

// Runs from 0 to 7 without a gap; a new track needs the next number, a row in the music table and
// a larger musicSlots.
enum MusicId {
    MUSIC_WELCOME = 0,
    MUSIC_INGAME1 = 1,
    MUSIC_INGAME2 = 2,
    MUSIC_INGAME3 = 3,
    MUSIC_YOUWIN = 4,
    MUSIC_GAMEOVER = 5,
    MUSIC_INGAME4 = 6,
    MUSIC_SELECTION = 7,
};

// Has gaps, and ids without a recording, which are valid indexes of an empty slot. A new id may
// take a free number below soundSlots without a change to the array size.
enum SoundId {
    SOUND_WATCH = 0,
    SOUND_TENSED = 1,
    SOUND_CRY = 2,
    SOUND_LAUGH = 4,
    SOUND_SOB = 5,
    SOUND_CLAP = 6,
    SOUND_NO = 7,
    SOUND_CLICK = 8,
    SOUND_DROP = 9,
    SOUND_TALK = 10,
    SOUND_OK = 11,
    SOUND_WELLAUGH = 12,
    SOUND_DOOROPEN = 14,
    SOUND_DOORCLOSE = 15,
    SOUND_APPEAR = 16,
    SOUND_YES = 17,
    SOUND_HURRAY = 18,
    SOUND_LEVELUP = 19,
    SOUND_MOUSEBUTTON = 20,
    SOUND_HIGHLIGHT = 21,
    SOUND_NICEJOB = 22,
    SOUND_KISS = 23,
    SOUND_PAGETURN = 26,
    SOUND_HI = 27,   // no recording
    SOUND_JUMP = 34, // no recording
    SOUND_CHUTAKI = 35,
    SOUND_THANKS = 37,
    SOUND_BALLTHROW = 41, // no recording
    SOUND_BROOM = 43,     // no recording
    SOUND_THROW = 63,     // no recording
    SOUND_NORMALYES = 66, // no recording
    SOUND_SWISH = 70,
    SOUND_WOW = 72,
    SOUND_BEAUTYFUL = 105,
    SOUND_WELLDONE = 113, // no recording
    SOUND_SUPERB = 115,
    SOUND_BALLHIT1 = 116,
    SOUND_BALLHIT2 = 117,
    SOUND_MEOW = 130,
    SOUND_PIANO = 131,
    SOUND_IPIANO = 132,
    SOUND_FOUNTAIN = 133,
    SOUND_WAND = 134,
    SOUND_GLOW = 135,
    SOUND_SPARK = 136,
    SOUND_SPIDERMOVE = 137,
    SOUND_ERROR = 138,
    SOUND_TOY = 139,
    SOUND_SHOCK = 140,
    SOUND_NICE = 141,
    SOUND_RDROP = 142,
    SOUND_LOCKSPARKLE = 143,
    SOUND_BALLTOSS = 144,
    SOUND_BOOKDROP = 145,
    SOUND_CATENTRY = 146,
    SOUND_CATANGRY = 147,
    SOUND_BUBBLECOMING = 148,
    SOUND_DIAL = 149,
    SOUND_POPUPAPPEAR = 150,
    SOUND_CAR = 151,
    SOUND_SHAKE = 152,
    SOUND_GUARD = 153,
    SOUND_MAINDOOR = 154,
    SOUND_SHAKELAMP = 155,
    SOUND_GENIEAPPEAR = 156,
    SOUND_BUTTERFLYAPPEAR = 157,
    SOUND_WANDAPPEAR = 158,
    SOUND_LADDERDROP = 161,
    SOUND_LADDER1 = 162,
    SOUND_LADDER2 = 163,
    SOUND_JUMPH = 164,
    SOUND_STARGLOW = 165,
    SOUND_DCLOSESELECT = 167,
    SOUND_GENIEDISAPPEAR = 168,
    SOUND_MAKEUPAPPEAR = 169,
    SOUND_MAKEUPSELECT = 170,
    SOUND_CHAIN = 171,
    SOUND_DECORATE = 172,
    SOUND_STATUEAPPEAR = 173,
    SOUND_KEYMOVEMENT = 174,
    SOUND_FOUNTAIN1 = 175,
    SOUND_GENIEOK = 176,
    SOUND_GENIEHI = 177,
    SOUND_SCARED = 178,
    SOUND_LETSDESIGN = 179,
    SOUND_CUPBOARDO = 180,
    SOUND_AWESOME = 181,
    SOUND_YEAH = 182,
    SOUND_STAR1 = 183,
    SOUND_STAR2 = 184,
    SOUND_STAR3 = 185,
    SOUND_SLEEP = 186,
    SOUND_AAG1 = 187,
    SOUND_AAG2 = 188,
};

constexpr int musicSlots = 8;
// One more than the highest id, SOUND_AAG2 with 188; a higher id would index past the end of the
// array.
constexpr int soundSlots = 189;

struct SoundEntry {
    // An index into the controller's array for its table, so it must be at least 0 and below that
    // table's slot count.
    int id;
    std::string_view name;
    std::string_view recording;
    double cap; // multiplies every volume the sound is given; above 1 it amplifies
    bool loops;
};

std::span<const SoundEntry> musicTable();
std::span<const SoundEntry> effectTable();

} // namespace quillaby
