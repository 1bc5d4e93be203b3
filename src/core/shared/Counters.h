/*
 * Holds plain counts with no logic of its own; the three splash counts start at -100, the
 * frequencies and message counts at 0.
 */
#pragma once
// Splash and in-app message counters.

namespace hn {

struct Counters {
    int ZelkoSavedSplashCount = -100;
    int ZelkoSavedSplashFrequency = 0;
    int ZelkoUnsavedSplashCount = -100;
    int ZelkoUnsavedSplashFrequency = 0;
    int ZelkoNonBettingSplashCount = -100;
    int ZelkoNonBettingSplashFrequencey = 0;
    int MVPSignInOfferMsgCount = 0;
    int MVPSignOutNormalMsgCount = 0;
    int MVPAndroidNonBetMsgCount = 0;
};

} // namespace hn
