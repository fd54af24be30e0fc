package com.tovelark.game;

import android.app.Activity;
import android.util.Log;

/**
 * Shows the children's ads over the game. This is where the Kidoz SDK hooks
 * in: create its feed view and interstitial in the constructor and show or
 * hide them below. Until then each request is only logged. The app is
 * directed at children: the SDK is set up for child-directed, non-personalised
 * ads, and it may not read the advertising ID (the manifest removes AD_ID).
 */
final class AdController {
    private static final String TAG = "TovelarkAds";
    private final Activity activity;

    AdController(Activity activity) {
        this.activity = activity;
    }

    void showFeed() {
        onUiThread("show feed");
    }

    void hideFeed() {
        onUiThread("hide feed");
    }

    void showInterstitial() {
        onUiThread("show interstitial");
    }

    // The game calls from its own thread and never waits; views change on the UI thread.
    private void onUiThread(final String request) {
        activity.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                Log.i(TAG, request + " (no ad SDK linked yet)");
            }
        });
    }
}
