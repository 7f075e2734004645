/*
 * Declares the functions that the compiled game imports from a WebAssembly import module called
 * "page". The macro ties each C++ function to its import name, so the page must export exactly the
 * name in brackets, such as loadSound for pageLoadSound. The calling side picks the numbers for
 * requests, recordings and channels, and the page gets them back in later calls.
 */
#pragma once

#include <cstdint>

// What the page's script offers the game. Texts come as a pointer into the game's memory and a length.

#define QUILLABY_PAGE(name) [[clang::import_module("page"), clang::import_name(#name)]]

extern "C" {

// Returns before there is an answer, which comes later through WebPlatform::moduleLoaded with the
// same request number.
QUILLABY_PAGE(loadModule) void pageLoadModule(int request, const char* name, int length);
QUILLABY_PAGE(openLink) void pageOpenLink(const char* url, int length);
QUILLABY_PAGE(setCursor) void pageSetCursor(int cursor);
QUILLABY_PAGE(keepAwake) void pageKeepAwake();
QUILLABY_PAGE(quit) void pageQuit();
QUILLABY_PAGE(reportError) void pageReportError(const char* message, int length);
QUILLABY_PAGE(reportMiss) void pageReportMiss(const char* miss, int length);

QUILLABY_PAGE(loadSound) void pageLoadSound(int recording, const std::uint8_t* ogg, int length, int whilePlaying);
QUILLABY_PAGE(playSound) void pagePlaySound(int channel, int recording, int repeats, double volume);
QUILLABY_PAGE(stopSound) void pageStopSound(int channel);
QUILLABY_PAGE(stopAllSounds) void pageStopAllSounds();
QUILLABY_PAGE(setSoundVolume) void pageSetSoundVolume(int channel, double volume);
QUILLABY_PAGE(isSoundPlaying) int pageIsSoundPlaying(int channel);
QUILLABY_PAGE(soundPosition) double pageSoundPosition(int channel);
}

#undef QUILLABY_PAGE
