package com.tovelark.game;

/**
 * Test stand-in for the host activity, under the same class name: it counts
 * calls of the three ad methods and has one method that throws.
 */
public final class TovelarkActivity {
    private static int showKidozFeed;
    private static int hideKidozFeed;
    private static int showKidozInterstitial;

    private TovelarkActivity() {}

    public static void showKidozFeed() { showKidozFeed++; }

    public static void hideKidozFeed() { hideKidozFeed++; }

    public static void showKidozInterstitial() { showKidozInterstitial++; }

    public static void failOnPurpose() {
        throw new IllegalStateException("thrown on purpose by the test host");
    }

    /** How often the named method ran; -1 for a name it does not count. */
    public static int calls(String method) {
        switch (method) {
            case "showKidozFeed": return showKidozFeed;
            case "hideKidozFeed": return hideKidozFeed;
            case "showKidozInterstitial": return showKidozInterstitial;
            default: return -1;
        }
    }
}
