package com.tovelark.game;

import android.os.Build;
import android.os.Bundle;
import android.view.KeyEvent;
import android.window.OnBackInvokedCallback;
import android.window.OnBackInvokedDispatcher;

import org.libsdl.app.SDLActivity;

/**
 * The app's host activity. It loads the native game (through SDL's activity)
 * and offers the game static methods, called over JNI from the game's main
 * thread: the three ad calls ("()V"), the analytics calls (texts in, nothing
 * back) and the end of the run. Each returns at once; ad and window work runs
 * on the UI thread.
 *
 * Back: from API 33 on (and always when targeting API 36) Android delivers
 * back as an OnBackInvokedCallback, never as KEYCODE_BACK, which is all SDL
 * knows; the callback hands SDL a back press and release, so back closes the
 * gate and leaves an activity as before. The audio focus and the cutout's
 * safe insets go to the game through GameNotices.
 */
public class TovelarkActivity extends SDLActivity {
    private static AdController ads;
    private static TovelarkActivity running;
    private AudioFocus audioFocus;
    private OnBackInvokedCallback backToGame;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        running = this;
        ads = new AdController(this);
        Analytics.attach(this);
        audioFocus = new AudioFocus(this);
        CutoutInsets.watch(this);
        if (Build.VERSION.SDK_INT >= 33) {
            backToGame = new OnBackInvokedCallback() {
                @Override
                public void onBackInvoked() {
                    SDLActivity.onNativeKeyDown(KeyEvent.KEYCODE_BACK);
                    SDLActivity.onNativeKeyUp(KeyEvent.KEYCODE_BACK);
                }
            };
            getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                    OnBackInvokedDispatcher.PRIORITY_DEFAULT, backToGame);
        }
    }

    @Override
    protected void onResume() {
        super.onResume();
        audioFocus.request();
    }

    @Override
    protected void onStop() {
        audioFocus.abandon();
        super.onStop();
    }

    @Override
    protected void onDestroy() {
        if (backToGame != null) {
            getOnBackInvokedDispatcher().unregisterOnBackInvokedCallback(backToGame);
            backToGame = null;
        }
        if (running == this) {
            running = null;
            ads = null;
            Analytics.detach();
        }
        super.onDestroy();
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    public static void showKidozFeed() {
        AdController current = ads;
        if (current != null) current.showFeed();
    }

    public static void hideKidozFeed() {
        AdController current = ads;
        if (current != null) current.hideFeed();
    }

    public static void showKidozInterstitial() {
        AdController current = ads;
        if (current != null) current.showInterstitial();
    }

    public static void initGoogleAnalytics() {
        Analytics.initGoogleAnalytics();
    }

    public static void initFlurry() {
        Analytics.initFlurry();
    }

    public static void logGoogleAnalyticsEvent(String category, String action, String label, long value) {
        Analytics.logGoogleAnalyticsEvent(category, action, label, value);
    }

    /** {@code parameters} holds keys and values in turn: key, value, key, value; empty for none. */
    public static void logFlurryEvent(String name, String[] parameters) {
        Analytics.logFlurryEvent(name, parameters);
    }

    /** The game ended its own run (the back key on the main menu): close the app's window. */
    public static void finishFromGame() {
        final TovelarkActivity current = running;
        if (current == null) return;
        current.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                if (!current.isFinishing()) current.finish();
            }
        });
    }
}
