package com.tovelark.game;

import android.os.Bundle;

import org.libsdl.app.SDLActivity;

/**
 * The app's host activity. It loads the native game (through SDL's activity)
 * and offers the game three static methods, called over JNI with signature
 * "()V" from the game's main thread. Each returns at once; the ad work runs
 * on the UI thread.
 */
public class TovelarkActivity extends SDLActivity {
    private static AdController ads;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        ads = new AdController(this);
    }

    @Override
    protected void onDestroy() {
        ads = null;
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
}
