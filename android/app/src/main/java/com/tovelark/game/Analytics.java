package com.tovelark.game;

import android.app.Activity;
import android.util.Log;

/**
 * Forwards the game's usage events to the two analytics services. This is
 * where their SDKs hook in; until they are linked each call is only logged.
 *
 * The app is directed at children, so each SDK is set up that way when it is
 * linked: Google Analytics with advertising-ID collection and ad
 * personalisation off (the manifest carries those switches already) and its
 * ad-storage, ad-user-data and ad-personalisation consents denied; Flurry
 * without location reporting and with the app marked as directed at
 * children. Neither may read the advertising ID: the manifest removes the
 * AD_ID permission that SDKs merge in.
 */
final class Analytics {
    private static final String TAG = "TovelarkAnalytics";
    // The SDKs start from the activity's context once they are linked.
    private static Activity activity;

    private Analytics() {}

    static synchronized void attach(Activity host) {
        activity = host;
    }

    static synchronized void detach() {
        activity = null;
    }

    static void initGoogleAnalytics() {
        Log.i(TAG, "ga.init (no analytics SDK linked yet)");
    }

    static void initFlurry() {
        Log.i(TAG, "flurry.init (no analytics SDK linked yet)");
    }

    static void logGoogleAnalyticsEvent(String category, String action, String label, long value) {
        Log.i(TAG, "ga " + category + "|" + action + "|" + label + "|" + value + " (no analytics SDK linked yet)");
    }

    static void logFlurryEvent(String name, String[] parameters) {
        StringBuilder line = new StringBuilder("flurry ").append(name);
        for (int i = 0; parameters != null && i + 1 < parameters.length; i += 2) {
            line.append('|').append(parameters[i]).append('=').append(parameters[i + 1]);
        }
        Log.i(TAG, line.append(" (no analytics SDK linked yet)").toString());
    }
}
