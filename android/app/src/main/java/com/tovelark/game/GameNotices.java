package com.tovelark.game;

import android.util.Log;

/**
 * What the host tells the game from Android's threads: the audio focus and the
 * display cutout's safe insets. The native methods are registered by
 * libmain.so's JNI_OnLoad; each only leaves a notice for the game's loop, so
 * no call waits. Should the library be missing, the notice is dropped with a
 * log line instead of an error.
 */
final class GameNotices {
    static final int FOCUS_FULL = 0;
    static final int FOCUS_DUCKED = 1;
    static final int FOCUS_LOST = 2;

    private static final String TAG = "TovelarkHost";

    private GameNotices() {}

    static void audioFocus(int focus) {
        try {
            nativeAudioFocus(focus);
        } catch (UnsatisfiedLinkError e) {
            Log.w(TAG, "audio focus " + focus + " not passed on: the game library is not loaded");
        }
    }

    /** In the window's pixels, from its left, top, right and bottom edges. */
    static void safeInsets(int left, int top, int right, int bottom) {
        try {
            nativeSafeInsets(left, top, right, bottom);
        } catch (UnsatisfiedLinkError e) {
            Log.w(TAG, "safe insets not passed on: the game library is not loaded");
        }
    }

    private static native void nativeAudioFocus(int focus);

    private static native void nativeSafeInsets(int left, int top, int right, int bottom);
}
